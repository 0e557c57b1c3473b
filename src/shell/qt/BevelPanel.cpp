// Paints the bevels pixel by pixel, as the classic 3-D frame draws them.
#include "shell/qt/BevelPanel.h"

#include <QPainter>

namespace brusko {

namespace {

// One bevel around rect, then rect shrinks inside it. The lit sides stop one pixel short
// of the far corners, which belong to the dark sides.
void PaintBevel(QPainter& painter, QRect& rect, BevelCut cut) {
  if (cut == BevelCut::None || rect.width() <= 0 || rect.height() <= 0) {
    return;
  }
  const QColor lit(cut == BevelCut::Raised ? BevelHighlight : BevelShadow);
  const QColor dark(cut == BevelCut::Raised ? BevelShadow : BevelHighlight);
  const int x = rect.x();
  const int y = rect.y();
  const int w = rect.width();
  const int h = rect.height();
  painter.fillRect(x, y, w - 1, 1, lit);
  painter.fillRect(x, y, 1, h - 1, lit);
  painter.fillRect(x + w - 1, y, 1, h, dark);
  painter.fillRect(x, y + h - 1, w, 1, dark);
  rect.adjust(1, 1, -1, -1);
}

}  // namespace

BevelPanel::BevelPanel(BevelCut outer, BevelCut inner, QWidget* parent)
    : QWidget(parent), outer_(outer), inner_(inner) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

void BevelPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect rect = this->rect();
  painter.fillRect(rect, palette().window());
  PaintBevel(painter, rect, outer_);
  PaintBevel(painter, rect, inner_);
}

EtchedLine::EtchedLine(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
}

void EtchedLine::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(0, 0, width(), 1, QColor(BevelShadow));
  painter.fillRect(0, 1, width(), 1, QColor(BevelHighlight));
}

}  // namespace brusko
