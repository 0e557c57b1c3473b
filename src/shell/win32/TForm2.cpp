// Builds the about box from its element table each time it is shown, and closes it.
#include "shell/win32/TForm2.h"

#include <commctrl.h>

#include <utility>

#include "shell/ShellTexts.h"
#include "shell/windows/WindowIds.h"

namespace brusko {

namespace {

// Enter presses ОК, as Space does by itself.
LRESULT CALLBACK EnterClicks(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                             DWORD_PTR) {
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(button, EnterClicks, 0);
  }
  return message == WM_KEYDOWN && wParam == VK_RETURN
             ? SendMessageW(button, BM_CLICK, 0, 0)
             : DefSubclassProc(button, message, wParam, lParam);
}

}  // namespace

AboutBoxOnScreen TForm2::OnScreen(int dpi, Point place) {
  return PlaceAboutBox(ZoomForDpi(dpi), WorkAreaAt({place.x, place.y, place.x + 1, place.y + 1}),
                       place, [dpi](int zoom) { return FrameSize(zoom, dpi); });
}

void TForm2::Show(HWND owner, Point place, std::function<void(Point)> closed) {
  closed_ = std::move(closed);
  // Created at place, so that Windows gives it the density of the monitor there.
  if (!Create(AboutBoxClass, texts::AboutCaption, Style, ExtendedStyle, {place.x, place.y, 0, 0},
              owner, AboutBoxElements) ||
      !FormShow(WindowDpi(handle_), place)) {
    return;
  }
  // No other key moves the focus, which stays on ОК, the only element that takes it, and
  // Escape does nothing.
  SetWindowSubclass(GetDlgItem(handle_, Button1Id), EnterClicks, 0, 0);
  EnableWindow(owner, FALSE);
  ShowWindow(handle_, SW_SHOW);
}

// Where Windows suggests, moved into the work area of the screen it goes to and fitted to it.
void TForm2::LayOut(int dpi, const RECT& suggested) {
  FormShow(dpi, {suggested.left, suggested.top});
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

bool TForm2::FormShow(int dpi, Point place) {
  const AboutBoxOnScreen box = OnScreen(dpi, place);
  return LayOutWindow(box.frame, box.zoom);
}

void TForm2::Button1Click() {
  const Box frame = FrameOf(handle_);
  // The owner takes input again before the box goes, so that it becomes the active window.
  EnableWindow(GetWindow(handle_, GW_OWNER), TRUE);
  DestroyWindow(handle_);
  std::exchange(closed_, nullptr)({frame.left, frame.top});
}

}  // namespace brusko
