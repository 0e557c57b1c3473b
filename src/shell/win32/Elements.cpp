// Turns the design's elements, fonts, strokes and surfaces into controls and GDI calls, and
// its texts into UTF-16 with Windows' own code page 65001 tables.
#include "shell/win32/Elements.h"

#include <algorithm>
#include <utility>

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

int MenuBarHeight(int dpi) {
  const auto forDpi = User32<int WINAPI(int, UINT)>("GetSystemMetricsForDpi");
  return forDpi != nullptr ? forDpi(SM_CYMENU, static_cast<UINT>(dpi))
                           : GetSystemMetrics(SM_CYMENU);
}

void ShowSurface(HDC dc, Box area, Box place, int zoom, const Surface& surface,
                 std::vector<Surface::Pixel>& scratch) {
  const Box shown = SurfacePixelsUnder(area, place, zoom, {surface.Width(), surface.Height()});
  if (shown.Empty()) {
    return;
  }
  // Zoomed here rather than stretched by GDI, which costs several times as much, and in
  // bands of rows, so that the zoomed pixels stay few and in the cache however much is shown.
  constexpr int BandRows = 32;
  for (int top = shown.top; top < shown.Bottom(); top += BandRows) {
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

void Form::RegisterFormClass(const wchar_t* name, bool withIcon) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  // Windows takes the small icon from the same resource.
  windowClass.hIcon =
      withIcon ? static_cast<HICON>(LoadImageW(windowClass.hInstance, L"BRUSKO", IMAGE_ICON, 0, 0,
                                               LR_DEFAULTSIZE | LR_SHARED))
               : nullptr;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = name;
  // And no background brush: Paint covers everything, and erasing first would make the
  // well flicker.
  RegisterClassExW(&windowClass);
}

void Form::Create(const wchar_t* windowClass, std::string_view title, DWORD style,
                  DWORD extendedStyle, Box frame, HWND owner, HMENU menu) {
  CreateWindowExW(extendedStyle, windowClass, Wide(title).c_str(), style, frame.left, frame.top,
                  frame.width, frame.height, owner, menu, GetModuleHandleW(nullptr), this);
}

LRESULT CALLBACK Form::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* const created =
        static_cast<Form*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    created->handle_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
  }
  auto* const form = reinterpret_cast<Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (form == nullptr) {
    return DefWindowProcW(window, message, wParam, lParam);
  }
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = BeginPaint(window, &paint);
      form->Paint(dc, BoxOf(paint.rcPaint));
      EndPaint(window, &paint);
      return 0;
    }
    case WmDpiChanged: {
      const auto* const suggested = reinterpret_cast<const RECT*>(lParam);
      form->LayOut(HIWORD(wParam), {suggested->left, suggested->top});
      return 0;
    }
    case WM_NCDESTROY:
      form->handle_ = nullptr;  // the last message the window gets
      break;
    default:
      if (const std::optional<LRESULT> result = form->HandleMessage(message, wParam, lParam)) {
        return *result;
      }
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void Form::LayOutWindow(Box frame, std::span<const ElementDesign> elements, Scale scale) {
  table_ = elements;
  scale_ = scale;
  SetWindowPos(handle_, nullptr, frame.left, frame.top, frame.width, frame.height,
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
          return TextExtent(handle_, {font.family, height, font.bold}, text).cx;
        });
        const SIZE extent = TextExtent(handle_, font, text);
        box = {box.left, box.top, extent.cx, extent.cy};
      }
      const int id = ControlId(element.name);
      HWND control = GetDlgItem(handle_, id);
      if (control == nullptr) {
        control = CreateWindowExW(0, element.kind == ElementKind::Button ? L"BUTTON" : L"STATIC",
                                  text.c_str(), WS_CHILD | WS_VISIBLE | Style(element), 0, 0, 0, 0,
                                  handle_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                  GetModuleHandleW(nullptr), nullptr);
      }
      SetWindowPos(control, nullptr, box.left, box.top, box.width, box.height,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      const HFONT handle = fonts.emplace_back(CreateDesignedFont(font)).get();
      SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(handle), TRUE);
    }
  }
  fonts_ = std::move(fonts);  // only now that no control has an old one
  InvalidateRect(handle_, nullptr, FALSE);
}

void Form::Paint(HDC dc, Box area) {
  const int saved = SaveDC(dc);
  for (const ElementDesign& element : table_) {
    if (element.kind == ElementKind::Canvas) {
      const Box canvas = Zoomed(BoxInWindow(table_, element), scale_.zoom);
      ExcludeClipRect(dc, canvas.left, canvas.top, canvas.Right(), canvas.Bottom());
    }
  }
  const RECT face{area.left, area.top, area.Right(), area.Bottom()};
  FillRect(dc, &face, GetSysColorBrush(COLOR_BTNFACE));
  RestoreDC(dc, saved);
  for (const ElementDesign& element : table_) {
    const Box box = Zoomed(BoxInWindow(table_, element), scale_.zoom);
    PaintStrokes(dc, box, ZoomedStrokes(element, scale_.zoom).View());
    if (element.kind == ElementKind::Picture) {
      DrawIconEx(dc, box.left, box.top, picture_.get(), box.width, box.height, 0, nullptr,
                 DI_NORMAL);
    } else if (element.kind == ElementKind::Canvas) {
      ShowSurface(dc, area, box, scale_.zoom, canvases_(element), zoomed_);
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
