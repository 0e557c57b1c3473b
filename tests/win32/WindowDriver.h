// Drives the real Win32 windows from a test: modal boxes answered on their own message
// loop, pixels read back from the screen, texts, and the registry value the window reads.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "painting/Geometry.h"
#include "painting/Surface.h"

namespace brusko::testing {

// One step done to an open modal box; false to be tried again on the next tick.
using ModalStep = std::function<bool(HWND box)>;

// Calls open, which shows a modal box (a message box or the about box) and returns when it
// closes. Meanwhile the steps run one after another on ticks of a thread timer, which the
// box's own message loop dispatches, each with the box that is open; the last step is to
// close it. A box still open long after its last step is closed and fails the test.
void WhileModal(const std::function<void()>& open, std::vector<ModalStep> steps);

// Steps and checks for modal boxes.
ModalStep PressButton(int id);
std::wstring TextOf(HWND window);
Box FrameOf(HWND window);

// The text of a message box: its one static control with text.
std::wstring MessageText(HWND box);

// Handles this thread's messages, timers and paints included, for about this long, or until
// done says so; says whether it did.
void PumpMessages(DWORD milliseconds);
bool PumpMessagesUntil(const std::function<bool()>& done, DWORD milliseconds);

// What window shows in its client area (or, with screen, on the screen in its frame), read
// back as 0xFFRRGGBB pixels.
struct Capture {
  int width = 0;
  int height = 0;
  std::vector<Surface::Pixel> pixels;
  Surface::Pixel At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y * width + x)] | 0xFF000000u;
  }
};
Capture CaptureClient(HWND window);
Capture CaptureScreen(HWND window);
void SaveBitmap(const Capture& capture, const std::wstring& path);

// "MenuHeight" under HKEY_CURRENT_USER\Control Panel\Desktop\WindowMetrics as a string
// value; nothing where it is missing, and setting nothing deletes it.
std::optional<std::wstring> MenuHeightValue();
void SetMenuHeightValue(const std::optional<std::wstring>& value);
// Stores it as a number, which Windows never does.
void SetMenuHeightNumber(DWORD value);

}  // namespace brusko::testing
