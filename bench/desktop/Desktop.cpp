// Starting, finding and typing into a program on an X display, for the desktop benchmarks.
#include "Desktop.h"

#include <X11/extensions/XTest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

extern char** environ;

namespace brusko::bench {

namespace {

std::optional<Window> LargestWindow(Display& display) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (XQueryTree(&display, DefaultRootWindow(&display), &root, &parent, &children, &count) == 0) {
    return std::nullopt;
  }
  std::optional<Window> largest;
  long largestArea = 100L * 100L;
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(&display, children[i], &attributes) != 0 &&
        attributes.map_state == IsViewable && attributes.c_class == InputOutput) {
      const long area = long{attributes.width} * attributes.height;
      if (area >= largestArea) {
        largestArea = area;
        largest = children[i];
      }
    }
  }
  XFree(children);
  return largest;
}

}  // namespace

std::int64_t NowMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return std::int64_t{now.tv_sec} * 1'000'000 + now.tv_nsec / 1000;
}

void SleepMs(int milliseconds) {
  const timespec pause{milliseconds / 1000, (milliseconds % 1000) * 1'000'000L};
  nanosleep(&pause, nullptr);
}

pid_t Start(char** argv) {
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  pid_t child = 0;
  const int error = posix_spawnp(&child, argv[0], nullptr, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  if (error != 0) {
    std::fprintf(stderr, "cannot start %s\n", argv[0]);
    std::exit(1);
  }
  return child;
}

void Stop(pid_t group) {
  kill(-group, SIGTERM);
  waitpid(group, nullptr, 0);
}

std::optional<Window> WaitForWindow(Display& display, int milliseconds) {
  std::optional<Window> window;
  for (int waited = 0; !(window = LargestWindow(display)) && waited < milliseconds; waited += 50) {
    SleepMs(50);
  }
  return window;
}

void Focus(Display& display, Window window) {
  XWindowAttributes place;
  XGetWindowAttributes(&display, window, &place);
  XWarpPointer(&display, None, window, 0, 0, 0, 0, place.width / 2, place.height / 2);
  XSetInputFocus(&display, window, RevertToPointerRoot, CurrentTime);
  XFlush(&display);
}

void Type(Display& display, unsigned long keysym) {
  const KeyCode key = XKeysymToKeycode(&display, keysym);
  XTestFakeKeyEvent(&display, key, True, CurrentTime);
  XTestFakeKeyEvent(&display, key, False, CurrentTime);
  XFlush(&display);
}

}  // namespace brusko::bench
