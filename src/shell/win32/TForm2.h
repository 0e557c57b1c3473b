// The about box: the designed elements in a window of their own, shown over the main window,
// which takes no input while it is open.
#pragma once

#include "shell/Zoom.h"
#include "shell/win32/Form.h"

namespace brusko {

class TForm2 final : private Form {
 public:
  // A fixed dialog: caption and close box, no icon, not resizable.
  static constexpr DWORD Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  static constexpr DWORD ExtendedStyle = WS_EX_DLGMODALFRAME;

  // The box's outer size at zoom on a screen of dpi: the designed client area times zoom in
  // the system's frame there.
  static Size FrameSize(int zoom, int dpi) {
    return OuterSize(Zoomed(AboutBoxClientSize, zoom),
                     SystemFrame(Style, ExtendedStyle, false, dpi));
  }
  // The box on a screen of dpi with its outer top-left corner asked for at place: by
  // PlaceAboutBox, at the density's zoom and in the work area of the monitor place is on.
  static AboutBoxOnScreen OnScreen(int dpi, Point place);

  // failed hears what the box could not make.
  explicit TForm2(std::function<void(Failure)> failed) : Form(std::move(failed)) {}

  // Shows the box on the monitor place is on, with its outer top-left corner at place or
  // moved into view there, and returns. The owner takes no input until the box is closed;
  // closed then hears, from the event loop, where that corner was.
  void Show(HWND owner, Point place, std::function<void(Point)> closed);

 private:
  void LayOut(int dpi, const RECT& suggested) override;
  std::optional<LRESULT> HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool FormShow(int dpi, Point place);
  void Button1Click();

  std::function<void(Point)> closed_;
};

}  // namespace brusko
