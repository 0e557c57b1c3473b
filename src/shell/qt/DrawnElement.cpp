// Paints the elements Qt has no widget for, and lets a drawn caption move its window and a
// drawn close box close it.
#include <QAbstractButton>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include "shell/DrawnFrame.h"
#include "shell/MainWindowCore.h"
#include "shell/Placement.h"
#include "shell/qt/Elements.h"

namespace brusko {

namespace {

// A button that never takes the focus, so that a close box is held down and clicked as Qt's
// buttons are: down while the mouse button is held over it, clicked when it is let go there.
// The other elements let the mouse through to what they lie on, but for the caption, which
// hands a press to the compositor: only it can move a window.
class DrawnElement final : public QAbstractButton {
 public:
  DrawnElement(const ElementDesign& design, const MainWindowCore* core, QWidget& parent)
      : QAbstractButton(&parent), design_(design), core_(core) {
    // Panels and canvases paint every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent, design.kind != ElementKind::EtchedLine);
    setAttribute(Qt::WA_TransparentForMouseEvents,
                 design.role != ElementRole::Caption && design.role != ElementRole::CloseBox);
    setFocusPolicy(Qt::NoFocus);
    if (design.role == ElementRole::CloseBox && design.enabled) {
      connect(this, &QAbstractButton::clicked, window(), &QWidget::close);
    }
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    if (design_.kind == ElementKind::Canvas) {
      // The surface's pixels are Format_RGB32 as they stand: wrapped, not converted.
      const Surface& surface = core_->SurfaceOf(design_.image);
      const QImage image(reinterpret_cast<const uchar*>(surface.Bits()), surface.Width(),
                         surface.Height(), surface.BytesPerLine(), QImage::Format_RGB32);
      painter.drawImage(event->rect().topLeft(), image, event->rect());
      return;
    }
    if (design_.kind == ElementKind::Panel) {
      // A caption is shaded in its palette's highlight, which its frame sets for the window
      // active and not, so that Qt repaints it as the window's activation changes.
      painter.fillRect(rect(), design_.role == ElementRole::Caption ? palette().highlight()
                                                                    : palette().window());
    }
    const bool pushed = isDown() && design_.enabled;
    const BevelStrokes strokes = ZoomedStrokes(pushed ? Pushed(design_) : design_, 1);
    for (const BevelStroke& s : strokes.View()) {
      painter.fillRect(RectOf(s.box), QColor::fromRgb(s.color));
    }
    // The close box's cross, greyed and etched where it does nothing.
    const QString text = QString::fromUtf8(design_.text);
    if (!design_.enabled) {
      painter.setPen(QColor::fromRgb(DisabledTextEtch));
      painter.drawText(rect().translated(1, 1), Qt::AlignCenter, text);
      painter.setPen(QColor::fromRgb(DisabledTextColor));
    }
    const int shift = pushed ? PushedTextShift : 0;
    painter.drawText(rect().translated(shift, shift), Qt::AlignCenter, text);
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (design_.role != ElementRole::Caption || !window()->windowHandle()->startSystemMove()) {
      QAbstractButton::mousePressEvent(event);
    }
  }

 private:
  const ElementDesign design_;
  const MainWindowCore* core_;
};

}  // namespace

QWidget* NewDrawnElement(const ElementDesign& design, const MainWindowCore* core, QWidget& parent) {
  return new DrawnElement(design, core, parent);
}

}  // namespace brusko
