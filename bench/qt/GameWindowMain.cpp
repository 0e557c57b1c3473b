// The program itself, started the way its main starts it, with a probe on the main window.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "FrameProbe.h"
#include "shell/ShellTexts.h"
#include "shell/qt/QtText.h"
#include "shell/qt/TForm1.h"
#include "shell/qt/TForm2.h"

// Keep in step with src/shell/qt/main.cpp: everything between its first line and exec.
int main(int argc, char* argv[]) {
  const std::int64_t mainEntered = brusko::bench::MonotonicNanoseconds();
  QApplication app(argc, argv);
  const std::int64_t appReady = brusko::bench::MonotonicNanoseconds();
  QApplication::setApplicationName(brusko::FromUtf8(brusko::texts::Title));
  QGuiApplication::setDesktopFileName(QStringLiteral("brusko"));

  QTranslator qtTranslator;
  if (qtTranslator.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qtTranslator);
  }

  brusko::TForm1 form1;
  brusko::TForm2 form2(&form1);
  form1.SetAboutBox(&form2);
  brusko::bench::FrameProbe probe(form1, mainEntered, appReady);
  form1.move(225, 134);
  form1.show();
  return QApplication::exec();
}
