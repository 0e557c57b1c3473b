// Counts from outside how often a program wakes in three seconds of a running, a paused and a
// finished game, as Linux counts it for every thread of the process: voluntary context
// switches, each one a wait that ended. The keys go in through XTest as for a person:
// idle-wake-ups PROCESS_NAME -- PROGRAM [ARGUMENTS...]
// PROCESS_NAME is the name Linux gives the game's process (brusko; brusko.exe under Wine),
// which PROGRAM may start in turn, as weston or Wine's desktop does.
#include <X11/keysym.h>
#include <dirent.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "Desktop.h"

namespace {

using brusko::bench::SleepMs;
using brusko::bench::Type;

constexpr int WindowWaitMs = 30000;
constexpr int StartUpMs = 2500;
constexpr int SettleMs = 500;
constexpr int QuietMs = 3000;
// Every drop adds a row or more to the middle columns, where every figure comes in, so
// forty end any game; the Space after the end presses the "Game Over!" box's button.
constexpr int Drops = 40;
constexpr int DropIntervalMs = 100;

// A "Name: value" field of a /proc status or stat file, as a number.
long Field(const std::string& path, std::string_view name) {
  std::ifstream file(path);
  std::string line;
  while (std::getline(file, line)) {
    if (line.compare(0, name.size(), name) == 0 && line.size() > name.size() &&
        line[name.size()] == ':') {
      return std::stol(line.substr(name.size() + 1));
    }
  }
  return 0;
}

// The newest process of that name: the game's, where older ones of another run remain.
std::optional<long> NewestProcess(std::string_view name) {
  std::optional<long> newest;
  long newestStart = -1;
  DIR* processes = opendir("/proc");
  while (const dirent* entry = readdir(processes)) {
    const long process = std::atol(entry->d_name);
    std::string comm;
    if (process <= 0 ||
        !std::getline(std::ifstream("/proc/" + std::to_string(process) + "/comm"), comm) ||
        comm != name) {
      continue;
    }
    // The start time is the 22nd field, the 20th after the name in brackets.
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::string::size_type at = text.rfind(')');
    long start = 0;
    for (int field = 0; field < 20 && at != std::string::npos; ++field) {
      at = text.find(' ', at + 1);
    }
    if (at != std::string::npos) {
      start = std::atol(text.c_str() + at + 1);
    }
    if (start > newestStart) {
      newestStart = start;
      newest = process;
    }
  }
  closedir(processes);
  return newest;
}

// Voluntary context switches of every thread of the process so far.
long WakeUps(long process) {
  const std::string tasks = "/proc/" + std::to_string(process) + "/task";
  long total = 0;
  DIR* threads = opendir(tasks.c_str());
  if (threads != nullptr) {
    while (const dirent* entry = readdir(threads)) {
      if (entry->d_name[0] != '.') {
        total += Field(tasks + "/" + entry->d_name + "/status", "voluntary_ctxt_switches");
      }
    }
    closedir(threads);
  }
  return total;
}

long WakeUpsOver(long process, int milliseconds) {
  const long before = WakeUps(process);
  SleepMs(milliseconds);
  return WakeUps(process) - before;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 4 || std::string_view(argv[2]) != "--") {
    std::fprintf(stderr, "usage: %s PROCESS_NAME -- PROGRAM [ARGUMENTS...]\n", argv[0]);
    return 2;
  }
  const std::string_view name = argv[1];
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "idle-wake-ups: no X display\n");
    return 1;
  }
  const pid_t program = brusko::bench::Start(argv + 3);
  const std::optional<Window> window = brusko::bench::WaitForWindow(*display, WindowWaitMs);
  SleepMs(StartUpMs);
  const std::optional<long> game = NewestProcess(name);
  if (!window || !game) {
    std::fprintf(stderr, "idle-wake-ups: no window, or no process named %s\n", argv[1]);
    brusko::bench::Stop(program);
    return 1;
  }
  brusko::bench::Focus(*display, *window);
  SleepMs(SettleMs);

  const long running = WakeUpsOver(*game, QuietMs);
  Type(*display, XK_Pause);
  SleepMs(SettleMs);
  const long paused = WakeUpsOver(*game, QuietMs);
  Type(*display, XK_Pause);
  for (int drop = 0; drop < Drops; ++drop) {
    Type(*display, XK_space);
    SleepMs(DropIntervalMs);
  }
  SleepMs(SettleMs);
  const long finished = WakeUpsOver(*game, QuietMs);
  brusko::bench::Stop(program);
  XCloseDisplay(display);

  std::printf(
      "voluntary context switches of %s over %d ms: running %ld, paused %ld, finished %ld\n",
      argv[1], QuietMs, running, paused, finished);
  return 0;
}
