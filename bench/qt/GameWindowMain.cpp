// The program itself, started the way its main starts it, with a probe on the main window.
#include <QApplication>

#include "FrameProbe.h"
#include "shell/qt/Program.h"

namespace {

// The program's main window, found by its name as a desktop's accessibility tools would.
QWidget& MainWindow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == QStringLiteral("Form1")) {
      return *window;
    }
  }
  qFatal("no main window");
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::int64_t mainEntered = brusko::bench::MonotonicNanoseconds();
  QApplication app(argc, argv);
  const std::int64_t appReady = brusko::bench::MonotonicNanoseconds();
  brusko::Program program;
  brusko::bench::FrameProbe probe(MainWindow(), mainEntered, appReady);
  program.Show();
  return QApplication::exec();
}
