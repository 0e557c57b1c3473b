// What the kernel counts for this process: its peak memory, its processor time and how often
// it gave up the processor.
#pragma once

#include <sys/resource.h>

#include <fstream>
#include <string>
#include <string_view>

namespace brusko::bench {

struct ProcessStats {
  long maxRssKb = 0;  // getrusage ru_maxrss
  long vmHwmKb = 0;   // VmHWM in /proc/self/status
  // Times a thread went to sleep waiting for something: every wake-up of an idle event loop
  // shows here. All threads, and the main thread alone.
  long voluntarySwitches = 0;
  long mainThreadVoluntarySwitches = 0;
  // Processor time so far, user and system together.
  long cpuMicroseconds = 0;
};

// A "Name:   1234 kB" line of /proc/self/status, as a number; 0 when it is missing.
inline long ProcStatusField(std::string_view name) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.size() > name.size() && line.compare(0, name.size(), name) == 0 &&
        line[name.size()] == ':') {
      return std::stol(line.substr(name.size() + 1));
    }
  }
  return 0;
}

inline ProcessStats ReadProcessStats() {
  rusage process{};
  rusage mainThread{};
  getrusage(RUSAGE_SELF, &process);
  getrusage(RUSAGE_THREAD, &mainThread);  // called from the main thread only
  const auto micro = [](timeval t) { return t.tv_sec * 1'000'000L + t.tv_usec; };
  return {process.ru_maxrss, ProcStatusField("VmHWM"), process.ru_nvcsw, mainThread.ru_nvcsw,
          micro(process.ru_utime) + micro(process.ru_stime)};
}

}  // namespace brusko::bench
