// Asks Windows about densities, frames and monitors, preferring the functions newer Windows
// have for a given density, and measures texts with GDI.
#include "shell/win32/Density.h"

namespace brusko {

namespace {

// A user32 function that older Windows lacks, or nothing.
template <typename Function>
Function* User32(const char* name) {
  // GetModuleHandleW takes no reference on user32, so there is nothing to free. The step through a
  // plain function pointer keeps compilers from warning about a cast between unlike function
  // types.
  return reinterpret_cast<Function*>(
      reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"user32"), name)));
}

}  // namespace

std::wstring Wide(std::string_view utf8) {
  // UTF-16 never takes more units than UTF-8 takes bytes.
  std::wstring wide(utf8.size(), L'\0');
  // The call returns the units it wrote, and the resize drops the rest: three Cyrillic letters are
  // six bytes, so six units of room shrink to three. Empty text makes the call return 0 and stays
  // empty.
  wide.resize(static_cast<std::size_t>(
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                          static_cast<int>(wide.size()))));
  return wide;
}

int WindowDpi(HWND window) {
  const auto forWindow = User32<UINT WINAPI(HWND)>("GetDpiForWindow");
  // Nothing for a window that is no longer one.
  const UINT dpi = forWindow != nullptr && window != nullptr ? forWindow(window) : 0;
  // Zero stands for a missing function, a null window and a dead one alike, and all three fall
  // through to the system's density.
  if (dpi != 0) {
    return static_cast<int>(dpi);
  }
  const HDC screen = GetDC(nullptr);
  const int system = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return system;
}

FrameSizes SystemFrame(DWORD style, DWORD extendedStyle, bool withMenu, int dpi) {
  const auto adjust =
      User32<BOOL WINAPI(RECT*, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
  const auto metric = User32<int WINAPI(int, UINT)>("GetSystemMetricsForDpi");
  RECT frame{};
  // The menu is left out here because its height is returned separately.
  if (adjust == nullptr ||
      adjust(&frame, style, FALSE, extendedStyle, static_cast<UINT>(dpi)) == FALSE) {
    AdjustWindowRectEx(&frame, style, FALSE, extendedStyle);
  }
  // The empty rectangle grew outwards, so its left and top are negative: -8 and -31 would give a
  // border of 8 and a caption of 23.
  const int border = static_cast<int>(-frame.left);
  const int menuBar = !withMenu           ? 0
                      : metric != nullptr ? metric(SM_CYMENU, static_cast<UINT>(dpi))
                                          : GetSystemMetrics(SM_CYMENU);
  return {border, static_cast<int>(-frame.top) - border, menuBar};
}

Box WorkAreaAt(const RECT& place) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  const bool known =
      GetMonitorInfoW(MonitorFromRect(&place, MONITOR_DEFAULTTONEAREST), &monitor) != FALSE;
  return known ? BoxOf(monitor.rcWork) : Box{0, 0, 1 << 20, 1 << 20};  // or no bounds at all
}

FontHandle CreateDesignedFont(const FontDesign& design) {
  // A negative height asks GDI for the height of the characters, without the internal leading a
  // positive one would include.
  return FontHandle(CreateFontW(-design.pixelHeight, 0, 0, 0, design.bold ? FW_BOLD : FW_NORMAL,
                                FALSE, FALSE, FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                                Wide(design.family).c_str()));
}

MeasureText GdiTextMeasure(HWND window) {
  // The window is captured as a bare handle, so it must still exist whenever the measure is
  // called.
  return [window](const FontDesign& font, std::string_view text) {
    const std::wstring wide = Wide(text);
    const FontHandle handle = CreateDesignedFont(font);
    const HDC dc = GetDC(window);
    const HGDIOBJ previous = SelectObject(dc, handle.get());
    SIZE extent{};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &extent);
    // The font must leave the device context before its handle goes out of scope, as GDI does not
    // delete a selected font.
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    return Size{static_cast<int>(extent.cx), static_cast<int>(extent.cy)};
  };
}

}  // namespace brusko
