// The page's entry points: what its JavaScript calls when the person or the clock acts.
#include <emscripten/emscripten.h>

#include <memory>

#include "game/RandomSource.h"
#include "shell/MainWindowCore.h"
#include "shell/web/WebFrontEnd.h"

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

EMSCRIPTEN_KEEPALIVE void brusko_tick() {
  program->core.Timer1Timer();
}

// Returns whether the page should keep the key from the browser.
EMSCRIPTEN_KEEPALIVE int brusko_key_down(int virtualKey) {
  return program->frontEnd.KeyDown(program->core, virtualKey) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void brusko_command(int command) {
  program->core.MenuCommand(static_cast<Command>(command));
}

EMSCRIPTEN_KEEPALIVE void brusko_message_closed(int result) {
  program->core.MessageClosed(static_cast<MessageResult>(result));
}

EMSCRIPTEN_KEEPALIVE void brusko_about_box_closed(int left, int top) {
  program->core.AboutBoxClosed({left, top});
}

}  // extern "C"
