// The page's entry points: what its JavaScript calls when the person or the clock acts.
// Each checks what it is handed and refuses what it cannot take: it then says why on the
// browser's console, returns 0 and changes nothing. Otherwise it returns what it says, or 1.
#include <emscripten/console.h>
#include <emscripten/emscripten.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/RandomSource.h"
#include "shell/MainWindowCore.h"
#include "shell/page/EntryChecks.h"
#include "shell/web/WebFrontEnd.h"
#include "shell/windows/VirtualKeys.h"

namespace {

using namespace brusko;

// The page's one window. A page runs one program, and its JavaScript can only reach it
// through plain functions, so it lives here as the browser's counterpart of a main().
struct Program {
  Program(PageMetrics metrics, PageScreen screen, std::unique_ptr<RandomSource> source)
      : random(std::move(source)), frontEnd(metrics, screen), core(frontEnd, *random) {}
  std::unique_ptr<RandomSource> random;
  WebFrontEnd frontEnd;
  MainWindowCore core;
};

std::unique_ptr<Program> program;

int Refuse(std::string_view entry, std::string_view why) {
  const std::string message = std::string(entry).append(" refused: ").append(why);
  emscripten_console_error(message.c_str());
  return 0;
}

// The program, where there is one to act on: not before brusko_start, nor once the game is
// closed.
Program* Running(std::string_view entry) {
  if (program == nullptr) {
    Refuse(entry, "the program has not started");
    return nullptr;
  }
  if (program->frontEnd.Closed()) {
    Refuse(entry, "the game is closed");
    return nullptr;
  }
  return program.get();
}

}  // namespace

extern "C" {

// screen is a PageScreen. A seed below zero plays with the clock, as a player's page does; a
// seed of zero or more gives the same figures every time, for the tests.
EMSCRIPTEN_KEEPALIVE int brusko_start(double devicePixelRatio, int viewportWidth,
                                      int viewportHeight, int screen, double seed) {
  if (program != nullptr) {
    return Refuse(__func__, "the program has started already");
  }
  const PageMetrics metrics{devicePixelRatio, viewportWidth, viewportHeight};
  if (const Refusal refused = CheckMetrics(metrics)) {
    return Refuse(__func__, *refused);
  }
  const std::optional<PageScreen> checkedScreen = Checked(screen, PageScreens);
  if (!checkedScreen) {
    return Refuse(__func__, "no such screen");
  }
  if (const Refusal refused = CheckSeed(seed)) {
    return Refuse(__func__, *refused);
  }
  std::unique_ptr<RandomSource> random;
  if (seed >= 0) {
    random = std::make_unique<SeededRandom>(static_cast<std::uint32_t>(seed));
  } else {
    random = std::make_unique<ClockRandom>();
  }
  program = std::make_unique<Program>(metrics, *checkedScreen, std::move(random));
  program->frontEnd.Open(program->core);
  return 1;
}

EMSCRIPTEN_KEEPALIVE int brusko_resize(double devicePixelRatio, int viewportWidth,
                                       int viewportHeight) {
  Program* running = Running(__func__);
  if (running == nullptr) {
    return 0;
  }
  const PageMetrics metrics{devicePixelRatio, viewportWidth, viewportHeight};
  if (const Refusal refused = CheckMetrics(metrics)) {
    return Refuse(__func__, *refused);
  }
  running->frontEnd.Resize(metrics);
  return 1;
}

EMSCRIPTEN_KEEPALIVE int brusko_lay_out_about_box() {
  Program* running = Running(__func__);
  if (running == nullptr) {
    return 0;
  }
  running->frontEnd.LayOutAboutBox();
  return 1;
}

EMSCRIPTEN_KEEPALIVE int brusko_suspend(int hidden) {
  Program* running = Running(__func__);
  if (running == nullptr) {
    return 0;
  }
  running->core.Suspend(hidden != 0);
  return 1;
}

EMSCRIPTEN_KEEPALIVE int brusko_tick() {
  Program* running = Running(__func__);
  if (running == nullptr) {
    return 0;
  }
  running->core.Timer1Timer();
  return 1;
}

// Returns whether the page should keep the browser from acting on the key itself (scrolling
// on an arrow or Space, a browser shortcut on F2): a key the game took.
EMSCRIPTEN_KEEPALIVE int brusko_key_down(int virtualKey) {
  Program* running = Running(__func__);
  if (running == nullptr) {
    return 0;
  }
  return VirtualKeyDown(running->core, static_cast<std::uintptr_t>(virtualKey)) ? 1 : 0;
}

// The entries below take the values the front end gave the page: any other is refused.

// A gesture or the pause control, as the key it stands for.
EMSCRIPTEN_KEEPALIVE int brusko_key(int key) {
  Program* running = Running(__func__);
  if (running == nullptr) {
    return 0;
  }
  const std::optional<Key> checked = Checked(key, Keys);
  if (!checked) {
    return Refuse(__func__, "no such key");
  }
  running->core.FormKeyDown(*checked);
  return 1;
}

EMSCRIPTEN_KEEPALIVE int brusko_command(int command) {
  Program* running = Running(__func__);
  if (running == nullptr) {
    return 0;
  }
  const std::optional<Command> checked = Checked(command, Commands);
  if (!checked) {
    return Refuse(__func__, "no such command");
  }
  running->core.MenuCommand(*checked);
  return 1;
}

EMSCRIPTEN_KEEPALIVE int brusko_message_closed(int result) {
  Program* running = Running(__func__);
  if (running == nullptr) {
    return 0;
  }
  const std::optional<MessageResult> checked = Checked(result, MessageResults);
  if (!checked) {
    return Refuse(__func__, "no such answer");
  }
  if (const Refusal refused = running->frontEnd.MessageClosed(running->core, *checked)) {
    return Refuse(__func__, *refused);
  }
  return 1;
}

EMSCRIPTEN_KEEPALIVE int brusko_about_box_closed(int left, int top) {
  Program* running = Running(__func__);
  if (running == nullptr) {
    return 0;
  }
  if (const Refusal refused = running->frontEnd.AboutBoxClosed(running->core, {left, top})) {
    return Refuse(__func__, *refused);
  }
  return 1;
}

}  // extern "C"
