// Types keys into a program on an X display and times each one from the moment it is typed
// to the first change of the screen's pixels after it, as a person at the screen would see
// it: key-to-screen KEYS -- PROGRAM [ARGUMENTS...]
//
// The program is started here and watched from outside, with no help from it. Keys go in
// through XTest, as from a keyboard; XDamage on the root window reports the first drawing
// that reaches the screen. The time so counted starts before the X server has handed the key
// to anyone, so it bounds from above the time from the key's arrival at the program to its
// pixels on screen. The same watch serves a program drawing to X itself, a Wayland program
// inside weston drawing on X, and a Windows program in Wine's desktop window.
//
// The game's drop timer also changes the screen, twice a second at the first speed. So each
// key waits for a tick of the timer to show, then goes in 100 to 199 ms after it (a different
// phase each time), and only the first change within the next 250 ms counts: the next tick
// is at least 300 ms away. A key that changes nothing in that time, as when the new figure
// is still above the well, is counted apart and not timed.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "Desktop.h"

namespace {

using brusko::bench::NowMicroseconds;
using brusko::bench::SleepMs;

constexpr double OneFrameMs = 1000.0 / 60.0;
constexpr int TickWaitMs = 1200;
constexpr int FirstKeyAfterTickMs = 100;
constexpr int KeyPhaseSpreadMs = 100;
constexpr int KeyWatchMs = 250;
constexpr int SettleMs = 30;
constexpr int WindowWaitMs = 30000;
// Once the window is there: time for the first frame and for the figure to come into view.
constexpr int StartUpMs = 2500;

class ScreenWatch {
 public:
  explicit ScreenWatch(Display& display) : display_(display) {
    int error = 0;
    if (XDamageQueryExtension(&display_, &damageEvent_, &error) == 0) {
      std::fprintf(stderr, "key-to-screen: the X server has no DAMAGE extension\n");
      std::exit(1);
    }
    // Damage to the root window takes in every window on it.
    damage_ = XDamageCreate(&display_, DefaultRootWindow(&display_), XDamageReportNonEmpty);
  }

  // Waits up to ms for the screen to change; true when it did. Each change is reported
  // once: the damage is taken away as it is seen.
  bool WaitForChange(int ms) {
    const std::int64_t end = NowMicroseconds() + std::int64_t{ms} * 1000;
    while (true) {
      while (XPending(&display_) > 0) {
        XEvent event;
        XNextEvent(&display_, &event);
        if (event.type == damageEvent_ + XDamageNotify) {
          XDamageSubtract(&display_, damage_, None, None);
          XFlush(&display_);
          return true;
        }
      }
      const std::int64_t left = end - NowMicroseconds();
      if (left <= 0) {
        return false;
      }
      pollfd connection{ConnectionNumber(&display_), POLLIN, 0};
      poll(&connection, 1, static_cast<int>((left + 999) / 1000));
    }
  }

  // Lets a change that is under way finish, then forgets it.
  void Settle() {
    SleepMs(SettleMs);
    while (WaitForChange(0)) {
    }
  }

 private:
  Display& display_;
  int damageEvent_ = 0;
  Damage damage_ = 0;
};

double Quantile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5)];
}

}  // namespace

int main(int argc, char* argv[]) {
  const int keys = argc > 3 ? std::atoi(argv[1]) : 0;
  if (keys < 1 || std::string_view(argv[2]) != "--") {
    std::fprintf(stderr, "usage: %s KEYS -- PROGRAM [ARGUMENTS...]\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "key-to-screen: no X display\n");
    return 1;
  }
  int unused = 0;
  if (XTestQueryExtension(display, &unused, &unused, &unused, &unused) == 0) {
    std::fprintf(stderr, "key-to-screen: the X server has no XTEST extension\n");
    return 1;
  }
  ScreenWatch screen(*display);
  const pid_t program = brusko::bench::Start(argv + 3);
  const std::optional<Window> window = brusko::bench::WaitForWindow(*display, WindowWaitMs);
  if (!window) {
    std::fprintf(stderr, "key-to-screen: no window appeared\n");
    brusko::bench::Stop(program);
    return 1;
  }
  SleepMs(StartUpMs);
  brusko::bench::Focus(*display, *window);
  screen.Settle();

  // Left and Right in turn keep the figure in the middle of the well, and each moves it.
  const KeyCode left = XKeysymToKeycode(display, XK_Left);
  const KeyCode right = XKeysymToKeycode(display, XK_Right);
  std::vector<double> shown;
  int unchanged = 0;
  int withoutTick = 0;
  for (int i = 0; i < keys; ++i) {
    if (!screen.WaitForChange(TickWaitMs)) {
      ++withoutTick;
    }
    // The settling counts towards the phase.
    SleepMs(FirstKeyAfterTickMs - SettleMs + (i * 37) % KeyPhaseSpreadMs);
    screen.Settle();
    const KeyCode key = i % 2 == 0 ? left : right;
    const std::int64_t typed = NowMicroseconds();
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XFlush(display);
    const bool changed = screen.WaitForChange(KeyWatchMs);
    const std::int64_t seen = NowMicroseconds();
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    XFlush(display);
    if (changed) {
      shown.push_back(static_cast<double>(seen - typed) / 1000.0);
    } else {
      ++unchanged;
    }
    screen.Settle();
  }
  brusko::bench::Stop(program);
  XCloseDisplay(display);

  std::printf("keys typed %d, shown %zu, changed nothing within %d ms %d", keys, shown.size(),
              KeyWatchMs, unchanged);
  if (withoutTick > 0) {
    std::printf(" (no tick seen before %d)", withoutTick);
  }
  std::printf("\n");
  if (shown.empty()) {
    return 1;
  }
  const auto withinFrame =
      std::count_if(shown.begin(), shown.end(), [](double ms) { return ms <= OneFrameMs; });
  std::printf(
      "key to screen, ms: median %.1f, 90th percentile %.1f, slowest %.1f; within one 60 Hz "
      "frame (%.1f ms): %ld of %zu\n",
      Quantile(shown, 0.5), Quantile(shown, 0.9), Quantile(shown, 1.0), OneFrameMs,
      static_cast<long>(withinFrame), shown.size());
  std::printf("each, ms:");
  for (const double ms : shown) {
    std::printf(" %.1f", ms);
  }
  std::printf("\n");
  return 0;
}
