// Painting one cell and clearing the well, beside plain memory copies of the same pixels.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "MemoryCopies.h"
#include "painting/CellPainting.h"

namespace brusko::bench {
namespace {

void BM_MemcpyCell(benchmark::State& state) {
  MemoryCopies copies;
  for (auto _ : state) {
    copies.CopyCell(0);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(CellBytes));
}
BENCHMARK(BM_MemcpyCell);

void BM_MemcpyCellInWell(benchmark::State& state) {
  MemoryCopies copies;
  for (auto _ : state) {
    copies.CopyCellInWell(10, 5);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(CellBytes));
}
BENCHMARK(BM_MemcpyCellInWell);

void BM_MemcpyWell(benchmark::State& state) {
  MemoryCopies copies;
  for (auto _ : state) {
    copies.CopyWell();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(WellBytes));
}
BENCHMARK(BM_MemcpyWell);

void BM_DrawCell(benchmark::State& state) {
  Surface well(WellWidth, WellHeight, BackgroundColor);
  for (auto _ : state) {
    DrawCell(10, 5, clRed, well);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(CellBytes));
}
BENCHMARK(BM_DrawCell);

void BM_EraseCell(benchmark::State& state) {
  Surface well(WellWidth, WellHeight, BackgroundColor);
  for (auto _ : state) {
    EraseCell(10, 5, well);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(CellBytes));
}
BENCHMARK(BM_EraseCell);

void BM_ClearWell(benchmark::State& state) {
  Surface well(WellWidth, WellHeight, BackgroundColor);
  for (auto _ : state) {
    ClearSurface(well);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(WellBytes));
}
BENCHMARK(BM_ClearWell);

}  // namespace
}  // namespace brusko::bench
