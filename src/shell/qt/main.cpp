// The program's entry: no arguments are used; returns when the main window has closed.
#include <QApplication>

#include "shell/qt/Program.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  brusko::Program program;
  program.Show();
  return QApplication::exec();
}
