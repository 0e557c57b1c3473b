// Builds the about box from its element table each time it is shown, runs it until it is
// closed, and closes it.
#include "shell/win32/TForm2.h"

#include "shell/ShellTexts.h"
#include "shell/windows/WindowIds.h"

namespace brusko {

Point TForm2::ShowModal(HWND owner, Point place, int zoom) {
  Create(AboutBoxClass, texts::AboutCaption, Style, ExtendedStyle, {}, owner, AboutBoxElements);
  FormShow(place, zoom, WindowDpi(owner));
  EnableWindow(owner, FALSE);
  ShowWindow(handle_, SW_SHOW);
  // Enter presses ОК, as Space does by itself; no other key moves the focus, which stays
  // on ОК, the only element that takes it, and Escape does nothing.
  MSG msg{};
  BOOL got = TRUE;
  while (IsOpen() && (got = GetMessageW(&msg, nullptr, 0, 0)) > 0) {
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN && IsChild(handle_, msg.hwnd)) {
      Button1Click();
    } else {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  if (IsOpen()) {  // a quit ended the loop, or a fault of the message queue
    Button1Click();
    if (got == 0) {
      PostQuitMessage(static_cast<int>(msg.wParam));
    }
  }
  return place_;
}

// Fitted to the work area of the screen it goes to, as the main window is.
void TForm2::LayOut(int dpi, const RECT& suggested) {
  const Box area = WorkAreaAt(suggested);
  const int zoom = FittingZoom(ZoomForDpi(dpi), {area.width, area.height},
                               [dpi](int z) { return FrameSize(z, dpi); });
  FormShow({suggested.left, suggested.top}, zoom, dpi);
}

std::optional<LRESULT> TForm2::HandleMessage(UINT message, WPARAM, LPARAM) {
  switch (message) {
    case WM_COMMAND:  // only Button1 sends any
    case WM_CLOSE:
      Button1Click();
      return 0;
    case WM_SETFOCUS:
      // Whenever the box becomes active, ОК has the focus.
      SetFocus(GetDlgItem(handle_, Button1Id));
      return 0;
    default:
      return std::nullopt;
  }
}

void TForm2::FormShow(Point place, int zoom, int dpi) {
  const Size frame = FrameSize(zoom, dpi);
  LayOutWindow({place.x, place.y, frame.width, frame.height}, zoom);
}

void TForm2::Button1Click() {
  const Box frame = FrameOf(handle_);
  place_ = {frame.left, frame.top};
  // The owner takes input again before the box goes, so that it becomes the active window.
  EnableWindow(GetWindow(handle_, GW_OWNER), TRUE);
  DestroyWindow(handle_);
}

}  // namespace brusko
