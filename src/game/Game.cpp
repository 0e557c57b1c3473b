// Choosing figures, bringing them in, and the four moves with their tests.
#include "game/Game.h"

#include "painting/CellPainting.h"

namespace brusko {

void Game::ChooseNextFigure() {
  // Three draws in this order; scripted random sources depend on it.
  state_.NextShape = random_.Random(ShapeCount) + 1;
  state_.NextRotation = random_.Random(RotationCount) + 1;
  state_.NextCells = Figures(state_.NextShape, state_.NextRotation);
  state_.NextColor = FigureColors[static_cast<std::size_t>(random_.Random(ColorCount))];
}

void Game::TakeNextFigure() {
  state_.CurShape = state_.NextShape;
  state_.CurRotation = state_.NextRotation;
  state_.CurCells = state_.NextCells;
  state_.CurColor = state_.NextColor;

  // Stand the lowest blocks on the spawn row, so the whole figure starts out of sight.
  int lowest = 1;
  ForEachBlock(state_.CurCells, [&](int i, int) { lowest = i > lowest ? i : lowest; });
  state_.PosY = SpawnRow + 1 - lowest;
  state_.PosX = 4;

  ChooseNextFigure();
  ShowNextFigure();
}

void Game::ShowNextFigure() {
  // Where it will enter in its box, not centred.
  Surface& preview = display_.Image2();
  ClearSurface(preview);
  ForEachBlock(state_.NextCells, [&](int i, int j) { DrawCell(i, j, state_.NextColor, preview); });
}

void Game::DrawFigure() {
  Surface& well = display_.Image1();
  ForEachBlock(state_.CurCells, [&](int i, int j) {
    DrawCell(state_.PosY + i - 1, state_.PosX + j - 1, state_.CurColor, well);
  });
}

void Game::EraseFigure() {
  Surface& well = display_.Image1();
  ForEachBlock(state_.CurCells,
               [&](int i, int j) { EraseCell(state_.PosY + i - 1, state_.PosX + j - 1, well); });
}

bool Game::Fits(const TFigureCells& cells, int posX, int posY) const {
  bool fits = true;
  ForEachBlock(cells, [&](int i, int j) {
    const int row = posY + i - 1;
    const int col = posX + j - 1;
    // Bounds first, so no test reads outside the field.
    fits = fits && FieldMatrix::Contains(row, col) && !state_.Field.Occupied(row, col);
  });
  return fits;
}

bool Game::CanMoveLeft() const {
  return Fits(state_.CurCells, state_.PosX - 1, state_.PosY);
}
bool Game::CanMoveRight() const {
  return Fits(state_.CurCells, state_.PosX + 1, state_.PosY);
}
bool Game::CanMoveDown() const {
  return Fits(state_.CurCells, state_.PosX, state_.PosY + 1);
}

bool Game::CanRotate() const {
  return Fits(Figures(state_.CurShape, NextRotationAfter(state_.CurRotation)), state_.PosX,
              state_.PosY);
}

void Game::MoveTo(int posX, int posY) {
  EraseFigure();
  state_.PosX = posX;
  state_.PosY = posY;
  DrawFigure();
}

void Game::MoveLeft() {
  MoveTo(state_.PosX - 1, state_.PosY);
}
void Game::MoveRight() {
  MoveTo(state_.PosX + 1, state_.PosY);
}
void Game::MoveDown() {
  MoveTo(state_.PosX, state_.PosY + 1);
}

void Game::RotateFigure() {
  // Turns on the spot, pivoting on the fixed box; a turn that does not fit is refused
  // by CanRotate, never nudged into place.
  EraseFigure();
  state_.CurRotation = NextRotationAfter(state_.CurRotation);
  state_.CurCells = Figures(state_.CurShape, state_.CurRotation);
  DrawFigure();
}

void Game::FixFigure() {
  ForEachBlock(state_.CurCells, [&](int i, int j) {
    state_.Field.At(state_.PosY + i - 1, state_.PosX + j - 1) = state_.CurColor;
  });
}

}  // namespace brusko
