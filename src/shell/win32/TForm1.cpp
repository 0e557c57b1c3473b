// Creates the main window in FormCreate's order and forwards its messages to the core.
#include "shell/win32/TForm1.h"

#include <commctrl.h>

#include <optional>
#include <string>

#include "shell/ShellTexts.h"
#include "shell/VirtualKeys.h"
#include "shell/WindowPlaces.h"
#include "shell/win32/WideText.h"

namespace brusko {

namespace {

// Caption, system menu and minimise box; a thin frame that does not resize.
constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

ATOM RegisterWindowClass(WNDPROC windowProc) {
  // The labels and the about box's button are common controls, drawn in the visual style
  // that the manifest asks for.
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = windowProc;
  windowClass.hInstance = instance;
  windowClass.hIcon = static_cast<HICON>(
      LoadImageW(instance, L"BRUSKO", IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
  windowClass.hIconSm =
      static_cast<HICON>(LoadImageW(instance, L"BRUSKO", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                    GetSystemMetrics(SM_CYSMICON), LR_SHARED));
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = L"TForm1";
  return RegisterClassExW(&windowClass);
}

HMENU CreateMainMenu() {
  const HMENU game = CreatePopupMenu();
  AppendMenuW(game, MF_STRING, TForm1::mnuNew, (Wide(texts::MenuNew) + L"\tF2").c_str());
  AppendMenuW(game, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(game, MF_STRING, TForm1::mnuExit, Wide(texts::MenuExit).c_str());
  const HMENU help = CreatePopupMenu();
  AppendMenuW(help, MF_STRING, TForm1::mnuAbout, Wide(texts::MenuAbout).c_str());
  const HMENU bar = CreateMenu();
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(game), Wide(texts::MenuGame).c_str());
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), Wide(texts::MenuHelp).c_str());
  return bar;
}

// The string value "MenuHeight" as it is stored; nothing where it is missing or no string.
std::optional<std::string> MenuHeightValue() {
  HKEY key = nullptr;
  // Opened so that it is created where it is missing; nothing is written to it.
  if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop\\WindowMetrics", 0, nullptr,
                      REG_OPTION_NON_VOLATILE, KEY_READ, nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  // Longer than any number: ERROR_MORE_DATA, which reads as missing.
  std::array<wchar_t, 32> text{};
  DWORD type = 0;
  DWORD bytes = sizeof(text);
  const LSTATUS status = RegQueryValueExW(key, L"MenuHeight", nullptr, &type,
                                          reinterpret_cast<BYTE*>(text.data()), &bytes);
  RegCloseKey(key);
  if (status != ERROR_SUCCESS || type != REG_SZ) {
    return std::nullopt;
  }
  std::wstring_view value(text.data(), bytes / sizeof(wchar_t));
  // A stored string may or may not end in its terminator.
  while (!value.empty() && value.back() == L'\0') {
    value.remove_suffix(1);
  }
  return Utf8(value);
}

}  // namespace

TForm1::TForm1() : core_(*this) {
  Create();
}

TForm1::TForm1(RandomSource& random) : core_(*this, random) {
  Create();
}

TForm1::~TForm1() {
  if (handle_ != nullptr) {
    DestroyWindow(handle_);
  }
}

void TForm1::Create() {
  static const ATOM windowClass = RegisterWindowClass(WindowProc);
  ACCEL f2{FVIRTKEY, VK_F2, mnuNew};
  shortcuts_.reset(CreateAcceleratorTableW(&f2, 1));
  font_ = CreateDesignedFont(DialogFont);
  // At its designed place; FormCreate sizes it.
  CreateWindowExW(0, MAKEINTATOM(windowClass), Wide(texts::Title).c_str(), Style,
                  MainWindowScreenPlace.x, MainWindowScreenPlace.y, 0, 0, nullptr, CreateMainMenu(),
                  GetModuleHandleW(nullptr), this);
}

void TForm1::Show(int how) {
  ShowWindow(handle_, how);
  UpdateWindow(handle_);
}

bool TForm1::TranslateShortcut(MSG& msg) const {
  return handle_ != nullptr && TranslateAcceleratorW(handle_, shortcuts_.get(), &msg) != 0;
}

LRESULT CALLBACK TForm1::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* const created =
        static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    created->handle_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
  }
  auto* const form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  return form != nullptr ? form->HandleMessage(window, message, wParam, lParam)
                         : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT TForm1::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      FormCreate();
      return 0;
    case WM_ERASEBKGND:
      return 1;  // Paint covers everything; erasing first would make the well flicker
    case WM_PAINT: {
      PAINTSTRUCT paint;
      Paint(BeginPaint(window, &paint));
      EndPaint(window, &paint);
      return 0;
    }
    case WM_TIMER:
      if (wParam == Timer1Id) {
        core_.Timer1Timer();
      }
      return 0;
    case WM_KEYDOWN:
      // Auto-repeats too: holding an arrow repeats the move.
      core_.FormKeyDown(KeyFromVirtualKey(wParam));
      return 0;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case mnuNew:
          core_.mnuNewClick();
          break;
        case mnuExit:
          core_.mnuExitClick();
          break;
        case mnuAbout:
          core_.mnuAboutClick();
          break;
        default:
          break;
      }
      return 0;
    case WM_CLOSE:
      // The close box, the system menu and Alt+F4 do what Exit does.
      core_.mnuExitClick();
      return 0;
    case WM_NCDESTROY:
      handle_ = nullptr;
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      break;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void TForm1::FormCreate() {
  const HMENU bar = GetMenu(handle_);
  ModifyMenuW(bar, 1, MF_BYPOSITION | MF_POPUP | MF_RIGHTJUSTIFY,
              reinterpret_cast<UINT_PTR>(GetSubMenu(bar, 1)), Wide(texts::MenuHelp).c_str());

  layout_ = LayOutMainWindow(ReadMenuHeight(MenuHeightValue(), GetSystemMetrics(SM_CYMENU)));
  const std::array<Box, 3> labelBoxes{layout_.Label1, layout_.Label2, layout_.Label3};
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    const Box& box = labelBoxes[i];
    labels_[i] = CreateWindowExW(
        0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOPREFIX, box.left,
        box.top, box.width, box.height, handle_, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(labels_[i], WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
  }

  RECT screen;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &screen, 0);
  const Point place = PlaceOnScreen(
      MainWindowScreenPlace, layout_.Outer,
      {screen.left, screen.top, screen.right - screen.left, screen.bottom - screen.top});
  SetWindowPos(handle_, nullptr, place.x, place.y, layout_.Outer.width, layout_.Outer.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  // Panel1 needs no double buffer of its own: Paint never erases what it is about to cover.
  core_.NewGame();
}

void TForm1::Paint(HDC dc) const {
  // Each pixel is painted once: the face around the panels, then the bevels, then the
  // surfaces straight from their buffers.
  RECT client;
  GetClientRect(handle_, &client);
  const int saved = SaveDC(dc);
  for (const Box& panel : {layout_.Panel1, layout_.Panel2}) {
    ExcludeClipRect(dc, panel.left, panel.top, panel.Right(), panel.Bottom());
  }
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  RestoreDC(dc, saved);
  const auto paintPanel = [dc](const Box& panel, const Box& image, const Surface& surface) {
    PaintStrokes(
        dc, {panel.left, panel.top},
        PanelBevels({panel.width, panel.height}, MainPanelOuterBevel, MainPanelInnerBevel).View());
    const Box place = PlaceInside(panel, image);
    PaintSurface(dc, {place.left, place.top}, surface);
  };
  paintPanel(layout_.Panel1, layout_.Image1, core_.Image1());
  paintPanel(layout_.Panel2, layout_.Image2, core_.Image2());
}

void TForm1::StartTimer(int milliseconds) {
  // Setting a running timer again restarts its countdown.
  SetTimer(handle_, Timer1Id, static_cast<UINT>(milliseconds), nullptr);
}

void TForm1::StopTimer() {
  KillTimer(handle_, Timer1Id);
}

void TForm1::SetLabelText(LabelId label, std::string_view text) {
  SetWindowTextW(LabelHandle(label), Wide(text).c_str());
}

MessageResult TForm1::ShowMessage(std::string_view text, std::string_view caption, MessageIcon icon,
                                  MessageButtons buttons) {
  // Owned by the main window, which takes no input while the box is open.
  const UINT type = (icon == MessageIcon::Question ? MB_ICONQUESTION : MB_ICONINFORMATION) |
                    (buttons == MessageButtons::YesNo ? MB_YESNO : MB_OK);
  switch (MessageBoxW(handle_, Wide(text).c_str(), Wide(caption).c_str(), type)) {
    case IDYES:
      return MessageResult::Yes;
    case IDNO:
      return MessageResult::No;
    default:
      return MessageResult::Ok;
  }
}

Box TForm1::MainWindowFrame() const {
  RECT frame;
  GetWindowRect(handle_, &frame);
  return {frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top};
}

void TForm1::ShowPainted(Box image1, Box image2) {
  const auto invalidate = [this](Box painted, const Box& panel, const Box& image) {
    if (!painted.Empty()) {
      const Box place = PlaceInside(panel, image);
      const RECT area{place.left + painted.left, place.top + painted.top,
                      place.left + painted.Right(), place.top + painted.Bottom()};
      InvalidateRect(handle_, &area, FALSE);
    }
  };
  invalidate(image1, layout_.Panel1, layout_.Image1);
  invalidate(image2, layout_.Panel2, layout_.Image2);
}

}  // namespace brusko
