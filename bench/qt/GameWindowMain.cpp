// The program itself, started the way its main starts it, with a probe on the main window.
#include <QApplication>

#include "FrameProbe.h"
#include "shell/qt/Program.h"

int main(int argc, char* argv[]) {
  const std::int64_t mainEntered = brusko::bench::MonotonicNanoseconds();
  QApplication app(argc, argv);
  const std::int64_t appReady = brusko::bench::MonotonicNanoseconds();
  brusko::Program program;
  brusko::bench::FrameProbe probe(program.Form1(), mainEntered, appReady);
  program.Show();
  return QApplication::exec();
}
