// The about box: the designed elements in a window of their own, shown modally over the
// main window.
#pragma once

#include <windows.h>

#include "shell/win32/Elements.h"

namespace brusko {

class TForm2 final : private Form {
 public:
  // The box's outer size at zoom, frame and caption included.
  static Size FrameSize(int zoom);

  // Shows the box at scale with its outer top-left corner at place and returns, once it has
  // been closed, where that corner was then. The owner takes no input meanwhile.
  Point ShowModal(HWND owner, Point place, Scale scale);

 private:
  void LayOut(int dpi, Point place) override;
  std::optional<LRESULT> HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void FormShow(Point place, Scale scale);
  void Button1Click();

  Point place_;
};

}  // namespace brusko
