// Landing a figure, clearing full rows, score, speed, the end of a game and a new one.
#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "game/Game.h"
#include "game/Texts.h"
#include "painting/CellPainting.h"

namespace brusko {

namespace {
constexpr int PointsPerRow = 10;

// The score at which each level begins, highest first.
struct SpeedThreshold {
  std::int32_t score;
  std::uint8_t level;
};
constexpr std::array<SpeedThreshold, 4> SpeedThresholds{
    {{10000, 5}, {3000, 4}, {1000, 3}, {300, 2}}};

// The level a score has reached; nothing below the first threshold, where a game keeps the
// level it started at.
std::optional<std::uint8_t> SpeedLevelFor(std::int32_t score) {
  for (const SpeedThreshold& threshold : SpeedThresholds) {
    if (score >= threshold.score) {
      return threshold.level;
    }
  }
  return std::nullopt;
}

// The most one landing scores: every row of the well full at once. A score above the
// highest start would overflow at that landing.
constexpr std::int32_t MostPointsPerLanding = FieldBottomRow * PointsPerRow;
constexpr std::int32_t HighestStartScore =
    std::numeric_limits<std::int32_t>::max() - MostPointsPerLanding;

// These two append piece by piece: GCC 12 at -O3 takes a literal + std::to_string(...) for
// an overlapping copy (-Wrestrict) and fails the Windows release builds.
std::string Range(int low, int high) {
  std::string text = "(";
  text += std::to_string(low);
  text += "..";
  text += std::to_string(high);
  text += ")";
  return text;
}

// A colour as it is laid out, 0x00BBGGRR, so a stray bit shows where it lies.
std::string ColorText(TColor color) {
  constexpr std::string_view Digits = "0123456789ABCDEF";
  const auto bits = static_cast<std::uint32_t>(color);
  std::string text = "0x";
  for (int shift = 28; shift >= 0; shift -= 4) {
    text += Digits[(bits >> shift) & 0xFu];
  }
  return text;
}

bool IsFigureColor(TColor color) {
  return std::find(FigureColors.begin(), FigureColors.end(), color) != FigureColors.end();
}

std::string FigureColorsText() {
  std::string text = "one of the ";
  text += std::to_string(ColorCount);
  text += " figure colours (FigureColors)";
  return text;
}

// The falling or the next figure, its members named with prefix "Cur" or "Next". The
// shape and orientation come first: the cells are looked up by them.
std::optional<std::string> FigureFault(std::string_view prefix, int shape, int rotation,
                                       const TFigureCells& cells, TColor color) {
  const std::string name(prefix);
  if (shape < 1 || shape > ShapeCount) {
    return name + "Shape " + std::to_string(shape) + " is not a shape " + Range(1, ShapeCount);
  }
  if (rotation < 1 || rotation > RotationCount) {
    return name + "Rotation " + std::to_string(rotation) + " is not an orientation " +
           Range(1, RotationCount);
  }
  if (cells != Figures(shape, rotation)) {
    return name + "Cells are not the table's cells of shape " + std::to_string(shape) +
           " in orientation " + std::to_string(rotation);
  }
  if (!IsFigureColor(color)) {
    return name + "Color " + ColorText(color) + " is not " + FigureColorsText();
  }
  return std::nullopt;
}

// Whether a block rests in the spawn row: the game is over.
bool ReachesSpawnRow(const FieldMatrix& field) {
  for (int col = 1; col <= FieldColumns; ++col) {
    if (field.Occupied(SpawnRow, col)) {
      return true;
    }
  }
  return false;
}

// The first block of the falling figure that lies on a resting block, as "row R, column C".
// A running game's figure moves over empty cells only: erasing one that covered a block
// would wipe that block's pixels while the field still holds it. A finished game's last
// figure is part of its field, so there it is no fault.
std::optional<std::string> CoveredBlock(const GameState& position) {
  std::optional<std::string> covered;
  ForEachBlock(position.CurCells, [&](int i, int j) {
    const int row = position.PosY + i - 1;
    const int col = position.PosX + j - 1;
    if (!covered && position.Field.Occupied(row, col)) {
      covered = "row " + std::to_string(row) + ", column " + std::to_string(col);
    }
  });
  return covered;
}

// The first thing in a position that the game cannot play from: a value outside its tables,
// a block outside its field, a running game's figure on a resting block, a score that would
// overflow. The falling figure's cells are
// known to be the table's by the time its place is judged, so it has at least one block.
std::optional<std::string> FaultIn(const GameState& position) {
  for (int row = FieldTopRow; row <= FieldBottomRow; ++row) {
    for (int col = 1; col <= FieldColumns; ++col) {
      const TColor cell = position.Field.At(row, col);
      if (cell != 0 && !IsFigureColor(cell)) {
        return "Field row " + std::to_string(row) + ", column " + std::to_string(col) + " holds " +
               ColorText(cell) + ", neither empty (0) nor " + FigureColorsText();
      }
    }
  }
  if (std::optional<std::string> fault = FigureFault("Cur", position.CurShape, position.CurRotation,
                                                     position.CurCells, position.CurColor)) {
    return fault;
  }
  // The places the figure's box may take, from its outermost blocks; PosX and PosY are only
  // compared, so no value of theirs can overflow here.
  int top = 4;
  int bottom = 1;
  int left = 4;
  int right = 1;
  ForEachBlock(position.CurCells, [&](int i, int j) {
    top = std::min(top, i);
    bottom = std::max(bottom, i);
    left = std::min(left, j);
    right = std::max(right, j);
  });
  const int lowestX = 2 - left;
  const int highestX = FieldColumns + 1 - right;
  if (position.PosX < lowestX || position.PosX > highestX) {
    return "PosX " + std::to_string(position.PosX) + " puts a block outside columns " +
           Range(1, FieldColumns) + "; this figure takes PosX " + Range(lowestX, highestX);
  }
  const int lowestY = FieldTopRow + 1 - top;
  const int highestY = FieldBottomRow + 1 - bottom;
  if (position.PosY < lowestY || position.PosY > highestY) {
    return "PosY " + std::to_string(position.PosY) + " puts a block outside rows " +
           Range(FieldTopRow, FieldBottomRow) + "; this figure takes PosY " +
           Range(lowestY, highestY);
  }
  if (!ReachesSpawnRow(position.Field)) {
    // Play never leaves one there: a figure resting that high reaches the spawn row. The
    // hidden rows never come down and are never shown, so a block there would stay unseen
    // in the way of every new figure.
    for (int row = FieldTopRow; row < SpawnRow; ++row) {
      for (int col = 1; col <= FieldColumns; ++col) {
        if (position.Field.Occupied(row, col)) {
          return "Field row " + std::to_string(row) + ", column " + std::to_string(col) +
                 " holds a block above the well in a running game; rows " +
                 Range(FieldTopRow, SpawnRow) + " hold blocks only once the game is over";
        }
      }
    }
    if (const std::optional<std::string> covered = CoveredBlock(position)) {
      return "CurCells at PosX " + std::to_string(position.PosX) + ", PosY " +
             std::to_string(position.PosY) + " cover the resting block at " + *covered +
             "; in a running game the falling figure lies on empty cells only";
    }
  }
  if (std::optional<std::string> fault =
          FigureFault("Next", position.NextShape, position.NextRotation, position.NextCells,
                      position.NextColor)) {
    return fault;
  }
  if (position.Score < 0 || position.Score > HighestStartScore) {
    return "Score " + std::to_string(position.Score) + " is out of range " +
           Range(0, HighestStartScore);
  }
  return std::nullopt;
}
}  // namespace

void Game::LandFigure() {
  FixFigure();
  ClearFullLines();
  if (IsGameOver()) {
    display_.SetTimerEnabled(false);
    display_.ShowMessage(texts::GameOver, texts::Caption, MessageIcon::Information,
                         MessageButtons::Ok);
    return;
  }
  TakeNextFigure();
  DrawFigure();
}

void Game::ClearFullLines() {
  FieldMatrix& field = state_.Field;
  // Removing a row never fills another, so every full row is found on the field as it is.
  std::array<bool, FieldBottomRow + 1> full{};
  int lines = 0;
  int lowestFull = 0;
  for (int i = 1; i <= FieldBottomRow; ++i) {
    int count = 0;
    for (int col = 1; col <= FieldColumns; ++col) {
      count += field.Occupied(i, col) ? 1 : 0;
    }
    if (count == FieldColumns) {
      full[static_cast<std::size_t>(i)] = true;
      ++lines;
      lowestFull = i;
    }
  }

  // Every row that stays falls by the number of full rows below it, pixels and all. The
  // well shows each cell as painted on the background, even the two pixels a block leaves
  // alone, since nothing paints those in another colour: moving a cell's pixels gives what
  // erasing it and painting it again a row lower would. Bottom up, so no row is overwritten
  // before it has moved; rows that fall alike move as one band. The hidden rows −3..0
  // never come down.
  Surface& well = display_.Image1();
  int fallen = 0;
  for (int bottom = lowestFull; bottom >= 1;) {
    if (full[static_cast<std::size_t>(bottom)]) {
      ++fallen;
      --bottom;
      continue;
    }
    int top = bottom;
    while (top > 1 && !full[static_cast<std::size_t>(top - 1)]) {
      --top;
    }
    for (int s = bottom; s >= top; --s) {
      for (int col = 1; col <= FieldColumns; ++col) {
        field.At(s + fallen, col) = field.At(s, col);
      }
    }
    LowerCellRows(top, bottom, fallen, well);
    bottom = top - 1;
  }
  if (lines > 0) {
    for (int row = 1; row <= lines; ++row) {
      for (int col = 1; col <= FieldColumns; ++col) {
        field.At(row, col) = 0;
      }
    }
    EraseCellRows(1, lines, well);
  }

  // A game started high enough could otherwise count past the top of the score's type.
  const std::int32_t points = lines * PointsPerRow;
  state_.Score = state_.Score > std::numeric_limits<std::int32_t>::max() - points
                     ? std::numeric_limits<std::int32_t>::max()
                     : state_.Score + points;
  if (const std::optional<std::uint8_t> level = SpeedLevelFor(state_.Score)) {
    SetSpeed(*level);
  }
  ShowScore();
}

bool Game::IsGameOver() const {
  return ReachesSpawnRow(state_.Field);
}

void Game::SetSpeed(std::uint8_t level) {
  display_.SetLabelText(LabelId::Label2, std::string(texts::SpeedPrefix) + std::to_string(level));
  display_.SetTimerInterval(DropInterval(level));
}

void Game::NewGame() {
  state_.Field.Clear();
  ClearSurface(display_.Image1());
  state_.Score = 0;
  ShowScore();
  SetSpeed(1);
  random_.Randomize();
  ChooseNextFigure();
  TakeNextFigure();
  DrawFigure();
  display_.SetLabelText(LabelId::Label3, "");
  display_.SetTimerEnabled(true);
}

std::optional<std::string> Game::StartFrom(const GameState& position) {
  if (std::optional<std::string> fault = FaultIn(position)) {
    return fault;
  }
  state_ = position;
  Surface& well = display_.Image1();
  ClearSurface(well);
  for (int row = 1; row <= FieldBottomRow; ++row) {
    for (int col = 1; col <= FieldColumns; ++col) {
      if (state_.Field.Occupied(row, col)) {
        DrawCell(row, col, state_.Field.At(row, col), well);
      }
    }
  }
  const bool over = IsGameOver();
  if (!over) {
    DrawFigure();  // a finished game's last figure is already part of the field
  }
  ShowNextFigure();
  ShowScore();
  SetSpeed(SpeedLevelFor(state_.Score).value_or(1));
  display_.SetLabelText(LabelId::Label3, "");
  display_.SetTimerEnabled(!over);
  return std::nullopt;
}

void Game::ShowScore() {
  display_.SetLabelText(LabelId::Label1,
                        std::string(texts::ScorePrefix) + std::to_string(state_.Score));
}

}  // namespace brusko
