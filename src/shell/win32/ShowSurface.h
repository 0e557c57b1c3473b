// Puts a surface's pixels on a device context as whole zoom × zoom blocks.
#pragma once

#include <windows.h>

#include <vector>

#include "painting/Geometry.h"
#include "painting/Surface.h"

namespace brusko {

// Shows surface at place with each pixel a zoom × zoom block, never blended: the pixels that
// area touches, whole. scratch keeps the zoomed pixels' room from one call to the next.
void ShowSurface(HDC dc, Box area, Box place, int zoom, const Surface& surface,
                 std::vector<Surface::Pixel>& scratch);

}  // namespace brusko
