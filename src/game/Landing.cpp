// Landing a figure, clearing full rows, score, speed, the end of a game and a new one.
#include <array>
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

// The level for a score, or 0 below the first threshold, where the level is left alone.
std::uint8_t SpeedLevelFor(std::int32_t score) {
  for (const SpeedThreshold& threshold : SpeedThresholds) {
    if (score >= threshold.score) {
      return threshold.level;
    }
  }
  return 0;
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
  Surface& well = display_.WellSurface();
  int lines = 0;
  // Top down: a shift only moves rows above the one cleared, so rows still to be
  // examined keep their place and each full row is found once.
  for (int i = 1; i <= FieldBottomRow; ++i) {
    int count = 0;
    for (int col = 1; col <= FieldColumns; ++col) {
      count += field.Occupied(i, col) ? 1 : 0;
    }
    if (count != FieldColumns) {
      continue;
    }
    ++lines;
    for (int col = 1; col <= FieldColumns; ++col) {
      EraseCell(i, col, well);
    }
    // The hidden rows −3..0 never come down into the well.
    for (int s = i - 1; s >= 1; --s) {
      for (int col = 1; col <= FieldColumns; ++col) {
        const TColor value = field.At(s, col);
        field.At(s + 1, col) = value;
        if (value > 0) {
          DrawCell(s + 1, col, value, well);
        }
        field.At(s, col) = 0;
        EraseCell(s, col, well);
      }
    }
    if (i == 1) {
      for (int col = 1; col <= FieldColumns; ++col) {
        field.At(1, col) = 0;
      }
    }
  }

  state_.Score += lines * PointsPerRow;
  if (const std::uint8_t level = SpeedLevelFor(state_.Score); level != 0) {
    SetSpeed(level);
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
  display_.SetTimerInterval(500 - (level - 1) * 100);
}

void Game::NewGame() {
  state_.Field.Clear();
  ClearSurface(display_.WellSurface());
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

void Game::ShowScore() {
  display_.SetLabelText(LabelId::Label1,
                        std::string(texts::ScorePrefix) + std::to_string(state_.Score));
}

}  // namespace brusko
