// Creates the main window in FormCreate's order and forwards its messages to the core.
#include "shell/win32/TForm1.h"

#include <commctrl.h>

#include "shell/MainMenu.h"
#include "shell/ShellTexts.h"
#include "shell/VirtualKeys.h"
#include "shell/WindowPlaces.h"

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
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), Wide(menu.text).c_str());
  }
  return bar;
}

}  // namespace

void TForm1::RegisterWindowClass() {
  // The labels and the about box's button are common controls, drawn in the visual style
  // that the manifest asks for.
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hIcon = static_cast<HICON>(
      LoadImageW(instance, L"BRUSKO", IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
  windowClass.hIconSm =
      static_cast<HICON>(LoadImageW(instance, L"BRUSKO", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                    GetSystemMetrics(SM_CYSMICON), LR_SHARED));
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
  // At its designed place; FormCreate sizes it.
  CreateWindowExW(0, MainWindowClass, Wide(texts::Title).c_str(), Style, MainWindowScreenPlace.x,
                  MainWindowScreenPlace.y, 0, 0, nullptr, menu, GetModuleHandleW(nullptr), this);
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
  // A menu that stands at the right end is put there once the bar exists, item by item.
  const HMENU bar = GetMenu(handle_);
  for (UINT i = 0; i < MainMenu.size(); ++i) {
    if (MainMenu[i].atRightEnd) {
      ModifyMenuW(bar, i, MF_BYPOSITION | MF_POPUP | MF_RIGHTJUSTIFY,
                  reinterpret_cast<UINT_PTR>(GetSubMenu(bar, static_cast<int>(i))),
                  Wide(MainMenu[i].text).c_str());
    }
  }

  const MainWindowLayout layout =
      LayOutMainWindow(ReadMenuHeight(MenuHeightValue(), GetSystemMetrics(SM_CYMENU)));
  elements_ = MainWindowElements(layout);
  fonts_ = CreateControls(handle_, elements_);

  RECT screen;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &screen, 0);
  const Point place = PlaceOnScreen(
      MainWindowScreenPlace, layout.Outer,
      {screen.left, screen.top, screen.right - screen.left, screen.bottom - screen.top});
  SetWindowPos(handle_, nullptr, place.x, place.y, layout.Outer.width, layout.Outer.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  // Panel1 needs no double buffer of its own: Paint never erases what it is about to cover.
  core_.NewGame();
}

void TForm1::Paint(HDC dc) const {
  // Each pixel is painted once: the face around the panels, then the panels' bevels and
  // the surfaces straight from their buffers.
  RECT client;
  GetClientRect(handle_, &client);
  const int saved = SaveDC(dc);
  for (const ElementDesign& element : elements_) {
    if (element.kind == ElementKind::Panel) {
      const Box panel = BoxInWindow(elements_, element);
      ExcludeClipRect(dc, panel.left, panel.top, panel.Right(), panel.Bottom());
    }
  }
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  RestoreDC(dc, saved);
  PaintElements(dc, elements_, nullptr, [this](const ElementDesign& canvas) -> const Surface& {
    return core_.SurfaceOf(canvas);
  });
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
  return {frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top};
}

void TForm1::ShowPainted(Box image1, Box image2) {
  // Only what was painted is shown again, straight from the surface, when Windows asks.
  for (const ElementDesign& canvas : elements_) {
    const Box painted = canvas.name == "Image1" ? image1 : image2;
    if (canvas.kind == ElementKind::Canvas && !painted.Empty()) {
      const Box area = PlaceInside(BoxInWindow(elements_, canvas), painted);
      const RECT rect{area.left, area.top, area.Right(), area.Bottom()};
      InvalidateRect(handle_, &rect, FALSE);
    }
  }
}

std::optional<std::string> MenuHeightValue() {
  // The key is opened so that it is created where it is missing; nothing is written to it.
  HKEY key = nullptr;
  // Longer than any number: ERROR_MORE_DATA, which reads as missing. The last character
  // stays a terminator, where the stored string has none.
  std::array<wchar_t, 33> text{};
  DWORD type = 0;
  DWORD bytes = sizeof(text) - sizeof(wchar_t);
  const bool read =
      RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop\\WindowMetrics", 0, nullptr,
                      REG_OPTION_NON_VOLATILE, KEY_READ, nullptr, &key, nullptr) == ERROR_SUCCESS &&
      RegQueryValueExW(key, L"MenuHeight", nullptr, &type, reinterpret_cast<BYTE*>(text.data()),
                       &bytes) == ERROR_SUCCESS;
  RegCloseKey(key);
  if (!read || type != REG_SZ) {
    return std::nullopt;
  }
  // Only a decimal number is of use, so any other character may stand as '?'.
  std::string value;
  for (const wchar_t* c = text.data(); *c != L'\0'; ++c) {
    value += *c < 0x80 ? static_cast<char>(*c) : '?';
  }
  return value;
}

}  // namespace brusko
