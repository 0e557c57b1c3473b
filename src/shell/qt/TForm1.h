// The main window: the well, the preview, the three labels and the menu around one game.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <array>

#include "game/Display.h"
#include "game/Game.h"
#include "game/RandomSource.h"
#include "shell/DropTimer.h"
#include "shell/MainWindowHandlers.h"

class QLabel;

namespace brusko {

class SurfaceView;
class TForm2;

class TForm1 final : public QMainWindow, public Display, public WindowActions, public TimerDriver {
  Q_OBJECT

 public:
  // Plays with figures drawn from the clock-seeded generator.
  explicit TForm1(QWidget* parent = nullptr);
  // Plays with figures from random, which must outlive the window.
  explicit TForm1(RandomSource& random, QWidget* parent = nullptr);

  // The about box is created after the main window, as its child.
  void SetAboutBox(TForm2* aboutBox) { aboutBox_ = aboutBox; }

  const Game& CurrentGame() const { return game_; }
  const QTimer& Timer1() const { return timer1_; }

  // Display
  void SetLabelText(LabelId label, std::string_view text) override;
  bool TimerEnabled() const override { return dropTimer_.Enabled(); }
  void SetTimerEnabled(bool enabled) override { dropTimer_.SetEnabled(enabled); }
  void SetTimerInterval(int milliseconds) override { dropTimer_.SetInterval(milliseconds); }
  MessageResult ShowMessage(std::string_view text, std::string_view caption, MessageIcon icon,
                            MessageButtons buttons) override;
  Surface& WellSurface() override { return wellSurface_; }
  Surface& PreviewSurface() override { return previewSurface_; }

  // WindowActions
  void CloseMainWindow() override { close(); }
  void ShowAboutBox() override;

  // TimerDriver, behind DropTimer
  void Start(int milliseconds) override { timer1_.start(milliseconds); }
  void Stop() override { timer1_.stop(); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TForm1(RandomSource* random, QWidget* parent);

  void CreateMenu();
  void CreateDisplayElements();
  void FormCreate();
  // Hands what the game painted since the last call to Qt; after every event the game saw.
  void ShowPaintedChanges();

  ClockRandom clockRandom_;
  RandomSource& random_;
  Surface wellSurface_;
  Surface previewSurface_;
  QTimer timer1_;
  DropTimer dropTimer_{*this};
  Game game_{*this, random_};
  MainWindowHandlers handlers_{game_, *this, *this};
  TForm2* aboutBox_ = nullptr;

  // Owned by Qt through the widget tree.
  QWidget* panel1_ = nullptr;
  QWidget* panel2_ = nullptr;
  SurfaceView* image1_ = nullptr;
  SurfaceView* image2_ = nullptr;
  std::array<QLabel*, 3> labels_{};
};

}  // namespace brusko
