// The program's entry: the one-time set-up, the main window, then its message loop until
// the window closes, and the code the program ends with.
#include <windows.h>

#include "game/RandomSource.h"
#include "shell/win32/TForm1.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
  // No loop runs yet, so what cannot be set up is said at once.
  if (const std::optional<brusko::Failure> failure = brusko::TForm1::RegisterWindowClass()) {
    return brusko::Report(*failure);
  }
  // The figures of every game of the run come from here, seeded from the clock.
  brusko::ClockRandom random;
  brusko::TForm1 form1(random);
  form1.Show(show);
  return form1.Run();
}
