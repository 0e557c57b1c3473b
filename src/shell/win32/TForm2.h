// The about box: the designed elements in one dialog, shown modally over the main window.
#pragma once

#include <windows.h>

#include <array>

#include "painting/Geometry.h"
#include "shell/win32/Gdi.h"

namespace brusko {

class TForm2 {
 public:
  TForm2();

  // The box's outer size, frame and caption included.
  static Size FrameSize();

  // Shows the box with its outer top-left corner at place and returns, once it has been
  // closed, where that corner was then.
  Point ShowModal(HWND owner, Point place);

  // Button1's control id: neither IDOK nor IDCANCEL, so Escape does not press it.
  static constexpr int Button1Id = 100;

 private:
  static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR HandleMessage(UINT message, WPARAM wParam);
  void FormShow();
  void Paint(HDC dc) const;
  void Button1Click();

  // One for each label and button, in the order of AboutBoxElements.
  std::array<FontHandle, AboutBoxElements.size()> fonts_;
  IconHandle picture_;
  HWND handle_ = nullptr;
  Point place_;
};

}  // namespace brusko
