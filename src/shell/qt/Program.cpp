// Start-up in order: the application's names, translations and font, then the main window.
#include "shell/qt/Program.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>

#include "shell/Layout.h"
#include "shell/MakerDetails.h"
#include "shell/qt/Fonts.h"

namespace brusko {

Program::Program() {
  // Names the X11 window class; the window's title is its own.
  QApplication::setApplicationName(QStringLiteral("brusko"));
  QApplication::setApplicationVersion(QString::fromUtf8(maker::Version));
  // Lets desktops match the running window to the installed menu entry and icon.
  QGuiApplication::setDesktopFileName(QString::fromUtf8(maker::AppId));
  // The message boxes' Yes and No read "Да" and "Нет" on a Russian desktop.
  if (qtTranslator_.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qtTranslator_);
  }
  RegisterDialogFont();
  form1_ = std::make_unique<TForm1>(random_);
}

void Program::Show() {
  // Window managers may choose a place of their own; without one, a screen too small for
  // the designed place must still show the window.
  const Point place = PlaceOnScreen(MainWindowScreenPlace, {form1_->width(), form1_->height()},
                                    BoxOf(form1_->screen()->availableGeometry()));
  form1_->move(place.x, place.y);
  form1_->show();
}

}  // namespace brusko
