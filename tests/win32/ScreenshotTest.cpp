// Pictures of the main window and the about box as a screen shows them, for people to look
// at: run on Wine's X11 driver under Xvfb (see screenshots), not with the other tests.
#include <gtest/gtest.h>
#include <windows.h>

#include "WindowDriver.h"
#include "shell/win32/TForm1.h"
#include "shell/windows/WindowIds.h"

namespace brusko::testing {
namespace {

TEST(Screenshot, MainWindowAndAboutBox) {
  SeededRandom random(5);
  TForm1 form1(random);
  form1.Show(SW_SHOWNORMAL);
  // A few figures at rest and one on its way down, then paused so nothing moves.
  const HWND window = MainWindow();
  const UINT keys[] = {VK_SPACE, VK_LEFT,  VK_LEFT, VK_LEFT,  VK_SPACE, VK_RIGHT,
                       VK_RIGHT, VK_RIGHT, VK_UP,   VK_SPACE, VK_DOWN,  VK_DOWN,
                       VK_DOWN,  VK_DOWN,  VK_DOWN, VK_DOWN,  VK_PAUSE};
  for (const UINT key : keys) {
    SendMessageW(window, WM_KEYDOWN, key, 1);
  }
  PumpMessages(500);
  SaveBitmap(CaptureScreen(window), L"screenshot-windows.bmp");

  WhileModal([&] { SendMessageW(window, WM_COMMAND, CommandId(Command::About), 0); },
             {[waited = 0](HWND) mutable { return ++waited > 30; },
              [](HWND box) {
                SaveBitmap(CaptureScreen(box), L"screenshot-windows-about.bmp");
                SendMessageW(box, WM_CLOSE, 0, 0);
                return true;
              }});
}

}  // namespace
}  // namespace brusko::testing
