// The fuzz target: an input read as events for the main window, each checked by the referee.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "support/PlayReferee.h"

namespace brusko::testing {
namespace {

// Events are read from the front of the input and figures from its back, so that a change
// at one end leaves what the other end says alone.
class InputBytes {
 public:
  InputBytes(const std::uint8_t* data, std::size_t size) : data_(data), back_(size) {}

  bool Empty() const { return front_ >= back_; }
  std::uint8_t TakeFront() { return data_[front_++]; }
  std::optional<std::uint8_t> TakeBack() {
    if (Empty()) {
      return std::nullopt;
    }
    return data_[--back_];
  }

 private:
  const std::uint8_t* data_;
  std::size_t front_ = 0;
  std::size_t back_;
};

// One byte a draw while the input lasts, then a generator seeded with the input's length.
// The clock is never read, so every input plays the same game each time.
class InputRandom final : public RandomSource {
 public:
  InputRandom(InputBytes& bytes, std::uint32_t seed) : bytes_(bytes), fallback_(seed) {}

  void Randomize() override {}
  int Random(int n) override {
    if (const std::optional<std::uint8_t> byte = bytes_.TakeBack()) {
      return *byte % n;
    }
    return fallback_.Random(n);
  }

 private:
  InputBytes& bytes_;
  SeededRandom fallback_;
};

// The position as it stands, changed in one way, by kind, 0..15, with what the next input
// bytes say. Most changes still leave a position the game can play from; some break a rule
// it must refuse. Values are taken modulo a little more than their range, so both sides of
// each limit come up.
GameState Spoilt(GameState position, int kind, InputBytes& bytes) {
  const auto next = [&bytes]() -> int { return bytes.Empty() ? 0 : bytes.TakeFront(); };
  const auto colour = [](int byte) {
    return byte < 240 ? FigureColors.at(static_cast<std::size_t>(byte % ColorCount))
                      : static_cast<TColor>(byte);
  };
  switch (kind) {
    case 0:
    case 1:
    case 2: {
      // A block (or an odd value) in a cell anywhere, the hidden rows included.
      const int row = FieldTopRow + next() % (brusko::FieldRows + 1);
      const int col = 1 + next() % FieldColumns;
      if (FieldMatrix::Contains(row, col)) {
        position.Field.At(row, col) = kind == 2 ? 0 : colour(next());
      }
      break;
    }
    case 3: {
      // A whole row full, or all but one cell.
      const int row = 1 + next() % FieldBottomRow;
      const int hole = next() % (FieldColumns + 1);
      for (int col = 1; col <= FieldColumns; ++col) {
        position.Field.At(row, col) = col == hole ? 0 : colour(next());
      }
      break;
    }
    case 4:
      position.PosX += static_cast<std::int8_t>(next()) % 12;
      break;
    case 5:
      position.PosY += static_cast<std::int8_t>(next()) % 26;
      break;
    case 6:
    case 7: {
      const int shape = next() % (ShapeCount + 2);
      const int rotation = next() % (RotationCount + 2);
      const bool current = kind == 6;
      (current ? position.CurShape : position.NextShape) = shape;
      (current ? position.CurRotation : position.NextRotation) = rotation;
      if (shape >= 1 && shape <= ShapeCount && rotation >= 1 && rotation <= RotationCount) {
        (current ? position.CurCells : position.NextCells) = Figures(shape, rotation);
      }
      break;
    }
    case 8:
      position.CurColor = colour(next());
      break;
    case 9:
      position.NextColor = colour(next());
      break;
    case 10: {
      // Scores by the levels' thresholds, and by the top of the range taken.
      constexpr std::array<std::int32_t, 8> Scores{0,     290, 300,        2990,
                                                   10000, -10, 2147483447, 2147483448};
      position.Score = Scores.at(static_cast<std::size_t>(next()) % Scores.size());
      break;
    }
    case 11:
      // A block in the spawn row: a finished game.
      position.Field.At(SpawnRow, 1 + next() % FieldColumns) = colour(next());
      break;
    default:
      // The position as it stands, taken again.
      break;
  }
  return position;
}

// One byte an event: the low four bits say which, the high four how many times or which
// variant. Ticks are the commonest event of a real game, so three codes of sixteen tick.
// Returns false once the main window has closed.
bool Deliver(PlayReferee& referee, std::uint8_t byte, InputBytes& bytes) {
  const int variant = byte >> 4;
  const auto repeat = [](int times, const auto& event) {
    for (int time = 0; time < times; ++time) {
      event();
    }
  };
  switch (byte & 0x0F) {
    case 0:
    case 1:
    case 2:
      repeat(variant + 1, [&] { referee.Tick(); });
      break;
    case 3:
      repeat(variant % 8 + 1, [&] { referee.Press(Key::Left); });
      break;
    case 4:
      repeat(variant % 8 + 1, [&] { referee.Press(Key::Right); });
      break;
    case 5:
      repeat(variant % 4 + 1, [&] { referee.Press(Key::Up); });
      break;
    case 6:
      repeat(variant % 8 + 1, [&] { referee.Press(Key::Down); });
      break;
    case 7:
      referee.Press(Key::Space);
      break;
    case 8:
      referee.Press(Key::Pause);
      break;
    case 9:
      referee.Press(Key::Other);
      break;
    case 10:
      referee.New(MessageResult::Yes);
      break;
    case 11:
      referee.New(MessageResult::No);
      break;
    case 12: {
      // Up to seven ticks under the box; with the high bit, the box is dragged somewhere,
      // off the screen's top-left included.
      const int ticks = variant & 7;
      referee.About(ticks, (variant & 8) != 0
                               ? std::optional<Point>{{ticks * 90 - 120, ticks * 50 - 60}}
                               : std::nullopt);
      break;
    }
    case 13:
      referee.MoveMainWindow({variant * 60 - 200, variant * 40 - 100});
      break;
    case 14:
      // Mostly through the menu's own handler; now and then as a front end hands over a
      // menu item, which also picks New's answer and the about box's ticks.
      if (variant < 12) {
        referee.Exit(variant < 8 ? PlayReferee::Route::Handler : PlayReferee::Route::Menu);
        return false;
      }
      if (variant < 14) {
        referee.New(variant == 12 ? MessageResult::Yes : MessageResult::No,
                    PlayReferee::Route::Menu);
      } else {
        referee.About(variant - 13, std::nullopt, PlayReferee::Route::Menu);
      }
      break;
    case 15:
      referee.StartFrom(Spoilt(referee.State(), variant, bytes));
      break;
  }
  return true;
}

// A fault found stops the run, so that the fuzzer keeps the input that showed it.
void Judge(const PlayReferee& referee, std::size_t events, std::uint8_t lastByte) {
  if (const ::testing::AssertionResult verdict = referee.Verdict(); !verdict) {
    std::fprintf(stderr, "%s\nafter %zu event bytes, the last one 0x%02X\n", verdict.message(),
                 events, lastByte);
    std::abort();
  }
}

}  // namespace
}  // namespace brusko::testing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brusko::testing;
  InputBytes bytes(data, size);
  InputRandom random(bytes, static_cast<std::uint32_t>(size));
  PlayReferee referee(random);
  referee.Start();  // as the window's creation does
  Judge(referee, 0, 0);
  for (std::size_t events = 1; !bytes.Empty(); ++events) {
    const std::uint8_t byte = bytes.TakeFront();
    const bool open = Deliver(referee, byte, bytes);
    Judge(referee, events, byte);
    if (!open) {
      break;
    }
  }
  return 0;
}
