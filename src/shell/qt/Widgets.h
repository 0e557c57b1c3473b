// The few widgets Qt lacks (bevelled panels, the etched line, the surfaces' views), and the
// game's keys, the designed fonts and the program icon as Qt sees them.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "painting/Surface.h"
#include "shell/Design.h"
#include "shell/Key.h"

namespace brusko {

// qtKey is a Qt::Key value, as QKeyEvent::key() reports it.
Key KeyFromQt(int qtKey);

QFont FontOf(const FontDesign& design);

// The program icon's renderings up to the about box's picture, for the window manager to
// choose from.
QIcon ProgramIcon();

// A captionless panel in the window colour, framed by its designed bevels.
class BevelPanel final : public QWidget {
 public:
  BevelPanel(BevelCut outer, BevelCut inner, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  BevelCut outer_;
  BevelCut inner_;
};

// A lowered line along the widget's top edge; the rest shows the parent's background.
class EtchedLineWidget final : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Shows a surface one to one, without copying a pixel.
class SurfaceView final : public QWidget {
 public:
  // The surface must outlive the view; the view is fixed to the surface's size.
  SurfaceView(const Surface& surface, QWidget* parent);
  void ShowPainted(Box box) { update(box.left, box.top, box.width, box.height); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Surface& surface_;
};

// Hands the activation back to the window that had it once a modal box has closed. Window
// managers usually do this themselves, but not all of them, and without one nobody does:
// the main window would then miss the keys that follow a message box.
class ActiveWindowKeeper {
 public:
  ActiveWindowKeeper() : window_(QApplication::activeWindow()) {}
  ~ActiveWindowKeeper() {
    if (window_ != nullptr && window_->isVisible()) {
      window_->activateWindow();
    }
  }
  ActiveWindowKeeper(const ActiveWindowKeeper&) = delete;
  ActiveWindowKeeper& operator=(const ActiveWindowKeeper&) = delete;

 private:
  QPointer<QWidget> window_;
};

}  // namespace brusko
