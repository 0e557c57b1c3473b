// Drives the real Win32 windows from a test as a user or an accessibility tool would: the
// main window by its class and title, boxes answered while they are open, timers, pixels
// read back from the screen, texts, and the registry value the window reads.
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

// Calls open, which asks for a modal box (a message box or the about box), then handles
// messages until the box has opened and closed again. Meanwhile the steps run one after
// another on ticks of a thread timer, which whatever message loop runs dispatches (a message
// box's own, or the one here), each with the box that is open; the last step is to close it.
// A box still open long after its last step is closed and fails the test, as does one that
// never opens.
// seen, where given, sees each message the loop here takes.
void WhileModal(const std::function<void()>& open, std::vector<ModalStep> steps,
                const std::function<void(const MSG&)>& seen = {});

// The modal box this thread has open: a visible message box, of the dialog class, or the
// about box; nothing where none is.
HWND OpenBox();

// The screen's density as the program sees it, once it has asked to do its own scaling,
// and the zoom the windows take there (the tests' screens are big enough for it).
int ScreenDpi();
int ScreenZoom();

// The work areas of the screen's monitors, the main monitor's first.
std::vector<Box> WorkAreas();

// The main window, found by its class and its title.
HWND MainWindow();

// Steps and checks for modal boxes.
ModalStep PressButton(int id);
std::wstring TextOf(HWND window);
// Where a control lies in its window's client area, and its font.
Box PlaceOf(HWND control);
HFONT FontOf(HWND control);

// The text of a message box: its one static control with text.
std::wstring MessageText(HWND box);

// Handles this thread's messages, timers and paints included, for about this long, or until
// done says so; says whether it did. seen, where given, sees each message before it is
// handled.
void PumpMessages(DWORD milliseconds);
bool PumpMessagesUntil(const std::function<bool()>& done, DWORD milliseconds,
                       const std::function<void(const MSG&)>& seen = {});
// Handles messages until window has had enough ticks of its timer id, or for about this
// long; says how many ticks it had.
int PumpTicks(HWND window, UINT_PTR id, int enough, DWORD milliseconds);

// Whether window's timer id is set. Windows tells only by stopping it, so a timer that was
// set is set again with interval: its countdown starts afresh.
bool TimerSet(HWND window, UINT_PTR id, UINT interval);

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

// Sets "MenuHeight" under HKEY_CURRENT_USER\Control Panel\Desktop\WindowMetrics as a
// string value (UTF-8 here), which the window reads with MenuHeightValue; setting nothing
// deletes it.
void SetMenuHeightValue(const std::optional<std::string>& value);
// Stores it as a number, which Windows never does.
void SetMenuHeightNumber(DWORD value);

}  // namespace brusko::testing
