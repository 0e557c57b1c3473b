// Painting one cell against the machine's limit: plain memory copies of a cell and of the
// whole well, the least any way of putting those pixels in place could cost.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "painting/CellPainting.h"

namespace brusko::bench {
namespace {

constexpr std::size_t CellPixels = CellSize * CellSize;                 // 225
constexpr std::size_t CellBytes = CellPixels * sizeof(Surface::Pixel);  // 900
constexpr std::size_t WellPixels = std::size_t{WellWidth} * WellHeight;
constexpr std::size_t WellBytes = WellPixels * sizeof(Surface::Pixel);  // 180,000

void CopyBytes(benchmark::State& state, std::size_t bytes) {
  std::vector<Surface::Pixel> from(bytes / sizeof(Surface::Pixel), 0xFF808080u);
  std::vector<Surface::Pixel> to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}

void BM_MemcpyCell(benchmark::State& state) {
  CopyBytes(state, CellBytes);
}
BENCHMARK(BM_MemcpyCell);

void BM_MemcpyWell(benchmark::State& state) {
  CopyBytes(state, WellBytes);
}
BENCHMARK(BM_MemcpyWell);

// A cell as it lies in the well: 15 runs of 60 bytes, one well row (600 bytes) apart.
void BM_MemcpyCellInWell(benchmark::State& state) {
  std::vector<Surface::Pixel> from(WellPixels, 0xFF808080u);
  std::vector<Surface::Pixel> to(WellPixels);
  constexpr std::size_t Origin = 9 * CellSize * std::size_t{WellWidth} + 4 * CellSize;
  for (auto _ : state) {
    for (std::size_t y = 0; y < CellSize; ++y) {
      const std::size_t at = Origin + y * WellWidth;
      std::memcpy(to.data() + at, from.data() + at, CellSize * sizeof(Surface::Pixel));
    }
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(CellBytes));
}
BENCHMARK(BM_MemcpyCellInWell);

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
