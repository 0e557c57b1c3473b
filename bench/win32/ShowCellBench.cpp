// What showing one painted cell at zoom 2 costs the Windows front end, beside copying the
// same 30 × 30 pixels with memcpy: both timed in turns in one run, under Wine.
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

#include "painting/CellPainting.h"
#include "painting/Surface.h"
#include "shell/win32/Elements.h"

namespace {

using brusko::Box;
using brusko::CellBox;
using brusko::CellSize;
using brusko::Surface;
using brusko::WellColumns;
using brusko::WellHeight;
using brusko::WellRows;
using brusko::WellWidth;

constexpr int Zoom = 2;
constexpr int Rounds = 21;
constexpr int PerRound = 2000;

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Times PerRound calls of step(i), in seconds per call.
template <typename Step>
double Time(Step step) {
  LARGE_INTEGER start;
  LARGE_INTEGER stop;
  QueryPerformanceCounter(&start);
  for (int i = 0; i < PerRound; ++i) {
    step(i);
  }
  QueryPerformanceCounter(&stop);
  return Seconds(start, stop) / PerRound;
}

Box CellAt(int i) {
  return CellBox(1 + i % WellRows, 1 + i % WellColumns);
}

}  // namespace

int main() {
  const Surface well(WellWidth, WellHeight, brusko::clGray);
  const std::array<brusko::ElementDesign, 1> canvas{{{.name = "Image1",
                                                      .kind = brusko::ElementKind::Canvas,
                                                      .box = {0, 0, WellWidth, WellHeight}}}};

  // The window as Wine keeps it: a 32-bit top-down DIB the size of the zoomed well.
  BITMAPINFO info{};
  info.bmiHeader = {
      sizeof(BITMAPINFOHEADER), WellWidth * Zoom, -WellHeight * Zoom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  const HDC dc = CreateCompatibleDC(nullptr);
  const HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  SelectObject(dc, bitmap);
  // As a paint of the cell's rectangle shows it: clipped to it.
  const auto showAt = [&](int zoom) {
    return [&, zoom](int i) {
      const Box cell = CellAt(i);
      const int saved = SaveDC(dc);
      IntersectClipRect(dc, cell.left * zoom, cell.top * zoom, cell.Right() * zoom,
                        cell.Bottom() * zoom);
      brusko::PaintElements(dc, canvas, zoom, nullptr,
                            [&](const brusko::ElementDesign&) -> const Surface& { return well; });
      RestoreDC(dc, saved);
    };
  };

  // The same 30 × 30 pixels copied row by row between two buffers laid out like the window.
  std::vector<Surface::Pixel> from(std::size_t{WellWidth * Zoom} * WellHeight * Zoom);
  std::vector<Surface::Pixel> to(from.size());
  const auto copy = [&](int i) {
    const Box cell = CellAt(i);
    for (int y = 0; y < CellSize * Zoom; ++y) {
      const auto at =
          static_cast<std::size_t>((cell.top * Zoom + y) * WellWidth * Zoom + cell.left * Zoom);
      std::memcpy(to.data() + at, from.data() + at, CellSize * Zoom * sizeof(Surface::Pixel));
    }
    asm volatile("" : : "r"(to.data()) : "memory");
  };

  std::vector<double> shows;
  std::vector<double> showsAtOne;
  std::vector<double> copies;
  std::vector<double> ratios;
  for (int round = 0; round < Rounds; ++round) {
    showsAtOne.push_back(Time(showAt(1)));
    shows.push_back(Time(showAt(Zoom)));
    copies.push_back(Time(copy));
    ratios.push_back(shows.back() / copies.back());
  }
  const auto median = [](std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
  };
  std::printf(
      "showing one cell at zoom 2: %.0f ns (at zoom 1: %.0f ns); copying its 30 x 30 pixels: "
      "%.0f ns; ratio (median of %d rounds): %.2f\n",
      median(shows) * 1e9, median(showsAtOne) * 1e9, median(copies) * 1e9, Rounds, median(ratios));
  DeleteDC(dc);
  DeleteObject(bitmap);
  return 0;
}
