// What the page's script hands the program, checked before anything is done with it: the
// script is another program, and a value the program cannot take must change nothing.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "game/Display.h"
#include "painting/Geometry.h"
#include "shell/Key.h"
#include "shell/MainMenu.h"
#include "shell/page/PageRecords.h"

namespace brusko {

// What the page tells the front end when it starts and whenever its viewport changes: its
// pixel density and the room it has, both in the page's CSS pixels.
struct PageMetrics {
  double devicePixelRatio = 1;
  int viewportWidth = 0;
  int viewportHeight = 0;
};

// Why a value is refused, in words for the console; nothing where it is taken.
using Refusal = std::optional<std::string>;

// Far beyond any screen, and small enough that a viewport in device pixels, every window
// zoomed to fit it and every place on it stay well within an int.
inline constexpr int MaxDevicePixelRatio = 32;
inline constexpr int MaxViewport = 1 << 16;  // CSS pixels each way
// A window's corner in device pixels, on the page or dragged off it.
inline constexpr int MaxPlace = MaxViewport * MaxDevicePixelRatio;

Refusal CheckMetrics(const PageMetrics& metrics);
// A whole number from 0 to 2^32 - 1 seeds the figures, the same every time; one below zero
// leaves them to the clock.
Refusal CheckSeed(double seed);
Refusal CheckPlace(Point place);

// An integer from the script is one of the values it may stand for, or nothing: a cast
// would make an enum of anything.
template <typename Enum, std::size_t Count>
constexpr std::optional<Enum> Checked(int value, const std::array<Enum, Count>& values) {
  for (const Enum e : values) {
    if (static_cast<int>(e) == value) {
      return e;
    }
  }
  return std::nullopt;
}

// What the page may hand in: the commands its menus and its close box raise, its message
// boxes' answers, the keys its gestures and its pause box stand for, and its screens.
inline constexpr std::array Commands{Command::New, Command::Exit, Command::About};
inline constexpr std::array MessageResults{MessageResult::Ok, MessageResult::Yes,
                                           MessageResult::No};
inline constexpr std::array Keys{Key::Pause, Key::Space, Key::Left, Key::Up, Key::Right, Key::Down};
inline constexpr std::array PageScreens{PageScreen::Desktop, PageScreen::Touch};

}  // namespace brusko
