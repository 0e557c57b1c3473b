// Turns ticks, keys and menu commands into moves of the game, and shows what they painted.
#include "shell/MainWindowCore.h"

#include <cstdio>
#include <cstdlib>

#include "game/Texts.h"
#include "painting/CellPainting.h"
#include "shell/Layout.h"

namespace brusko {

MainWindowCore::MainWindowCore(FrontEnd& frontEnd, RandomSource& random)
    : frontEnd_(frontEnd),
      image1_(WellWidth, WellHeight, BackgroundColor),
      image2_(PreviewSize, PreviewSize, BackgroundColor),
      timer1_(frontEnd),
      game_(display_, random) {}

MainWindowCore::Handling::Handling(MainWindowCore& window) : window_(window) {
  if (window_.handling_) {
    // Whatever the handler under way was about to do next would act on a state it never saw.
    std::fputs(
        "brusko: the main window was called back from inside one of its own calls to "
        "the front end; a box's outcome must come from the event loop\n",
        stderr);
    std::abort();
  }
  window_.handling_ = true;
}

void MainWindowCore::NewGame() {
  const Handling handling(*this);
  game_.NewGame();
  ShowPaintedChanges();
}

std::optional<std::string> MainWindowCore::StartFrom(const GameState& position) {
  const Handling handling(*this);
  if (BoxOpen()) {
    // The box's answer is still to come, and would act on a game it never asked about.
    return std::string("a box is open; a position is taken only once it has closed");
  }
  std::optional<std::string> fault = game_.StartFrom(position);
  if (!fault) {
    ShowPaintedChanges();
  }
  return fault;
}

void MainWindowCore::Timer1Timer() {
  const Handling handling(*this);
  if (!timer1_.Enabled() || timer1_.Suspended() || openMessage_ != OpenMessage::None) {
    return;
  }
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
  const Handling handling(*this);
  if (BoxOpen() || game_.IsGameOver()) {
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
  const Handling handling(*this);
  if (BoxOpen()) {
    return;
  }
  runningBeforeQuestion_ = timer1_.Enabled();
  timer1_.SetEnabled(false);
  OpenMessageBox(OpenMessage::NewQuestion, texts::NewGameQuestion, texts::Caption,
                 MessageIcon::Question, MessageButtons::YesNo);
}

void MainWindowCore::mnuExitClick() {
  const Handling handling(*this);
  if (!BoxOpen()) {
    frontEnd_.CloseMainWindow();
  }
}

// Timer1 is left alone: a running game goes on under the box, and each tick shows itself.
void MainWindowCore::mnuAboutClick() {
  const Handling handling(*this);
  if (BoxOpen()) {
    return;
  }
  const Point place = aboutBoxPlace_.value_or(
      CentreOnMainWindow(frontEnd_.MainWindowFrame(), frontEnd_.AboutBoxFrameSize()));
  aboutBoxOpen_ = true;
  ShowPaintedChanges();
  frontEnd_.ShowAboutBox(place);
}

void MainWindowCore::MenuCommand(Command command) {
  switch (command) {
    case Command::New:
      mnuNewClick();
      break;
    case Command::Exit:
      mnuExitClick();
      break;
    case Command::About:
      mnuAboutClick();
      break;
  }
}

void MainWindowCore::Suspend(bool hidden) {
  const Handling handling(*this);
  timer1_.SetSuspended(hidden);
}

void MainWindowCore::MessageClosed(MessageResult result) {
  const Handling handling(*this);
  const OpenMessage closed = openMessage_;
  openMessage_ = OpenMessage::None;
  if (closed == OpenMessage::NewQuestion) {
    if (result == MessageResult::Yes) {
      game_.NewGame();
    } else {
      timer1_.SetEnabled(runningBeforeQuestion_);
    }
  }
  ShowPaintedChanges();
}

void MainWindowCore::AboutBoxClosed(Point place) {
  const Handling handling(*this);
  if (aboutBoxOpen_) {
    aboutBoxOpen_ = false;
    aboutBoxPlace_ = place;
  }
}

void MainWindowCore::OpenMessageBox(OpenMessage message, std::string_view text,
                                    std::string_view caption, MessageIcon icon,
                                    MessageButtons buttons) {
  openMessage_ = message;
  // The box is to stand over the last landing, not over what was on screen before it.
  ShowPaintedChanges();
  frontEnd_.ShowMessage(text, caption, icon, buttons);
}

void MainWindowCore::GameDisplay::SetLabelText(LabelId label, std::string_view text) {
  window_.frontEnd_.SetLabelText(label, text);
}

void MainWindowCore::GameDisplay::ShowMessage(std::string_view text, std::string_view caption,
                                              MessageIcon icon, MessageButtons buttons) {
  window_.OpenMessageBox(OpenMessage::FromGame, text, caption, icon, buttons);
}

void MainWindowCore::ShowPaintedChanges() {
  const Box image1 = image1_.TakeDamage();
  const Box image2 = image2_.TakeDamage();
  if (!image1.Empty() || !image2.Empty()) {
    frontEnd_.ShowPainted(image1, image2);
  }
}

}  // namespace brusko
