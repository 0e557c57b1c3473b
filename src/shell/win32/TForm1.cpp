// Creates the main window in FormCreate's order and forwards its messages to the core.
#include "shell/win32/TForm1.h"

#include <commctrl.h>

#include "shell/MainMenu.h"
#include "shell/ShellTexts.h"
#include "shell/VirtualKeys.h"
#include "shell/WindowPlaces.h"
#include "shell/Zoom.h"

namespace brusko {

namespace {

// Caption, system menu and minimise box; a thin frame that does not resize.
constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

// The menu bar from MainMenu, and the shortcuts of its items into shortcuts.
HMENU CreateMainMenu(std::vector<ACCEL>& shortcuts) {
  const HMENU bar = CreateMenu();
  for (const MenuDesign& menu : MainMenu) {
    const HMENU popup = CreatePopupMenu();
    for (const MenuItemDesign& item : menu.items) {
      std::wstring text = Wide(item.text);
      if (item.functionKey != 0) {
        text += Wide("\tF" + std::to_string(item.functionKey));
        shortcuts.push_back(
            {FVIRTKEY, static_cast<WORD>(VK_F1 + item.functionKey - 1), CommandId(item.command)});
      }
      AppendMenuW(popup, item.IsSeparator() ? MF_SEPARATOR : MF_STRING,
                  item.IsSeparator() ? 0 : CommandId(item.command), text.c_str());
    }
    AppendMenuW(bar, MF_POPUP | (menu.atRightEnd ? MF_RIGHTJUSTIFY : 0),
                reinterpret_cast<UINT_PTR>(popup), Wide(menu.text).c_str());
  }
  return bar;
}

}  // namespace

void TForm1::RegisterWindowClass() {
  // The labels and the about box's button are common controls, drawn in the visual style
  // that the manifest asks for.
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  AskForDpiAwareness();
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  // Windows takes the small icon from the same resource.
  windowClass.hIcon = static_cast<HICON>(
      LoadImageW(instance, L"BRUSKO", IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = MainWindowClass;
  // And no background brush: Paint covers everything, and erasing first would make the
  // well flicker.
  RegisterClassExW(&windowClass);
}

TForm1::TForm1(RandomSource& random) : core_(*this, random) {
  std::vector<ACCEL> shortcuts;
  const HMENU menu = CreateMainMenu(shortcuts);
  shortcuts_.reset(CreateAcceleratorTableW(shortcuts.data(), static_cast<int>(shortcuts.size())));
  // At its place and size for the screen from the start, so that no frame of another size
  // is ever seen; FormCreate lays it out for its own screen.
  const Box frame = LayOut(WindowDpi(nullptr));
  CreateWindowExW(0, MainWindowClass, Wide(texts::Title).c_str(), Style, frame.left, frame.top,
                  frame.width, frame.height, nullptr, menu, GetModuleHandleW(nullptr), this);
}

TForm1::~TForm1() {
  if (handle_ != nullptr) {
    DestroyWindow(handle_);
  }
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
    case WM_PAINT: {
      PAINTSTRUCT paint;
      Paint(BeginPaint(window, &paint));
      EndPaint(window, &paint);
      return 0;
    }
    case WmDpiChanged: {
      // Where Windows suggests, at the zoom for the new screen.
      const auto* const suggested = reinterpret_cast<const RECT*>(lParam);
      LayOut(HIWORD(wParam), Point{suggested->left, suggested->top});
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
      // Only the menu and its shortcuts send commands here.
      core_.MenuCommand(CommandOf(LOWORD(wParam)));
      return 0;
    case WM_CLOSE:
      // The close box, the system menu and Alt+F4 do what Exit does.
      core_.MenuCommand(Command::Exit);
      return 0;
    case WM_NCDESTROY:
      handle_ = nullptr;  // the last message the window gets
      break;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void TForm1::FormCreate() {
  LayOut(WindowDpi(handle_));
  // Panel1 needs no double buffer of its own: Paint never erases what it is about to cover.
  core_.NewGame();
}

Box TForm1::LayOut(int dpi, std::optional<Point> place) {
  RECT area;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  const MainWindowOnScreen window =
      PlaceMainWindow(dpi, BoxOf(area), MenuHeightValue(), GetSystemMetrics(SM_CYMENU));
  scale_ = {window.zoom, dpi};
  elements_ = MainWindowElements(window.layout);
  const Box frame =
      place ? Box{place->x, place->y, window.frame.width, window.frame.height} : window.frame;
  if (handle_ != nullptr) {
    fonts_ = LayOutWindow(handle_, frame, elements_, scale_);
  }
  return frame;
}

void TForm1::Paint(HDC dc) const {
  // Each pixel is painted once: the face around the panels, then the panels' bevels and
  // the surfaces straight from their buffers.
  RECT client;
  GetClientRect(handle_, &client);
  const int saved = SaveDC(dc);
  for (const ElementDesign& element : elements_) {
    if (element.kind == ElementKind::Panel) {
      const Box panel = Zoomed(BoxInWindow(elements_, element), scale_.zoom);
      ExcludeClipRect(dc, panel.left, panel.top, panel.Right(), panel.Bottom());
    }
  }
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  RestoreDC(dc, saved);
  PaintElements(
      dc, elements_, scale_.zoom, nullptr,
      [this](const ElementDesign& canvas) -> const Surface& { return core_.SurfaceOf(canvas); });
}

void TForm1::SetLabelText(LabelId label, std::string_view text) {
  SetDlgItemTextW(handle_, ControlId(label), Wide(text).c_str());
}

// Modal, owned by the main window, which takes no input while the box is open; the answer
// goes to the core as the box returns.
void TForm1::ShowMessage(std::string_view text, std::string_view caption, MessageIcon icon,
                         MessageButtons buttons) {
  const UINT type = (icon == MessageIcon::Question ? MB_ICONQUESTION : MB_ICONINFORMATION) |
                    (buttons == MessageButtons::YesNo ? MB_YESNO : MB_OK);
  const int pressed = MessageBoxW(handle_, Wide(text).c_str(), Wide(caption).c_str(), type);
  core_.MessageClosed(pressed == IDYES  ? MessageResult::Yes
                      : pressed == IDNO ? MessageResult::No
                                        : MessageResult::Ok);
}

Box TForm1::MainWindowFrame() const {
  RECT frame;
  GetWindowRect(handle_, &frame);
  return BoxOf(frame);
}

void TForm1::ShowPainted(Box image1, Box image2) {
  // Only what was painted is shown again, straight from the surface, when Windows asks.
  for (const ElementDesign& canvas : elements_) {
    const Box painted = canvas.name == "Image1" ? image1 : image2;
    if (canvas.kind == ElementKind::Canvas && !painted.Empty()) {
      const Box area = Zoomed(PlaceInside(BoxInWindow(elements_, canvas), painted), scale_.zoom);
      const RECT rect{area.left, area.top, area.Right(), area.Bottom()};
      InvalidateRect(handle_, &rect, FALSE);
    }
  }
}

std::optional<std::string> MenuHeightValue() {
  // Longer than any number: ERROR_MORE_DATA, which reads as missing, as does any type but
  // REG_SZ. Only a decimal number is of use, so the other characters may come out in the
  // ANSI code page.
  std::array<char, 33> text{};
  DWORD bytes = sizeof(text);
  if (RegGetValueA(HKEY_CURRENT_USER, "Control Panel\\Desktop\\WindowMetrics", "MenuHeight",
                   RRF_RT_REG_SZ | RRF_NOEXPAND, nullptr, text.data(), &bytes) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  return std::string(text.data());
}

}  // namespace brusko
