// Shows a Surface's pixels on screen one to one, repainting only what changed.
#pragma once

#include <QWidget>

#include "painting/Surface.h"

namespace brusko {

class SurfaceView final : public QWidget {
  Q_OBJECT

 public:
  // The surface must outlive the view; the view is fixed to the surface's size.
  SurfaceView(Surface& surface, QWidget* parent);

  // Asks Qt to repaint what was painted on the surface since the last call.
  void ShowDamage();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Surface& surface_;
};

}  // namespace brusko
