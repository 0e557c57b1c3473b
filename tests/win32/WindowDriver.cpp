// Modal boxes on a thread timer, screen read-back through DIB sections, and the registry.
#include "WindowDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "shell/ShellTexts.h"
#include "shell/Zoom.h"
#include "shell/win32/Form.h"
#include "shell/windows/WindowIds.h"

namespace brusko::testing {

namespace {

// How long a box may wait for its next step, in ticks of about 10 ms.
constexpr int PatienceTicks = 300;

// State shared between WhileModal and its timer callback. next is the index of the step due, and
// waited counts the ticks on which a box was open since a step last succeeded.
struct ModalScript {
  std::vector<ModalStep> steps;
  std::size_t next = 0;
  int waited = 0;
  bool closedByForce = false;
};
// Points at a local of WhileModal, because a timer callback gets no argument of the caller's own.
// RunNextStep dereferences it unchecked, so it must be set whenever the timer can fire, and calls
// to WhileModal must not nest.
ModalScript* runningScript = nullptr;

}  // namespace

HWND OpenBox() {
  HWND found = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM result) -> BOOL {
        // Room for 15 characters and the terminator; a longer class name arrives cut short.
        std::array<wchar_t, 16> name{};
        GetClassNameW(window, name.data(), static_cast<int>(name.size()));
        const std::wstring_view className(name.data());
        if (IsWindowVisible(window) && (className == L"#32770" || className == AboutBoxClass)) {
          *reinterpret_cast<HWND*>(result) = window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

namespace {

// Ticks with no box open return before the count, so waiting for a box to appear uses up none of
// the patience; the time limit in WhileModal covers that wait.
void CALLBACK RunNextStep(HWND, UINT, UINT_PTR, DWORD) {
  ModalScript& script = *runningScript;
  const HWND box = OpenBox();
  if (box == nullptr) {
    return;
  }
  // The count goes on after the last step too, so a box which that step failed to close is also
  // forced shut: 300 ticks of 10 ms are about 3 s, and the next tick closes it.
  if (++script.waited > PatienceTicks) {
    script.closedByForce = true;
    // Both ways are tried without asking which kind of box it is. A message box with no Cancel
    // button ignores WM_CLOSE, so it needs EndDialog.
    EndDialog(box, IDNO);               // a message box
    PostMessageW(box, WM_CLOSE, 0, 0);  // the about box
  } else if (script.next < script.steps.size() && script.steps[script.next](box)) {
    ++script.next;
    script.waited = 0;
  }
}

const wchar_t* const WindowMetrics = L"Control Panel\\Desktop\\WindowMetrics";

// The caller closes the key. Write access is enough, since the callers only set or delete a value.
HKEY OpenWindowMetrics() {
  HKEY key = nullptr;
  EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, WindowMetrics, 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                            &key, nullptr),
            ERROR_SUCCESS);
  return key;
}

Capture Grab(HDC source, int left, int top, int width, int height) {
  Capture capture{width, height, {}};
  BITMAPINFO info{};
  // The negative height puts the top row first, and 32-bit rows have no padding, so pixel (x, y)
  // lies at y * width + x, as Capture::At expects.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  const HDC memory = CreateCompatibleDC(source);
  const HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, source, left, top, SRCCOPY);
  // GDI may batch the copy; without the flush, reading the bits directly could find them not yet
  // drawn.
  GdiFlush();
  const auto* const first = static_cast<const Surface::Pixel*>(bits);
  // Copied out here because the bits belong to the bitmap and go with it. The bitmap must also
  // leave the device context before it is deleted.
  capture.pixels.assign(first, first + width * height);
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  return capture;
}

}  // namespace

void WhileModal(const std::function<void()>& open, std::vector<ModalStep> steps,
                const std::function<void(const MSG&)>& seen) {
  ModalScript script{std::move(steps)};
  runningScript = &script;
  // With no window given, DispatchMessageW calls RunNextStep itself, so the steps also run inside
  // a message box's loop while open has yet to return.
  const UINT_PTR timer = SetTimer(nullptr, 0, 10, RunNextStep);
  open();
  // The limit is (300 + 100) * 10 = 4000 ms, a second more than one step's patience, which leaves
  // a forced close time to take effect.
  PumpMessagesUntil(
      [&] {
        return (script.next == script.steps.size() || script.closedByForce) && OpenBox() == nullptr;
      },
      (PatienceTicks + 100) * 10, seen);
  KillTimer(nullptr, timer);
  runningScript = nullptr;
  EXPECT_EQ(script.next, script.steps.size()) << "the box closed before its last step";
  EXPECT_FALSE(script.closedByForce) << "the box was still open long after a step";
}

std::vector<Box> WorkAreas() {
  std::vector<MONITORINFO> monitors;
  EnumDisplayMonitors(
      nullptr, nullptr,
      [](HMONITOR monitor, HDC, RECT*, LPARAM found) -> BOOL {
        MONITORINFO info{};
        info.cbSize = sizeof(info);
        GetMonitorInfoW(monitor, &info);
        reinterpret_cast<std::vector<MONITORINFO>*>(found)->push_back(info);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&monitors));
  // The partition is stable, so the other monitors keep the order in which Windows listed them.
  std::stable_partition(monitors.begin(), monitors.end(), [](const MONITORINFO& monitor) {
    return (monitor.dwFlags & MONITORINFOF_PRIMARY) != 0;
  });
  std::vector<Box> areas;
  for (const MONITORINFO& monitor : monitors) {
    areas.push_back(BoxOf(monitor.rcWork));
  }
  return areas;
}

HWND MainWindow() {
  return FindWindowW(MainWindowClass, Wide(texts::Title).c_str());
}

ModalStep PressButton(int id) {
  return [id](HWND box) {
    const HWND button = GetDlgItem(box, id);
    EXPECT_NE(button, nullptr) << "no button " << id;
    // Sent, not posted, so the click has been handled when the step returns. The step reports
    // success even if the button is missing, so it is not retried; the failed expectation records
    // that.
    SendMessageW(button, BM_CLICK, 0, 0);
    return true;
  };
}

std::wstring TextOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  // Cut to the count really copied, which drops the terminator: for "OK" the buffer holds 3
  // characters and 2 remain.
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

int ScreenDpi() {
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

int ScreenZoom() {
  return ZoomForDpi(ScreenDpi());
}

Box PlaceOf(HWND control) {
  RECT place{};
  GetWindowRect(control, &place);
  // Treats the rectangle as two points. With the parent's client area at (100, 200) on the screen,
  // a control from (110, 220) to (190, 245) gives left 10, top 20, width 80, height 25.
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
  return {place.left, place.top, place.right - place.left, place.bottom - place.top};
}

HFONT FontOf(HWND control) {
  return reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
}

std::wstring MessageText(HWND box) {
  std::wstring text;
  EnumChildWindows(
      box,
      [](HWND child, LPARAM result) -> BOOL {
        std::array<wchar_t, 16> name{};
        GetClassNameW(child, name.data(), static_cast<int>(name.size()));
        auto& found = *reinterpret_cast<std::wstring*>(result);
        if (_wcsicmp(name.data(), L"Static") == 0) {
          found = TextOf(child);
        }
        // Goes on while the text is empty, because a message box's icon is a static control too,
        // without text.
        return found.empty();
      },
      reinterpret_cast<LPARAM>(&text));
  return text;
}

void PumpMessages(DWORD milliseconds) {
  PumpMessagesUntil([] { return false; }, milliseconds);
}

bool PumpMessagesUntil(const std::function<bool()>& done, DWORD milliseconds,
                       const std::function<void(const MSG&)>& seen) {
  const DWORD start = GetTickCount();
  MSG msg;
  while (!done()) {
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms.
    if (GetTickCount() - start >= milliseconds) {
      return false;
    }
    // done is asked again after each message, so those behind the one that fulfilled it stay
    // queued.
    while (!done() && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (seen) {
        seen(msg);
      }
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    // Sleeps until a message comes, but 5 ms at most, so that done and the time limit are still
    // checked in a quiet queue.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  }
  return true;
}

int PumpTicks(HWND window, UINT_PTR id, int enough, DWORD milliseconds) {
  int ticks = 0;
  PumpMessagesUntil([&] { return ticks >= enough; }, milliseconds,
                    [&](const MSG& msg) {
                      // Counted before dispatch, but the loop asks done only afterwards, so the
                      // window has handled the last tick counted.
                      if (msg.message == WM_TIMER && msg.hwnd == window && msg.wParam == id) {
                        ++ticks;
                      }
                    });
  return ticks;
}

bool TimerSet(HWND window, UINT_PTR id, UINT interval) {
  const bool set = KillTimer(window, id) != 0;
  if (set) {
    // Set without a callback, so this suits timers that reach the window as WM_TIMER.
    SetTimer(window, id, interval, nullptr);
  }
  return set;
}

Capture CaptureClient(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  const HDC dc = GetDC(window);
  Capture capture = Grab(dc, 0, 0, client.right, client.bottom);
  ReleaseDC(window, dc);
  return capture;
}

// Reads the screen itself, so whatever covers the window is captured with it.
Capture CaptureScreen(HWND window) {
  const Box frame = FrameOf(window);
  const HDC screen = GetDC(nullptr);
  Capture capture = Grab(screen, frame.left, frame.top, frame.width, frame.height);
  ReleaseDC(nullptr, screen);
  return capture;
}

void SaveBitmap(const Capture& capture, const std::wstring& path) {
  // Opaque: GDI leaves the fourth byte as it finds it, and viewers take it for alpha.
  std::vector<Surface::Pixel> pixels = capture.pixels;
  for (Surface::Pixel& pixel : pixels) {
    pixel |= 0xFF000000u;
  }
  const auto pixelBytes = static_cast<DWORD>(pixels.size() * sizeof(Surface::Pixel));
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;  // "BM"
  file.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  // The headers take 14 + 40 = 54 bytes; a 2 by 2 picture adds 16, making a file of 70.
  file.bfSize = file.bfOffBits + pixelBytes;
  const BITMAPINFOHEADER info{
      sizeof(BITMAPINFOHEADER), capture.width, -capture.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  const HANDLE out =
      CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(out, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  WriteFile(out, &file, sizeof(file), &written, nullptr);
  WriteFile(out, &info, sizeof(info), &written, nullptr);
  WriteFile(out, pixels.data(), pixelBytes, &written, nullptr);
  CloseHandle(out);
}

void SetMenuHeightValue(const std::optional<std::string>& value) {
  const HKEY key = OpenWindowMetrics();
  if (value) {
    const std::wstring text = Wide(*value);
    // The size is in bytes and includes the terminator: "-285" takes (4 + 1) * 2 = 10.
    RegSetValueExW(key, L"MenuHeight", 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                   static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  } else {
    RegDeleteValueW(key, L"MenuHeight");
  }
  RegCloseKey(key);
}

void SetMenuHeightNumber(DWORD value) {
  const HKEY key = OpenWindowMetrics();
  RegSetValueExW(key, L"MenuHeight", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                 sizeof(value));
  RegCloseKey(key);
}

}  // namespace brusko::testing
