// Turns the design's fonts, strokes and surfaces into GDI calls.
#include "shell/win32/Gdi.h"

#include "shell/win32/WideText.h"

namespace brusko {

FontHandle CreateDesignedFont(const FontDesign& design) {
  return FontHandle(CreateFontW(-design.pixelHeight, 0, 0, 0, design.bold ? FW_BOLD : FW_NORMAL,
                                FALSE, FALSE, FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                                Wide(design.family).c_str()));
}

void PaintStrokes(HDC dc, Point origin, std::span<const BevelStroke> strokes) {
  for (const BevelStroke& stroke : strokes) {
    const RECT box{origin.x + stroke.box.left, origin.y + stroke.box.top,
                   origin.x + stroke.box.Right(), origin.y + stroke.box.Bottom()};
    // A TColor is laid out as a COLORREF.
    SetDCBrushColor(dc, static_cast<COLORREF>(Surface::ToColor(stroke.color)));
    FillRect(dc, &box, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  }
}

void PaintSurface(HDC dc, Point origin, const Surface& surface) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = surface.Width();
  info.bmiHeader.biHeight = -surface.Height();  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  const auto height = static_cast<UINT>(surface.Height());
  SetDIBitsToDevice(dc, origin.x, origin.y, static_cast<DWORD>(surface.Width()), height, 0, 0, 0,
                    height, surface.Bits(), &info, DIB_RGB_COLORS);
}

IconHandle LoadProgramIcon(int size) {
  return IconHandle(static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), L"BRUSKO", IMAGE_ICON, size, size, 0)));
}

}  // namespace brusko
