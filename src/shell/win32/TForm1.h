// The main window: the well, the preview, the three labels and the menu, in Win32.
#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <type_traits>

#include "game/RandomSource.h"
#include "shell/Layout.h"
#include "shell/MainWindowCore.h"
#include "shell/win32/Gdi.h"
#include "shell/win32/TForm2.h"

namespace brusko {

// Builds the window and hands every tick, key and menu command to MainWindowCore, which
// decides everything; this class only does what it asks of a front end.
class TForm1 final : private FrontEnd {
 public:
  // Plays with figures from the clock-seeded generator.
  TForm1();
  // Plays with figures from random, which must outlive the window.
  explicit TForm1(RandomSource& random);
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;
  ~TForm1() override;

  // The window is created hidden, at its place and size, with the first game started.
  void Show(int how);
  bool IsOpen() const { return handle_ != nullptr; }
  // Runs F2's menu command where msg is that key; true where it was.
  bool TranslateShortcut(MSG& msg) const;

  HWND Handle() const { return handle_; }
  HWND LabelHandle(LabelId label) const { return labels_[static_cast<std::size_t>(label)]; }
  MainWindowCore& Core() { return core_; }

  // The menu commands' ids and Timer1's.
  enum Command : WORD { mnuNew = 1, mnuExit, mnuAbout };
  static constexpr UINT_PTR Timer1Id = 1;

 private:
  struct AcceleratorDeleter {
    void operator()(HACCEL table) const { DestroyAcceleratorTable(table); }
  };

  void Create();
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void FormCreate();
  void Paint(HDC dc) const;

  // FrontEnd
  void StartTimer(int milliseconds) override;
  void StopTimer() override;
  void SetLabelText(LabelId label, std::string_view text) override;
  MessageResult ShowMessage(std::string_view text, std::string_view caption, MessageIcon icon,
                            MessageButtons buttons) override;
  Box MainWindowFrame() const override;
  Size AboutBoxFrameSize() const override { return TForm2::FrameSize(); }
  Point ShowAboutBox(Point place) override { return form2_.ShowModal(handle_, place); }
  void CloseMainWindow() override { DestroyWindow(handle_); }
  void ShowPainted(Box image1, Box image2) override;

  MainWindowCore core_;
  TForm2 form2_;
  FontHandle font_;
  std::unique_ptr<std::remove_pointer_t<HACCEL>, AcceleratorDeleter> shortcuts_;
  MainWindowLayout layout_{};
  std::array<HWND, 3> labels_{};
  HWND handle_ = nullptr;
};

}  // namespace brusko
