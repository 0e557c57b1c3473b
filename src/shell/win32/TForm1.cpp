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

// The main window on a screen of dpi pixels per inch.
MainWindowOnScreen MainWindowOn(int dpi) {
  RECT area;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  return PlaceMainWindow(dpi, BoxOf(area), MenuHeightValue(), MenuBarHeight(dpi));
}

}  // namespace

void TForm1::RegisterWindowClass() {
  // The labels and the about box's button are common controls, drawn in the visual style
  // that the manifest asks for.
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  AskForDpiAwareness();
  RegisterFormClass(MainWindowClass, true);
  RegisterFormClass(AboutBoxClass, false);  // a dialog's caption has no icon
}

TForm1::TForm1(RandomSource& random) : core_(*this, random) {
  canvases_ = [this](const ElementDesign& canvas) -> const Surface& {
    return core_.SurfaceOf(canvas);
  };
  std::vector<ACCEL> shortcuts;
  const HMENU menu = CreateMainMenu(shortcuts);
  shortcuts_.reset(CreateAcceleratorTableW(shortcuts.data(), static_cast<int>(shortcuts.size())));
  // At its place and size for the screen from the start, so that no frame of another size
  // is ever seen; FormCreate lays it out for its own screen.
  Create(MainWindowClass, texts::Title, Style, 0, MainWindowOn(WindowDpi(nullptr)).frame, nullptr,
         menu);
}

TForm1::~TForm1() {
  if (handle_ != nullptr) {
    DestroyWindow(handle_);
  }
}

std::optional<LRESULT> TForm1::HandleMessage(UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_CREATE:
      FormCreate();
      return 0;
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
    default:
      return std::nullopt;
  }
}

void TForm1::FormCreate() {
  const int dpi = WindowDpi(handle_);
  const Box frame = MainWindowOn(dpi).frame;
  LayOut(dpi, {frame.left, frame.top});
  // Panel1 needs no double buffer of its own: Paint never erases what it is about to cover.
  core_.NewGame();
}

void TForm1::LayOut(int dpi, Point place) {
  const MainWindowOnScreen window = MainWindowOn(dpi);
  elements_ = MainWindowElements(window.layout);
  LayOutWindow({place.x, place.y, window.frame.width, window.frame.height}, elements_,
               {window.zoom, dpi});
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
