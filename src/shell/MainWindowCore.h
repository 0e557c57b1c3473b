// The main window without a toolkit: one game, its two surfaces, Timer1 and the handlers.
#pragma once

#include <optional>
#include <string>

#include "game/Display.h"
#include "game/Game.h"
#include "game/RandomSource.h"
#include "painting/Geometry.h"
#include "painting/Surface.h"
#include "shell/DropTimer.h"
#include "shell/FrontEnd.h"
#include "shell/Key.h"
#include "shell/MainMenu.h"

namespace brusko {

// A front end creates one for its main window, calls NewGame as the last step of its
// FormCreate and then forwards the tick of its timer, the keys and the menu commands, and
// reports what became of each box it was asked to open. After every event handled here,
// and before a box opens, the front end is handed what was painted, so no front end has
// to remember to show it.
//
// Every call comes from the front end's event loop, one event at a time; a call made while
// another is still running (a front end calling back from inside one of its own calls)
// stops the program with a message saying so, since the handlers are not written to be
// re-entered.
//
// The game's run state is Timer1's Enabled flag: enabled is running; disabled is paused,
// finished, or suspended while the New question is open. A tick counts only while the
// game runs: one the toolkit had already queued as the timer stopped changes nothing.
// While any box is open the window takes no keys and no menu commands, as a modal box
// guarantees on a desktop; Timer1 goes on ticking under the about box.
class MainWindowCore final {
 public:
  // Plays with figures from random, which must outlive the window.
  MainWindowCore(FrontEnd& frontEnd, RandomSource& random);
  MainWindowCore(const MainWindowCore&) = delete;
  MainWindowCore& operator=(const MainWindowCore&) = delete;

  void NewGame();
  // Starts the game from a given position instead (see Game::StartFrom), or refuses it
  // with what is wrong, and then shows nothing. Refused while a box is open.
  [[nodiscard]] std::optional<std::string> StartFrom(const GameState& position);

  void Timer1Timer();
  void FormKeyDown(Key key);
  void mnuNewClick();
  void mnuExitClick();
  void mnuAboutClick();
  // The handler of the menu item that raises command: one of the three above.
  void MenuCommand(Command command);

  // For a front end whose timers its platform throttles while the window is out of sight
  // (a page in a hidden tab): hidden, Timer1's driver stops and no tick counts, the game's
  // run state untouched; shown again, a running game counts down afresh. The desktops never
  // call it: their games go on falling while minimised.
  void Suspend(bool hidden);

  // What became of the message box last opened: the button that closed it.
  void MessageClosed(MessageResult result);
  // The about box has closed with its outer top-left corner at place.
  void AboutBoxClosed(Point place);

  // Image1's and Image2's surfaces, for the front end to show as they are.
  const Surface& Image1() const { return image1_; }
  const Surface& Image2() const { return image2_; }
  const Surface& SurfaceOf(ImageId image) const {
    return image == ImageId::Image2 ? image2_ : image1_;
  }
  const DropTimer& Timer1() const { return timer1_; }
  const Game& CurrentGame() const { return game_; }
  bool BoxOpen() const { return openMessage_ != OpenMessage::None || aboutBoxOpen_; }

 private:
  // What the game paints on and speaks through: this window's surfaces, Timer1 and front end.
  class GameDisplay final : public Display {
   public:
    explicit GameDisplay(MainWindowCore& window) : window_(window) {}
    void SetLabelText(LabelId label, std::string_view text) override;
    void ShowMessage(std::string_view text, std::string_view caption, MessageIcon icon,
                     MessageButtons buttons) override;
    void SetTimerEnabled(bool enabled) override { window_.timer1_.SetEnabled(enabled); }
    void SetTimerInterval(int milliseconds) override { window_.timer1_.SetInterval(milliseconds); }
    Surface& Image1() override { return window_.image1_; }
    Surface& Image2() override { return window_.image2_; }

   private:
    MainWindowCore& window_;
  };

  enum class OpenMessage { None, FromGame, NewQuestion };

  // Marks the window as busy with one event for as long as it lives.
  class Handling final {
   public:
    explicit Handling(MainWindowCore& window);
    Handling(const Handling&) = delete;
    Handling& operator=(const Handling&) = delete;
    ~Handling() { window_.handling_ = false; }

   private:
    MainWindowCore& window_;
  };

  // A figure that has touched down can still slide or turn until this step lands it.
  void StepDown();
  void OpenMessageBox(OpenMessage message, std::string_view text, std::string_view caption,
                      MessageIcon icon, MessageButtons buttons);
  void ShowPaintedChanges();

  FrontEnd& frontEnd_;
  Surface image1_;
  Surface image2_;
  DropTimer timer1_;
  GameDisplay display_{*this};
  Game game_;
  OpenMessage openMessage_ = OpenMessage::None;
  // Whether the game ran when the New question opened, for an answer of No.
  bool runningBeforeQuestion_ = false;
  bool aboutBoxOpen_ = false;
  // Where the about box last closed; nothing until it has been shown once.
  std::optional<Point> aboutBoxPlace_;
  bool handling_ = false;
};

}  // namespace brusko
