// Fields written and shown as rows of letters, so a failed comparison shows a picture.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Game.h"
#include "support/FieldScan.h"

namespace brusko::testing {

// In field pictures 'a'..'l' stand for the twelve figure colours and '.' for an empty cell.
inline TColor ColorOfLetter(char letter) {
  return letter == '.' ? 0 : FigureColors[static_cast<std::size_t>(letter - 'a')];
}

inline char LetterOfColor(TColor color) {
  if (color == 0) {
    return '.';
  }
  for (std::size_t i = 0; i < FigureColors.size(); ++i) {
    if (FigureColors[i] == color) {
      return static_cast<char>('a' + i);
    }
  }
  return '?';
}

// (row, ten cells) pairs; rows not listed are empty.
using FieldRows = std::vector<std::pair<int, std::string_view>>;

inline FieldMatrix MakeField(const FieldRows& rows) {
  FieldMatrix field;
  for (const auto& [row, cells] : rows) {
    for (int col = 1; col <= FieldColumns; ++col) {
      field.At(row, col) = ColorOfLetter(cells.at(static_cast<std::size_t>(col - 1)));
    }
  }
  return field;
}

// The whole field, rows −3..20, one line each.
inline std::string FieldPicture(const FieldMatrix& field) {
  std::string picture;
  for (int row = FieldTopRow; row <= FieldBottomRow; ++row) {
    const std::string number = std::to_string(row);
    picture += std::string(4 - number.size(), ' ') + number + ' ';
    for (int col = 1; col <= FieldColumns; ++col) {
      picture += LetterOfColor(field.At(row, col));
    }
    picture += '\n';
  }
  return picture;
}

// The whole state: the field's picture, then both figures and the score.
inline std::string StatePicture(const GameState& state) {
  return FieldPicture(state.Field) + "falling: shape " + std::to_string(state.CurShape) +
         " orientation " + std::to_string(state.CurRotation) + " colour " +
         LetterOfColor(state.CurColor) + " at (" + std::to_string(state.PosX) + ", " +
         std::to_string(state.PosY) + "); next: shape " + std::to_string(state.NextShape) +
         " orientation " + std::to_string(state.NextRotation) + " colour " +
         LetterOfColor(state.NextColor) + "; score " + std::to_string(state.Score) + "\n";
}

}  // namespace brusko::testing

namespace brusko {

// Shows a game state in failure messages as a picture instead of its bytes.
inline void PrintTo(const GameState& state, std::ostream* os) {
  *os << "\n" << testing::StatePicture(state);
}

}  // namespace brusko
