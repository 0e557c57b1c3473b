// The about box: the program's icon, its name and the maker's contact lines.
#pragma once

#include <QDialog>

class QPushButton;

namespace brusko {

class TForm2 final : public QDialog {
  Q_OBJECT

 public:
  static constexpr int ClientWidth = 273;
  static constexpr int ClientHeight = 192;

  // Created once, hidden, as a child of the main window it is first centred on.
  explicit TForm2(QWidget* mainWindow);

  // Modal; returns when the box has closed. The first showing centres the box on the
  // main window; later ones leave it where it was when it last closed.
  void ShowModal();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CentreOnMainWindow();
  void Button1Click();

  QPushButton* button1_ = nullptr;
  bool placed_ = false;
};

}  // namespace brusko
