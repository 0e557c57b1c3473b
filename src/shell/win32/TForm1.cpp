// Creates the main window in FormCreate's order, forwards its messages to the core, runs the
// message boxes the core asks for from the event loop, and the loop itself until the window
// closes or something the program needs cannot be made.
#include "shell/win32/TForm1.h"

#include <commctrl.h>

#include <utility>

#include "shell/windows/Controls.h"
#include "shell/windows/MainWindowPlacement.h"
#include "shell/windows/MenuTemplate.h"
#include "shell/windows/VirtualKeys.h"

namespace brusko {

namespace {

// Caption, system menu and minimise box; a thin frame that does not resize.
constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

// Posted to the main window when the core asks for a message box.
constexpr UINT OpenMessage = WM_APP;

// The main window on a screen of dpi pixels per inch, fitted to the work area of the monitor
// that place is on.
MainWindowOnScreen MainWindowOn(int dpi, const RECT& place) {
  return PlaceMainWindow(dpi, WorkAreaAt(place), MenuHeightValue(),
                         SystemFrame(Style, 0, true, dpi));
}

}  // namespace

std::optional<Failure> TForm1::RegisterWindowClass() {
  // The labels and the about box's button are common controls, drawn in the visual style
  // that the manifest asks for.
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
  if (InitCommonControlsEx(&controls) == FALSE) {
    return FailureOf("Не удалось подготовить стандартные элементы управления", L"");
  }
  if (std::optional<Failure> failure = RegisterFormClass(MainWindowClass, true)) {
    return failure;
  }
  return RegisterFormClass(AboutBoxClass, false);  // a dialog's caption has no icon
}

TForm1::TForm1(RandomSource& random)
    : Form([this](Failure failure) { Fail(std::move(failure)); }), core_(*this, random) {
  surfaces_ = [this](ImageId image) -> const Surface& { return core_.SurfaceOf(image); };
  // At its place and size for the main screen from the start, so that no frame of another
  // size is ever seen; FormCreate lays it out for its own screen.
  const std::vector<std::uint32_t> menu = MainMenuTemplate([](std::string_view text) {
    const std::wstring wide = Wide(text);
    return std::u16string(wide.begin(), wide.end());
  });
  const HMENU bar = LoadMenuIndirectW(menu.data());
  if (Made(bar != nullptr, "Не удалось создать меню окна ", MainWindowClass) &&
      Create(MainWindowClass, texts::Title, Style, 0, MainWindowOn(WindowDpi(nullptr), {}).frame,
             nullptr, MainWindowElements, bar)) {
    FormCreate();
  }
}

int TForm1::Run() {
  MSG msg{};
  BOOL got = TRUE;
  // Once something has failed, on to the quit that says so, window or none.
  while ((IsOpen() || failure_) && (got = GetMessageW(&msg, nullptr, 0, 0)) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  if (failure_) {
    DestroyWindow(handle_);  // nothing goes on behind the box
    Report(*failure_);
  }
  // Closed by the program, the window leaves no quit, and nothing went wrong.
  return got == 0 ? static_cast<int>(msg.wParam) : 0;
}

void TForm1::Fail(Failure failure) {
  if (!failure_) {
    PostQuitMessage(failure.Code());
    failure_ = std::move(failure);
  }
}

std::optional<LRESULT> TForm1::HandleMessage(UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_TIMER:
      if (wParam == Timer1Id) {
        core_.Timer1Timer();
      }
      return 0;
    case WM_KEYDOWN:
      // Auto-repeats too: holding an arrow repeats the move. Nothing in the window takes the
      // focus, so the menu's shortcuts come here as well.
      VirtualKeyDown(core_, wParam);
      return 0;
    case WM_COMMAND:
      // The menu and its shortcuts send commands here; the labels send none.
      if (const std::optional<Command> command = CommandOf(LOWORD(wParam))) {
        core_.MenuCommand(*command);
      }
      return 0;
    case WM_CLOSE:
      // The close box, the system menu and Alt+F4 do what Exit does.
      core_.MenuCommand(Command::Exit);
      return 0;
    case OpenMessage:
      std::exchange(message_, nullptr)();
      return 0;
    default:
      return std::nullopt;
  }
}

void TForm1::FormCreate() {
  RECT created{};
  GetWindowRect(handle_, &created);
  const MainWindowOnScreen window = MainWindowOn(WindowDpi(handle_), created);
  // Panel1 needs no double buffer of its own: Paint never erases what it is about to cover.
  if (LayOutWindow(window.frame, window.zoom)) {
    core_.NewGame();
  }
}

// Where Windows suggests, at the zoom that fits the work area of the screen it goes to.
void TForm1::LayOut(int dpi, const RECT& suggested) {
  const MainWindowOnScreen window = MainWindowOn(dpi, suggested);
  LayOutWindow({suggested.left, suggested.top, window.frame.width, window.frame.height},
               window.zoom);
}

// Modal, owned by the main window, which takes no input while the box is open. MessageBoxW
// returns only once the box has closed, so it is called from the event loop, after the call
// that asked for it. The core asks for one box at a time, and no other until it has heard
// what became of it.
void TForm1::ShowMessage(std::string_view text, std::string_view caption, MessageIcon icon,
                         MessageButtons buttons) {
  message_ = [this, text = Wide(text), caption = Wide(caption),
              type = MessageBoxType(icon, buttons)] {
    core_.MessageClosed(MessageResultOf(MessageBoxW(handle_, text.c_str(), caption.c_str(), type)));
  };
  PostMessageW(handle_, OpenMessage, 0, 0);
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
