// Paints the elements Qt has no widget for from their neutral look, and lets a drawn caption
// move its window and a drawn close box close it.
#include <QAbstractButton>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include "shell/DrawnLook.h"
#include "shell/MainWindowCore.h"
#include "shell/qt/Elements.h"

namespace brusko {

namespace {

// An element drawn on Base: a plain widget for what only shows, which lets the mouse through
// to what it lies on but for the caption, which hands a press to the compositor (only it can
// move a window); a button for what the pointer presses, to the user and to assistive
// technology, held down and clicked as Qt's buttons are but never taking the focus.
template <typename Base>
class DrawnElement final : public Base {
 public:
  DrawnElement(const ElementDesign& design, const MainWindowCore* core, QWidget& parent)
      : Base(&parent), design_(design), text_(QString::fromUtf8(design.text)), core_(core) {
    // Panels and canvases paint every pixel, so Qt need not clear the background first.
    this->setAttribute(Qt::WA_OpaquePaintEvent,
                       design.kind == ElementKind::Panel || design.kind == ElementKind::Canvas);
    this->setAttribute(Qt::WA_TransparentForMouseEvents,
                       PointerUseOf(design) == PointerUse::PassesThrough);
    this->setFocusPolicy(Qt::NoFocus);
    this->setAccessibleName(QString::fromUtf8(SpokenNameOf(design)));
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    const QRect area = event->rect();
    if (design_.kind == ElementKind::Canvas) {
      // The surface's pixels are Format_RGB32 as they stand: wrapped, not converted.
      const Surface& surface = core_->SurfaceOf(design_.image);
      const QImage image(reinterpret_cast<const uchar*>(surface.Bits()), surface.Width(),
                         surface.Height(), surface.BytesPerLine(), QImage::Format_RGB32);
      painter.drawImage(area.topLeft(), image, area);
      return;
    }
    const auto* button = qobject_cast<const QAbstractButton*>(this);
    const DrawnState state{.held = button != nullptr && button->isDown(),
                           .active = this->isActiveWindow()};
    const DrawnLook look = LookOf(design_, state, 1);
    if (look.face == DrawnFace::Window) {
      painter.fillRect(this->rect(), this->palette().window());
    }
    for (int x = area.left(); look.face == DrawnFace::Shade && x <= area.right(); ++x) {
      painter.fillRect(x, 0, 1, this->height(), QColor::fromRgb(look.shade.At(x, this->width())));
    }
    for (const BevelStroke& s : look.strokes.View()) {
      painter.fillRect(RectOf(s.box), QColor::fromRgb(s.color));
    }
    const auto across = look.align == TextAlign::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
    const auto align =
        static_cast<int>((across | (look.middle ? Qt::AlignVCenter : Qt::AlignTop)).toInt());
    for (const TextInk& ink : look.Inks()) {
      painter.setPen(ink.color ? QColor::fromRgb(*ink.color)
                               : this->palette().windowText().color());
      painter.drawText(this->rect().translated(ink.shift, ink.shift), align, text_);
    }
  }
  bool event(QEvent* event) override {
    const QEvent::Type type = event->type();
    if ((type == QEvent::WindowActivate || type == QEvent::WindowDeactivate) &&
        FollowsActivation(design_)) {
      this->update();
    }
    return Base::event(event);
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (PointerUseOf(design_) != PointerUse::MovesWindow ||
        !this->window()->windowHandle()->startSystemMove()) {
      Base::mousePressEvent(event);
    }
  }

 private:
  const ElementDesign design_;
  // The design's text may be a view of a string that the build does not keep, such as a
  // drawn frame's title.
  const QString text_;
  const MainWindowCore* core_;
};

}  // namespace

QWidget* NewDrawnElement(const ElementDesign& design, const MainWindowCore* core, QWidget& parent) {
  if (PointerUseOf(design) != PointerUse::ClosesWindow) {
    return new DrawnElement<QWidget>(design, core, parent);
  }
  auto* closeBox = new DrawnElement<QAbstractButton>(design, core, parent);
  closeBox->setEnabled(design.enabled);
  // A press on a close box that does nothing goes no further, to the caption it lies on.
  closeBox->setAttribute(Qt::WA_NoMousePropagation);
  QObject::connect(closeBox, &QAbstractButton::clicked, parent.window(), &QWidget::close);
  return closeBox;
}

}  // namespace brusko
