// Turns the design's elements, fonts, strokes and surfaces into controls and GDI calls, and
// its texts into UTF-16 with Windows' own code page 65001 tables.
#include "shell/win32/Elements.h"

#include "shell/WindowPlaces.h"
#include "shell/win32/WindowIds.h"

namespace brusko {

namespace {

bool IsControl(const ElementDesign& element) {
  return element.kind == ElementKind::Label || element.kind == ElementKind::Button;
}

// Every text of the program is Russian, so every font asks for the Cyrillic character set:
// where a family has no Cyrillic letters, Windows then picks a face that has them.
FontHandle CreateDesignedFont(const FontDesign& design) {
  return FontHandle(CreateFontW(-design.pixelHeight, 0, 0, 0, design.bold ? FW_BOLD : FW_NORMAL,
                                FALSE, FALSE, FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                                Wide(design.family).c_str()));
}

DWORD Style(const ElementDesign& control) {
  if (control.kind == ElementKind::Button) {
    return WS_TABSTOP | BS_PUSHBUTTON;
  }
  // A centred label wraps words.
  return SS_NOPREFIX | (control.align == TextAlign::Centre ? SS_CENTER
                        : control.wordWrap                 ? SS_LEFT
                                                           : SS_LEFTNOWORDWRAP);
}

// box, sized to a one-line text in font, as an auto-sized label takes it.
Box FitToText(Box box, HWND window, HFONT font, const std::wstring& text) {
  const HDC dc = GetDC(window);
  const HGDIOBJ previous = SelectObject(dc, font);
  SIZE extent{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  SelectObject(dc, previous);
  ReleaseDC(window, dc);
  return {box.left, box.top, extent.cx, extent.cy};
}

void PaintStrokes(HDC dc, const Box& place, std::span<const BevelStroke> strokes) {
  for (const BevelStroke& stroke : strokes) {
    const Box box = PlaceInside(place, stroke.box);
    const RECT area{box.left, box.top, box.Right(), box.Bottom()};
    // A TColor is laid out as a COLORREF.
    SetDCBrushColor(dc, static_cast<COLORREF>(Surface::ToColor(stroke.color)));
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  }
}

// Copies the surface's buffer to the device as it is: its pixels are already a top-down
// 32-bit DIB.
void PaintSurface(HDC dc, const Box& place, const Surface& surface) {
  const BITMAPINFO info{
      {sizeof(BITMAPINFOHEADER), surface.Width(), -surface.Height(), 1, 32, BI_RGB, 0, 0, 0, 0, 0},
      {}};  // a negative height: top-down
  const auto height = static_cast<UINT>(surface.Height());
  SetDIBitsToDevice(dc, place.left, place.top, static_cast<DWORD>(surface.Width()), height, 0, 0, 0,
                    height, surface.Bits(), &info, DIB_RGB_COLORS);
}

}  // namespace

std::vector<FontHandle> CreateControls(HWND window, std::span<const ElementDesign> elements) {
  std::vector<FontHandle> fonts;
  for (const ElementDesign& element : elements) {
    if (IsControl(element)) {
      const HFONT font = fonts.emplace_back(CreateDesignedFont(element.font)).get();
      const std::wstring text = Wide(element.text);
      const Box place = BoxInWindow(elements, element);
      const Box box = element.autoSize ? FitToText(place, window, font, text) : place;
      const HWND control = CreateWindowExW(
          0, element.kind == ElementKind::Button ? L"BUTTON" : L"STATIC", text.c_str(),
          WS_CHILD | WS_VISIBLE | Style(element), box.left, box.top, box.width, box.height, window,
          reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(element.name))),
          GetModuleHandleW(nullptr), nullptr);
      SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
  }
  return fonts;
}

void PaintElements(HDC dc, std::span<const ElementDesign> elements, HICON picture,
                   const CanvasSurfaces& canvases) {
  for (const ElementDesign& element : elements) {
    const Box box = BoxInWindow(elements, element);
    const Size size{box.width, box.height};
    if (element.kind == ElementKind::Panel) {
      PaintStrokes(dc, box, PanelBevels(size, element.outerBevel, element.innerBevel).View());
    } else if (element.kind == ElementKind::EtchedLine) {
      PaintStrokes(dc, box, EtchedLine(size));
    } else if (element.kind == ElementKind::Picture) {
      DrawIconEx(dc, box.left, box.top, picture, box.width, box.height, 0, nullptr, DI_NORMAL);
    } else if (element.kind == ElementKind::Canvas) {
      PaintSurface(dc, box, canvases(element));
    }
  }
}

std::wstring Wide(std::string_view utf8) {
  const int length = static_cast<int>(utf8.size());
  std::wstring wide(
      static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0)),
      L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

IconHandle LoadProgramIcon(int size) {
  return IconHandle(static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), L"BRUSKO", IMAGE_ICON, size, size, 0)));
}

}  // namespace brusko
