// A persistent raster surface: keeps every pixel until it is painted over.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "painting/Color.h"
#include "painting/Geometry.h"

namespace brusko {

// Pixels are 32-bit words 0xFFRRGGBB, rows top-down with no padding. That is exactly
// QImage::Format_RGB32 and a top-down 32-bit BI_RGB DIB section on a little-endian
// machine, so both front ends show the buffer as it is, without converting a frame.
class Surface {
 public:
  using Pixel = std::uint32_t;

  Surface(int width, int height, TColor fill = clBlack);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Fills the box, clipped to the surface.
  void FillRect(Box box, TColor color);

  // The part of the box that lies on the surface, empty where no pixel of it does.
  Box Clip(Box box) const;
  // Whether the box lies wholly on the surface.
  bool Holds(Box box) const {
    return !box.Empty() && box.left >= 0 && box.top >= 0 && box.Right() <= width_ &&
           box.Bottom() <= height_;
  }

  // Painting a block at the speed of memory: calls paint(origin, stride) once, with origin
  // the box's top-left pixel and stride the pixels from one row to the next. The box must
  // lie wholly on the surface, paint writes nothing outside it, and the whole box counts as
  // painted: one clip test and one damage update for any number of pixels.
  template <typename Paint>
  void PaintBlock(Box box, Paint&& paint) {
    assert(Holds(box));
    paint(pixels_.data() + Index(box.left, box.top), static_cast<std::ptrdiff_t>(width_));
    AddDamage(box);
  }

  // Moves the whole rows top..bottom-1 by `distance` rows, down when positive, in plain
  // memory copies; rows moved off the surface are dropped, and the rows left behind keep
  // their pixels. The rows that received pixels count as painted.
  void MoveRows(int top, int bottom, int distance);

  TColor PixelAt(int x, int y) const;
  const Pixel* Bits() const { return pixels_.data(); }
  int BytesPerLine() const { return width_ * static_cast<int>(sizeof(Pixel)); }

  // The bounding box of everything painted since the last call; the front end
  // uses it to ask its toolkit to show only what changed.
  Box TakeDamage();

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
  void AddDamage(Box box);

  int width_;
  int height_;
  std::vector<Pixel> pixels_;
  Box damage_;
};

}  // namespace brusko
