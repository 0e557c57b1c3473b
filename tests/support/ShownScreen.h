// What the windowless front end has put on screen, to prove that no painting goes unshown.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "shell/MainWindowCore.h"
#include "shell/null/NullFrontEnd.h"

namespace brusko::testing {

// Copies of Image1's and Image2's surfaces that change only inside the rectangles the
// front end is handed, the way a toolkit repaints only what it is told has changed. Where
// a copy differs from its surface, something was painted and never shown.
class ShownScreen {
 public:
  // Starts from the surfaces as they are now, as a window shows them when it first opens.
  ShownScreen(NullFrontEnd& frontEnd, const MainWindowCore& core)
      : core_(core), image1_(Pixels(core.Image1())), image2_(Pixels(core.Image2())) {
    frontEnd.onShowPainted = [this](Box image1, Box image2) {
      Copy(image1, core_.Image1(), image1_);
      Copy(image2, core_.Image2(), image2_);
    };
  }
  ShownScreen(const ShownScreen&) = delete;
  ShownScreen& operator=(const ShownScreen&) = delete;

  ::testing::AssertionResult ShowsEverything() const {
    if (strayRectangle_) {
      return ::testing::AssertionFailure() << "the front end was handed a rectangle that is "
                                              "not inside its surface";
    }
    if (const ::testing::AssertionResult well = Shows(core_.Image1(), image1_, "Image1"); !well) {
      return well;
    }
    return Shows(core_.Image2(), image2_, "Image2");
  }

 private:
  static std::vector<Surface::Pixel> Pixels(const Surface& surface) {
    return {surface.Bits(), surface.Bits() + surface.Width() * surface.Height()};
  }

  void Copy(Box box, const Surface& from, std::vector<Surface::Pixel>& to) {
    if (box.Empty()) {
      return;
    }
    if (!from.Holds(box)) {
      strayRectangle_ = true;
      return;
    }
    for (int y = box.top; y < box.Bottom(); ++y) {
      const std::size_t start = static_cast<std::size_t>(y * from.Width() + box.left);
      std::memcpy(&to[start], from.Bits() + start,
                  static_cast<std::size_t>(box.width) * sizeof(Surface::Pixel));
    }
  }

  static ::testing::AssertionResult Shows(const Surface& surface,
                                          const std::vector<Surface::Pixel>& shown,
                                          const char* name) {
    if (std::memcmp(surface.Bits(), shown.data(), shown.size() * sizeof(Surface::Pixel)) == 0) {
      return ::testing::AssertionSuccess();
    }
    std::size_t first = 0;
    while (surface.Bits()[first] == shown[first]) {
      ++first;
    }
    const int width = surface.Width();
    return ::testing::AssertionFailure()
           << name << " pixel (" << static_cast<int>(first) % width << ", "
           << static_cast<int>(first) / width << ") was painted but never shown";
  }

  const MainWindowCore& core_;
  std::vector<Surface::Pixel> image1_;
  std::vector<Surface::Pixel> image2_;
  bool strayRectangle_ = false;
};

}  // namespace brusko::testing
