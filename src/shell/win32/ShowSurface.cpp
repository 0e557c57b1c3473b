// Hands a surface's zoomed pixels to GDI as top-down bitmaps.
#include "shell/win32/ShowSurface.h"

#include "shell/windows/SurfaceBlocks.h"

namespace brusko {

void ShowSurface(HDC dc, Box area, Box place, int zoom, const Surface& surface,
                 std::vector<Surface::Pixel>& scratch) {
  // Zoomed here rather than stretched by GDI, which costs several times as much.
  ForEachZoomedBand(surface, area, place, zoom, scratch, [dc](const PixelRows& rows, Box to) {
    const BITMAPINFO info{
        {sizeof(BITMAPINFOHEADER), rows.rowLength, -to.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0},
        {}};  // a negative height: top-down
    SetDIBitsToDevice(dc, to.left, to.top, static_cast<DWORD>(to.width),
                      static_cast<DWORD>(to.height), rows.left, 0, 0, static_cast<UINT>(to.height),
                      rows.first, &info, DIB_RGB_COLORS);
  });
}

}  // namespace brusko
