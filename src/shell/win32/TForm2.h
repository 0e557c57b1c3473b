// The about box: the designed elements in one dialog, shown modally over the main window.
#pragma once

#include <windows.h>

#include <vector>

#include "shell/win32/Elements.h"

namespace brusko {

class TForm2 {
 public:
  // The box's outer size at zoom, frame and caption included.
  static Size FrameSize(int zoom);

  // Shows the box at scale with its outer top-left corner at place and returns, once it has
  // been closed, where that corner was then.
  Point ShowModal(HWND owner, Point place, Scale scale);

 private:
  static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void FormShow();
  void Button1Click();

  IconHandle picture_;
  // The fonts of the controls of the box last shown.
  std::vector<FontHandle> fonts_;
  HWND handle_ = nullptr;
  Point place_;
  Scale scale_;
};

}  // namespace brusko
