// What both windows are built with: controls and GDI painting from the element tables,
// handles that free themselves and UTF-16 texts.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "painting/Surface.h"
#include "shell/Design.h"
#include "shell/Zoom.h"

namespace brusko {

template <auto Destroy>
struct HandleDeleter {
  void operator()(auto handle) const { Destroy(handle); }
};
using FontHandle = std::unique_ptr<std::remove_pointer_t<HFONT>, HandleDeleter<DeleteObject>>;
using IconHandle = std::unique_ptr<std::remove_pointer_t<HICON>, HandleDeleter<DestroyIcon>>;
using AcceleratorHandle =
    std::unique_ptr<std::remove_pointer_t<HACCEL>, HandleDeleter<DestroyAcceleratorTable>>;

inline Box BoxOf(const RECT& rect) {
  return {static_cast<int>(rect.left), static_cast<int>(rect.top),
          static_cast<int>(rect.right - rect.left), static_cast<int>(rect.bottom - rect.top)};
}
inline Box FrameOf(HWND window) {
  RECT frame{};
  GetWindowRect(window, &frame);
  return BoxOf(frame);
}

// The design's UTF-8 texts as the UTF-16 that the wide Windows functions take.
std::wstring Wide(std::string_view utf8);

// Asks Windows to leave the scaling to the program on every monitor, with whatever this
// version of Windows offers: once, before any window.
void AskForDpiAwareness();

// How designed things come out on a screen: every length and place times zoom, the fonts
// at the screen's own density.
struct Scale {
  int zoom = 1;
  int dpi = DesignedDpi;
};
int WindowDpi(HWND window);
// The system's menu bar on a screen of dpi, in its pixels; where Windows cannot tell for a
// given density, at the system's.
int MenuBarHeight(int dpi);
// The message a window gets when it moves to a screen of another density: newer than the
// Windows the headers are set for, like the functions that are looked up at run time.
inline constexpr UINT WmDpiChanged = 0x02E0;

// What a Canvas element shows.
using CanvasSurfaces = std::function<const Surface&(const ElementDesign& canvas)>;

// Shows surface at place with each pixel a zoom × zoom block, never blended: the pixels that
// area touches, whole. scratch keeps the zoomed pixels' room from one call to the next.
void ShowSurface(HDC dc, Box area, Box place, int zoom, const Surface& surface,
                 std::vector<Surface::Pixel>& scratch);

// A window built from an element table at a scale, which both windows are. Its messages
// reach the form that created it; it paints its face and its elements itself, and where
// Windows moves it to a screen of another density it is laid out again where Windows
// suggests.
class Form {
 public:
  // Registers a window class of forms, with the program icon in their captions or none:
  // once for each, before any window.
  static void RegisterFormClass(const wchar_t* name, bool withIcon);
  bool IsOpen() const { return handle_ != nullptr; }

 protected:
  Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  ~Form() = default;

  // Creates the window, hidden, with this form handling its messages from the first.
  void Create(const wchar_t* windowClass, std::string_view title, DWORD style, DWORD extendedStyle,
              Box frame, HWND owner, HMENU menu = nullptr);
  // Puts the window at frame and lays the labels and buttons of elements out at scale, on
  // the first show and on every change of screen alike: where the table puts them, each
  // with its ControlId and in its own font, creating those that are not there yet. An
  // auto-sized label's font is made smaller where its text would reach its parent's bevel.
  void LayOutWindow(Box frame, std::span<const ElementDesign> elements, Scale scale);
  // Lays the window out for a screen of dpi with its outer top-left corner at place.
  virtual void LayOut(int dpi, Point place) = 0;
  // A message of the form's own, or nothing where Windows' default handling is wanted.
  virtual std::optional<LRESULT> HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;

  HWND handle_ = nullptr;
  Scale scale_;
  IconHandle picture_;       // what a Picture element shows
  CanvasSurfaces canvases_;  // and what a Canvas element shows

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // The face where no canvas covers it, so that the canvases never flicker, then every
  // element that is not a control: the panels' bevels, the etched lines, the picture and
  // the canvases.
  void Paint(HDC dc, Box area);

  std::span<const ElementDesign> table_;
  std::vector<FontHandle> fonts_;  // the controls'
  std::vector<Surface::Pixel> zoomed_;
};

// The program icon from the executable's resources, in the size asked for.
IconHandle LoadProgramIcon(int size);

}  // namespace brusko
