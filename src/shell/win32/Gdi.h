// What both windows paint with: designed fonts, bevel strokes, the surfaces and the icon.
#pragma once

#include <windows.h>

#include <memory>
#include <span>
#include <type_traits>

#include "painting/Surface.h"
#include "shell/Design.h"

namespace brusko {

struct GdiObjectDeleter {
  void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
struct IconDeleter {
  void operator()(HICON icon) const { DestroyIcon(icon); }
};
using FontHandle = std::unique_ptr<std::remove_pointer_t<HFONT>, GdiObjectDeleter>;
using IconHandle = std::unique_ptr<std::remove_pointer_t<HICON>, IconDeleter>;

// Every text of the program is Russian, so every font asks for the Cyrillic character set:
// where a family has no Cyrillic letters, Windows then picks a face that has them.
FontHandle CreateDesignedFont(const FontDesign& design);

void PaintStrokes(HDC dc, Point origin, std::span<const BevelStroke> strokes);

// Copies the surface's buffer to the device as it is: its pixels are already a top-down
// 32-bit DIB.
void PaintSurface(HDC dc, Point origin, const Surface& surface);

// The program icon from the executable's resources, in the size asked for.
IconHandle LoadProgramIcon(int size);

}  // namespace brusko
