// The rules of one game: the field, the falling and the next figure, landing and score.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/Display.h"
#include "game/Field.h"
#include "game/Figures.h"
#include "game/RandomSource.h"

namespace brusko {

// The defaults are a position Game::StartFrom takes: the first shape just come in over an
// empty well, as a game that has not started holds it.
struct GameState {
  FieldMatrix Field;
  // The falling figure; box cell (i, j) lies on row PosY + i − 1, column PosX + j − 1.
  int CurShape = 1;
  int CurRotation = 1;
  TFigureCells CurCells = Figures(1, 1);
  TColor CurColor = FigureColors[0];
  int PosX = 4;
  int PosY = -1;
  // The figure shown in the preview.
  int NextShape = 1;
  int NextRotation = 1;
  TFigureCells NextCells = Figures(1, 1);
  TColor NextColor = FigureColors[0];
  std::int32_t Score = 0;

  friend bool operator==(const GameState&, const GameState&) = default;
};

// Timer1's interval at a speed level, 1..5: 500 ms down to 100 ms.
constexpr int DropInterval(std::uint8_t level) {
  return 500 - (level - 1) * 100;
}

// Every change is painted at once, cell by cell, on the display's surfaces (cleared rows
// move the well's pixels down instead); nothing is ever redrawn as a whole. The moves do
// not test: callers ask the matching Can... first.
class Game {
 public:
  Game(Display& display, RandomSource& random) : display_(display), random_(random) {}

  void ChooseNextFigure();

  void TakeNextFigure();
  void DrawFigure();
  void EraseFigure();
  bool CanMoveLeft() const;
  bool CanMoveRight() const;
  bool CanMoveDown() const;
  bool CanRotate() const;
  void MoveLeft();
  void MoveRight();
  void MoveDown();
  void RotateFigure();
  void FixFigure();

  void LandFigure();
  void ClearFullLines();
  bool IsGameOver() const;
  void NewGame();

  // Starts a game from a position instead of an empty well, as a saved or composed game
  // would begin: the field, both figures and the score as given, the well and the preview
  // painted from them, the score and its speed level shown, no pause notice, and Timer1
  // enabled unless the position is already over. The random source is neither seeded nor
  // drawn from, so the figures that follow come from wherever it stands.
  //
  // A position the game cannot play from is refused and changes nothing: not the state,
  // the surfaces, the labels nor the timer. That is a cell neither empty nor a figure
  // colour; a shape, orientation or colour outside the tables; figure cells other than the
  // table's for their shape and orientation; a falling figure reaching outside the field;
  // in a game still running, a block resting above the well or the falling figure lying on
  // a resting block; or a score below 0 or too
  // near the top of its type for a landing to add to. Returns what is wrong, naming the
  // member and its allowed range, or nothing once the position is taken. A finished game's
  // last figure lies in its field, so blocks under it are taken there; full rows are taken
  // too, and go at the next landing.
  [[nodiscard]] std::optional<std::string> StartFrom(const GameState& position);

  const GameState& State() const { return state_; }

 private:
  void SetSpeed(std::uint8_t level);
  bool Fits(const TFigureCells& cells, int posX, int posY) const;
  void MoveTo(int posX, int posY);
  void ShowNextFigure();
  void ShowScore();

  Display& display_;
  RandomSource& random_;
  GameState state_;
};

}  // namespace brusko
