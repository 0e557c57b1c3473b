// A window class or window the program cannot make ends it with a box that names what
// failed and with a non-zero exit code: made to fail in a child run of these tests, which
// this run watches as a user would.
#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <string>
#include <string_view>

#include "WindowDriver.h"
#include "game/RandomSource.h"
#include "game/Texts.h"
#include "shell/win32/TForm1.h"
#include "shell/windows/WindowIds.h"

namespace brusko::testing {
namespace {

// Run only as the child of StartFailureTest. The tests' own start has registered the
// window classes already, so registering them again fails.
TEST(DISABLED_StartFailureChild, RegistersTheClassesAgain) {
  TForm1::RegisterWindowClass();
}

LRESULT CALLBACK RefuseTheMainWindow(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND) {
    const CREATESTRUCTW& created = *reinterpret_cast<const CBT_CREATEWNDW*>(lParam)->lpcs;
    if (!IS_INTRESOURCE(created.lpszClass) &&
        std::wstring_view(created.lpszClass) == MainWindowClass) {
      return 1;
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST(DISABLED_StartFailureChild, CannotCreateTheMainWindow) {
  SetWindowsHookExW(WH_CBT, RefuseTheMainWindow, nullptr, GetCurrentThreadId());
  SeededRandom random(1);
  const TForm1 form1(random);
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
  const wchar_t* reason;  // in the box's text besides what failed, or nothing
};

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
  if (box != nullptr) {
    EXPECT_EQ(TextOf(box), Wide(texts::Caption));
    const std::wstring text = MessageText(box);
    EXPECT_NE(text.find(MainWindowClass), std::wstring::npos);
    EXPECT_NE(text.find(c.reason), std::wstring::npos);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
  }
  if (WaitForSingleObject(child.hProcess, 10000) != WAIT_OBJECT_0) {
    ADD_FAILURE() << "the program did not end";
    TerminateProcess(child.hProcess, 0);
  }
  DWORD exitCode = 0;
  GetExitCodeProcess(child.hProcess, &exitCode);
  EXPECT_NE(exitCode, 0u);
  CloseHandle(child.hThread);
  CloseHandle(child.hProcess);
}

INSTANTIATE_TEST_SUITE_P(Ways, StartFailureTest,
                         ::testing::Values(
                             // ERROR_CLASS_ALREADY_EXISTS
                             FailureCase{"RegisteringAClass", "RegistersTheClassesAgain", L"1410"},
                             FailureCase{"CreatingTheMainWindow", "CannotCreateTheMainWindow",
                                         L""}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace brusko::testing
