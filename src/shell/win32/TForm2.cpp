// Builds the about box from its element table each time it is shown, runs it until it is
// closed, and closes it.
#include "shell/win32/TForm2.h"

#include "shell/ShellTexts.h"
#include "shell/win32/WindowIds.h"

namespace brusko {

namespace {

// A fixed dialog: caption and close box, no icon, not resizable.
constexpr DWORD Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD ExtendedStyle = WS_EX_DLGMODALFRAME;

}  // namespace

Size TForm2::FrameSize(int zoom) {
  const Size client = Zoomed(AboutBoxClientSize, zoom);
  RECT frame{0, 0, client.width, client.height};
  AdjustWindowRectEx(&frame, Style, FALSE, ExtendedStyle);
  return {frame.right - frame.left, frame.bottom - frame.top};
}

Point TForm2::ShowModal(HWND owner, Point place, Scale scale) {
  Create(AboutBoxClass, texts::AboutCaption, Style, ExtendedStyle, {}, owner);
  FormShow(place, scale);
  EnableWindow(owner, FALSE);
  ShowWindow(handle_, SW_SHOW);
  // Enter presses ОК, as Space does by itself; no other key moves the focus, which stays
  // on ОК, the only element that takes it, and Escape does nothing.
  MSG msg;
  while (IsOpen() && GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN && IsChild(handle_, msg.hwnd)) {
      Button1Click();
    } else {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  return place_;
}

void TForm2::LayOut(int dpi, Point place) {
  FormShow(place, {ZoomForDpi(dpi), dpi});
}

std::optional<LRESULT> TForm2::HandleMessage(UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wParam) == Button1Id) {
        Button1Click();
      }
      return 0;
    case WM_SETFOCUS:
      // Whenever the box becomes active again, ОК has the focus.
      SetFocus(GetDlgItem(handle_, Button1Id));
      return 0;
    case WM_CLOSE:
      Button1Click();
      return 0;
    default:
      return std::nullopt;
  }
}

void TForm2::FormShow(Point place, Scale scale) {
  const Size frame = FrameSize(scale.zoom);
  LayOutWindow({place.x, place.y, frame.width, frame.height}, AboutBoxElements, scale);
  picture_ = LoadProgramIcon(ProgramPictureSize * scale.zoom);
  SetFocus(GetDlgItem(handle_, Button1Id));
}

void TForm2::Button1Click() {
  const Box frame = FrameOf(handle_);
  place_ = {frame.left, frame.top};
  // The owner takes input again before the box goes, so that it becomes the active window.
  EnableWindow(GetWindow(handle_, GW_OWNER), TRUE);
  DestroyWindow(handle_);
}

}  // namespace brusko
