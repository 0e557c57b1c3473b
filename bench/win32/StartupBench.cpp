// One start of the Windows program up to its first frame: prints the processor time it took
// and the peak memory, for the startup script to set zoom 2 beside zoom 1.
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
  std::printf("%.6f %zu\n", ProcessorSeconds(),
              static_cast<std::size_t>(memory.PeakWorkingSetSize));
  return 0;
}
