// The same game without a browser: replays a seeded run of keys, ticks and answers through
// the windowless front end and prints what the page should then show, for the browser tests
// to hold the page's canvases and labels to.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "game/RandomSource.h"
#include "shell/MainWindowCore.h"
#include "shell/null/NullFrontEnd.h"

namespace {

using namespace brusko;

// One letter an event: the keys, an interval's time passing, the New question answered yes
// or no, and a message closed with its only button.
void Replay(MainWindowCore& core, std::string_view events) {
  for (const char event : events) {
    switch (event) {
      case 'L':
        core.FormKeyDown(Key::Left);
        break;
      case 'R':
        core.FormKeyDown(Key::Right);
        break;
      case 'U':
        core.FormKeyDown(Key::Up);
        break;
      case 'D':
        core.FormKeyDown(Key::Down);
        break;
      case 'S':
        core.FormKeyDown(Key::Space);
        break;
      case 'P':
        core.FormKeyDown(Key::Pause);
        break;
      case 'T':  // a tick comes only while Timer1 runs
        if (core.Timer1().Enabled()) {
          core.Timer1Timer();
        }
        break;
      case 'Y':
      case 'N':
        core.mnuNewClick();
        core.MessageClosed(event == 'Y' ? MessageResult::Yes : MessageResult::No);
        break;
      case 'O':
        core.MessageClosed(MessageResult::Ok);
        break;
      default:
        break;
    }
  }
}

void PrintSurface(const char* name, const Surface& surface) {
  std::printf("\"%s\":{\"width\":%d,\"height\":%d,\"pixels\":\"", name, surface.Width(),
              surface.Height());
  const Surface::Pixel* pixels = surface.Bits();
  for (int i = 0; i < surface.Width() * surface.Height(); ++i) {
    std::printf("%06x", static_cast<unsigned>(pixels[i] & 0xFFFFFFu));
  }
  std::printf("\"}");
}

}  // namespace

// oracle SEED EVENTS: prints the labels, the messages, the run state and both surfaces as
// JSON, each pixel six hexadecimal digits RRGGBB.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: oracle SEED EVENTS\n");
    return 2;
  }
  SeededRandom random(static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10)));
  NullFrontEnd frontEnd;
  MainWindowCore core(frontEnd, random);
  core.NewGame();
  Replay(core, argv[2]);
  std::printf("{\"labels\":[");
  for (std::size_t i = 0; i < frontEnd.labels.size(); ++i) {
    std::printf("%s\"%s\"", i == 0 ? "" : ",", frontEnd.labels[i].c_str());
  }
  std::printf("],\"messages\":%zu,\"running\":%s,\"interval\":%d,\"over\":%s,",
              frontEnd.messages.size(), core.Timer1().Enabled() ? "true" : "false",
              core.Timer1().Interval(), core.CurrentGame().IsGameOver() ? "true" : "false");
  PrintSurface("Image1", core.Image1());
  std::printf(",");
  PrintSurface("Image2", core.Image2());
  std::printf("}\n");
  return 0;
}
