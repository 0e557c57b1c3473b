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
// loop, never from inside the call that asked for it.
class TForm1 final : private Form, private FrontEnd {
 public:
  // Readies the common controls and registers the window classes: once, before any window.
  static void RegisterWindowClass();

  // Plays with figures from random, which must outlive the window. The window is created
  // hidden, at its place and size, with the first game started.
  explicit TForm1(RandomSource& random);
  ~TForm1() override { DestroyWindow(handle_); }  // nothing where it has closed

  void Show(int how) {
    ShowWindow(handle_, how);
    UpdateWindow(handle_);
  }
  using Form::IsOpen;

 private:
  // Form
  void LayOut(int dpi, const RECT& suggested) override;
  std::optional<LRESULT> HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void FormCreate();

  // FrontEnd
  // Setting a running timer again restarts its countdown.
  void StartTimer(int milliseconds) override {
    SetTimer(handle_, Timer1Id, static_cast<UINT>(milliseconds), nullptr);
  }
  void StopTimer() override { KillTimer(handle_, Timer1Id); }
  void SetLabelText(LabelId label, std::string_view text) override {
    SetDlgItemTextW(handle_, ControlId(label), Wide(text).c_str());
  }
  void ShowMessage(std::string_view text, std::string_view caption, MessageIcon icon,
                   MessageButtons buttons) override;
  Box MainWindowFrame() const override { return FrameOf(handle_); }
  Size AboutBoxFrameSize() const override { return TForm2::FrameSize(zoom_, WindowDpi(handle_)); }
  void ShowAboutBox(Point place) override {
    form2_.Show(handle_, place, zoom_, [this](Point closedAt) { core_.AboutBoxClosed(closedAt); });
  }
  void CloseMainWindow() override { DestroyWindow(handle_); }
  void ShowPainted(Box image1, Box image2) override { ShowPaintedOn(image1, image2); }

  MainWindowCore core_;
  TForm2 form2_;
  std::function<void()> message_;  // the message box asked for, until the event loop runs it
};

// The string value "MenuHeight" of the user's window metrics as it is stored; nothing where
// it is missing or no string.
std::optional<std::string> MenuHeightValue();

}  // namespace brusko
