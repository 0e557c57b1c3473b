// What both windows are: a window of a registered class whose messages reach the form that
// created it, with its labels and buttons placed by the neutral rule and the rest painted.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "painting/Surface.h"
#include "shell/win32/Density.h"

namespace brusko {

// Shows surface at place with each pixel a zoom × zoom block, never blended: the pixels that
// area touches, whole. scratch keeps the zoomed pixels' room from one call to the next.
void ShowSurface(HDC dc, Box area, Box place, int zoom, const Surface& surface,
                 std::vector<Surface::Pixel>& scratch);

inline Box FrameOf(HWND window) {
  RECT frame{};
  GetWindowRect(window, &frame);
  return BoxOf(frame);
}

// Something the program could not make, said in words, and the error Windows gave for it.
// Without it there would be nothing to show: the program says so and ends.
struct Failure {
  std::wstring text;
  DWORD error = 0;
  // What the program ends with: Windows' error, or 1 where it gave none.
  int Code() const { return error != 0 ? static_cast<int>(error) : 1; }
};
// What failed, with its name, and the error of the Windows call just made.
Failure FailureOf(std::string_view what, std::wstring_view name);
// Says what failed in a box and returns the failure's code. The box runs a message loop of
// its own, which would hand the core its events from inside whatever call of the core is
// under way, so only the event loop's own level says it, never a call from the core.
int Report(const Failure& failure);

// A window built from an element table, at a zoom. It paints its face and its elements
// itself, and where Windows moves it to a screen of another density it is laid out again.
// Whatever it cannot make (its window, a control, a font, its picture) it hands to failed,
// and stops there.
class Form {
 public:
  // Registers a window class of forms, with the program icon in their captions or none:
  // once for each, before any window. Says what failed, or nothing.
  [[nodiscard]] static std::optional<Failure> RegisterFormClass(const wchar_t* name, bool withIcon);
  bool IsOpen() const { return handle_ != nullptr; }

 protected:
  explicit Form(std::function<void(Failure)> failed) : failed_(std::move(failed)) {}
  ~Form() = default;

  // Creates the window, hidden, with this form handling its messages from the first, and
  // its elements' labels and buttons as controls with their ControlId. Says whether it made
  // them all; where not, no window is left.
  bool Create(const wchar_t* windowClass, std::string_view title, DWORD style, DWORD extendedStyle,
              Box frame, HWND owner, std::span<const ElementDesign> elements, HMENU menu = nullptr);
  // Puts the window at frame and its elements where PlaceElement puts them at zoom, the
  // controls in their placed fonts: on the first show and on every change of screen alike.
  // Says whether it made every font and the picture.
  bool LayOutWindow(Box frame, int zoom);
  // Shows again what was painted inside image1 and image2, in the surfaces' own pixels, on
  // the main window's canvases: for a form of MainWindowElements.
  void ShowPaintedOn(Box image1, Box image2);
  // Hands failed what failed where made is false, and says whether it was made.
  bool Made(bool made, std::string_view what, std::wstring_view name) const;
  // Lays the window out for a screen of dpi at the outer place Windows suggests.
  virtual void LayOut(int dpi, const RECT& suggested) = 0;
  // A message of the form's own, or nothing where Windows' default handling is wanted.
  virtual std::optional<LRESULT> HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;

  HWND handle_ = nullptr;
  int zoom_ = 1;
  std::function<const Surface&(ImageId)> surfaces_;  // what the canvases show

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // The canvases, then the face where they are not, so that they never flicker, then the
  // panels' bevels, the etched lines and the picture.
  void Paint(HDC dc, Box area);

  std::function<void(Failure)> failed_;
  std::span<const ElementDesign> table_;
  std::vector<PlacedElement> placed_;  // table_'s elements where they are, one for one
  std::vector<FontHandle> fonts_;      // the controls'
  std::unique_ptr<std::remove_pointer_t<HICON>, HandleDeleter<DestroyIcon>> picture_;
  std::vector<Surface::Pixel> zoomed_;
};

}  // namespace brusko
