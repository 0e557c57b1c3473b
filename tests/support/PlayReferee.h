// Plays the main window event by event as a front end would, checking all that must hold.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <sstream>
#include <string>

#include "game/Game.h"
#include "shell/Key.h"
#include "shell/MainWindowCore.h"
#include "shell/null/NullFrontEnd.h"
#include "support/FieldPictures.h"
#include "support/MainWindowCoreTestAccess.h"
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

inline bool RowFull(const FieldMatrix& field, int row) {
  for (int col = 1; col <= FieldColumns; ++col) {
    if (!field.Occupied(row, col)) {
      return false;
    }
  }
  return true;
}

// Whether every block lies inside rows −3..20 and columns 1..10 on an empty cell.
inline bool Fits(const FieldMatrix& field, const TFigureCells& cells, int posX, int posY) {
  bool fits = true;
  ForEachBlock(cells, [&](int i, int j) {
    const int row = posY + i - 1;
    const int col = posX + j - 1;
    fits = fits && FieldMatrix::Contains(row, col) && !field.Occupied(row, col);
  });
  return fits;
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
// cell by cell and the screen. The first thing found wrong is kept for Verdict.
class PlayReferee {
 public:
  explicit PlayReferee(RandomSource& random) : core_(frontEnd_, random) {
    frontEnd_.whileMessageOpen = [this] { CheckOpenBox(); };
  }
  PlayReferee(const PlayReferee&) = delete;
  PlayReferee& operator=(const PlayReferee&) = delete;

  // The first game, as the window's creation starts it.
  void Start() {
    core_.NewGame();
    GameStarted();
    Check();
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
        case Key::Space: {
          int posY = before.PosY;
          while (Fits(before.Field, before.CurCells, before.PosX, posY + 1)) {
            ++posY;
          }
          landing = LandingAt(before, posY);
          break;
        }
        case Key::Left:
        case Key::Right: {
          const int posX = before.PosX + (key == Key::Left ? -1 : 1);
          if (Fits(before.Field, before.CurCells, posX, before.PosY)) {
            expected.PosX = posX;
          }
          break;
        }
        case Key::Up: {
          const int rotation = before.CurRotation % RotationCount + 1;
          const TFigureCells& cells = Figures(before.CurShape, rotation);
          if (Fits(before.Field, cells, before.PosX, before.PosY)) {
            expected.CurRotation = rotation;
            expected.CurCells = cells;
          }
          break;
        }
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
  }

  void New(MessageResult answer) {
    const Run from = run_;
    const GameState before = State();
    frontEnd_.answers.push_back(answer);
    openBox_ = OpenBox::Question;
    noticeUnderBox_ = frontEnd_.Label(LabelId::Label3);
    if (from == Run::Running) {
      ++stops_;
    }
    core_.mnuNewClick();
    ++messages_;
    if (openBox_ != OpenBox::None) {
      Fail("New asked nothing");
      openBox_ = OpenBox::None;
    }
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
  }

  // About, with up to `ticks` ticks coming while the box is open, then the box dragged to
  // closeAt, if given, before it closes.
  void About(int ticks, std::optional<Point> closeAt) {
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
    frontEnd_.whileAboutBoxOpen = [&] {
      for (int tick = 0; tick < ticks; ++tick) {
        Tick();
      }
      if (closeAt) {
        frontEnd_.aboutBoxClosedAt = *closeAt;
      }
    };
    core_.mnuAboutClick();
    frontEnd_.whileAboutBoxOpen = nullptr;
    if (frontEnd_.aboutBoxPlaces.size() != showings + 1) {
      Fail("About did not show the box once");
    } else if (frontEnd_.aboutBoxPlaces.back() != place) {
      const Point shown = frontEnd_.aboutBoxPlaces.back();
      Fail("the about box opened at " + Text(shown) + ", not at " + Text(place));
    }
    aboutBoxPlace_ = closeAt.value_or(place);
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

  void Exit() {
    const GameState before = State();
    core_.mnuExitClick();
    ++closes_;
    CheckUnchanged(before, "Exit");
    Check();
  }

  ::testing::AssertionResult Verdict() const {
    if (failure_) {
      return ::testing::AssertionFailure() << *failure_;
    }
    return ::testing::AssertionSuccess();
  }

  const Game& GameOf() const { return MainWindowCoreTestAccess::GameOf(core_); }
  const GameState& State() const { return GameOf().State(); }
  bool Running() const { return run_ == Run::Running; }
  const PlayTally& Tally() const { return tally_; }

 private:
  enum class Run { Running, Paused, Finished };
  enum class OpenBox { None, Question, GameOver };

  static std::string Text(Point p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
  }

  void Fail(const std::string& what) {
    if (!failure_) {
      failure_ = what;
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
    if (Fits(expected.Field, expected.CurCells, expected.PosX, expected.PosY + 1)) {
      ++expected.PosY;
    } else {
      landing = LandingAt(expected, expected.PosY);
    }
  }

  Landing LandingAt(const GameState& state, int posY) {
    Landing landing = ForeseeLanding(state, posY);
    if (landing.endsGame) {
      openBox_ = OpenBox::GameOver;
      scoreUnderBox_ = score_ + 10 * landing.fullRows;
    }
    return landing;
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
    // A new level sets a new interval, which restarts the running countdown.
    starts_ += LevelFor(score_ + 10 * landing->fullRows) != LevelFor(score_) ? 1 : 0;
    score_ += 10 * landing->fullRows;
    tally_.bestScore = std::max(tally_.bestScore, score_);
    if (!(state.Field == landing->field)) {
      Fail("the landing left\n" + FieldPicture(state.Field) + "instead of\n" +
           FieldPicture(landing->field));
    }
    if (landing->endsGame) {
      run_ = Run::Finished;
      ++stops_;
      ++messages_;
      ++tally_.endedGames;
      if (openBox_ != OpenBox::None) {
        Fail("the game ended without a word");
        openBox_ = OpenBox::None;
      }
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
    const GameState& s = State();
    const GameState& e = expected;
    if (!(s.Field == e.Field)) {
      Fail(std::string(what) + " changed the field to\n" + FieldPicture(s.Field));
    } else if (s.CurShape != e.CurShape || s.CurRotation != e.CurRotation ||
               s.CurCells != e.CurCells || s.CurColor != e.CurColor) {
      Fail(std::string(what) + " left the falling figure shape " + std::to_string(s.CurShape) +
           " orientation " + std::to_string(s.CurRotation) + ", not shape " +
           std::to_string(e.CurShape) + " orientation " + std::to_string(e.CurRotation));
    } else if (s.PosX != e.PosX || s.PosY != e.PosY) {
      Fail(std::string(what) + " left the figure at " + Text({s.PosX, s.PosY}) + ", not at " +
           Text({e.PosX, e.PosY}));
    } else if (s.NextShape != e.NextShape || s.NextRotation != e.NextRotation ||
               s.NextCells != e.NextCells || s.NextColor != e.NextColor) {
      Fail(std::string(what) + " changed the next figure");
    }
  }

  // While a message box is open: the timer is off, the screen shows everything painted
  // so far, and the box is the one expected.
  void CheckOpenBox() {
    const ShownMessage& box = frontEnd_.messages.back();
    if (core_.Timer1().Enabled() || frontEnd_.timerRunning) {
      Fail("the timer runs under the box \"" + box.text + "\"");
    }
    if (const ::testing::AssertionResult shown = screen_.ShowsEverything(); !shown) {
      Fail(std::string("under the box \"") + box.text + "\": " + shown.message());
    }
    switch (openBox_) {
      case OpenBox::None:
        Fail("a box that was not called for: \"" + box.text + "\"");
        break;
      case OpenBox::Question:
        if (box.text != "Вы действительно хотите начать новую игру?" ||
            box.icon != MessageIcon::Question || box.buttons != MessageButtons::YesNo) {
          Fail("New asked \"" + box.text + "\"");
        }
        if (frontEnd_.Label(LabelId::Label3) != noticeUnderBox_) {
          Fail("the pause notice changed before the answer");
        }
        break;
      case OpenBox::GameOver:
        if (box.text != "Game Over!" || box.icon != MessageIcon::Information ||
            box.buttons != MessageButtons::Ok) {
          Fail("the game ended with \"" + box.text + "\"");
        }
        if (frontEnd_.Label(LabelId::Label1) != "Очки: " + std::to_string(scoreUnderBox_)) {
          Fail("the box hides the final score");
        }
        break;
    }
    if (box.caption != "Бруско") {
      Fail("a box captioned \"" + box.caption + "\"");
    }
    openBox_ = OpenBox::None;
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
  OpenBox openBox_ = OpenBox::None;
  std::string noticeUnderBox_;
  int scoreUnderBox_ = 0;

  PlayTally tally_;
  std::optional<std::string> failure_;
};

}  // namespace brusko::testing
