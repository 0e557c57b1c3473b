// The fast painting held to the reference painter: long seeded games played through the
// main window's handlers under the play referee, every event replayed by the reference on
// surfaces of its own, and row clearings of hand-laid fields.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Game.h"
#include "shell/Key.h"
#include "support/FieldScan.h"
#include "support/PlayReferee.h"
#include "support/ReferencePainting.h"
#include "support/ReferenceRendering.h"
#include "support/SeededPlayer.h"
#include "support/TestDisplay.h"

namespace brusko {
namespace {

using testing::FullRows;
using testing::PlayedEvent;
using testing::SameSurface;

std::string Describe(const Box& box) {
  return "{" + std::to_string(box.left) + ", " + std::to_string(box.top) + ", " +
         std::to_string(box.width) + ", " + std::to_string(box.height) + "}";
}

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

// The game as the front end drives it, judged by the play referee, and the reference
// surfaces beside it. After each event the referee has found right, its painting is replayed
// by the reference from the states before and after it, and both surfaces and what the
// front end was shown must match.
class Lockstep {
 public:
  explicit Lockstep(std::uint32_t seed) : random_(seed), player_(seed + 1) {
    referee_.afterEvent = [this](const PlayedEvent& event) { Replay(event); };
  }

  void Play(int landings) {
    player_.StartGame();
    referee_.Start();
    while (tally_.landings < landings && Going()) {
      PlayFigure();
      if (referee_.GameOf().IsGameOver() && Going()) {
        player_.StartGame();
        referee_.New(MessageResult::Yes);
      }
    }
    EXPECT_TRUE(referee_.Verdict());
  }

  const ClearTally& Tally() const { return tally_; }

 private:
  const GameState& State() const { return referee_.State(); }
  bool Going() const { return !::testing::Test::HasFatalFailure() && referee_.Verdict(); }

  void PlayFigure() {
    const testing::Target target = player_.Choose(State());
    for (int k = 0; k < target.turns; ++k) {
      referee_.Press(Key::Up);
    }
    while (State().PosX != target.posX && Going()) {
      const int posX = State().PosX;
      referee_.Press(target.posX < posX ? Key::Left : Key::Right);
      if (State().PosX == posX) {
        break;
      }
    }
    if (player_.Chance(0.5)) {
      referee_.Press(Key::Space);
      return;
    }
    // Row by row, on ticks and on the Down key, now and then sliding aside and back.
    const int landingsBefore = tally_.landings;
    while (tally_.landings == landingsBefore && Going()) {
      if (player_.Chance(0.1)) {
        const bool left = player_.Chance(0.5);
        referee_.Press(left ? Key::Left : Key::Right);
        referee_.Press(left ? Key::Right : Key::Left);
      } else if (player_.Chance(0.5)) {
        referee_.Tick();
      } else {
        referee_.Press(Key::Down);
      }
    }
  }

  // What the event painted, the plain way: a new game clears the well; a landing lowers
  // the figure row by row to where it rests, fixes it, clears the full rows and brings in
  // the next figure; any other move erases the figure and draws it again.
  void Replay(const PlayedEvent& event) {
    const GameState& before = event.before;
    const GameState& after = State();
    if (event.newGame) {
      reference::ClearSurface(referenceWell_);
      ShowNewFigure();
    } else if (event.landing) {
      const int restsAt = event.landing->posY;
      for (int posY = before.PosY; posY < restsAt; ++posY) {
        reference::EraseFigure(before.CurCells, before.PosX, posY, referenceWell_);
        reference::DrawFigure(before.CurCells, before.PosX, posY + 1, before.CurColor,
                              referenceWell_);
      }
      FieldMatrix field = before.Field;
      ForEachBlock(before.CurCells, [&](int i, int j) {
        field.At(restsAt + i - 1, before.PosX + j - 1) = before.CurColor;
      });
      Count(field);
      reference::ClearFullLines(field, referenceWell_);
      if (!referee_.GameOf().IsGameOver()) {
        ShowNewFigure();
      }
    } else if (after.PosX != before.PosX || after.PosY != before.PosY ||
               after.CurCells != before.CurCells) {
      reference::EraseFigure(before.CurCells, before.PosX, before.PosY, referenceWell_);
      reference::DrawFigure(after.CurCells, after.PosX, after.PosY, after.CurColor, referenceWell_);
    }
    Check(event.name);
  }

  void ShowNewFigure() {
    const GameState& after = State();
    reference::ShowNextFigure(after.NextCells, after.NextColor, referencePreview_);
    reference::DrawFigure(after.CurCells, after.PosX, after.PosY, after.CurColor, referenceWell_);
  }

  void Count(const FieldMatrix& field) {
    ++tally_.landings;
    const std::vector<int> full = FullRows(field);
    if (!full.empty()) {
      const bool adjacent = full.back() - full.front() + 1 == static_cast<int>(full.size());
      ++(adjacent ? tally_.adjacent : tally_.apart)[full.size()];
    }
  }

  // The same pixels on both surfaces, and the front end shown exactly the damage the
  // reference painting left, once, or not at all when it painted nothing.
  void Check(const char* event) {
    ++events_;
    SCOPED_TRACE(::testing::Message()
                 << "event " << events_ << " (" << event << "), landing " << tally_.landings);
    const NullFrontEnd& frontEnd = referee_.FrontEnd();
    ASSERT_TRUE(SameSurface(referee_.Window().Image1(), referenceWell_)) << "the well";
    ASSERT_TRUE(SameSurface(referee_.Window().Image2(), referencePreview_)) << "the preview";
    const Box well = referenceWell_.TakeDamage();
    const Box preview = referencePreview_.TakeDamage();
    const int shows = frontEnd.paintsShown - paintsShown_;
    paintsShown_ = frontEnd.paintsShown;
    if (well.Empty() && preview.Empty()) {
      ASSERT_EQ(shows, 0) << "shown " << Describe(frontEnd.lastShownImage1) << " and "
                          << Describe(frontEnd.lastShownImage2) << " when nothing was painted";
      return;
    }
    ASSERT_EQ(shows, 1);
    ASSERT_EQ(Describe(frontEnd.lastShownImage1), Describe(well)) << "the well's damage";
    ASSERT_EQ(Describe(frontEnd.lastShownImage2), Describe(preview)) << "the preview's damage";
  }

  SeededRandom random_;
  testing::PlayReferee referee_{random_};
  testing::SeededPlayer player_;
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
  testing::TestDisplay display;
  SeededRandom random{7};
  Game game{display, random};
  game.NewGame();
  GameState position = game.State();
  position.Field.Clear();
  for (const auto& [row, cells] : GetParam().rows) {
    for (int col = 1; col <= FieldColumns; ++col) {
      if (cells[static_cast<std::size_t>(col - 1)] == '#') {
        position.Field.At(row, col) = FigureColors[static_cast<std::size_t>(row * 3 + col) % 12];
      }
    }
  }
  // The well as play would have painted it; the falling figure is still out of sight.
  ASSERT_EQ(game.StartFrom(position), std::nullopt);
  Surface& well = display.Image1();
  well.TakeDamage();
  FieldMatrix referenceField = position.Field;
  Surface referenceWell = well;

  game.ClearFullLines();
  reference::ClearFullLines(referenceField, referenceWell);

  EXPECT_TRUE(game.State().Field == referenceField);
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
