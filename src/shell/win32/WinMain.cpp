// The program's entry: the one-time set-up, the main window, then its message loop until
// the window closes.
#include <windows.h>

#include "game/RandomSource.h"
#include "shell/win32/TForm1.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
  // A window or class that cannot be made ends the program there, with a box and an error.
  brusko::TForm1::RegisterWindowClass();
  // The figures of every game of the run come from here, seeded from the clock.
  brusko::ClockRandom random;
  brusko::TForm1 form1(random);
  form1.Show(show);
  MSG msg;
  while (form1.IsOpen() && GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}
