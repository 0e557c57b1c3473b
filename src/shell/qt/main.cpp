// Starts the program: Qt's own captions in the desktop's language, the main window with its
// first game, and the about box held ready.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "shell/ShellTexts.h"
#include "shell/qt/QtText.h"
#include "shell/qt/TForm1.h"
#include "shell/qt/TForm2.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(brusko::FromUtf8(brusko::texts::Title));
  // Lets desktops match the running window to the installed menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("brusko"));

  // The message boxes' Yes and No read "Да" and "Нет" on a Russian desktop.
  QTranslator qtTranslator;
  if (qtTranslator.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qtTranslator);
  }

  brusko::TForm1 form1;
  brusko::TForm2 form2(&form1);
  form1.SetAboutBox(&form2);
  // The designed place on the screen; window managers may choose their own.
  form1.move(225, 134);
  form1.show();
  return QApplication::exec();
}
