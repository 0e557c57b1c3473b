// The fuzz target: an input read as events for the main window, each checked by the referee.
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

// One byte an event: the low four bits say which, the high four how many times or which
// variant. Ticks are the commonest event of a real game, so three codes of sixteen tick.
// Returns false once the main window has closed.
bool Deliver(PlayReferee& referee, std::uint8_t byte) {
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
    case 15:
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
      referee.Exit();
      return false;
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
    const bool open = Deliver(referee, byte);
    Judge(referee, events, byte);
    if (!open) {
      break;
    }
  }
  return 0;
}
