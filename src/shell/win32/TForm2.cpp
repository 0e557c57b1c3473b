// Builds the about box from its element table each time it is shown, and closes it.
#include "shell/win32/TForm2.h"

#include <array>

#include "shell/ShellTexts.h"
#include "shell/win32/WindowIds.h"

namespace brusko {

namespace {

// A fixed dialog: caption and close box, no icon, not resizable.
constexpr DWORD Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD ExtendedStyle = WS_EX_DLGMODALFRAME;

// A dialog template with no controls, menu, class or title: the elements are added in
// pixels once the box exists.
struct alignas(4) EmptyDialogTemplate {
  DLGTEMPLATE header{Style, ExtendedStyle, 0, 0, 0, 0, 0};
  std::array<WORD, 3> menuClassAndTitle{};  // none of them
};

}  // namespace

Size TForm2::FrameSize(int zoom) {
  const Size client = Zoomed(AboutBoxClientSize, zoom);
  RECT frame{0, 0, client.width, client.height};
  AdjustWindowRectEx(&frame, Style, FALSE, ExtendedStyle);
  return {frame.right - frame.left, frame.bottom - frame.top};
}

Point TForm2::ShowModal(HWND owner, Point place, Scale scale) {
  static const EmptyDialogTemplate Template;
  place_ = place;
  scale_ = scale;
  DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &Template.header, owner, DialogProc,
                          reinterpret_cast<LPARAM>(this));
  handle_ = nullptr;
  return place_;
}

INT_PTR CALLBACK TForm2::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    reinterpret_cast<TForm2*>(lParam)->handle_ = dialog;
  }
  auto* const form = reinterpret_cast<TForm2*>(GetWindowLongPtrW(dialog, DWLP_USER));
  return form != nullptr ? form->HandleMessage(message, wParam, lParam) : FALSE;
}

INT_PTR TForm2::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      FormShow();
      return FALSE;  // FormShow has given Button1 the focus
    case WM_PAINT: {
      PAINTSTRUCT paint;
      PaintElements(BeginPaint(handle_, &paint), AboutBoxElements, scale_.zoom, picture_.get());
      EndPaint(handle_, &paint);
      return TRUE;
    }
    case WM_COMMAND:
      // Enter on the focused button arrives as IDOK where the dialog manager has not made
      // it the default push button; Escape's IDCANCEL is ignored.
      if (LOWORD(wParam) == Button1Id ||
          (LOWORD(wParam) == IDOK && GetFocus() == GetDlgItem(handle_, Button1Id))) {
        Button1Click();
      }
      return TRUE;
    case WmDpiChanged: {
      // Laid out again for the new screen, where Windows suggests.
      const auto* const suggested = reinterpret_cast<const RECT*>(lParam);
      place_ = {suggested->left, suggested->top};
      scale_ = {ZoomForDpi(HIWORD(wParam)), HIWORD(wParam)};
      FormShow();
      return TRUE;
    }
    case WM_NEXTDLGCTL:
      // Button1 is the only element that takes the focus: the dialog manager's arrow keys
      // would move it onto the labels, where Enter and Space do nothing.
      SetFocus(GetDlgItem(handle_, Button1Id));
      return TRUE;
    case WM_CLOSE:
      Button1Click();
      return TRUE;
    default:
      return FALSE;
  }
}

void TForm2::FormShow() {
  SetWindowTextW(handle_, Wide(texts::AboutCaption).c_str());
  const Size frame = FrameSize(scale_.zoom);
  fonts_ = LayOutWindow(handle_, {place_.x, place_.y, frame.width, frame.height}, AboutBoxElements,
                        scale_);
  picture_ = LoadProgramIcon(ProgramPictureSize * scale_.zoom);
  // The only element that takes the focus, so it has it while the box is open.
  SetFocus(GetDlgItem(handle_, Button1Id));
}

void TForm2::Button1Click() {
  RECT frame;
  GetWindowRect(handle_, &frame);
  place_ = {frame.left, frame.top};
  EndDialog(handle_, 0);
}

}  // namespace brusko
