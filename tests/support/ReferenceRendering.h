// Pictures of the well and the preview worked out from the game state alone, to hold
// against what the game painted change by change.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "game/Game.h"
#include "painting/CellPainting.h"

namespace brusko::testing {

// A fresh grey well with every resting block of rows 1..20 and, while a game runs, the
// falling figure. After the end of a game the figure that came to rest is in the field.
inline Surface RenderWell(const GameState& state, bool withFallingFigure) {
  Surface well{WellWidth, WellHeight, BackgroundColor};
  for (int row = 1; row <= FieldBottomRow; ++row) {
    for (int col = 1; col <= FieldColumns; ++col) {
      if (state.Field.Occupied(row, col)) {
        DrawCell(row, col, state.Field.At(row, col), well);
      }
    }
  }
  if (withFallingFigure) {
    ForEachBlock(state.CurCells, [&](int i, int j) {
      DrawCell(state.PosY + i - 1, state.PosX + j - 1, state.CurColor, well);
    });
  }
  return well;
}

// A fresh grey preview with the next figure at its place in the 4 × 4 box.
inline Surface RenderPreview(const GameState& state) {
  Surface preview{PreviewSize, PreviewSize, BackgroundColor};
  ForEachBlock(state.NextCells, [&](int i, int j) { DrawCell(i, j, state.NextColor, preview); });
  return preview;
}

// Equal pixels; on a difference, names the first pixel that differs and how many do.
inline ::testing::AssertionResult SameSurface(const Surface& actual, const Surface& expected) {
  if (actual.Width() != expected.Width() || actual.Height() != expected.Height()) {
    return ::testing::AssertionFailure()
           << "size " << actual.Width() << "x" << actual.Height() << ", expected "
           << expected.Width() << "x" << expected.Height();
  }
  if (actual == expected) {
    return ::testing::AssertionSuccess();
  }
  int differing = 0;
  char first[128] = "";
  for (int y = 0; y < actual.Height(); ++y) {
    for (int x = 0; x < actual.Width(); ++x) {
      if (actual.PixelAt(x, y) != expected.PixelAt(x, y) && differing++ == 0) {
        std::snprintf(first, sizeof first, "(%d, %d) in cell row %d column %d: 0x%06X, not 0x%06X",
                      x, y, y / CellSize + 1, x / CellSize + 1,
                      static_cast<unsigned>(actual.PixelAt(x, y)),
                      static_cast<unsigned>(expected.PixelAt(x, y)));
      }
    }
  }
  return ::testing::AssertionFailure() << differing << " pixels differ, the first at " << first;
}

// The same check for long randomized runs, where painting a whole well per step is too
// slow under the sanitizers. `DrawCell` paints the same 225 pixels wherever a cell lies
// (the painting tests hold it to that), so the picture of each colour's block is painted
// once, by `DrawCell` on a grey cell, and every cell of a surface is compared with the
// picture of what the state says lies there.
class CellPictures {
 public:
  // Colours row by row for a surface of `columns` cells across; 0 is an empty cell.
  using Grid = std::vector<TColor>;

  static Grid WellGrid(const GameState& state, bool withFallingFigure) {
    Grid grid(static_cast<std::size_t>(WellColumns * WellRows), 0);
    for (int row = 1; row <= WellRows; ++row) {
      for (int col = 1; col <= WellColumns; ++col) {
        grid[Index(row, col, WellColumns)] = state.Field.At(row, col);
      }
    }
    if (withFallingFigure) {
      ForEachBlock(state.CurCells, [&](int i, int j) {
        const int row = state.PosY + i - 1;
        const int col = state.PosX + j - 1;
        if (row >= 1 && row <= WellRows && col >= 1 && col <= WellColumns) {
          grid[Index(row, col, WellColumns)] = state.CurColor;
        }
      });
    }
    return grid;
  }

  static Grid PreviewGrid(const GameState& state) {
    Grid grid(static_cast<std::size_t>(PreviewCells * PreviewCells), 0);
    ForEachBlock(state.NextCells,
                 [&](int i, int j) { grid[Index(i, j, PreviewCells)] = state.NextColor; });
    return grid;
  }

  ::testing::AssertionResult Match(const Surface& surface, const Grid& grid) {
    const int columns = surface.Width() / CellSize;
    const int rows = surface.Height() / CellSize;
    const std::size_t lineBytes = CellSize * sizeof(Surface::Pixel);
    for (int row = 1; row <= rows; ++row) {
      for (int col = 1; col <= columns; ++col) {
        const TColor color = grid[Index(row, col, columns)];
        const std::vector<Surface::Pixel>& picture = PictureOf(color);
        for (int y = 0; y < CellSize; ++y) {
          const Surface::Pixel* line =
              surface.Bits() + ((row - 1) * CellSize + y) * surface.Width() + (col - 1) * CellSize;
          if (std::memcmp(line, &picture[static_cast<std::size_t>(y * CellSize)], lineBytes) != 0) {
            return ::testing::AssertionFailure()
                   << "cell row " << row << " column " << col << " does not show "
                   << (color > 0 ? "a block of its colour" : "an empty cell") << " in line " << y;
          }
        }
      }
    }
    return ::testing::AssertionSuccess();
  }

 private:
  static std::size_t Index(int row, int col, int columns) {
    return static_cast<std::size_t>((row - 1) * columns + (col - 1));
  }

  const std::vector<Surface::Pixel>& PictureOf(TColor color) {
    for (const auto& [known, picture] : pictures_) {
      if (known == color) {
        return picture;
      }
    }
    Surface cell{CellSize, CellSize, BackgroundColor};
    if (color > 0) {
      DrawCell(1, 1, color, cell);
    }
    pictures_.emplace_back(
        color, std::vector<Surface::Pixel>(cell.Bits(), cell.Bits() + CellSize * CellSize));
    return pictures_.back().second;
  }

  // A handful of colours, so a list is quicker to search than a map.
  std::vector<std::pair<TColor, std::vector<Surface::Pixel>>> pictures_;
};

}  // namespace brusko::testing
