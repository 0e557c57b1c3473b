// Places and sizes in device pixels, shared by the surfaces, the layout and the front ends.
#pragma once

namespace brusko {

// Left, top, width, height, relative to a surface, the parent's client area or the screen;
// Right() and Bottom() are the first column and row past the box.
struct Box {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  constexpr int Right() const { return left + width; }
  constexpr int Bottom() const { return top + height; }
  constexpr bool Empty() const { return width <= 0 || height <= 0; }
  friend bool operator==(const Box&, const Box&) = default;
};

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

}  // namespace brusko
