// Plays the main window event by event as a front end would, checking all that must hold.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <string>

#include "game/Game.h"
#include "shell/Key.h"
#include "shell/MainWindowCore.h"
#include "shell/null/NullFrontEnd.h"
#include "support/FieldPictures.h"
#include "support/FieldScan.h"
#include "support/ReferenceRendering.h"
#include "support/ShownScreen.h"

namespace brusko::testing {

inline int LevelFor(int score) {
  if (score >= 10000) {
    return 5;
  }
  if (score >= 3000) {
    return 4;
  }
  if (score >= 1000) {
    return 3;
  }
  if (score >= 300) {
    return 2;
  }
  return 1;
}

// What resting the falling figure on row posY must leave, worked out without the game's
// own way of shifting rows: the rows that are not full keep their order and settle at the
// bottom of the well, and the hidden rows stay as they are.
struct Landing {
  int posY = 0;  // where the figure comes to rest
  FieldMatrix field;
  int fullRows = 0;
  bool endsGame = false;
};

inline Landing ForeseeLanding(const GameState& state, int posY) {
  FieldMatrix fixed = state.Field;
  ForEachBlock(state.CurCells,
               [&](int i, int j) { fixed.At(posY + i - 1, state.PosX + j - 1) = state.CurColor; });
  Landing landing{posY, fixed};
  int target = FieldBottomRow;
  for (int row = FieldBottomRow; row >= 1; --row) {
    if (RowFull(fixed, row)) {
      ++landing.fullRows;
      continue;
    }
    for (int col = 1; col <= FieldColumns; ++col) {
      landing.field.At(target, col) = fixed.At(row, col);
    }
    --target;
  }
  for (; target >= 1; --target) {
    for (int col = 1; col <= FieldColumns; ++col) {
      landing.field.At(target, col) = 0;
    }
  }
  for (int col = 1; col <= FieldColumns; ++col) {
    landing.endsGame = landing.endsGame || fixed.Occupied(SpawnRow, col);
  }
  return landing;
}

// An event the referee delivered and found right, for a test that checks more after it.
struct PlayedEvent {
  const char* name;
  GameState before;
  std::optional<Landing> landing;  // where the figure came to rest, if it did
  bool newGame = false;            // the well was cleared and a game began
};

// What a run went through, to show it reached what it is meant to test.
struct PlayTally {
  int landings = 0;
  int games = 0;
  int endedGames = 0;
  int rowsCleared = 0;
  int multiRowLandings = 0;
  int bestScore = 0;
};

// Owns the window, its front end and a copy of what the front end has shown. Each event
// works out beforehand what it must do from the state alone, delivers itself, then checks
// the game, the timer with every start and stop of its countdown, the texts, both surfaces
// cell by cell and the screen. The first thing found wrong is kept for Verdict. It closes
// every message box itself, as a person would: "Game Over!" at once, the New question with
// the answer it is given.
//
// Sideways moves and turns are judged by the game's own Can... tests, which the rules tests
// hold to a table of cases; how far a figure falls is counted here, column by column, since
// the game can be asked only about the next row down.
class PlayReferee {
 public:
  explicit PlayReferee(RandomSource& random) : core_(frontEnd_, random) {}
  PlayReferee(const PlayReferee&) = delete;
  PlayReferee& operator=(const PlayReferee&) = delete;

  // The first game, as the window's creation starts it.
  void Start() {
    const GameState before = State();
    core_.NewGame();
    GameStarted();
    Check();
    Played({"first game", before, std::nullopt, true});
  }

  // A tick of Timer1; a stopped timer delivers none.
  void Tick() {
    if (!core_.Timer1().Enabled()) {
      return;
    }
    const GameState before = State();
    GameState expected = before;
    std::optional<Landing> landing;
    StepDown(expected, landing);
    core_.Timer1Timer();
    CheckMove(before, expected, landing);
    Check();
    Played({"tick", before, landing});
  }

  void Press(Key key) {
    const GameState before = State();
    GameState expected = before;
    std::optional<Landing> landing;
    if (run_ == Run::Running) {
      switch (key) {
        case Key::Pause:
          run_ = Run::Paused;
          ++stops_;
          break;
        case Key::Space:
          landing = ForeseeLanding(before,
                                   before.PosY + DropDistance(before.Field, FigureBlocks(before)));
          break;
        case Key::Left:
          expected.PosX -= GameOf().CanMoveLeft() ? 1 : 0;
          break;
        case Key::Right:
          expected.PosX += GameOf().CanMoveRight() ? 1 : 0;
          break;
        case Key::Up:
          if (GameOf().CanRotate()) {
            expected.CurRotation = before.CurRotation % RotationCount + 1;
            expected.CurCells = Figures(before.CurShape, expected.CurRotation);
          }
          break;
        case Key::Down:
          StepDown(expected, landing);
          break;
        case Key::Other:
          break;
      }
    } else if (run_ == Run::Paused && key == Key::Pause) {
      run_ = Run::Running;
      ++starts_;
    }
    core_.FormKeyDown(key);
    CheckMove(before, expected, landing);
    Check();
    Played({KeyName(key), before, landing});
  }

  // How a menu command reaches the window: through its own handler, or through MenuCommand
  // as a front end hands over a menu item or shortcut.
  enum class Route { Handler, Menu };

  void New(MessageResult answer, Route route = Route::Handler) {
    const Run from = run_;
    const GameState before = State();
    const std::string notice = frontEnd_.Label(LabelId::Label3);
    if (from == Run::Running) {
      ++stops_;
    }
    Send(route, Command::New, [this] { core_.mnuNewClick(); });
    if (CheckOpenBox(OpenBox::Question) && frontEnd_.Label(LabelId::Label3) != notice) {
      Fail("the pause notice changed before the answer");
    }
    core_.MessageClosed(answer);
    if (answer == MessageResult::Yes) {
      GameStarted();
      if (!(State().Field == FieldMatrix{})) {
        Fail("a new game kept resting blocks:\n" + FieldPicture(State().Field));
      }
    } else {
      run_ = from;
      starts_ += from == Run::Running ? 1 : 0;  // a fresh countdown
      CheckUnchanged(before, "No to New");
    }
    Check();
    Played({"new game", before, std::nullopt, answer == MessageResult::Yes});
  }

  // About, with up to `ticks` ticks coming while the box is open, then the box dragged to
  // closeAt, if given, before it closes. A game that ends under the box shows "Game Over!"
  // over it, which is closed first.
  void About(int ticks, std::optional<Point> closeAt, Route route = Route::Handler) {
    const Box window = frontEnd_.mainWindowFrame;
    const Size box = frontEnd_.aboutBoxFrameSize;
    // Centred on the main window the first time, halves truncated toward zero, never
    // above or left of the screen.
    const Point place =
        aboutBoxPlace_.value_or(Point{std::max(window.left + (window.width - box.width) / 2, 0),
                                      std::max(window.top + (window.height - box.height) / 2, 0)});
    const GameState before = State();
    const bool ticking = run_ == Run::Running && ticks > 0;
    const std::size_t showings = frontEnd_.aboutBoxPlaces.size();
    Send(route, Command::About, [this] { core_.mnuAboutClick(); });
    aboutBoxOpen_ = true;
    if (frontEnd_.aboutBoxPlaces.size() != showings + 1) {
      Fail("About did not show the box once");
    } else if (frontEnd_.aboutBoxPlaces.back() != place) {
      const Point shown = frontEnd_.aboutBoxPlaces.back();
      Fail("the about box opened at " + Text(shown) + ", not at " + Text(place));
    }
    Check();
    for (int tick = 0; tick < ticks; ++tick) {
      Tick();
    }
    CheckDeaf("about");
    aboutBoxPlace_ = closeAt.value_or(place);
    core_.AboutBoxClosed(*aboutBoxPlace_);
    aboutBoxOpen_ = false;
    if (!ticking) {
      CheckUnchanged(before, "About");
    }
    Check();
  }

  // The user drags the main window; the window's logic hears nothing of it.
  void MoveMainWindow(Point place) {
    frontEnd_.mainWindowFrame.left = place.x;
    frontEnd_.mainWindowFrame.top = place.y;
  }

  void Exit(Route route = Route::Handler) {
    const GameState before = State();
    Send(route, Command::Exit, [this] { core_.mnuExitClick(); });
    ++closes_;
    CheckUnchanged(before, "Exit");
    Check();
  }

  // A position handed to the window, between events: taken where the game can play from
  // it, and then shown whole; refused, with nothing changed, where it cannot. What makes a
  // position playable is the rules tests' to judge; here every position taken must be
  // played on rightly.
  void StartFrom(const GameState& position) {
    const GameState before = State();
    const int shown = frontEnd_.paintsShown;
    if (const std::optional<std::string> fault = core_.StartFrom(position)) {
      CheckUnchanged(before, "a refused position");
      if (frontEnd_.paintsShown != shown) {
        Fail("a refused position showed something");
      }
    } else {
      CheckUnchanged(position, "taking a position");
      run_ = GameOf().IsGameOver() ? Run::Finished : Run::Running;
      score_ = position.Score;
      // Whether the countdown restarts depends on the level and run state before; the
      // timer's own tests judge that.
      starts_ = frontEnd_.timerStarts;
      stops_ = frontEnd_.timerStops;
    }
    Check();
  }

  ::testing::AssertionResult Verdict() const {
    if (failure_) {
      return ::testing::AssertionFailure() << *failure_;
    }
    return ::testing::AssertionSuccess();
  }

  // Called after each tick, key and answered New that was found right.
  std::function<void(const PlayedEvent&)> afterEvent;

  const Game& GameOf() const { return core_.CurrentGame(); }
  const MainWindowCore& Window() const { return core_; }
  const NullFrontEnd& FrontEnd() const { return frontEnd_; }
  const GameState& State() const { return GameOf().State(); }
  bool Running() const { return run_ == Run::Running; }
  const PlayTally& Tally() const { return tally_; }

 private:
  enum class Run { Running, Paused, Finished };
  enum class OpenBox { Question, GameOver };

  static const char* KeyName(Key key) {
    switch (key) {
      case Key::Pause:
        return "pause";
      case Key::Space:
        return "drop";
      case Key::Left:
        return "left";
      case Key::Up:
        return "turn";
      case Key::Right:
        return "right";
      case Key::Down:
        return "down";
      case Key::Other:
        return "other key";
    }
    return "?";
  }

  template <typename Handler>
  void Send(Route route, Command command, const Handler& handler) {
    if (route == Route::Menu) {
      core_.MenuCommand(command);
    } else {
      handler();
    }
  }

  static std::string Text(Point p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
  }

  void Fail(const std::string& what) {
    if (!failure_) {
      failure_ = what;
    }
  }

  void Played(const PlayedEvent& event) {
    if (afterEvent && !failure_) {
      afterEvent(event);
    }
  }

  void GameStarted() {
    run_ = Run::Running;
    score_ = 0;
    ++starts_;
    ++tally_.games;
  }

  // A tick or Down: one row down, or a landing where the figure stands.
  void StepDown(GameState& expected, std::optional<Landing>& landing) {
    if (DropDistance(expected.Field, FigureBlocks(expected)) > 0) {
      ++expected.PosY;
    } else {
      landing = ForeseeLanding(expected, expected.PosY);
    }
  }

  void CheckMove(const GameState& before, const GameState& expected,
                 const std::optional<Landing>& landing) {
    if (!landing) {
      CheckUnchanged(expected, "the move");
      return;
    }
    const GameState& state = State();
    ++tally_.landings;
    tally_.rowsCleared += landing->fullRows;
    tally_.multiRowLandings += landing->fullRows > 1 ? 1 : 0;
    // The score stops at the top of its type.
    const int score = score_ > std::numeric_limits<int>::max() - 10 * landing->fullRows
                          ? std::numeric_limits<int>::max()
                          : score_ + 10 * landing->fullRows;
    // A new level sets a new interval, which restarts the running countdown.
    starts_ += LevelFor(score) != LevelFor(score_) ? 1 : 0;
    score_ = score;
    tally_.bestScore = std::max(tally_.bestScore, score_);
    if (!(state.Field == landing->field)) {
      Fail("the landing left\n" + FieldPicture(state.Field) + "instead of\n" +
           FieldPicture(landing->field));
    }
    if (landing->endsGame) {
      run_ = Run::Finished;
      ++stops_;
      ++tally_.endedGames;
      CheckOpenBox(OpenBox::GameOver);
      core_.MessageClosed(MessageResult::Ok);
      // No new figure comes in, and the preview keeps the one that would have.
      GameState stays = before;
      stays.PosY = landing->posY;
      stays.Field = state.Field;
      stays.Score = state.Score;
      CheckUnchanged(stays, "the last landing");
      // Now and then, the whole picture painted the slow way too.
      const ::testing::AssertionResult well = SameSurface(core_.Image1(), RenderWell(state, false));
      if (!well) {
        Fail(std::string("the well after the game: ") + well.message());
      }
    } else if (state.CurShape != before.NextShape || state.CurRotation != before.NextRotation ||
               state.CurColor != before.NextColor || state.PosX != 4) {
      Fail("the next figure did not come in at column 4");
    }
  }

  void CheckUnchanged(const GameState& expected, const char* what) {
    if (!(State() == expected)) {
      Fail(std::string(what) + " left the game as\n" + StatePicture(State()) + "instead of\n" +
           StatePicture(expected));
    }
  }

  // Just after a message box should have opened: it opened once and is the one expected,
  // the window takes nothing else until it closes, the timer is off and the screen shows
  // everything painted so far. False if no box opened.
  bool CheckOpenBox(OpenBox expected) {
    if (frontEnd_.messages.size() != messages_ + 1 || !core_.BoxOpen()) {
      Fail(expected == OpenBox::Question ? "New asked nothing" : "the game ended without a word");
      messages_ = frontEnd_.messages.size();
      return false;
    }
    ++messages_;
    const ShownMessage& box = frontEnd_.messages.back();
    if (core_.Timer1().Enabled() || frontEnd_.timerRunning) {
      Fail("the timer runs under the box \"" + box.text + "\"");
    }
    if (const ::testing::AssertionResult shown = screen_.ShowsEverything(); !shown) {
      Fail(std::string("under the box \"") + box.text + "\": " + shown.message());
    }
    switch (expected) {
      case OpenBox::Question:
        if (box.text != "Вы действительно хотите начать новую игру?" ||
            box.icon != MessageIcon::Question || box.buttons != MessageButtons::YesNo) {
          Fail("New asked \"" + box.text + "\"");
        }
        break;
      case OpenBox::GameOver:
        if (box.text != "Game Over!" || box.icon != MessageIcon::Information ||
            box.buttons != MessageButtons::Ok) {
          Fail("the game ended with \"" + box.text + "\"");
        }
        if (frontEnd_.Label(LabelId::Label1) != "Очки: " + std::to_string(score_)) {
          Fail("the box hides the final score");
        }
        break;
    }
    if (box.caption != "Бруско") {
      Fail("a box captioned \"" + box.caption + "\"");
    }
    CheckDeaf(box.text);
    return true;
  }

  // Under a box the window takes no key and no menu command, as a modal box guarantees.
  void CheckDeaf(const std::string& box) {
    const GameState before = State();
    const int shown = frontEnd_.paintsShown;
    const std::size_t abouts = frontEnd_.aboutBoxPlaces.size();
    core_.FormKeyDown(Key::Space);
    core_.FormKeyDown(Key::Pause);
    for (const Command command : {Command::New, Command::Exit, Command::About}) {
      core_.MenuCommand(command);
    }
    CheckUnchanged(before, ("a key or a command under the box \"" + box + "\"").c_str());
    if (frontEnd_.paintsShown != shown || frontEnd_.messages.size() != messages_ ||
        frontEnd_.closes != closes_ || frontEnd_.aboutBoxPlaces.size() != abouts) {
      Fail("the window answered a key or a command under the box \"" + box + "\"");
    }
  }

  void Check() {
    const GameState& state = State();
    const bool running = run_ == Run::Running;
    const bool finished = run_ == Run::Finished;
    if (core_.Timer1().Enabled() != running || frontEnd_.timerRunning != running) {
      Fail(std::string("Timer1 should ") + (running ? "run" : "be stopped"));
    }
    if (frontEnd_.Label(LabelId::Label3) != (run_ == Run::Paused ? "Пауза!" : "")) {
      Fail("the pause notice reads \"" + frontEnd_.Label(LabelId::Label3) + "\"");
    }
    if (GameOf().IsGameOver() != finished) {
      Fail(finished ? "the game should be over" : "the game ended unseen");
    }
    if (!finished) {
      for (const auto& [row, col] : FigureBlocks(state)) {
        if (!FieldMatrix::Contains(row, col) || state.Field.Occupied(row, col)) {
          Fail("a block of the falling figure at " + Text({col, row}) + " lies outside the " +
               "field or on a resting block");
          return;  // reading the field there would go out of bounds
        }
      }
      for (int row = FieldTopRow; row <= SpawnRow; ++row) {
        for (int col = 1; col <= FieldColumns; ++col) {
          if (state.Field.Occupied(row, col)) {
            Fail("a resting block above the well in a running game");
          }
        }
      }
    }
    const int level = LevelFor(score_);
    if (state.Score != score_ ||
        frontEnd_.Label(LabelId::Label1) != "Очки: " + std::to_string(score_)) {
      Fail("the score is " + std::to_string(state.Score) + ", shown as \"" +
           frontEnd_.Label(LabelId::Label1) + "\", not " + std::to_string(score_));
    }
    if (frontEnd_.Label(LabelId::Label2) != "Скорость: " + std::to_string(level) ||
        core_.Timer1().Interval() != 600 - 100 * level ||
        (running && frontEnd_.timerPeriod != 600 - 100 * level)) {
      Fail("the speed is not level " + std::to_string(level));
    }
    if (frontEnd_.timerStarts != starts_ || frontEnd_.timerStops != stops_) {
      Fail("the countdown started " + std::to_string(frontEnd_.timerStarts) + " and stopped " +
           std::to_string(frontEnd_.timerStops) + " times, not " + std::to_string(starts_) +
           " and " + std::to_string(stops_));
    }
    if (frontEnd_.messages.size() != messages_ || frontEnd_.closes != closes_) {
      Fail("a box too many or too few, or a close");
    }
    if (core_.BoxOpen() != aboutBoxOpen_) {
      Fail(aboutBoxOpen_ ? "the window forgot the open about box" : "a box is left open");
    }
    if (const auto well = pictures_.Match(core_.Image1(), CellPictures::WellGrid(state, !finished));
        !well) {
      Fail(std::string("the well: ") + well.message());
    }
    if (const auto preview = pictures_.Match(core_.Image2(), CellPictures::PreviewGrid(state));
        !preview) {
      Fail(std::string("the preview: ") + preview.message());
    }
    if (const ::testing::AssertionResult shown = screen_.ShowsEverything(); !shown) {
      Fail(shown.message());
    }
  }

  NullFrontEnd frontEnd_;
  MainWindowCore core_;
  ShownScreen screen_{frontEnd_, core_};
  CellPictures pictures_;

  Run run_ = Run::Running;
  int score_ = 0;
  int starts_ = 0;
  int stops_ = 0;
  std::size_t messages_ = 0;
  int closes_ = 0;
  std::optional<Point> aboutBoxPlace_;
  bool aboutBoxOpen_ = false;

  PlayTally tally_;
  std::optional<std::string> failure_;
};

}  // namespace brusko::testing
