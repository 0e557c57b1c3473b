// Registers Wine's clone of the dialog font once, the first time a window asks for it.
#include "shell/qt/Fonts.h"

#include <QFile>
#include <QFontDatabase>

namespace brusko {

namespace {

// Fonts-wine installs it here but not where fontconfig looks, so Qt is told about it.
constexpr char WineDialogFont[] = "/usr/share/wine/fonts/ms_sans_serif.ttf";

// The windows are laid out in device pixels at 96 pixels per inch, so their fonts are sized
// in pixels too: in points they would outgrow the fixed label boxes on a denser display.
constexpr int DialogFontPixels = 11;  // 8 points at 96 pixels per inch
constexpr int AboutTitlePixels = 21;  // 16 points at 96 pixels per inch

void RegisterWineDialogFont() {
  // Missing or unreadable is no error: the family name then falls back to a sans-serif face.
  if (QFile::exists(QString::fromLatin1(WineDialogFont))) {
    QFontDatabase::addApplicationFont(QString::fromLatin1(WineDialogFont));
  }
}

}  // namespace

QFont DialogFont() {
  static const bool registered = (RegisterWineDialogFont(), true);
  static_cast<void>(registered);
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(DialogFontPixels);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

QFont AboutTitleFont() {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(AboutTitlePixels);
  font.setWeight(QFont::Bold);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace brusko
