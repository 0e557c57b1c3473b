// Finds the designed fonts, and their stand-ins where a face is missing.
#include "shell/qt/Fonts.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QScreen>
#include <map>
#include <string>

namespace brusko {

namespace {

// Whether Qt finds each family the windows name. Asking runs fontconfig's substitution rules,
// which costs more than building a widget, and every element of every window asks: the
// answers are kept for the few families there are until a face is added.
std::map<std::string, bool, std::less<>>& FamiliesFound() {
  static std::map<std::string, bool, std::less<>> found;
  return found;
}

bool HasFamily(std::string_view family) {
  auto known = FamiliesFound().find(family);
  if (known == FamiliesFound().end()) {
    const bool found = QFontDatabase::hasFamily(
        QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size())));
    known = FamiliesFound().emplace(family, found).first;
  }
  return known->second;
}

}  // namespace

void RegisterDialogFont() {
  // Fonts-wine installs its clone of the dialog face here but not where fontconfig looks.
  // Missing or unreadable is no error: FontOf then sets the face's stand-in. Qt 6.4 draws
  // this face's glyphs cut off and out of place on a screen of fewer than 24 bits per pixel,
  // and the face holds only bitmaps, which Qt never scales: on a zoomed screen its letters
  // would stay small between widened gaps. There the stand-in is better.
  const QString clone = QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf");
  const QScreen& screen = *QGuiApplication::primaryScreen();  // a placeholder if none is there
  if (screen.depth() >= 24 && screen.devicePixelRatio() <= 1.0 && QFile::exists(clone)) {
    QFontDatabase::addApplicationFont(clone);
    FamiliesFound().clear();
  }
  // The message boxes are top-level windows, which take the application's face rather than
  // the main window's.
  QApplication::setFont(FontOf(DialogFont), "QMessageBox");
}

QFont FontOf(const FontDesign& design) {
  // The windows are laid out in designed pixels, which Qt zooms, so their fonts are sized in
  // pixels too: in points they would outgrow the fixed label boxes on a denser display.
  const FontDesign face = HasFamily(design.family) ? design : StandInFor(design);
  QFont font(QString::fromUtf8(face.family));
  font.setPixelSize(face.pixelHeight);
  font.setBold(face.bold);
  // Where even the stand-in is missing.
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace brusko
