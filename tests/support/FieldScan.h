// What the tests read off a field for themselves: full rows, the cells a figure covers, and
// how far it could fall.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "game/Game.h"

namespace brusko::testing {

inline bool RowFull(const FieldMatrix& field, int row) {
  for (int col = 1; col <= FieldColumns; ++col) {
    if (!field.Occupied(row, col)) {
      return false;
    }
  }
  return true;
}

// The full rows of the well, top down; the hidden rows above it are never cleared.
inline std::vector<int> FullRows(const FieldMatrix& field) {
  std::vector<int> rows;
  for (int row = 1; row <= FieldBottomRow; ++row) {
    if (RowFull(field, row)) {
      rows.push_back(row);
    }
  }
  return rows;
}

// The cells the blocks of a figure cover with its box at (posX, posY), as (row, column).
inline std::vector<std::pair<int, int>> FigureBlocks(const TFigureCells& cells, int posX,
                                                     int posY) {
  std::vector<std::pair<int, int>> blocks;
  ForEachBlock(cells, [&](int i, int j) { blocks.emplace_back(posY + i - 1, posX + j - 1); });
  return blocks;
}

inline std::vector<std::pair<int, int>> FigureBlocks(const GameState& state) {
  return FigureBlocks(state.CurCells, state.PosX, state.PosY);
}

// Whether every one of the cells lies in the field and is empty.
inline bool AllFree(const FieldMatrix& field, const std::vector<std::pair<int, int>>& cells) {
  return std::all_of(cells.begin(), cells.end(), [&](const std::pair<int, int>& cell) {
    return FieldMatrix::Contains(cell.first, cell.second) &&
           !field.Occupied(cell.first, cell.second);
  });
}

// How many rows a figure standing on free cells can fall: the fewest empty cells below any
// of its blocks, down to the first resting block or the floor of the well. Counted column
// by column, not by trying each row as the game does.
inline int DropDistance(const FieldMatrix& field, const std::vector<std::pair<int, int>>& blocks) {
  int distance = FieldRows;
  for (const auto& [row, col] : blocks) {
    int below = 0;
    while (row + below < FieldBottomRow && !field.Occupied(row + below + 1, col)) {
      ++below;
    }
    distance = std::min(distance, below);
  }
  return distance;
}

}  // namespace brusko::testing
