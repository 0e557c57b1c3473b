// Landing a figure, clearing full rows, score, speed, the end of a game and a new one.
#include <array>
#include <cstddef>
#include <optional>
#include <string>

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

  state_.Score += lines * PointsPerRow;
  if (const std::optional<std::uint8_t> level = SpeedLevelFor(state_.Score)) {
    SetSpeed(*level);
  }
  ShowScore();
}

bool Game::IsGameOver() const {
  for (int col = 1; col <= FieldColumns; ++col) {
    if (state_.Field.Occupied(SpawnRow, col)) {
      return true;
    }
  }
  return false;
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

void Game::StartFrom(const GameState& position) {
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
}

void Game::ShowScore() {
  display_.SetLabelText(LabelId::Label1,
                        std::string(texts::ScorePrefix) + std::to_string(state_.Score));
}

}  // namespace brusko
