// Zooms a surface's pixels in bands of rows and hands them to GDI as top-down bitmaps.
#include "shell/win32/ShowSurface.h"

#include <algorithm>

#include "shell/WindowPlaces.h"
#include "shell/Zoom.h"
#include "shell/windows/SurfaceBlocks.h"

namespace brusko {

void ShowSurface(HDC dc, Box area, Box place, int zoom, const Surface& surface,
                 std::vector<Surface::Pixel>& scratch) {
  const Box shown = SurfacePixelsUnder(area, place, zoom, {surface.Width(), surface.Height()});
  // Zoomed here rather than stretched by GDI, which costs several times as much, and in
  // bands of rows, so that the zoomed pixels stay few and in the cache however much is shown.
  constexpr int BandRows = 32;
  for (int top = shown.top; shown.width > 0 && top < shown.Bottom(); top += BandRows) {
    const Box band{shown.left, top, shown.width, std::min(BandRows, shown.Bottom() - top)};
    const PixelRows rows = ZoomedPixels(surface, band, zoom, scratch);
    const Box to = PlaceInside(place, Zoomed(band, zoom));
    const BITMAPINFO info{
        {sizeof(BITMAPINFOHEADER), rows.rowLength, -to.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0},
        {}};  // a negative height: top-down
    SetDIBitsToDevice(dc, to.left, to.top, static_cast<DWORD>(to.width),
                      static_cast<DWORD>(to.height), rows.left, 0, 0, static_cast<UINT>(to.height),
                      rows.first, &info, DIB_RGB_COLORS);
  }
}

}  // namespace brusko
