// Panels framed by one-pixel 3-D bevels, and the etched line that divides the about box.
#pragma once

#include <QColor>
#include <QWidget>

namespace brusko {

enum class BevelCut { None, Raised, Lowered };

// The classic 3-D edge colours: light on the lit side of a raised edge, dark on the other.
inline constexpr QRgb BevelHighlight = 0xFFFFFFFF;
inline constexpr QRgb BevelShadow = 0xFF808080;

// A captionless panel in the window colour. The outer bevel runs along the panel's edge and
// the inner bevel just inside it; a panel with only one of them has it at the edge.
class BevelPanel final : public QWidget {
  Q_OBJECT

 public:
  BevelPanel(BevelCut outer, BevelCut inner, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  BevelCut outer_;
  BevelCut inner_;
};

// A lowered line along the widget's top edge: a shadow row with a highlight row under it.
// The rest of the widget is left to the parent's background.
class EtchedLine final : public QWidget {
  Q_OBJECT

 public:
  explicit EtchedLine(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace brusko
