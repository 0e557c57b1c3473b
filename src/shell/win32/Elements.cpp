// Turns the design's elements, fonts, strokes and surfaces into controls and GDI calls, and
// its texts into UTF-16 with Windows' own code page 65001 tables.
#include "shell/win32/Elements.h"

#include "shell/WindowPlaces.h"
#include "shell/win32/WindowIds.h"

namespace brusko {

namespace {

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

// The size of text's one line in font.
SIZE TextExtent(HWND window, const FontDesign& font, const std::wstring& text) {
  const FontHandle handle = CreateDesignedFont(font);
  const HDC dc = GetDC(window);
  const HGDIOBJ previous = SelectObject(dc, handle.get());
  SIZE extent{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  SelectObject(dc, previous);
  ReleaseDC(window, dc);
  return extent;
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

// Shows the surface's pixels that the clip box touches, whole, each as a zoom × zoom block
// that is never blended; its pixels are already a top-down 32-bit DIB, and only the rows
// shown are handed over.
void PaintSurface(HDC dc, const Box& place, int zoom, const Surface& surface) {
  RECT clip{};
  GetClipBox(dc, &clip);
  const Box shown =
      SurfacePixelsUnder(BoxOf(clip), place, zoom, {surface.Width(), surface.Height()});
  if (!shown.Empty()) {
    const BITMAPINFO info{
        {sizeof(BITMAPINFOHEADER), surface.Width(), -shown.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0},
        {}};  // a negative height: top-down
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchDIBits(dc, place.left + shown.left * zoom, place.top + shown.top * zoom,
                  shown.width * zoom, shown.height * zoom, shown.left, 0, shown.width, shown.height,
                  surface.Bits() + static_cast<std::ptrdiff_t>(shown.top) * surface.Width(), &info,
                  DIB_RGB_COLORS, SRCCOPY);
  }
}

// A user32 function that older Windows lacks, or nothing.
template <typename Function>
Function* User32(const char* name) {
  return reinterpret_cast<Function*>(
      reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"user32"), name)));
}

}  // namespace

void AskForDpiAwareness() {
  // 64-bit Wine 8 refuses version 2 and takes version 1.
  const auto setContext = User32<BOOL WINAPI(HANDLE)>("SetProcessDpiAwarenessContext");
  if (setContext == nullptr || (setContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2) == FALSE &&
                                setContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE) == FALSE)) {
    SetProcessDPIAware();
  }
}

int WindowDpi(HWND window) {
  const auto getDpi = User32<UINT WINAPI(HWND)>("GetDpiForWindow");
  if (getDpi != nullptr && window != nullptr) {
    return static_cast<int>(getDpi(window));
  }
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

std::vector<FontHandle> LayOutWindow(HWND window, Box frame,
                                     std::span<const ElementDesign> elements, Scale scale) {
  SetWindowPos(window, nullptr, frame.left, frame.top, frame.width, frame.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  std::vector<FontHandle> fonts;
  for (const ElementDesign& element : elements) {
    if (element.kind == ElementKind::Label || element.kind == ElementKind::Button) {
      const std::wstring text = Wide(element.text);
      // Each font at the screen's density; an auto-sized label's as large as that where its
      // text keeps to its room, and the label as large as its one line of text.
      FontDesign font = AtDpi(element.font, scale.dpi);
      Box box = Zoomed(BoxInWindow(elements, element), scale.zoom);
      if (element.autoSize) {
        const int room = Zoomed(TextRoom(elements, element), scale.zoom);
        font.pixelHeight = LargestFittingSize(font.pixelHeight, room, [&](int height) {
          return TextExtent(window, {font.family, height, font.bold}, text).cx;
        });
        const SIZE extent = TextExtent(window, font, text);
        box = {box.left, box.top, extent.cx, extent.cy};
      }
      const int id = ControlId(element.name);
      HWND control = GetDlgItem(window, id);
      if (control == nullptr) {
        control = CreateWindowExW(0, element.kind == ElementKind::Button ? L"BUTTON" : L"STATIC",
                                  text.c_str(), WS_CHILD | WS_VISIBLE | Style(element), 0, 0, 0, 0,
                                  window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                  GetModuleHandleW(nullptr), nullptr);
      }
      SetWindowPos(control, nullptr, box.left, box.top, box.width, box.height,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      const HFONT handle = fonts.emplace_back(CreateDesignedFont(font)).get();
      SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(handle), TRUE);
    }
  }
  InvalidateRect(window, nullptr, TRUE);
  return fonts;
}

void PaintElements(HDC dc, std::span<const ElementDesign> elements, int zoom, HICON picture,
                   const CanvasSurfaces& canvases) {
  for (const ElementDesign& element : elements) {
    const Box box = Zoomed(BoxInWindow(elements, element), zoom);
    PaintStrokes(dc, box, ZoomedStrokes(element, zoom).View());
    if (element.kind == ElementKind::Picture) {
      DrawIconEx(dc, box.left, box.top, picture, box.width, box.height, 0, nullptr, DI_NORMAL);
    } else if (element.kind == ElementKind::Canvas) {
      PaintSurface(dc, box, zoom, canvases(element));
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
