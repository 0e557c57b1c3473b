// Paints the bevels, the etched line and the surfaces; finds the fonts and the icon.
#include "shell/qt/Widgets.h"

#include <QFile>
#include <QFontDatabase>
#include <QIcon>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <array>
#include <utility>

#include "shell/IconSizes.h"

namespace brusko {

namespace {

// Fonts-wine installs its clone of the dialog font here but not where fontconfig looks.
constexpr char WineDialogFont[] = "/usr/share/wine/fonts/ms_sans_serif.ttf";

void RegisterWineDialogFont() {
  // Missing or unreadable is no error: the family then falls back to a sans-serif face.
  // Qt 6.4 draws this face's glyphs cut off and out of place on a screen of fewer than 24
  // bits per pixel, so there the fallback is the better choice.
  const QScreen* screen = QGuiApplication::primaryScreen();
  if ((screen == nullptr || screen->depth() >= 24) &&
      QFile::exists(QString::fromLatin1(WineDialogFont))) {
    QFontDatabase::addApplicationFont(QString::fromLatin1(WineDialogFont));
  }
}

QString IconPath(int size) {
  return QStringLiteral(":/icons/%1x%1/apps/brusko.png").arg(size);
}

void Paint(QPainter& painter, std::span<const BevelStroke> strokes) {
  for (const BevelStroke& s : strokes) {
    painter.fillRect(s.box.left, s.box.top, s.box.width, s.box.height, QColor::fromRgb(s.color));
  }
}

}  // namespace

Key KeyFromQt(int qtKey) {
  static constexpr std::array<std::pair<int, Key>, 6> Keys{{{Qt::Key_Pause, Key::Pause},
                                                            {Qt::Key_Space, Key::Space},
                                                            {Qt::Key_Left, Key::Left},
                                                            {Qt::Key_Up, Key::Up},
                                                            {Qt::Key_Right, Key::Right},
                                                            {Qt::Key_Down, Key::Down}}};
  for (const auto& [qt, key] : Keys) {
    if (qt == qtKey) {
      return key;
    }
  }
  return Key::Other;
}

QFont FontOf(const FontDesign& design) {
  static const bool registered = (RegisterWineDialogFont(), true);
  static_cast<void>(registered);
  QFont font(QString::fromUtf8(design.family));
  // The windows are laid out in device pixels, so their fonts are sized in pixels too: in
  // points they would outgrow the fixed label boxes on a denser display.
  font.setPixelSize(design.pixelHeight);
  font.setBold(design.bold);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

QIcon ProgramIcon() {
  // Every file added is decoded at once, so the bigger renderings are left to the icon theme
  // the desktop entry names: a window's icon is never drawn bigger than the about box's.
  QIcon icon;
  for (const int size : IconSizes) {
    if (size <= ProgramPictureSize) {
      icon.addFile(IconPath(size), QSize(size, size));
    }
  }
  return icon;
}

BevelPanel::BevelPanel(BevelCut outer, BevelCut inner, QWidget* parent)
    : QWidget(parent), outer_(outer), inner_(inner) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void BevelPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  Paint(painter, PanelBevels({width(), height()}, outer_, inner_).View());
}

void EtchedLineWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Paint(painter, EtchedLine({width(), height()}));
}

SurfaceView::SurfaceView(const Surface& surface, QWidget* parent)
    : QWidget(parent), surface_(surface) {
  setFixedSize(surface.Width(), surface.Height());
  // Every pixel comes from the surface, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceView::paintEvent(QPaintEvent* event) {
  // The surface's pixels are Format_RGB32 as they stand: wrapped, not converted.
  const QImage image(reinterpret_cast<const uchar*>(surface_.Bits()), surface_.Width(),
                     surface_.Height(), surface_.BytesPerLine(), QImage::Format_RGB32);
  QPainter painter(this);
  const QRect dirty = event->rect();
  painter.drawImage(dirty.topLeft(), image, dirty);
}

}  // namespace brusko
