// Turns ticks, keys and menu commands into moves of the game, and shows what they painted.
#include "shell/MainWindowCore.h"

#include "game/Texts.h"
#include "painting/CellPainting.h"
#include "shell/Layout.h"

namespace brusko {

MainWindowCore::MainWindowCore(FrontEnd& frontEnd, RandomSource* random)
    : frontEnd_(frontEnd),
      random_(random != nullptr ? *random : clockRandom_),
      well_(WellWidth, WellHeight, BackgroundColor),
      preview_(PreviewSize, PreviewSize, BackgroundColor),
      timer1_(frontEnd),
      game_(*this, random_) {}

void MainWindowCore::NewGame() {
  game_.NewGame();
  ShowPaintedChanges();
}

void MainWindowCore::Timer1Timer() {
  StepDown();
  ShowPaintedChanges();
}

void MainWindowCore::StepDown() {
  if (game_.CanMoveDown()) {
    game_.MoveDown();
  } else {
    game_.LandFigure();
  }
}

void MainWindowCore::FormKeyDown(Key key) {
  if (game_.IsGameOver()) {
    return;
  }
  const bool running = timer1_.Enabled();
  switch (key) {
    case Key::Pause:
      frontEnd_.SetLabelText(LabelId::Label3, running ? texts::Paused : "");
      timer1_.SetEnabled(!running);
      break;
    case Key::Space:
      if (running) {
        while (game_.CanMoveDown()) {
          game_.MoveDown();
        }
        game_.LandFigure();
      }
      break;
    case Key::Left:
      if (running && game_.CanMoveLeft()) {
        game_.MoveLeft();
      }
      break;
    case Key::Up:
      if (running && game_.CanRotate()) {
        game_.RotateFigure();
      }
      break;
    case Key::Right:
      if (running && game_.CanMoveRight()) {
        game_.MoveRight();
      }
      break;
    case Key::Down:
      if (running) {
        StepDown();
      }
      break;
    case Key::Other:
      break;
  }
  ShowPaintedChanges();
}

void MainWindowCore::mnuNewClick() {
  const bool wasRunning = timer1_.Enabled();
  timer1_.SetEnabled(false);
  const MessageResult answer = ShowMessage(texts::NewGameQuestion, texts::Caption,
                                           MessageIcon::Question, MessageButtons::YesNo);
  if (answer == MessageResult::Yes) {
    NewGame();
  } else {
    timer1_.SetEnabled(wasRunning);
  }
}

void MainWindowCore::mnuExitClick() {
  frontEnd_.CloseMainWindow();
}

// Timer1 is left alone: a running game goes on under the box, and each tick shows itself.
void MainWindowCore::mnuAboutClick() {
  const Point place = aboutBoxPlace_.value_or(
      CentreOnMainWindow(frontEnd_.MainWindowFrame(), frontEnd_.AboutBoxFrameSize()));
  aboutBoxPlace_ = frontEnd_.ShowAboutBox(place);
  ShowPaintedChanges();
}

void MainWindowCore::SetLabelText(LabelId label, std::string_view text) {
  frontEnd_.SetLabelText(label, text);
}

MessageResult MainWindowCore::ShowMessage(std::string_view text, std::string_view caption,
                                          MessageIcon icon, MessageButtons buttons) {
  // The box is to stand over the last landing, not over what was on screen before it.
  ShowPaintedChanges();
  return frontEnd_.ShowMessage(text, caption, icon, buttons);
}

void MainWindowCore::ShowPaintedChanges() {
  const Box image1 = well_.TakeDamage();
  const Box image2 = preview_.TakeDamage();
  if (!image1.Empty() || !image2.Empty()) {
    frontEnd_.ShowPainted(image1, image2);
  }
}

}  // namespace brusko
