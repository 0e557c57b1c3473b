// A persistent raster surface: keeps every pixel until it is painted over.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "painting/Color.h"

namespace brusko {

// A rectangle as left, top, right, bottom; right and bottom are excluded.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool Empty() const { return left >= right || top >= bottom; }
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Pixels are 32-bit words 0xFFRRGGBB, rows top-down with no padding. That is exactly
// QImage::Format_RGB32 and a top-down 32-bit BI_RGB DIB section on a little-endian
// machine, so both front ends show the buffer as it is, without converting a frame.
class Surface {
 public:
  using Pixel = std::uint32_t;

  Surface(int width, int height, TColor fill = clBlack);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Fills left..right-1 × top..bottom-1, clipped to the surface.
  void FillRect(Rect rect, TColor color);
  // A one-pixel line from (x0, y0) towards (x1, y1); the end point is not painted.
  void Line(int x0, int y0, int x1, int y1, TColor color);

  // Whether the rectangle lies wholly on the surface, or has at least one pixel on it.
  bool Holds(Rect rect) const {
    return !rect.Empty() && rect.left >= 0 && rect.top >= 0 && rect.right <= width_ &&
           rect.bottom <= height_;
  }
  bool Touches(Rect rect) const {
    return !rect.Empty() && rect.left < width_ && rect.top < height_ && rect.right > 0 &&
           rect.bottom > 0;
  }

  // Painting a block at the speed of memory: calls paint(origin, stride) once, with origin
  // the rectangle's top-left pixel and stride the pixels from one row to the next. The
  // rectangle must lie wholly on the surface, paint writes nothing outside it, and the whole
  // rectangle counts as painted: one clip test and one damage update for any number of pixels.
  template <typename Paint>
  void PaintBlock(Rect rect, Paint&& paint) {
    assert(Holds(rect));
    paint(pixels_.data() + Index(rect.left, rect.top), static_cast<std::ptrdiff_t>(width_));
    AddDamage(rect);
  }

  // Moves the whole rows top..bottom-1 by `distance` rows, down when positive, in one
  // memmove; rows moved off the surface are dropped, and the rows left behind keep their
  // pixels. The rows that received pixels count as painted.
  void MoveRows(int top, int bottom, int distance);

  TColor PixelAt(int x, int y) const;
  const Pixel* Bits() const { return pixels_.data(); }
  int BytesPerLine() const { return width_ * static_cast<int>(sizeof(Pixel)); }

  // The bounding box of everything painted since the last call; the front end
  // uses it to ask its toolkit to show only what changed.
  Rect TakeDamage();

  friend bool operator==(const Surface& a, const Surface& b) {
    return a.width_ == b.width_ && a.height_ == b.height_ && a.pixels_ == b.pixels_;
  }

  static constexpr Pixel ToPixel(TColor color) {
    const auto c = static_cast<std::uint32_t>(color);
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
  }
  static constexpr TColor ToColor(Pixel pixel) {
    return static_cast<TColor>(((pixel & 0xFFu) << 16) | (pixel & 0xFF00u) |
                               ((pixel >> 16) & 0xFFu));
  }

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }
  void AddDamage(Rect rect);

  int width_;
  int height_;
  std::vector<Pixel> pixels_;
  Rect damage_;
};

}  // namespace brusko
