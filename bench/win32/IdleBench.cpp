// Counts what wakes the Windows program's thread in three seconds of a running, a paused and a
// finished game, under Wine: every message it takes, by whatever loop, and the ticks of
// Timer1 among them. Linux's own count of the process's wake-ups is taken from outside by
// bench/desktop's idle-wake-ups: read from inside, through Wine's files, the reading itself
// would wake the process.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <map>
#include <string>

#include "game/RandomSource.h"
#include "shell/win32/TForm1.h"
#include "shell/windows/WindowIds.h"

namespace {

constexpr DWORD WarmUpMs = 1000;
constexpr DWORD SettleMs = 100;
constexpr DWORD QuietMs = 3000;
constexpr UINT AnswerEveryMs = 20;

enum class Ending { Running, Paused, Finished };

// Every message the thread takes from its queue, by whatever loop takes it: the program's,
// a message box's or the bench's own. The timers that end the bench's waits are its own and
// left out. A hook has no room for a pointer of ours, so the count is the bench's one global.
struct MessageCount {
  int all = 0;
  int ticks = 0;
  std::map<UINT, int> kinds;
  UINT_PTR ownTimer = 0;
};
MessageCount counted;

LRESULT CALLBACK CountMessage(int code, WPARAM removal, LPARAM message) {
  const MSG& msg = *reinterpret_cast<const MSG*>(message);
  // A message only looked at is taken later, and counted then.
  if (code >= 0 && removal == PM_REMOVE &&
      !(msg.message == WM_TIMER && msg.hwnd == nullptr && msg.wParam == counted.ownTimer)) {
    ++counted.all;
    ++counted.kinds[msg.message];
    if (msg.message == WM_TIMER && msg.wParam == brusko::Timer1Id) {
      ++counted.ticks;
    }
  }
  return CallNextHookEx(nullptr, code, removal, message);
}

// Handles the thread's messages for about this long.
void PumpFor(DWORD milliseconds) {
  counted.ownTimer = SetTimer(nullptr, 0, milliseconds, nullptr);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (msg.message == WM_TIMER && msg.hwnd == nullptr && msg.wParam == counted.ownTimer) {
      break;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  KillTimer(nullptr, counted.ownTimer);
}

// The message box this thread has open, if any.
HWND OpenBox() {
  HWND box = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM found) {
        wchar_t name[16];
        if (IsWindowVisible(window) && GetClassNameW(window, name, 16) > 0 &&
            std::wcscmp(name, L"#32770") == 0) {
          *reinterpret_cast<HWND*>(found) = window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&box));
  return box;
}

// Answers "Game Over!" with its one button from whatever loop runs while it is open.
void CALLBACK AnswerBox(HWND, UINT, UINT_PTR timer, DWORD) {
  if (const HWND box = OpenBox()) {
    KillTimer(nullptr, timer);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
  }
}

struct Measurement {
  int warmUpTicks = 0;
  int ticks = 0;
  int messages = 0;
  std::string kinds;
};

Measurement Measure(Ending ending) {
  brusko::SeededRandom random(1);
  brusko::TForm1 form1(random);
  form1.Show(SW_SHOWNORMAL);
  const HWND window = FindWindowW(brusko::MainWindowClass, nullptr);

  Measurement m;
  counted = {};
  PumpFor(WarmUpMs);
  m.warmUpTicks = counted.ticks;
  if (ending == Ending::Paused) {
    PostMessageW(window, WM_KEYDOWN, VK_PAUSE, 0);
  } else if (ending == Ending::Finished) {
    // Space after Space until a figure rests in the spawn row; the box then opens and is
    // answered on the next tick of the answering timer.
    SetTimer(nullptr, 0, AnswerEveryMs, AnswerBox);
    for (int drops = 0; drops < 500 && OpenBox() == nullptr; ++drops) {
      PostMessageW(window, WM_KEYDOWN, VK_SPACE, 0);
      PumpFor(1);
    }
  }
  PumpFor(SettleMs);

  counted = {};
  PumpFor(QuietMs);
  m.ticks = counted.ticks;
  m.messages = counted.all;
  for (const auto& [kind, count] : counted.kinds) {
    char text[32];
    std::snprintf(text, sizeof(text), "0x%04X x%d ", kind, count);
    m.kinds += text;
  }
  if (m.kinds.empty()) {
    m.kinds = "none";
  }
  return m;
}

}  // namespace

int main() {
  if (const std::optional<brusko::Failure> failure = brusko::TForm1::RegisterWindowClass()) {
    return brusko::Report(*failure);
  }
  SetWindowsHookExW(WH_GETMESSAGE, CountMessage, nullptr, GetCurrentThreadId());
  const Measurement running = Measure(Ending::Running);
  const Measurement paused = Measure(Ending::Paused);
  const Measurement finished = Measure(Ending::Finished);

  std::printf("Timer1 ticks in the first %lu ms, then counts over %lu ms\n\n", WarmUpMs, QuietMs);
  std::printf(
      "| Game     | ticks in 1 s | Timer1 ticks | messages |\n"
      "|----------|-------------:|-------------:|---------:|\n");
  const auto row = [](const char* name, const Measurement& m) {
    std::printf("| %-8s | %12d | %12d | %8d |\n", name, m.warmUpTicks, m.ticks, m.messages);
  };
  row("running", running);
  row("paused", paused);
  row("finished", finished);
  std::printf("\nMessages taken, by number: running: %s\npaused: %s\nfinished: %s\n",
              running.kinds.c_str(), paused.kinds.c_str(), finished.kinds.c_str());
  std::printf(
      "The timer that ends each window is the bench's own: its message is left out of the\n"
      "counts.\n");
  return 0;
}
