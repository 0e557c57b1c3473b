// The screen's density, the system's frame and work area there, and the designed fonts and
// texts as GDI sets them: what Windows tells the front end about a screen.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <type_traits>

#include "shell/Layout.h"
#include "shell/Placement.h"

namespace brusko {

template <auto Destroy>
struct HandleDeleter {
  void operator()(auto handle) const { Destroy(handle); }
};
using FontHandle = std::unique_ptr<std::remove_pointer_t<HFONT>, HandleDeleter<DeleteObject>>;

inline Box BoxOf(const RECT& rect) {
  return {static_cast<int>(rect.left), static_cast<int>(rect.top),
          static_cast<int>(rect.right - rect.left), static_cast<int>(rect.bottom - rect.top)};
}

// The design's UTF-8 texts as the UTF-16 that the wide Windows functions take.
std::wstring Wide(std::string_view utf8);

// The density of the screen window is on; the system's without a window, or where Windows
// cannot tell for this one.
int WindowDpi(HWND window);
// The message a window gets when it moves to a screen of another density: newer than the
// Windows the headers are set for, like the functions that are looked up at run time.
inline constexpr UINT WmDpiChanged = 0x02E0;

// The border and caption that the system puts around a window of this style on a screen of
// dpi, and its single-line menu bar there where withMenu; where Windows cannot tell for a
// given density, at the system's.
FrameSizes SystemFrame(DWORD style, DWORD extendedStyle, bool withMenu, int dpi);
// Where windows may go, short of the task bar, on the monitor that place is on or nearest
// to; the main monitor holds the origin.
Box WorkAreaAt(const RECT& place);

// Every text of the program is Russian, so every font asks for the Cyrillic character set:
// where a family has no Cyrillic letters, Windows then picks a face that has them.
FontHandle CreateDesignedFont(const FontDesign& design);
// Measures a text's one line as window's device context sets it in a designed font.
MeasureText GdiTextMeasure(HWND window);

}  // namespace brusko
