// Wraps the surface's buffer in a QImage for each paint; no pixel is ever converted or copied.
#include "shell/qt/SurfaceView.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

namespace brusko {

SurfaceView::SurfaceView(Surface& surface, QWidget* parent) : QWidget(parent), surface_(surface) {
  setFixedSize(surface.Width(), surface.Height());
  // Every pixel comes from the surface, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

void SurfaceView::ShowDamage() {
  const Rect damage = surface_.TakeDamage();
  if (!damage.Empty()) {
    update(damage.left, damage.top, damage.Width(), damage.Height());
  }
}

void SurfaceView::paintEvent(QPaintEvent* event) {
  // The surface's 0xFFRRGGBB words are Format_RGB32 as they stand.
  const QImage image(reinterpret_cast<const uchar*>(surface_.Bits()), surface_.Width(),
                     surface_.Height(), surface_.BytesPerLine(), QImage::Format_RGB32);
  QPainter painter(this);
  const QRect rect = event->rect();
  painter.drawImage(rect.topLeft(), image, rect);
}

}  // namespace brusko
