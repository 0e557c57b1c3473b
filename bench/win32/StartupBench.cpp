// One start of the Windows program up to its first frame: prints the processor time it took,
// the peak memory and the time from main to the first frame, for the startup script to set
// zoom 2 beside zoom 1, then waits there to be ended. Wine counts processor time in 10 ms
// ticks; the script reads Linux's own count, to the nanosecond, while the program waits.
#include <windows.h>
// Only after windows.h, on which it builds.
#include <psapi.h>

#include <cstdio>

#include "game/RandomSource.h"
#include "shell/win32/TForm1.h"
#include "shell/windows/WindowIds.h"

namespace {

double ProcessorSeconds() {
  FILETIME created;
  FILETIME ended;
  FILETIME kernel;
  FILETIME user;
  GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
  const auto seconds = [](FILETIME time) {
    return static_cast<double>((static_cast<ULONGLONG>(time.dwHighDateTime) << 32) |
                               time.dwLowDateTime) *
           1e-7;
  };
  return seconds(kernel) + seconds(user);
}

}  // namespace

int main() {
  LARGE_INTEGER entered;
  QueryPerformanceCounter(&entered);
  if (const std::optional<brusko::Failure> failure = brusko::TForm1::RegisterWindowClass()) {
    return brusko::Report(*failure);
  }
  brusko::SeededRandom random(1);
  brusko::TForm1 form1(random);
  form1.Show(SW_SHOWNORMAL);
  // The first frame is painted once no paint is left waiting.
  const HWND window = FindWindowW(brusko::MainWindowClass, nullptr);
  MSG msg;
  while (GetUpdateRect(window, nullptr, FALSE) != FALSE && GetMessageW(&msg, nullptr, 0, 0) > 0) {
    DispatchMessageW(&msg);
  }
  GdiFlush();
  PROCESS_MEMORY_COUNTERS memory{};
  GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof(memory));
  LARGE_INTEGER framed;
  QueryPerformanceCounter(&framed);
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  std::printf("%.6f %zu %.6f\n", ProcessorSeconds(),
              static_cast<std::size_t>(memory.PeakWorkingSetSize),
              static_cast<double>(framed.QuadPart - entered.QuadPart) /
                  static_cast<double>(frequency.QuadPart));
  std::fflush(stdout);
  Sleep(INFINITE);
  return 0;
}
