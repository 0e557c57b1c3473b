// A seeded player for long test games: where each figure should come to rest, judged the way
// a person at the keyboard would, with some noise so that no two games go alike.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "game/Game.h"
#include "support/FieldScan.h"

namespace brusko::testing {

// Where to bring the falling figure: turned `turns` times where it enters, into
// `rotation`, then shifted to column posX and let fall.
struct Target {
  int turns = 0;
  int rotation = 1;
  int posX = 4;
};

// A careful game builds rows up beside an empty last column while the well has no holes,
// to clear several rows at once; it lasts long enough to reach the faster levels. A
// careless game takes any place at all and ends soon, in a ragged well. The noise, added to
// the worth of every place, is how far from its best a careful game strays.
class SeededPlayer {
 public:
  explicit SeededPlayer(std::uint32_t seed, double noise = 1.0) : engine_(seed), noise_(noise) {}

  void StartGame() { careless_ = Chance(0.15); }

  // Only places the figure can reach: turned where it enters, then shifted a column at a
  // time, then dropped. The player looks ahead at places the game cannot be asked about (its
  // Can... tests answer only for the figure where it stands), so it tests them itself.
  Target Choose(const GameState& state) {
    const bool clean = Survey(state.Field, {}).holes == 0;
    Target best{0, state.CurRotation, state.PosX};
    double bestValue = -1e18;
    int rotation = state.CurRotation;
    for (int turns = 0; turns < RotationCount; ++turns) {
      const TFigureCells& cells = Figures(state.CurShape, rotation);
      const auto fits = [&](int posX) {
        return AllFree(state.Field, FigureBlocks(cells, posX, state.PosY));
      };
      if (!fits(state.PosX)) {
        break;
      }
      for (const int step : {-1, 1}) {
        for (int posX = state.PosX; fits(posX); posX += step) {
          const int posY =
              state.PosY + DropDistance(state.Field, FigureBlocks(cells, posX, state.PosY));
          const double value =
              (careless_ ? 0.0 : Judge(state.Field, cells, posX, posY, clean)) + Noise();
          if (value > bestValue) {
            bestValue = value;
            best = {turns, rotation, posX};
          }
        }
      }
      rotation = NextRotationAfter(rotation);
    }
    return best;
  }

  bool Chance(double p) { return std::bernoulli_distribution(p)(engine_); }
  // A whole number in 0..n−1.
  int Uniform(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

 private:
  // The shape of a field's surface, full rows left out as if already cleared.
  struct Surroundings {
    int heights = 0;  // summed over the columns
    int holes = 0;    // empty cells with a block above them
    int ragged = 0;   // height steps between neighbouring columns, the last column left out
  };

  static Surroundings Survey(const FieldMatrix& field, const std::vector<int>& fullRows) {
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

  double Noise() { return std::normal_distribution<double>(0, noise_)(engine_); }

  static double Judge(FieldMatrix field, const TFigureCells& cells, int posX, int posY,
                      bool clean) {
    bool hidden = false;
    bool inLastColumn = false;
    for (const auto& [row, col] : FigureBlocks(cells, posX, posY)) {
      field.At(row, col) = clRed;
      hidden = hidden || row <= SpawnRow;
      inLastColumn = inLastColumn || col == FieldColumns;
    }
    const std::vector<int> full = FullRows(field);
    const Surroundings s = Survey(field, full);
    constexpr std::array<double, 6> ForRows{0, 1, 6, 20, 60, 60};
    const bool spoilsTheLastColumn = clean && inLastColumn && full.size() < 2;
    return ForRows[std::min<std::size_t>(full.size(), 5)] + (hidden ? -500.0 : 0.0) +
           (spoilsTheLastColumn ? -6.0 : 0.0) - 0.3 * s.heights - 7.0 * s.holes - 0.5 * s.ragged;
  }

  std::mt19937 engine_;
  double noise_;
  bool careless_ = false;
};

}  // namespace brusko::testing
