// What showing one painted cell at zoom 2 costs the Windows front end, beside copying the
// same pixels with memcpy and beside GDI stretching them itself: all timed in turns in one
// run, under Wine.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "painting/CellPainting.h"
#include "painting/Surface.h"
#include "shell/Zoom.h"
#include "shell/win32/Form.h"
#include "shell/windows/SurfaceBlocks.h"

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

// The cell's pixels copied row by row between two buffers of the same layout, rows of
// rowLength pixels; both hold real pages, as the window's and the surface's do.
struct Copying {
  Copying(int length, int rows)
      : rowLength(length),
        from(static_cast<std::size_t>(length) * static_cast<std::size_t>(rows), 0xFF808080u),
        to(from.size(), 0xFF000000u) {}
  void Copy(const Box& box) {
    for (int y = box.top; y < box.Bottom(); ++y) {
      const auto at = static_cast<std::size_t>(y * rowLength + box.left);
      std::memcpy(to.data() + at, from.data() + at,
                  static_cast<std::size_t>(box.width) * sizeof(Surface::Pixel));
    }
    asm volatile("" : : "r"(to.data()) : "memory");
  }
  int rowLength;
  std::vector<Surface::Pixel> from;
  std::vector<Surface::Pixel> to;
};

}  // namespace

int main() {
  const Surface well(WellWidth, WellHeight, brusko::clGray);
  std::vector<Surface::Pixel> scratch;

  // The window as Wine keeps it: a 32-bit top-down DIB the size of the zoomed well.
  BITMAPINFO info{};
  info.bmiHeader = {
      sizeof(BITMAPINFOHEADER), WellWidth * Zoom, -WellHeight * Zoom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  const HDC dc = CreateCompatibleDC(nullptr);
  const HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  SelectObject(dc, bitmap);
  // As a paint of the cell's rectangle shows it, at a zoom.
  const auto showAt = [&](int zoom) {
    return [&, zoom](int i) {
      brusko::ShowSurface(dc, brusko::Zoomed(CellAt(i), zoom),
                          {0, 0, WellWidth * zoom, WellHeight * zoom}, zoom, well, scratch);
    };
  };
  // The program's own part of it: zooming the cell's pixels, without handing them to GDI.
  const auto zoomOnly = [&](int i) {
    const brusko::PixelRows rows = brusko::ZoomedPixels(well, CellAt(i), Zoom, scratch);
    asm volatile("" : : "r"(rows.first) : "memory");
  };
  // GDI stretching the cell's rows itself, never blending.
  SetStretchBltMode(dc, COLORONCOLOR);
  const auto stretch = [&](int i) {
    const Box cell = CellAt(i);
    BITMAPINFO rows = info;
    rows.bmiHeader.biWidth = WellWidth;
    rows.bmiHeader.biHeight = -cell.height;
    StretchDIBits(dc, cell.left * Zoom, cell.top * Zoom, cell.width * Zoom, cell.height * Zoom,
                  cell.left, 0, cell.width, cell.height, well.Bits() + cell.top * WellWidth, &rows,
                  DIB_RGB_COLORS, SRCCOPY);
  };
  Copying zoomed(WellWidth * Zoom, WellHeight * Zoom);
  const auto copyZoomed = [&](int i) { zoomed.Copy(brusko::Zoomed(CellAt(i), Zoom)); };
  Copying designed(WellWidth, WellHeight);
  const auto copyDesigned = [&](int i) { designed.Copy(CellAt(i)); };

  std::vector<double> shows, showsAtOne, zooms, stretches, zoomedCopies, designedCopies;
  std::vector<double> toZoomed, toDesigned, toAtOne, zoomToZoomed;
  for (int round = 0; round < Rounds; ++round) {
    showsAtOne.push_back(Time(showAt(1)));
    shows.push_back(Time(showAt(Zoom)));
    zooms.push_back(Time(zoomOnly));
    stretches.push_back(Time(stretch));
    zoomedCopies.push_back(Time(copyZoomed));
    designedCopies.push_back(Time(copyDesigned));
    toZoomed.push_back(shows.back() / zoomedCopies.back());
    toDesigned.push_back(shows.back() / designedCopies.back());
    toAtOne.push_back(shows.back() / showsAtOne.back());
    zoomToZoomed.push_back(zooms.back() / zoomedCopies.back());
  }
  const auto median = [](std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
  };
  std::printf(
      "showing one cell at zoom 2: %.0f ns, of which zooming its pixels %.0f ns; at zoom 1: %.0f "
      "ns; GDI stretching it: %.0f ns\n"
      "memcpy of its 60 x 60 pixels on the screen: %.0f ns; of its 30 x 30 designed pixels: %.0f "
      "ns\n"
      "ratios, medians of %d rounds: to the 60 x 60 copy %.2f; to the 30 x 30 copy %.2f; to "
      "showing at zoom 1 %.2f; zooming alone to the 60 x 60 copy %.2f; GDI's stretch to the 60 x "
      "60 copy %.2f\n",
      median(shows) * 1e9, median(zooms) * 1e9, median(showsAtOne) * 1e9, median(stretches) * 1e9,
      median(zoomedCopies) * 1e9, median(designedCopies) * 1e9, Rounds, median(toZoomed),
      median(toDesigned), median(toAtOne), median(zoomToZoomed),
      median(stretches) / median(zoomedCopies));
  DeleteDC(dc);
  DeleteObject(bitmap);
  return 0;
}
