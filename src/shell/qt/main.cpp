// The program's entry: no arguments are used; returns when the main window has closed.
#include <QApplication>

#include "shell/qt/Program.h"

int main(int argc, char* argv[]) {
  // Whole zooms only (150 % gives 2), so that no designed pixel is ever split; a rounding
  // the user asks for in QT_SCALE_FACTOR_ROUNDING_POLICY still wins.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  QApplication app(argc, argv);
  brusko::Program program;
  program.Show();
  return QApplication::exec();
}
