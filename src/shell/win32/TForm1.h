// The main window: the well, the preview, the three labels and the menu, in Win32.
#pragma once

#include <string>

#include "shell/MainWindowCore.h"
#include "shell/win32/TForm2.h"
#include "shell/windows/WindowIds.h"

namespace brusko {

// Builds the window from the tables below the toolkit and hands every tick, key and menu
// command to MainWindowCore, which decides everything; this class only does what it asks
// of a front end. What became of a box the core asked for goes to the core from the event
// loop, never from inside the call that asked for it; so does what could not be made, the
// about box when the core asks for it among the rest: the loop ends, and says what failed.
class TForm1 final : private Form, private FrontEnd {
 public:
  // Readies the common controls and registers the window classes: once, before any window.
  // Says what failed, or nothing.
  [[nodiscard]] static std::optional<Failure> RegisterWindowClass();

  // Plays with figures from random, which must outlive the window. The window is created
  // hidden, at its place and size, with the first game started.
  explicit TForm1(RandomSource& random);
  ~TForm1() override { DestroyWindow(handle_); }  // nothing where it has closed

  void Show(int how) {
    ShowWindow(handle_, how);
    UpdateWindow(handle_);
  }
  using Form::IsOpen;
  // Handles the thread's messages until the window has closed or a quit has come, and
  // returns the quit's code, 0 where the window closed. Where something could not be made,
  // that quit carries the failure's code, and the failure is said in a box once the window
  // has gone.
  int Run();

 private:
  // Form
  void LayOut(int dpi, const RECT& suggested) override;
  std::optional<LRESULT> HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void FormCreate();
  // Ends the loop with the failure's code, to be said once it has ended: never from inside
  // the call that failed, which may be one from the core. Only the first failure counts.
  void Fail(Failure failure);

  // FrontEnd
  // Setting a running timer again restarts its countdown.
  void StartTimer(int milliseconds) override {
    Made(SetTimer(handle_, Timer1Id, static_cast<UINT>(milliseconds), nullptr) != 0,
         "Не удалось запустить таймер окна ", MainWindowClass);
  }
  void StopTimer() override { KillTimer(handle_, Timer1Id); }
  void SetLabelText(LabelId label, std::string_view text) override {
    SetDlgItemTextW(handle_, ControlId(label), Wide(text).c_str());
  }
  void ShowMessage(std::string_view text, std::string_view caption, MessageIcon icon,
                   MessageButtons buttons) override;
  Box MainWindowFrame() const override { return FrameOf(handle_); }
  // As the box opens around the middle of the main window.
  Size AboutBoxFrameSize() const override {
    const Box window = FrameOf(handle_);
    const Box box = TForm2::OnScreen(WindowDpi(handle_), {window.left + window.width / 2,
                                                          window.top + window.height / 2})
                        .frame;
    return {box.width, box.height};
  }
  void ShowAboutBox(Point place) override {
    form2_.Show(handle_, place, [this](Point closedAt) { core_.AboutBoxClosed(closedAt); });
  }
  void CloseMainWindow() override { DestroyWindow(handle_); }
  void ShowPainted(Box image1, Box image2) override { ShowPaintedOn(image1, image2); }

  MainWindowCore core_;
  TForm2 form2_{[this](Failure failure) { Fail(std::move(failure)); }};
  std::function<void()> message_;   // the message box asked for, until the event loop runs it
  std::optional<Failure> failure_;  // the first thing that could not be made
};

// The string value "MenuHeight" of the user's window metrics as it is stored; nothing where
// it is missing or no string.
std::optional<std::string> MenuHeightValue();

}  // namespace brusko
