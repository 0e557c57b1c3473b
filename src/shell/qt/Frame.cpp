// Draws the classic frame and caption around a window from the neutral frame's elements.
#include "shell/qt/Frame.h"

#include <QGuiApplication>
#include <string>

#include "shell/Layout.h"
#include "shell/qt/Elements.h"

namespace brusko {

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
}

}  // namespace brusko
