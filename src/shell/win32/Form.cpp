// Registers and creates the forms' windows and their controls, routes their messages, places
// their elements and paints what is not a control with GDI, the canvases as whole blocks;
// and says what it could not make.
#include "shell/win32/Form.h"

#include "game/Texts.h"
#include "shell/WindowPlaces.h"
#include "shell/Zoom.h"
#include "shell/windows/Controls.h"
#include "shell/windows/SurfaceBlocks.h"
#include "shell/windows/WindowIds.h"

namespace brusko {

Failure FailureOf(std::string_view what, std::wstring_view name) {
  const DWORD error = GetLastError();
  return {Wide(what) + std::wstring(name) + Wide(".\nКод ошибки: ") + std::to_wstring(error),
          error};
}

int Report(const Failure& failure) {
  MessageBoxW(nullptr, failure.text.c_str(), Wide(texts::Caption).c_str(), MB_ICONERROR | MB_OK);
  return failure.Code();
}

void ShowSurface(HDC dc, Box area, Box place, int zoom, const Surface& surface,
                 std::vector<Surface::Pixel>& scratch) {
  // Zoomed here and handed to GDI as top-down bitmaps, rather than stretched by GDI, which
  // costs several times as much.
  ForEachZoomedBand(surface, area, place, zoom, scratch, [dc](const PixelRows& rows, Box to) {
    const BITMAPINFO info{
        {sizeof(BITMAPINFOHEADER), rows.rowLength, -to.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0},
        {}};  // a negative height: top-down
    SetDIBitsToDevice(dc, to.left, to.top, static_cast<DWORD>(to.width),
                      static_cast<DWORD>(to.height), rows.left, 0, 0, static_cast<UINT>(to.height),
                      rows.first, &info, DIB_RGB_COLORS);
  });
}

std::optional<Failure> Form::RegisterFormClass(const wchar_t* name, bool withIcon) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  // Windows takes the small icon from the same resource.
  if (withIcon) {
    windowClass.hIcon = static_cast<HICON>(
        LoadImageW(windowClass.hInstance, L"BRUSKO", IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
    if (windowClass.hIcon == nullptr) {
      return FailureOf("Не удалось загрузить значок окна ", name);
    }
  }
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  if (windowClass.hCursor == nullptr) {
    return FailureOf("Не удалось загрузить указатель окна ", name);
  }
  windowClass.lpszClassName = name;
  // And no background brush: Paint covers everything, and erasing first would make the
  // well flicker.
  if (RegisterClassExW(&windowClass) == 0) {
    return FailureOf("Не удалось зарегистрировать класс окна ", name);
  }
  return std::nullopt;
}

bool Form::Create(const wchar_t* windowClass, std::string_view title, DWORD style,
                  DWORD extendedStyle, Box frame, HWND owner,
                  std::span<const ElementDesign> elements, HMENU menu) {
  table_ = elements;
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  handle_ = CreateWindowExW(extendedStyle, windowClass, Wide(title).c_str(), style, frame.left,
                            frame.top, frame.width, frame.height, owner, menu, instance, nullptr);
  if (!Made(handle_ != nullptr, "Не удалось создать окно ", windowClass)) {
    return false;
  }
  // Nothing of what the window gets while it is created, hidden, needs the form.
  SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const ElementDesign& element = elements[i];
    if (const std::optional<ControlClass> control = ControlOf(element)) {
      const HWND made = CreateWindowExW(0, control->windowClass, Wide(element.text).c_str(),
                                        WS_CHILD | WS_VISIBLE | control->style, 0, 0, 0, 0, handle_,
                                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(i))),
                                        instance, nullptr);
      if (!Made(made != nullptr, "Не удалось создать элемент ", Wide(element.name))) {
        DestroyWindow(handle_);
        return false;
      }
    }
  }
  return true;
}

bool Form::Made(bool made, std::string_view what, std::wstring_view name) const {
  if (!made) {
    failed_(FailureOf(what, name));
  }
  return made;
}

LRESULT CALLBACK Form::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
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
    case WmDpiChanged:
      form->LayOut(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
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

bool Form::LayOutWindow(Box frame, int zoom) {
  zoom_ = zoom;
  SetWindowPos(handle_, nullptr, frame.left, frame.top, frame.width, frame.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  const MeasureText measure = GdiTextMeasure(handle_);
  std::vector<FontHandle> fonts;
  placed_.clear();
  bool made = true;  // every element is placed all the same, so that Paint finds them all
  for (std::size_t i = 0; i < table_.size(); ++i) {
    const ElementDesign& element = table_[i];
    const Box box = placed_.emplace_back(PlaceElement(table_, element, zoom, measure)).box;
    if (element.kind == ElementKind::Picture) {
      picture_.reset(static_cast<HICON>(
          LoadImageW(GetModuleHandleW(nullptr), L"BRUSKO", IMAGE_ICON, box.width, box.height, 0)));
      made = made && Made(picture_ != nullptr, "Не удалось загрузить значок ", Wide(element.name));
    }
    if (const HWND control = GetDlgItem(handle_, ControlId(i))) {
      SetWindowPos(control, nullptr, box.left, box.top, box.width, box.height,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      FontHandle font = CreateDesignedFont(placed_.back().font);
      made =
          made && Made(font != nullptr, "Не удалось создать шрифт элемента ", Wide(element.name));
      SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
      fonts.push_back(std::move(font));
    }
  }
  fonts_ = std::move(fonts);  // only now that no control has an old one
  InvalidateRect(handle_, nullptr, FALSE);
  return made;
}

void Form::ShowPaintedOn(Box image1, Box image2) {
  for (const auto& [element, painted] : PaintedCanvases(image1, image2)) {
    if (!painted.Empty()) {
      // Only what was painted is shown again, straight from the surface, when Windows asks.
      const Box area = PlaceInside(placed_[element].box, Zoomed(painted, zoom_));
      const RECT rect{area.left, area.top, area.Right(), area.Bottom()};
      InvalidateRect(handle_, &rect, FALSE);
    }
  }
}

void Form::Paint(HDC dc, Box area) {
  for (std::size_t i = 0; i < table_.size(); ++i) {
    const Box& canvas = placed_[i].box;
    if (table_[i].kind == ElementKind::Canvas) {
      ShowSurface(dc, area, canvas, zoom_, surfaces_(table_[i].image), zoomed_);
      ExcludeClipRect(dc, canvas.left, canvas.top, canvas.Right(), canvas.Bottom());
    }
  }
  const RECT face{area.left, area.top, area.Right(), area.Bottom()};
  FillRect(dc, &face, GetSysColorBrush(COLOR_BTNFACE));
  for (std::size_t i = 0; i < table_.size(); ++i) {
    const Box& box = placed_[i].box;
    for (const BevelStroke& stroke : placed_[i].strokes.View()) {
      const Box line = PlaceInside(box, stroke.box);
      const RECT rect{line.left, line.top, line.Right(), line.Bottom()};
      // A TColor is laid out as a COLORREF.
      SetDCBrushColor(dc, static_cast<COLORREF>(Surface::ToColor(stroke.color)));
      FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    }
    if (table_[i].kind == ElementKind::Picture) {
      DrawIconEx(dc, box.left, box.top, picture_.get(), box.width, box.height, 0, nullptr,
                 DI_NORMAL);
    }
  }
}

}  // namespace brusko
