// Builds the about box from its element table each time it is shown, and closes it.
#include "shell/win32/TForm2.h"

#include "shell/ShellTexts.h"
#include "shell/WindowPlaces.h"
#include "shell/win32/WideText.h"

namespace brusko {

namespace {

// A fixed dialog: caption and close box, no icon, not resizable.
constexpr DWORD Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD ExtendedStyle = WS_EX_DLGMODALFRAME;

// A dialog template with no controls, menu, class or title: the elements are added in
// pixels once the box exists.
struct alignas(4) EmptyDialogTemplate {
  DLGTEMPLATE header{Style, ExtendedStyle, 0, 0, 0, 0, 0};
  WORD menu = 0;
  WORD windowClass = 0;
  WORD title = 0;
};

// Labels and the button are controls; everything else is painted.
bool HasText(const ElementDesign& element) {
  return element.kind == ElementKind::Label || element.kind == ElementKind::Button;
}

RECT RectOf(const Box& box) {
  return {box.left, box.top, box.Right(), box.Bottom()};
}

DWORD LabelStyle(const ElementDesign& label) {
  if (label.align == TextAlign::Centre) {
    return SS_CENTER;  // which wraps words
  }
  return label.wordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP;
}

// The size of a one-line text in a font, as an auto-sized label takes it.
Size TextSize(HWND window, HFONT font, const std::wstring& text) {
  const HDC dc = GetDC(window);
  const HGDIOBJ previous = SelectObject(dc, font);
  RECT extent{};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &extent,
            DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, previous);
  ReleaseDC(window, dc);
  return {extent.right, extent.bottom};
}

}  // namespace

TForm2::TForm2() : picture_(LoadProgramIcon(ProgramPictureSize)) {
  for (std::size_t i = 0; i < AboutBoxElements.size(); ++i) {
    if (HasText(AboutBoxElements[i])) {
      fonts_[i] = CreateDesignedFont(AboutBoxElements[i].font);
    }
  }
}

Size TForm2::FrameSize() {
  RECT frame = RectOf({0, 0, AboutBoxClientSize.width, AboutBoxClientSize.height});
  AdjustWindowRectEx(&frame, Style, FALSE, ExtendedStyle);
  return {frame.right - frame.left, frame.bottom - frame.top};
}

Point TForm2::ShowModal(HWND owner, Point place) {
  static const EmptyDialogTemplate Template;
  place_ = place;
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
  return form != nullptr ? form->HandleMessage(message, wParam) : FALSE;
}

INT_PTR TForm2::HandleMessage(UINT message, WPARAM wParam) {
  switch (message) {
    case WM_INITDIALOG:
      FormShow();
      return FALSE;  // FormShow has given Button1 the focus
    case WM_PAINT: {
      PAINTSTRUCT paint;
      Paint(BeginPaint(handle_, &paint));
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
    case WM_CLOSE:
      Button1Click();
      return TRUE;
    default:
      return FALSE;
  }
}

void TForm2::FormShow() {
  SetWindowTextW(handle_, Wide(texts::AboutCaption).c_str());
  const Size frame = FrameSize();
  SetWindowPos(handle_, nullptr, place_.x, place_.y, frame.width, frame.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  for (std::size_t i = 0; i < AboutBoxElements.size(); ++i) {
    const ElementDesign& element = AboutBoxElements[i];
    if (!HasText(element)) {
      continue;  // painted
    }
    const bool button = element.kind == ElementKind::Button;
    const HFONT font = fonts_[i].get();
    const std::wstring text = Wide(element.text);
    Box box = BoxInWindow(AboutBoxElements, element);
    if (element.autoSize) {
      const Size size = TextSize(handle_, font, text);
      box.width = size.width;
      box.height = size.height;
    }
    const DWORD style = WS_CHILD | WS_VISIBLE |
                        (button ? WS_TABSTOP | BS_PUSHBUTTON : LabelStyle(element) | SS_NOPREFIX);
    const HWND control = CreateWindowExW(
        0, button ? L"BUTTON" : L"STATIC", text.c_str(), style, box.left, box.top, box.width,
        box.height, handle_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(button ? Button1Id : -1)),
        instance, nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (button) {
      // The only element that takes the focus, so it has it while the box is open.
      SendMessageW(handle_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
    }
  }
}

void TForm2::Paint(HDC dc) const {
  for (const ElementDesign& element : AboutBoxElements) {
    const Box box = BoxInWindow(AboutBoxElements, element);
    const Point origin{box.left, box.top};
    const Size size{box.width, box.height};
    if (element.kind == ElementKind::Panel) {
      PaintStrokes(dc, origin, PanelBevels(size, element.outerBevel, element.innerBevel).View());
    } else if (element.kind == ElementKind::EtchedLine) {
      PaintStrokes(dc, origin, EtchedLine(size));
    } else if (element.kind == ElementKind::Picture) {
      DrawIconEx(dc, box.left, box.top, picture_.get(), box.width, box.height, 0, nullptr,
                 DI_NORMAL);
    }
  }
}

void TForm2::Button1Click() {
  RECT frame;
  GetWindowRect(handle_, &frame);
  place_ = {frame.left, frame.top};
  EndDialog(handle_, 0);
}

}  // namespace brusko
