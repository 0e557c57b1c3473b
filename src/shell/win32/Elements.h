// What both windows are built with: controls and GDI painting from the element tables,
// handles that free themselves and UTF-16 texts.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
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
// The message a window gets when it moves to a screen of another density: newer than the
// Windows the headers are set for, like the functions that are looked up at run time.
inline constexpr UINT WmDpiChanged = 0x02E0;

// Lays window out at scale, on the first show and on every change of screen alike: puts it
// at frame, and the labels and buttons of elements where the table puts them, each with its
// ControlId and in its own font, creating those that are not there yet, then has it all
// painted again. An auto-sized label's font is made smaller where its text would reach its
// parent's bevel. The fonts returned must outlive the controls.
std::vector<FontHandle> LayOutWindow(HWND window, Box frame,
                                     std::span<const ElementDesign> elements, Scale scale);

// What a Canvas element shows.
using CanvasSurfaces = std::function<const Surface&(const ElementDesign& canvas)>;

// Paints every element that is not a control where the table puts it at zoom: the panels'
// bevels, the etched lines, picture for a Picture and, within the device context's clip
// box, the canvases' surfaces, each pixel a zoom × zoom block.
void PaintElements(HDC dc, std::span<const ElementDesign> elements, int zoom, HICON picture,
                   const CanvasSurfaces& canvases = {});

// The program icon from the executable's resources, in the size asked for.
IconHandle LoadProgramIcon(int size);

}  // namespace brusko
