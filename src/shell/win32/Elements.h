// What both windows are built with: controls and GDI painting from the element tables,
// handles that free themselves and UTF-16 texts.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "painting/Surface.h"
#include "shell/Design.h"

namespace brusko {

template <auto Destroy>
struct HandleDeleter {
  void operator()(auto handle) const { Destroy(handle); }
};
using FontHandle = std::unique_ptr<std::remove_pointer_t<HFONT>, HandleDeleter<DeleteObject>>;
using IconHandle = std::unique_ptr<std::remove_pointer_t<HICON>, HandleDeleter<DestroyIcon>>;
using AcceleratorHandle =
    std::unique_ptr<std::remove_pointer_t<HACCEL>, HandleDeleter<DestroyAcceleratorTable>>;

// The design's UTF-8 texts as the UTF-16 that the wide Windows functions take.
std::wstring Wide(std::string_view utf8);

// Creates the labels and buttons of elements in window, where the table puts them, each
// with its ControlId and in its own font. The fonts returned must outlive the controls.
std::vector<FontHandle> CreateControls(HWND window, std::span<const ElementDesign> elements);

// What a Canvas element shows.
using CanvasSurfaces = std::function<const Surface&(const ElementDesign& canvas)>;

// Paints every element that is not a control where the table puts it: the panels' bevels,
// the etched lines, picture for a Picture and the canvases' surfaces.
void PaintElements(HDC dc, std::span<const ElementDesign> elements, HICON picture,
                   const CanvasSurfaces& canvases = {});

// The program icon from the executable's resources, in the size asked for.
IconHandle LoadProgramIcon(int size);

}  // namespace brusko
