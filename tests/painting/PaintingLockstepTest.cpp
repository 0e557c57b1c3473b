// The fast painting held to the reference painter: long seeded games played through the
// main window's handlers, every event replayed by the reference on surfaces of its own,
// and row clearings of hand-laid fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Game.h"
#include "shell/Key.h"
#include "shell/MainWindowCore.h"
#include "shell/null/NullFrontEnd.h"
#include "support/MainWindowCoreTestAccess.h"
#include "support/PlayReferee.h"
#include "support/ReferencePainting.h"
#include "support/ReferenceRendering.h"

namespace brusko {
namespace {

using testing::Fits;
using testing::SameSurface;

std::string Describe(const Box& box) {
  return "{" + std::to_string(box.left) + ", " + std::to_string(box.top) + ", " +
         std::to_string(box.width) + ", " + std::to_string(box.height) + "}";
}

std::vector<int> FullRows(const FieldMatrix& field) {
  std::vector<int> rows;
  for (int row = 1; row <= FieldBottomRow; ++row) {
    bool full = true;
    for (int col = 1; col <= FieldColumns; ++col) {
      full = full && field.Occupied(row, col);
    }
    if (full) {
      rows.push_back(row);
    }
  }
  return rows;
}

// The shape of a field's surface, full rows left out as if already cleared.
struct Surroundings {
  int heights = 0;  // summed over the columns
  int holes = 0;    // empty cells with a block above them
  int ragged = 0;   // height steps between neighbouring columns, the last column left out
};

Surroundings Survey(const FieldMatrix& field, const std::vector<int>& fullRows) {
  std::array<bool, FieldBottomRow + 1> full{};
  for (const int row : fullRows) {
    full[static_cast<std::size_t>(row)] = true;
  }
  Surroundings s;
  int previous = -1;
  for (int col = 1; col <= FieldColumns; ++col) {
    int height = 0;
    int above = 0;
    for (int row = FieldTopRow; row <= FieldBottomRow; ++row) {
      if (row >= 1 && full[static_cast<std::size_t>(row)]) {
        continue;
      }
      if (field.Occupied(row, col)) {
        height = std::max(height, FieldBottomRow + 1 - row);
        ++above;
      } else if (above > 0) {
        ++s.holes;
      }
    }
    s.heights += height;
    if (col < FieldColumns) {
      s.ragged += previous < 0 ? 0 : std::abs(height - previous);
      previous = height;
    }
  }
  return s;
}

struct Target {
  int turns = 0;
  int posX = 4;
};

// Chooses where each figure comes to rest, with some noise so that no two games go alike.
// A careful game builds rows up beside an empty last column while the well has no holes,
// to clear several rows at once. A careless game takes any place at all and ends soon, in
// a ragged well.
class Player {
 public:
  explicit Player(std::uint32_t seed) : engine_(seed) {}

  void StartGame() { careless_ = Chance(0.15); }

  // Only places the figure can reach: turned where it enters, then shifted a column at a
  // time, then dropped.
  Target Choose(const GameState& state) {
    const bool clean = Survey(state.Field, {}).holes == 0;
    Target best;
    double bestValue = -1e18;
    int rotation = state.CurRotation;
    for (int turns = 0; turns < RotationCount; ++turns) {
      const TFigureCells& cells = Figures(state.CurShape, rotation);
      if (!Fits(state.Field, cells, state.PosX, state.PosY)) {
        break;
      }
      for (const int step : {-1, 1}) {
        for (int posX = state.PosX; Fits(state.Field, cells, posX, state.PosY); posX += step) {
          int posY = state.PosY;
          while (Fits(state.Field, cells, posX, posY + 1)) {
            ++posY;
          }
          const double value =
              (careless_ ? 0.0 : Judge(state.Field, cells, posX, posY, clean)) + Noise();
          if (value > bestValue) {
            bestValue = value;
            best = {turns, posX};
          }
        }
      }
      rotation = NextRotationAfter(rotation);
    }
    return best;
  }

  bool Chance(double p) { return std::bernoulli_distribution(p)(engine_); }

 private:
  double Noise() { return std::normal_distribution<double>(0, 1)(engine_); }

  static double Judge(FieldMatrix field, const TFigureCells& cells, int posX, int posY,
                      bool clean) {
    bool hidden = false;
    bool inLastColumn = false;
    ForEachBlock(cells, [&](int i, int j) {
      field.At(posY + i - 1, posX + j - 1) = clRed;
      hidden = hidden || posY + i - 1 <= SpawnRow;
      inLastColumn = inLastColumn || posX + j - 1 == FieldColumns;
    });
    const std::vector<int> full = FullRows(field);
    const Surroundings s = Survey(field, full);
    constexpr std::array<double, 6> ForRows{0, 1, 6, 20, 60, 60};
    const bool spoilsTheLastColumn = clean && inLastColumn && full.size() < 2;
    return ForRows[std::min<std::size_t>(full.size(), 5)] + (hidden ? -500.0 : 0.0) +
           (spoilsTheLastColumn ? -6.0 : 0.0) - 0.3 * s.heights - 7.0 * s.holes - 0.5 * s.ragged;
  }

  std::mt19937 engine_;
  bool careless_ = false;
};

// How the landings of a run cleared rows: by count, and whether the rows were adjacent.
struct ClearTally {
  int landings = 0;
  std::array<int, 5> adjacent{};
  std::array<int, 5> apart{};

  void Add(const ClearTally& other) {
    landings += other.landings;
    for (std::size_t n = 0; n < adjacent.size(); ++n) {
      adjacent[n] += other.adjacent[n];
      apart[n] += other.apart[n];
    }
  }
};

void PrintTo(const ClearTally& t, std::ostream* os) {
  *os << t.landings << " landings; rows cleared adjacent 1:" << t.adjacent[1]
      << " 2:" << t.adjacent[2] << " 3:" << t.adjacent[3] << " 4:" << t.adjacent[4]
      << ", apart 2:" << t.apart[2] << " 3:" << t.apart[3];
}

// The game as the front end drives it, and the reference surfaces beside it. Each event is
// sent to the main window, then its painting is replayed by the reference from the states
// before and after it, and both surfaces and what the front end was shown must match.
class Lockstep {
 public:
  explicit Lockstep(std::uint32_t seed) : random_(seed), player_(seed + 1) {}

  void Play(int landings) {
    player_.StartGame();
    core_.NewGame();
    reference::ClearSurface(referenceWell_);
    ShowNewFigure("first game");
    while (tally_.landings < landings && !::testing::Test::HasFatalFailure()) {
      PlayFigure();
      if (core_.IsGameOver()) {
        NewGame();
      }
    }
  }

  const ClearTally& Tally() const { return tally_; }

 private:
  const GameState& State() const { return MainWindowCoreTestAccess::StateOf(core_); }

  void PlayFigure() {
    const Target target = player_.Choose(State());
    for (int k = 0; k < target.turns; ++k) {
      Move(Key::Up, "turn");
    }
    while (State().PosX != target.posX && !::testing::Test::HasFatalFailure()) {
      const int posX = State().PosX;
      Move(target.posX < posX ? Key::Left : Key::Right, "shift");
      if (State().PosX == posX) {
        break;
      }
    }
    if (player_.Chance(0.5)) {
      Drop();
      return;
    }
    // Row by row, on ticks and on the Down key, now and then sliding aside and back.
    const int landingsBefore = tally_.landings;
    while (tally_.landings == landingsBefore && !::testing::Test::HasFatalFailure()) {
      if (player_.Chance(0.1)) {
        const bool left = player_.Chance(0.5);
        Move(left ? Key::Left : Key::Right, "slide");
        Move(left ? Key::Right : Key::Left, "slide back");
      } else {
        StepDown(player_.Chance(0.5));
      }
    }
  }

  // From the menu, answering Yes, whether or not the game is over.
  void NewGame() {
    player_.StartGame();
    frontEnd_.answers.push_back(MessageResult::Yes);
    core_.mnuNewClick();
    frontEnd_.messages.clear();
    reference::ClearSurface(referenceWell_);
    ShowNewFigure("new game");
  }

  void Move(Key key, const char* event) {
    const GameState before = State();
    core_.FormKeyDown(key);
    const GameState& after = State();
    if (after.PosX != before.PosX || after.PosY != before.PosY ||
        after.CurCells != before.CurCells) {
      reference::EraseFigure(before.CurCells, before.PosX, before.PosY, referenceWell_);
      reference::DrawFigure(after.CurCells, after.PosX, after.PosY, after.CurColor, referenceWell_);
    }
    Check(event);
  }

  void StepDown(bool tick) {
    const GameState before = State();
    if (tick) {
      core_.Timer1Timer();
    } else {
      core_.FormKeyDown(Key::Down);
    }
    if (Fits(before.Field, before.CurCells, before.PosX, before.PosY + 1)) {
      LowerFigure(before, before.PosY);
      Check(tick ? "tick" : "down");
    } else {
      Land(before, before.PosY, tick ? "landing on a tick" : "landing on down");
    }
  }

  void Drop() {
    const GameState before = State();
    core_.FormKeyDown(Key::Space);
    int posY = before.PosY;
    while (Fits(before.Field, before.CurCells, before.PosX, posY + 1)) {
      LowerFigure(before, posY++);
    }
    Land(before, posY, "drop");
  }

  void LowerFigure(const GameState& before, int posY) {
    reference::EraseFigure(before.CurCells, before.PosX, posY, referenceWell_);
    reference::DrawFigure(before.CurCells, before.PosX, posY + 1, before.CurColor, referenceWell_);
  }

  void Land(const GameState& before, int posY, const char* event) {
    FieldMatrix field = before.Field;
    ForEachBlock(before.CurCells, [&](int i, int j) {
      field.At(posY + i - 1, before.PosX + j - 1) = before.CurColor;
    });
    Count(field);
    const int lines = reference::ClearFullLines(field, referenceWell_);
    EXPECT_TRUE(field == State().Field) << "the field after the " << event;
    EXPECT_EQ(State().Score, before.Score + 10 * lines) << "the score after the " << event;
    if (core_.IsGameOver()) {
      Check(event);
      return;
    }
    ShowNewFigure(event);
  }

  void ShowNewFigure(const char* event) {
    const GameState& after = State();
    reference::ShowNextFigure(after.NextCells, after.NextColor, referencePreview_);
    reference::DrawFigure(after.CurCells, after.PosX, after.PosY, after.CurColor, referenceWell_);
    Check(event);
  }

  void Count(const FieldMatrix& field) {
    ++tally_.landings;
    const std::vector<int> full = FullRows(field);
    if (!full.empty()) {
      const bool adjacent = full.back() - full.front() + 1 == static_cast<int>(full.size());
      ++(adjacent ? tally_.adjacent : tally_.apart)[full.size()];
    }
  }

  // After every event: the same pixels on both surfaces, and the front end shown exactly
  // the damage the reference painting left, once, or not at all when it painted nothing.
  void Check(const char* event) {
    ++events_;
    SCOPED_TRACE(::testing::Message()
                 << "event " << events_ << " (" << event << "), landing " << tally_.landings);
    ASSERT_TRUE(SameSurface(core_.Image1(), referenceWell_)) << "the well";
    ASSERT_TRUE(SameSurface(core_.Image2(), referencePreview_)) << "the preview";
    const Box well = referenceWell_.TakeDamage();
    const Box preview = referencePreview_.TakeDamage();
    const int shows = frontEnd_.paintsShown - paintsShown_;
    paintsShown_ = frontEnd_.paintsShown;
    if (well.Empty() && preview.Empty()) {
      ASSERT_EQ(shows, 0) << "shown " << Describe(frontEnd_.lastShownImage1) << " and "
                          << Describe(frontEnd_.lastShownImage2) << " when nothing was painted";
      return;
    }
    ASSERT_EQ(shows, 1);
    ASSERT_EQ(Describe(frontEnd_.lastShownImage1), Describe(well)) << "the well's damage";
    ASSERT_EQ(Describe(frontEnd_.lastShownImage2), Describe(preview)) << "the preview's damage";
  }

  NullFrontEnd frontEnd_;
  SeededRandom random_;
  MainWindowCore core_{frontEnd_, random_};
  Player player_;
  Surface referenceWell_{WellWidth, WellHeight, BackgroundColor};
  Surface referencePreview_{PreviewSize, PreviewSize, BackgroundColor};
  int paintsShown_ = 0;
  int events_ = 0;
  ClearTally tally_;
};

TEST(PaintingLockstep, LongGamesPaintEveryEventAsTheReferencePainterDoes) {
  ClearTally total;
  for (const std::uint32_t seed : {11u, 2024u, 90210u}) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    Lockstep lockstep(seed);
    lockstep.Play(2000);
    if (HasFatalFailure()) {
      return;
    }
    total.Add(lockstep.Tally());
  }
  // The games must have met every kind of clearing, or the match proves less than it says.
  const std::string tally = ::testing::PrintToString(total);
  for (std::size_t n = 1; n <= 4; ++n) {
    EXPECT_GT(total.adjacent[n], 0) << n << " adjacent rows; " << tally;
  }
  EXPECT_GT(total.apart[2], 0) << tally;
  EXPECT_GT(total.apart[3], 0) << tally;
  std::printf("%s\n", tally.c_str());  // what the run covered, for whoever reads the log
}

// Hand-laid fields for what play seldom or never brings: the top row, every row, blocks
// above the well, the worst clearing. In pictures '#' is a block, its colour from its place.
struct ClearCase {
  const char* name;
  std::vector<std::pair<int, std::string_view>> rows;  // rows not listed are empty
};

void PrintTo(const ClearCase& c, std::ostream* os) {
  *os << c.name;
}

std::vector<std::pair<int, std::string_view>> StackOverFourFullRows() {
  static const std::array<std::string, 16> holed = [] {
    std::array<std::string, 16> rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      rows[i] = "##########";
      rows[i][i % 10] = '.';
    }
    return rows;
  }();
  std::vector<std::pair<int, std::string_view>> rows;
  for (int row = 1; row <= 16; ++row) {
    rows.emplace_back(row, holed[static_cast<std::size_t>(row - 1)]);
  }
  for (int row = 17; row <= 20; ++row) {
    rows.emplace_back(row, "##########");
  }
  return rows;
}

std::vector<std::pair<int, std::string_view>> EveryRowFull() {
  std::vector<std::pair<int, std::string_view>> rows;
  for (int row = 1; row <= FieldBottomRow; ++row) {
    rows.emplace_back(row, "##########");
  }
  return rows;
}

class ClearFullLinesLockstep : public ::testing::TestWithParam<ClearCase> {};

TEST_P(ClearFullLinesLockstep, LeavesTheFieldTheWellAndTheDamageOfTheReference) {
  NullFrontEnd frontEnd;
  SeededRandom random{7};
  MainWindowCore core{frontEnd, random};
  core.NewGame();
  GameState& state = MainWindowCoreTestAccess::StateOf(core);
  Surface& well = MainWindowCoreTestAccess::Image1Of(core);
  state.Field.Clear();
  for (const auto& [row, cells] : GetParam().rows) {
    for (int col = 1; col <= FieldColumns; ++col) {
      if (cells[static_cast<std::size_t>(col - 1)] == '#') {
        state.Field.At(row, col) = FigureColors[static_cast<std::size_t>(row * 3 + col) % 12];
      }
    }
  }
  // The well as play would have painted it.
  reference::ClearSurface(well);
  for (int row = 1; row <= FieldBottomRow; ++row) {
    for (int col = 1; col <= FieldColumns; ++col) {
      if (state.Field.Occupied(row, col)) {
        reference::DrawCell(row, col, state.Field.At(row, col), well);
      }
    }
  }
  well.TakeDamage();
  FieldMatrix referenceField = state.Field;
  Surface referenceWell = well;

  MainWindowCoreTestAccess::GameOf(core).ClearFullLines();
  reference::ClearFullLines(referenceField, referenceWell);

  EXPECT_TRUE(state.Field == referenceField);
  EXPECT_TRUE(SameSurface(well, referenceWell));
  EXPECT_EQ(Describe(well.TakeDamage()), Describe(referenceWell.TakeDamage()));
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ClearFullLinesLockstep,
    ::testing::Values(
        ClearCase{"NoRowFull", {{19, "#.#.#.#.#."}, {20, "#########."}}},
        ClearCase{"BottomRow", {{18, "##......##"}, {19, "#.#.#.#.#."}, {20, "##########"}}},
        ClearCase{"TwoApart",
                  {{17, "..#.....#."}, {18, "##########"}, {19, "####.#####"}, {20, "##########"}}},
        ClearCase{"ThreeWithOneBetween",
                  {{15, ".#........"},
                   {16, "##########"},
                   {17, "##.#######"},
                   {18, "##########"},
                   {19, "##########"},
                   {20, "#.#.#.#.#."}}},
        ClearCase{"TopRowUnderBlocksAboveTheWell",
                  {{-2, "....#....."},
                   {-1, "....##...."},
                   {0, "...###...."},
                   {1, "##########"},
                   {2, ".##.####.."},
                   {3, "##########"},
                   {20, "#.#.#.#.#."}}},
        ClearCase{"BlocksAboveTheWellStay",
                  {{-1, "....#....."},
                   {0, "...##....."},
                   {1, "#.#.#.#.#."},
                   {2, "##########"},
                   {20, "#.########"}}},
        ClearCase{"StackOverFourFullRows", StackOverFourFullRows()},
        ClearCase{"EveryRow", EveryRowFull()}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace brusko
