// The page's entry points: what its JavaScript calls when the person or the clock acts.
#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "game/RandomSource.h"
#include "shell/MainWindowCore.h"
#include "shell/web/WebFrontEnd.h"
#include "shell/windows/VirtualKeys.h"

namespace {

using namespace brusko;

// The page's one window. A page runs one program, and its JavaScript can only reach it
// through plain functions, so it lives here as the browser's counterpart of a main().
struct Program {
  explicit Program(PageMetrics metrics, std::unique_ptr<RandomSource> source)
      : random(std::move(source)), frontEnd(metrics), core(frontEnd, *random) {}
  std::unique_ptr<RandomSource> random;
  WebFrontEnd frontEnd;
  MainWindowCore core;
};

std::unique_ptr<Program> program;

// An integer from the script is one of the values it may stand for, or nothing: the
// script is another program, and a cast would make an enum of anything.
template <typename Enum, std::size_t Count>
std::optional<Enum> Checked(int value, const std::array<Enum, Count>& values) {
  for (const Enum e : values) {
    if (static_cast<int>(e) == value) {
      return e;
    }
  }
  return std::nullopt;
}

constexpr std::array Commands{Command::New, Command::Exit, Command::About};
constexpr std::array MessageResults{MessageResult::Ok, MessageResult::Yes, MessageResult::No};
constexpr std::array Keys{Key::Pause, Key::Space, Key::Left, Key::Up, Key::Right, Key::Down};

}  // namespace

extern "C" {

// A seed below zero plays with the clock, as a player's page does; a seed of zero or more
// gives the same figures every time, for the tests.
EMSCRIPTEN_KEEPALIVE void brusko_start(double devicePixelRatio, int viewportWidth,
                                       int viewportHeight, double seed) {
  std::unique_ptr<RandomSource> random;
  if (seed >= 0) {
    random = std::make_unique<SeededRandom>(static_cast<std::uint32_t>(seed));
  } else {
    random = std::make_unique<ClockRandom>();
  }
  program = std::make_unique<Program>(PageMetrics{devicePixelRatio, viewportWidth, viewportHeight},
                                      std::move(random));
  program->frontEnd.Open(program->core);
}

EMSCRIPTEN_KEEPALIVE int brusko_zoom() {
  return program->frontEnd.Zoom();
}

EMSCRIPTEN_KEEPALIVE void brusko_resize(double devicePixelRatio, int viewportWidth,
                                        int viewportHeight) {
  program->frontEnd.Resize(PageMetrics{devicePixelRatio, viewportWidth, viewportHeight});
}

EMSCRIPTEN_KEEPALIVE void brusko_lay_out_about_box() {
  program->frontEnd.LayOutAboutBox();
}

EMSCRIPTEN_KEEPALIVE void brusko_suspend(int hidden) {
  program->core.Suspend(hidden != 0);
}

EMSCRIPTEN_KEEPALIVE void brusko_tick() {
  program->core.Timer1Timer();
}

// Returns whether the page should keep the browser from acting on the key itself (scrolling
// on an arrow or Space, a browser shortcut on F2): a key the game took.
EMSCRIPTEN_KEEPALIVE int brusko_key_down(int virtualKey) {
  return VirtualKeyDown(program->core, static_cast<std::uintptr_t>(virtualKey)) ? 1 : 0;
}

// The entries below take the values the front end gave the page, and return whether the
// value was one: an unknown one changes nothing.

// A gesture or the pause control, as the key it stands for.
EMSCRIPTEN_KEEPALIVE int brusko_key(int key) {
  const std::optional<Key> checked = Checked(key, Keys);
  if (checked) {
    program->core.FormKeyDown(*checked);
  }
  return checked ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int brusko_command(int command) {
  const std::optional<Command> checked = Checked(command, Commands);
  if (checked) {
    program->core.MenuCommand(*checked);
  }
  return checked ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int brusko_message_closed(int result) {
  const std::optional<MessageResult> checked = Checked(result, MessageResults);
  if (checked) {
    program->frontEnd.MessageClosed(program->core, *checked);
  }
  return checked ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void brusko_about_box_closed(int left, int top) {
  program->frontEnd.AboutBoxClosed(program->core, {left, top});
}

}  // extern "C"
