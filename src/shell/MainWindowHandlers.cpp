// Turns ticks, keys and menu commands into moves of the game.
#include "shell/MainWindowHandlers.h"

#include "game/Texts.h"

namespace brusko {

void MainWindowHandlers::StepDown() {
  // A figure that has touched down can still slide or turn until this step lands it.
  if (game_.CanMoveDown()) {
    game_.MoveDown();
  } else {
    game_.LandFigure();
  }
}

void MainWindowHandlers::Timer1Timer() {
  StepDown();
}

void MainWindowHandlers::FormKeyDown(Key key) {
  if (game_.IsGameOver()) {
    return;
  }
  const bool running = display_.TimerEnabled();
  switch (key) {
    case Key::Pause:
      display_.SetLabelText(LabelId::Label3, running ? texts::Paused : "");
      display_.SetTimerEnabled(!running);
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
}

void MainWindowHandlers::mnuNewClick() {
  const bool wasRunning = display_.TimerEnabled();
  display_.SetTimerEnabled(false);
  const MessageResult answer = display_.ShowMessage(texts::NewGameQuestion, texts::Caption,
                                                    MessageIcon::Question, MessageButtons::YesNo);
  if (answer == MessageResult::Yes) {
    game_.NewGame();
  } else {
    display_.SetTimerEnabled(wasRunning);
  }
}

void MainWindowHandlers::mnuExitClick() {
  window_.CloseMainWindow();
}

// The game is not paused for the about box: a running game goes on beneath it.
void MainWindowHandlers::mnuAboutClick() {
  window_.ShowAboutBox();
}

}  // namespace brusko
