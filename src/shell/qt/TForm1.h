// The main window: the well, the preview, the three labels and the menu around one game.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <array>

#include "shell/FrontEnd.h"
#include "shell/MainWindowCore.h"

class QLabel;

namespace brusko {

class SurfaceView;
class TForm2;

class TForm1 final : public QMainWindow, private FrontEnd {
  Q_OBJECT

 public:
  // Plays with figures from random, which must outlive the window, or where it is null
  // from the clock-seeded generator.
  explicit TForm1(RandomSource* random = nullptr, QWidget* parent = nullptr);

  // The about box is created after the main window, as its child.
  void SetAboutBox(TForm2* aboutBox) { aboutBox_ = aboutBox; }

  MainWindowCore& Core() { return core_; }
  const QTimer& Timer1() const { return timer1_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CreateMenu();
  void CreateDisplayElements();
  void FormCreate();

  // FrontEnd
  void StartTimer(int milliseconds) override { timer1_.start(milliseconds); }
  void StopTimer() override { timer1_.stop(); }
  void SetLabelText(LabelId label, std::string_view text) override;
  MessageResult ShowMessage(std::string_view text, std::string_view caption, MessageIcon icon,
                            MessageButtons buttons) override;
  Box MainWindowFrame() const override;
  Size AboutBoxFrameSize() const override;
  Point ShowAboutBox(Point place) override;
  void CloseMainWindow() override { close(); }
  void ShowPainted(Box image1, Box image2) override;

  QTimer timer1_;
  MainWindowCore core_;
  TForm2* aboutBox_ = nullptr;

  // Owned by Qt through the widget tree.
  QWidget* panel1_ = nullptr;
  QWidget* panel2_ = nullptr;
  SurfaceView* image1_ = nullptr;
  SurfaceView* image2_ = nullptr;
  std::array<QLabel*, 3> labels_{};
};

}  // namespace brusko
