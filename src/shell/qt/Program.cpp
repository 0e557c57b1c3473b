// Start-up in order: the application's names and translations, then the two windows.
#include "shell/qt/Program.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>

#include "shell/Design.h"
#include "shell/Layout.h"
#include "shell/MakerDetails.h"
#include "shell/qt/Widgets.h"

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
  // Where Wine's clone of the dialog face is missing or unusable, its stand-in is the face
  // with Arial's metrics that the package depends on: a minimal system's generic
  // sans-serif is Liberation Mono. The message boxes are top-level windows, which take the
  // application's face rather than the main window's, so they are given the dialog face.
  QFont::insertSubstitution(QString::fromUtf8(DialogFont.family),
                            QStringLiteral("Liberation Sans"));
  QApplication::setFont(FontOf(DialogFont), "QMessageBox");
  form1_.SetAboutBox(&form2_);
}

void Program::Show() {
  // Window managers may choose a place of their own; without one, a screen too small for
  // the designed place must still show the window.
  const QRect screen = form1_.screen()->availableGeometry();
  const Point place = PlaceOnScreen(MainWindowScreenPlace, {form1_.width(), form1_.height()},
                                    {screen.x(), screen.y(), screen.width(), screen.height()});
  form1_.move(place.x, place.y);
  form1_.show();
}

}  // namespace brusko
