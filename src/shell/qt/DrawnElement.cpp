// Paints the elements Qt has no widget for, and lets a drawn caption move its window and a
// drawn close box close it.
#include <QAbstractButton>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include "shell/DrawnFrame.h"
#include "shell/MainWindowCore.h"
#include "shell/Placement.h"
#include "shell/ShellTexts.h"
#include "shell/qt/Elements.h"

namespace brusko {

namespace {

// Paints an element from its design: a canvas's surface, a panel's face (a caption's shade),
// its bevels, pushed in where held, and its text, greyed and etched where it does nothing.
void Paint(QWidget& widget, const QRect& area, const ElementDesign& design,
           const MainWindowCore* core, bool pushed) {
  QPainter painter(&widget);
  if (design.kind == ElementKind::Canvas) {
    // The surface's pixels are Format_RGB32 as they stand: wrapped, not converted.
    const Surface& surface = core->SurfaceOf(design.image);
    const QImage image(reinterpret_cast<const uchar*>(surface.Bits()), surface.Width(),
                       surface.Height(), surface.BytesPerLine(), QImage::Format_RGB32);
    painter.drawImage(area.topLeft(), image, area);
    return;
  }
  if (design.kind == ElementKind::Panel) {
    // A caption is shaded in its palette's highlight, which its frame sets for the window
    // active and not, so that Qt repaints it as the window's activation changes.
    painter.fillRect(widget.rect(), design.role == ElementRole::Caption
                                        ? widget.palette().highlight()
                                        : widget.palette().window());
  }
  const BevelStrokes strokes = ZoomedStrokes(pushed ? Pushed(design) : design, 1);
  for (const BevelStroke& s : strokes.View()) {
    painter.fillRect(RectOf(s.box), QColor::fromRgb(s.color));
  }
  const QString text = QString::fromUtf8(design.text);
  if (!design.enabled) {
    painter.setPen(QColor::fromRgb(DisabledTextEtch));
    painter.drawText(widget.rect().translated(1, 1), Qt::AlignCenter, text);
    painter.setPen(QColor::fromRgb(DisabledTextColor));
  }
  const int shift = pushed ? PushedTextShift : 0;
  painter.drawText(widget.rect().translated(shift, shift), Qt::AlignCenter, text);
}

// Shows an element and nothing more; the mouse goes through to what it lies on, but for the
// caption, which hands a press to the compositor: only it can move a window.
class DrawnElement final : public QWidget {
 public:
  DrawnElement(const ElementDesign& design, const MainWindowCore* core, QWidget& parent)
      : QWidget(&parent), design_(design), core_(core) {
    // Panels and canvases paint every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent, design.kind != ElementKind::EtchedLine);
    setAttribute(Qt::WA_TransparentForMouseEvents, design.role != ElementRole::Caption);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    Paint(*this, event->rect(), design_, core_, false);
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (!window()->windowHandle()->startSystemMove()) {
      QWidget::mousePressEvent(event);
    }
  }

 private:
  const ElementDesign design_;
  const MainWindowCore* core_;
};

// The close box: a button, to the user and to assistive technology, that never takes the
// focus. Pushed in while held down over it, it closes its window when let go there; a close
// box that does nothing is a disabled button.
class DrawnCloseBox final : public QAbstractButton {
 public:
  DrawnCloseBox(const ElementDesign& design, QWidget& parent)
      : QAbstractButton(&parent), design_(design) {
    setFocusPolicy(Qt::NoFocus);
    setEnabled(design.enabled);
    setAccessibleName(QString::fromUtf8(texts::CloseBox));
    connect(this, &QAbstractButton::clicked, window(), &QWidget::close);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    Paint(*this, event->rect(), design_, nullptr, isDown());
  }

 private:
  const ElementDesign design_;
};

}  // namespace

QWidget* NewDrawnElement(const ElementDesign& design, const MainWindowCore* core, QWidget& parent) {
  if (design.role == ElementRole::CloseBox) {
    return new DrawnCloseBox(design, parent);
  }
  return new DrawnElement(design, core, parent);
}

}  // namespace brusko
