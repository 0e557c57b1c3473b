// The about box: the program's icon, its name and the maker's contact lines.
#pragma once

#include <QDialog>

namespace brusko {

class TForm2 final : public QDialog {
  Q_OBJECT

 public:
  // Created once, hidden, as a child of the main window, which shows it modally from then
  // on, each time at the place the window object asks for.
  explicit TForm2(QWidget* mainWindow);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Button1Click() { accept(); }
};

}  // namespace brusko
