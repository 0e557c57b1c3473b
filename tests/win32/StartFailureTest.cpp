// What the program cannot make ends it with a box that names what failed and with Windows'
// error code as its exit code: made to fail in a child run of these tests, which runs the
// program as its entry does and which this run watches as a user would. The about box fails
// from inside a call from the core, with a tick of Timer1 waiting: the box must wait for
// the event loop, where that tick cannot re-enter the core.
#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "WindowDriver.h"
#include "game/RandomSource.h"
#include "game/Texts.h"
#include "shell/win32/TForm1.h"
#include "shell/windows/WindowIds.h"

namespace brusko::testing {
namespace {

// Run only as the children of StartFailureTest, each ending the process as the program's
// entry returns.

// The tests' own start has registered the window classes already, so registering them
// again fails.
TEST(DISABLED_StartFailureChild, RegistersTheClassesAgain) {
  const std::optional<Failure> failure = TForm1::RegisterWindowClass();
  ASSERT_TRUE(failure);
  ExitProcess(static_cast<UINT>(Report(*failure)));
}

const wchar_t* refusedClass = nullptr;

LRESULT CALLBACK RefuseTheClass(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND) {
    const CREATESTRUCTW& created = *reinterpret_cast<const CBT_CREATEWNDW*>(lParam)->lpcs;
    if (!IS_INTRESOURCE(created.lpszClass) &&
        std::wstring_view(created.lpszClass) == refusedClass) {
      return 1;
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

void RunRefusing(const wchar_t* windowClass, const std::function<void()>& asShown = {}) {
  refusedClass = windowClass;
  SetWindowsHookExW(WH_CBT, RefuseTheClass, nullptr, GetCurrentThreadId());
  SeededRandom random(1);
  TForm1 form1(random);
  form1.Show(SW_SHOWNORMAL);
  if (asShown) {
    asShown();
  }
  ExitProcess(static_cast<UINT>(form1.Run()));
}

TEST(DISABLED_StartFailureChild, CannotCreateTheMainWindow) {
  RunRefusing(MainWindowClass);
}

TEST(DISABLED_StartFailureChild, CannotCreateTheAboutBox) {
  RunRefusing(AboutBoxClass, [] {
    const HWND window = MainWindow();
    PostMessageW(window, WM_COMMAND, CommandId(Command::About), 0);
    PostMessageW(window, WM_TIMER, Timer1Id, 0);
  });
}

// A visible message box of process.
HWND MessageBoxOf(DWORD process) {
  std::pair<DWORD, HWND> found{process, nullptr};
  EnumWindows(
      [](HWND window, LPARAM result) -> BOOL {
        auto& [wanted, box] = *reinterpret_cast<std::pair<DWORD, HWND>*>(result);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        std::array<wchar_t, 16> name{};
        GetClassNameW(window, name.data(), static_cast<int>(name.size()));
        if (owner == wanted && IsWindowVisible(window) &&
            std::wstring_view(name.data()) == L"#32770") {
          box = window;
        }
        return box == nullptr;
      },
      reinterpret_cast<LPARAM>(&found));
  return found.second;
}

struct FailureCase {
  const char* name;
  const char* child;      // the child test that fails
  const wchar_t* named;   // in the box's text: the class of what failed
  const wchar_t* reason;  // in the box's text besides, or nothing
};

// The error code the box gives, which the program ends with, or 1 where it is 0.
DWORD CodeIn(const std::wstring& text) {
  const std::wstring label = Wide("Код ошибки: ");
  const std::size_t at = text.find(label);
  const DWORD error = at == std::wstring::npos ? 0 : std::stoul(text.substr(at + label.size()));
  return error != 0 ? error : 1;
}

class StartFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(StartFailureTest, EndsWithABoxNamingWhatFailed) {
  const FailureCase& c = GetParam();
  std::array<wchar_t, MAX_PATH> path{};
  GetModuleFileNameW(nullptr, path.data(), MAX_PATH);
  std::wstring command = L"\"" + std::wstring(path.data()) +
                         L"\" --gtest_also_run_disabled_tests "
                         L"--gtest_filter=DISABLED_StartFailureChild." +
                         Wide(c.child);
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION child{};
  ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &startup, &child));
  HWND box = nullptr;
  PumpMessagesUntil(
      [&] {
        box = MessageBoxOf(child.dwProcessId);
        return box != nullptr || WaitForSingleObject(child.hProcess, 0) == WAIT_OBJECT_0;
      },
      20000);
  EXPECT_NE(box, nullptr) << "no box";
  DWORD code = 0;
  if (box != nullptr) {
    EXPECT_EQ(TextOf(box), Wide(texts::Caption));
    const std::wstring text = MessageText(box);
    EXPECT_NE(text.find(c.named), std::wstring::npos) << text;
    EXPECT_NE(text.find(c.reason), std::wstring::npos) << text;
    code = CodeIn(text);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
  }
  if (WaitForSingleObject(child.hProcess, 10000) != WAIT_OBJECT_0) {
    ADD_FAILURE() << "the program did not end";
    TerminateProcess(child.hProcess, 0);
  }
  DWORD exitCode = 0;
  GetExitCodeProcess(child.hProcess, &exitCode);
  EXPECT_NE(exitCode, 0u);
  EXPECT_EQ(exitCode, code) << "not the code the box gave";
  CloseHandle(child.hThread);
  CloseHandle(child.hProcess);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, StartFailureTest,
    ::testing::Values(
        // ERROR_CLASS_ALREADY_EXISTS
        FailureCase{"RegisteringAClass", "RegistersTheClassesAgain", MainWindowClass, L"1410"},
        FailureCase{"CreatingTheMainWindow", "CannotCreateTheMainWindow", MainWindowClass, L""},
        FailureCase{"CreatingTheAboutBox", "CannotCreateTheAboutBox", AboutBoxClass, L""}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace brusko::testing
