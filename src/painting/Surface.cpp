// Fill, clipping, row moves and damage over the pixel buffer.
#include "painting/Surface.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace brusko {

Surface::Surface(int width, int height, TColor fill)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), ToPixel(fill)) {}

Box Surface::Clip(Box box) const {
  const int left = std::max(box.left, 0);
  const int top = std::max(box.top, 0);
  const int right = std::min(box.Right(), width_);
  const int bottom = std::min(box.Bottom(), height_);
  if (left >= right || top >= bottom) {
    return {};
  }
  return {left, top, right - left, bottom - top};
}

void Surface::FillRect(Box box, TColor color) {
  const Box clipped = Clip(box);
  if (clipped.Empty()) {
    return;
  }
  const Pixel pixel = ToPixel(color);
  Pixel* const first = pixels_.data() + Index(clipped.left, clipped.top);
  std::fill_n(first, clipped.width, pixel);
  if (clipped.width == width_) {
    // Whole rows follow one another, so the box is one run of pixels. A fill's stores read
    // every cache line before they write it, where a copy of a few kilobytes writes whole
    // lines unread: copying the filled part onto what follows, twice as much each time,
    // fills the rows a clearing frees, or the whole well, in about three fifths of the time
    // (bench/RESULTS.md).
    const std::size_t total =
        static_cast<std::size_t>(width_) * static_cast<std::size_t>(clipped.height);
    for (std::size_t filled = static_cast<std::size_t>(width_); filled < total;) {
      const std::size_t count = std::min(filled, total - filled);
      std::memcpy(first + filled, first, count * sizeof(Pixel));
      filled += count;
    }
  } else {
    for (int y = 1; y < clipped.height; ++y) {
      std::fill_n(first + Index(0, y), clipped.width, pixel);
    }
  }
  AddDamage(clipped);
}

void Surface::MoveRows(int top, int bottom, int distance) {
  // Clip the destination, then take the source from the same rows less the distance.
  const int toTop = std::max(std::max(top, 0) + distance, 0);
  const int toBottom = std::min(std::min(bottom, height_) + distance, height_);
  if (distance == 0 || toTop >= toBottom) {
    return;
  }
  const auto copy = [this, distance](int from, int to, int rows) {
    const auto bytes =
        static_cast<std::size_t>(rows) * static_cast<std::size_t>(width_) * sizeof(Pixel);
    Pixel* const target = pixels_.data() + Index(0, to);
    const Pixel* const source = pixels_.data() + Index(0, from);
    if (rows <= std::abs(distance)) {
      std::memcpy(target, source, bytes);
    } else {
      std::memmove(target, source, bytes);
    }
  };
  if (distance > 0) {
    // One memmove down over overlapping rows copies backwards, which took a fifth longer
    // than copying forwards (bench/RESULTS.md). Pieces no taller than the distance, bottom
    // up, never overlap their sources, and none reads a row that an earlier one wrote.
    for (int end = toBottom; end > toTop;) {
      const int start = std::max(end - distance, toTop);
      copy(start - distance, start, end - start);
      end = start;
    }
  } else {
    copy(toTop - distance, toTop, toBottom - toTop);
  }
  AddDamage({0, toTop, width_, toBottom - toTop});
}

TColor Surface::PixelAt(int x, int y) const {
  return ToColor(pixels_[Index(x, y)]);
}

Box Surface::TakeDamage() {
  const Box damage = damage_;
  damage_ = {};
  return damage;
}

void Surface::AddDamage(Box box) {
  if (damage_.Empty()) {
    damage_ = box;
    return;
  }
  const int left = std::min(damage_.left, box.left);
  const int top = std::min(damage_.top, box.top);
  damage_ = {left, top, std::max(damage_.Right(), box.Right()) - left,
             std::max(damage_.Bottom(), box.Bottom()) - top};
}

}  // namespace brusko
