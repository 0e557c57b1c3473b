// Start-up in order: the application's names and translations, then the two windows.
#include "shell/qt/Program.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>

#include "shell/ShellTexts.h"
#include "shell/qt/QtText.h"

namespace brusko {

Program::Program() {
  QApplication::setApplicationName(FromUtf8(texts::Title));
  // Lets desktops match the running window to the installed menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("brusko"));

  // The message boxes' Yes and No read "Да" and "Нет" on a Russian desktop.
  if (qtTranslator_.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qtTranslator_);
  }
  form1_.SetAboutBox(&form2_);
}

void Program::Show() {
  // The designed place on the screen; window managers may choose their own.
  form1_.move(225, 134);
  form1_.show();
}

}  // namespace brusko
