// Plain memory copies of cells and of the whole well: the least any way of putting those
// pixels in place could cost, the yardstick of the painting benchmarks.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "painting/CellPainting.h"

namespace brusko::bench {

inline constexpr std::size_t CellPixels = CellSize * CellSize;                 // 225
inline constexpr std::size_t CellBytes = CellPixels * sizeof(Surface::Pixel);  // 900
inline constexpr std::size_t WellPixels = std::size_t{WellWidth} * WellHeight;
inline constexpr std::size_t WellBytes = WellPixels * sizeof(Surface::Pixel);  // 180,000

// Two well-sized buffers, copied from one into the other. Every copy ends with a memory
// clobber, so the compiler can neither drop it nor merge it with the next one.
class MemoryCopies {
 public:
  // Cell `index` of eight, contiguous: 900 bytes in one piece.
  void CopyCell(std::size_t index) {
    std::memcpy(to_.data() + index * CellPixels, from_.data() + index * CellPixels, CellBytes);
    Keep();
  }

  // The cell as it lies in the well: 15 runs of 60 bytes, one well row (600 bytes) apart.
  void CopyCellInWell(int row, int col) {
    const Box cell = CellBox(row, col);
    const auto origin = static_cast<std::size_t>(cell.top * WellWidth + cell.left);
    for (std::size_t y = 0; y < CellSize; ++y) {
      const std::size_t at = origin + y * WellWidth;
      std::memcpy(to_.data() + at, from_.data() + at, CellSize * sizeof(Surface::Pixel));
    }
    Keep();
  }

  void CopyWell() {
    std::memcpy(to_.data(), from_.data(), WellBytes);
    Keep();
  }

 private:
  void Keep() {
    benchmark::DoNotOptimize(to_.data());
    benchmark::ClobberMemory();
  }

  std::vector<Surface::Pixel> from_ = std::vector<Surface::Pixel>(WellPixels, 0xFF808080u);
  std::vector<Surface::Pixel> to_ = std::vector<Surface::Pixel>(WellPixels);
};

}  // namespace brusko::bench
