// Draws the classic frame and caption around a window from the neutral frame's elements.
#include "shell/qt/Frame.h"

#include <QGuiApplication>
#include <string>

#include "shell/Layout.h"
#include "shell/qt/Elements.h"

namespace brusko {

namespace {

// A caption's shade from its left end to its right, whatever its width.
QBrush Shade(std::uint32_t start, std::uint32_t end) {
  QLinearGradient shade(0, 0, 1, 0);
  shade.setCoordinateMode(QGradient::ObjectMode);
  shade.setStops({{0, QColor::fromRgb(start)}, {1, QColor::fromRgb(end)}});
  return shade;
}

}  // namespace

void DressWindow(QWidget& window, std::string_view name, std::string_view title, Size inside) {
  window.setObjectName(QString::fromUtf8(name));
  window.setWindowTitle(QString::fromUtf8(title));
  const bool framed = LeaveRoomForFrame(window);
  const Size outer = framed ? OuterSize(inside, ClassicFrame) : inside;
  window.setFixedSize(outer.width, outer.height);
  if (framed) {
    DrawFrame(window, name);
  }
}

bool LeaveRoomForFrame(QWidget& window) {
  if (!DrawsOwnFrame(QGuiApplication::platformName().toStdString())) {
    return false;
  }
  // Alone: Qt drops it beside any hint of a button.
  window.setWindowFlags(window.windowType() | Qt::FramelessWindowHint);
  const FrameMargins m = FrameAround({}, {}, {}).margins;
  window.setContentsMargins(m.left, m.top, m.right, m.bottom);
  return true;
}

void DrawFrame(QWidget& window, std::string_view name, Closable closable) {
  const QSize inside = window.size().shrunkBy(window.contentsMargins());
  // The frame's elements hold a view of it.
  const std::string title = window.windowTitle().toStdString();
  const DrawnFrame frame = FrameAround(name, {inside.width(), inside.height()}, title, closable);
  // The frame's parts are placed from the window's outer corner, not inside the margins.
  const std::vector<QWidget*> built = BuildElements(window, frame.elements, nullptr, QPoint());
  for (QWidget* widget : built) {
    // Shown now where the window is showing already.
    widget->show();
  }
  built.at(IndexOfRole(frame.elements, ElementRole::Frame))->lower();
  // The caption's shade and title in their colours for the window active and not, between
  // which Qt switches as the window's activation changes.
  QWidget& caption = *built.at(IndexOfRole(frame.elements, ElementRole::Caption));
  QPalette palette = caption.palette();
  palette.setBrush(QPalette::Active, QPalette::Highlight,
                   Shade(CaptionShadeStart, CaptionShadeEnd));
  palette.setBrush(QPalette::Inactive, QPalette::Highlight,
                   Shade(InactiveCaptionShadeStart, InactiveCaptionShadeEnd));
  palette.setColor(QPalette::Active, QPalette::HighlightedText, QColor::fromRgb(CaptionTextColor));
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   QColor::fromRgb(InactiveCaptionTextColor));
  caption.setPalette(palette);
  built.at(IndexOfRole(frame.elements, ElementRole::CaptionText))
      ->setForegroundRole(QPalette::HighlightedText);
}

}  // namespace brusko
