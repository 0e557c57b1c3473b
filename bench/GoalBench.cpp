// The painting's goals as ratios to plain memory copies of the same pixels. Each operation
// is timed in rounds alternating with its yardstick, so a change in the load of the machine
// falls on both and their ratio holds still where the times alone wander.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <utility>
#include <vector>

#include "GameRig.h"
#include "MemoryCopies.h"

namespace brusko::bench {
namespace {

// Every operation the goals speak of, clearing, drawing a cell or moving a figure, stays
// within this many times its yardstick.
constexpr double Goal = 1.5;

double Median(std::vector<double> values) {
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// Per iteration, one round: prepare, untimed, then `batch` calls of work, then `batch` of
// yardstick. Reports the time of one call of each and their ratio, as medians over the
// rounds, so that a round the machine took away from us counts no more than any other; and,
// where there is one, the goal that ratio must stay under.
template <typename Prepare, typename Work, typename Yardstick>
void TimeAgainst(benchmark::State& state, int batch, double goal, Prepare prepare, Work work,
                 Yardstick yardstick) {
  using Clock = std::chrono::steady_clock;
  using Nanoseconds = std::chrono::duration<double, std::nano>;
  std::vector<double> workNs;
  std::vector<double> yardstickNs;
  std::vector<double> ratios;
  for (auto _ : state) {
    prepare();
    const Clock::time_point start = Clock::now();
    for (int k = 0; k < batch; ++k) {
      work();
    }
    const Clock::time_point middle = Clock::now();
    for (int k = 0; k < batch; ++k) {
      yardstick();
    }
    const Clock::time_point end = Clock::now();
    workNs.push_back(Nanoseconds(middle - start).count() / batch);
    yardstickNs.push_back(Nanoseconds(end - middle).count() / batch);
    ratios.push_back(workNs.back() / yardstickNs.back());
  }
  state.counters["ns"] = Median(workNs);
  state.counters["yardstick_ns"] = Median(yardstickNs);
  state.counters["ratio"] = Median(ratios);
  if (goal > 0) {
    state.counters["goal"] = goal;
  }
}

template <typename Work, typename Yardstick>
void TimeAgainst(benchmark::State& state, int batch, double goal, Work work, Yardstick yardstick) {
  TimeAgainst(
      state, batch, goal, [] {}, work, yardstick);
}

// The move the goals speak of: the T, high in the well, one row down; each call from a
// copy of the game at the same row, without repainting, so it erases and draws the same
// eight cells.
struct MoveDownRig {
  static constexpr int Row = 1;
  static constexpr int Column = 4;

  MoveDownRig() {
    rig.game.NewGame();
    PlaceFigure(rig.game, TShape, Column, Row);
  }
  void MoveDown() {
    FromTheSameState(rig.game, [](Game& game) { game.MoveDown(); });
  }
  // The cells a move repaints: the figure's four where it was, then its four a row lower.
  std::vector<std::pair<int, int>> RepaintedCells() const {
    std::vector<std::pair<int, int>> cells;
    for (const int row : {Row, Row + 1}) {
      ForEachBlock(Figures(TShape, 1),
                   [&](int i, int j) { cells.emplace_back(row + i - 1, Column + j - 1); });
    }
    return cells;
  }

  GameRig rig;
};

void BM_MoveDownToEightCellCopies(benchmark::State& state) {
  MoveDownRig move;
  MemoryCopies copies;
  TimeAgainst(
      state, 256, 2.5, [&] { move.MoveDown(); },
      [&] {
        for (std::size_t cell = 0; cell < 8; ++cell) {
          copies.CopyCell(cell);
        }
      });
}
BENCHMARK(BM_MoveDownToEightCellCopies);

void BM_MoveDownToEightCellsInWell(benchmark::State& state) {
  MoveDownRig move;
  MemoryCopies copies;
  const std::vector<std::pair<int, int>> cells = move.RepaintedCells();
  TimeAgainst(
      state, 256, 0, [&] { move.MoveDown(); },
      [&] {
        for (const auto& [row, col] : cells) {
          copies.CopyCellInWell(row, col);
        }
      });
}
BENCHMARK(BM_MoveDownToEightCellsInWell);

// The same move against eight copies of the cell that DrawCell's yardstick copies.
void BM_MoveDownToEightCopiesOfCellInWell(benchmark::State& state) {
  MoveDownRig move;
  MemoryCopies copies;
  TimeAgainst(
      state, 256, Goal, [&] { move.MoveDown(); },
      [&] {
        for (int copy = 0; copy < 8; ++copy) {
          copies.CopyCellInWell(10, 5);
        }
      });
}
BENCHMARK(BM_MoveDownToEightCopiesOfCellInWell);

// The worst clearing against a copy of the whole well: again and again on the well the
// last clearing left, or as a game meets it, right after the landing that filled the rows
// on a well whose pixels were all painted since the last clearing. Fresh rounds paint the
// well from scratch, untimed, and then clear it once.
void TimeWorstClearing(benchmark::State& state, bool fresh) {
  GameRig t;
  const FieldMatrix worst = WorstClearingField();
  if (!SetUpWorstClearing(t, worst)) {
    state.SkipWithError("the prepared field does not clear exactly four rows");
    return;
  }
  MemoryCopies copies;
  const auto copyWell = [&] { copies.CopyWell(); };
  if (fresh) {
    TimeAgainst(
        state, 1, Goal, [&] { PaintWorstFromScratch(t, worst); }, [&] { t.game.ClearFullLines(); },
        copyWell);
  } else {
    TimeAgainst(
        state, 16, Goal, [&] { ClearWorstAgain(t); }, copyWell);
  }
}

void BM_ClearFullLinesWorstToWellCopy(benchmark::State& state) {
  TimeWorstClearing(state, false);
}
BENCHMARK(BM_ClearFullLinesWorstToWellCopy);

void BM_ClearFullLinesWorstFreshToWellCopy(benchmark::State& state) {
  TimeWorstClearing(state, true);
}
BENCHMARK(BM_ClearFullLinesWorstFreshToWellCopy);

// The worst clearing from a position started from outside, as a saved game or a test sets
// one up: each round starts the game from it again, which paints the well from scratch, takes
// the well's damage as a front end would, and times the one clearing that follows.
void BM_ClearFullLinesStartedToWellCopy(benchmark::State& state) {
  GameRig t;
  const GameState position = StartedClearingPosition();
  StartFromFixed(t.game, position);
  if (!ClearsFourRows(t.game)) {
    state.SkipWithError("the started position does not clear exactly four rows");
    return;
  }
  MemoryCopies copies;
  TimeAgainst(
      state, 1, Goal,
      [&] {
        StartFromFixed(t.game, position);
        t.well.TakeDamage();
      },
      [&] { t.game.ClearFullLines(); }, [&] { copies.CopyWell(); });
}
BENCHMARK(BM_ClearFullLinesStartedToWellCopy);

// What any clearing of that well must do with its pixels, in the plainest way and on the same
// freshly painted well: rows 1..16 four rows down in one memmove, then rows 1..4 filled.
void BM_RowMemmoveWorstFreshToWellCopy(benchmark::State& state) {
  GameRig t;
  const FieldMatrix worst = WorstClearingField();
  MemoryCopies copies;
  constexpr auto Fallen = static_cast<std::size_t>(4 * CellSize * WellWidth);
  constexpr auto Staying = static_cast<std::size_t>(16 * CellSize * WellWidth);
  const Box whole{0, 0, WellWidth, WellHeight};
  TimeAgainst(
      state, 1, 0, [&] { PaintWorstFromScratch(t, worst); },
      [&] {
        t.well.PaintBlock(whole, [&](Surface::Pixel* origin, std::ptrdiff_t) {
          std::memmove(origin + Fallen, origin, Staying * sizeof(Surface::Pixel));
          std::fill(origin, origin + Fallen, Surface::ToPixel(BackgroundColor));
        });
        benchmark::ClobberMemory();
      },
      [&] { copies.CopyWell(); });
}
BENCHMARK(BM_RowMemmoveWorstFreshToWellCopy);

void BM_DrawCellToCellInWell(benchmark::State& state) {
  Surface well(WellWidth, WellHeight, BackgroundColor);
  MemoryCopies copies;
  TimeAgainst(
      state, 1024, Goal, [&] { DrawCell(10, 5, clRed, well); },
      [&] { copies.CopyCellInWell(10, 5); });
}
BENCHMARK(BM_DrawCellToCellInWell);

// Cells in the colours of a game rather than one: the twelve figure colours in turn, four
// cells of each along row 10 from column 5, against the same copy of cell (10, 5).
void BM_DrawCellColoursToCellInWell(benchmark::State& state) {
  constexpr int CellsOfEachColour = 4;
  constexpr int Round = ColorCount * CellsOfEachColour;
  Surface well(WellWidth, WellHeight, BackgroundColor);
  MemoryCopies copies;
  int drawn = 0;
  TimeAgainst(
      state, 20 * Round, Goal,
      [&] {
        const auto colour = static_cast<std::size_t>(drawn / CellsOfEachColour);
        DrawCell(10, 5 + drawn % CellsOfEachColour, FigureColors[colour], well);
        drawn = (drawn + 1) % Round;
      },
      [&] { copies.CopyCellInWell(10, 5); });
}
BENCHMARK(BM_DrawCellColoursToCellInWell);

void BM_EraseCellToCellInWell(benchmark::State& state) {
  Surface well(WellWidth, WellHeight, BackgroundColor);
  MemoryCopies copies;
  TimeAgainst(
      state, 1024, 0, [&] { EraseCell(10, 5, well); }, [&] { copies.CopyCellInWell(10, 5); });
}
BENCHMARK(BM_EraseCellToCellInWell);

}  // namespace
}  // namespace brusko::bench
