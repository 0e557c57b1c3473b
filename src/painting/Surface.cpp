// Fill, line and clipping over the pixel buffer.
#include "painting/Surface.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace brusko {

Surface::Surface(int width, int height, TColor fill)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), ToPixel(fill)) {}

void Surface::FillRect(Rect rect, TColor color) {
  const Rect clipped{std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, width_),
                     std::min(rect.bottom, height_)};
  if (clipped.Empty()) {
    return;
  }
  const Pixel pixel = ToPixel(color);
  for (int y = clipped.top; y < clipped.bottom; ++y) {
    const auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
    std::fill(row + clipped.left, row + clipped.right, pixel);
  }
  AddDamage(clipped);
}

void Surface::Line(int x0, int y0, int x1, int y1, TColor color) {
  // Every line a cell needs is straight across or down: a one-pixel fill paints those.
  if (y0 == y1) {
    FillRect(x0 <= x1 ? Rect{x0, y0, x1, y0 + 1} : Rect{x1 + 1, y0, x0 + 1, y0 + 1}, color);
    return;
  }
  if (x0 == x1) {
    FillRect(y0 <= y1 ? Rect{x0, y0, x0 + 1, y1} : Rect{x0, y1 + 1, x0 + 1, y0 + 1}, color);
    return;
  }
  // Bresenham, stopping one step short of the end point as a pen's line-to does.
  const Pixel pixel = ToPixel(color);
  const int dx = std::abs(x1 - x0);
  const int dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1;
  const int sy = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  int x = x0;
  int y = y0;
  while (x != x1 || y != y1) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) {
      pixels_[Index(x, y)] = pixel;
    }
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += sx;
    }
    if (twice <= dx) {
      error += dx;
      y += sy;
    }
  }
  // The box may hold the unpainted end point; showing one pixel too many is harmless.
  const Rect box{std::max(std::min(x0, x1), 0), std::max(std::min(y0, y1), 0),
                 std::min(std::max(x0, x1) + 1, width_), std::min(std::max(y0, y1) + 1, height_)};
  if (!box.Empty()) {
    AddDamage(box);
  }
}

void Surface::MoveRows(int top, int bottom, int distance) {
  // Clip the destination, then take the source from the same rows less the distance.
  const int toTop = std::max(std::max(top, 0) + distance, 0);
  const int toBottom = std::min(std::min(bottom, height_) + distance, height_);
  if (distance == 0 || toTop >= toBottom) {
    return;
  }
  std::memmove(pixels_.data() + Index(0, toTop), pixels_.data() + Index(0, toTop - distance),
               static_cast<std::size_t>(toBottom - toTop) * static_cast<std::size_t>(width_) *
                   sizeof(Pixel));
  AddDamage({0, toTop, width_, toBottom});
}

TColor Surface::PixelAt(int x, int y) const {
  return ToColor(pixels_[Index(x, y)]);
}

Rect Surface::TakeDamage() {
  const Rect damage = damage_;
  damage_ = {};
  return damage;
}

void Surface::AddDamage(Rect rect) {
  if (damage_.Empty()) {
    damage_ = rect;
    return;
  }
  damage_ = {std::min(damage_.left, rect.left), std::min(damage_.top, rect.top),
             std::max(damage_.right, rect.right), std::max(damage_.bottom, rect.bottom)};
}

}  // namespace brusko
