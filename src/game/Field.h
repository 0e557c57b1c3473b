// The well's cells, rows −3..20 by columns 1..10; 0 is empty, a colour is a resting block.
#pragma once

#include <array>
#include <cstddef>

#include "painting/CellPainting.h"
#include "painting/Color.h"

namespace brusko {

inline constexpr int FieldTopRow = -3;  // four hidden rows above the well
inline constexpr int SpawnRow = 0;      // a block resting here ends the game
// Rows 1..20 are the well surface's cell rows.
inline constexpr int FieldBottomRow = WellRows;
inline constexpr int FieldColumns = WellColumns;
inline constexpr int FieldRows = FieldBottomRow - FieldTopRow + 1;

class FieldMatrix {
 public:
  static constexpr bool Contains(int row, int col) {
    return row >= FieldTopRow && row <= FieldBottomRow && col >= 1 && col <= FieldColumns;
  }

  TColor At(int row, int col) const { return cells_[Index(row, col)]; }
  TColor& At(int row, int col) { return cells_[Index(row, col)]; }
  bool Occupied(int row, int col) const { return At(row, col) > 0; }
  void Clear() { cells_.fill(0); }

  friend bool operator==(const FieldMatrix&, const FieldMatrix&) = default;

 private:
  // Row-major, row −3 first.
  static constexpr std::size_t Index(int row, int col) {
    return static_cast<std::size_t>((row - FieldTopRow) * FieldColumns + (col - 1));
  }

  std::array<TColor, FieldRows * FieldColumns> cells_{};
};

}  // namespace brusko
