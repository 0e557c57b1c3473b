// The about box: the program's icon, its name and the maker's contact lines.
#pragma once

#include <QDialog>

#include "painting/Geometry.h"

class QPushButton;

namespace brusko {

struct ElementDesign;

class TForm2 final : public QDialog {
  Q_OBJECT

 public:
  // Created once, hidden, as a child of the main window.
  explicit TForm2(QWidget* mainWindow);

  // Modal, with the outer top-left corner at place; returns where that corner was when
  // the box closed.
  Point ShowModal(Point place);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* CreateElement(const ElementDesign& element, QWidget* parent);
  void Button1Click() { accept(); }

  QPushButton* button1_ = nullptr;
};

}  // namespace brusko
