// A surface's pixels under a window's area, and written as whole zoom × zoom blocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "painting/Surface.h"
#include "shell/Zoom.h"
#include "shell/windows/SurfaceBlocks.h"

namespace brusko {
namespace {

struct UnderCase {
  const char* name;
  Box area;  // in the window; the surface, 10 × 20, is shown at (5, 7)
  int zoom;
  Box pixels;
};

class SurfacePixelsUnderTest : public ::testing::TestWithParam<UnderCase> {};

TEST_P(SurfacePixelsUnderTest, WholePixelsThatTheAreaTouches) {
  const UnderCase& c = GetParam();
  EXPECT_EQ(SurfacePixelsUnder(c.area, Zoomed(Box{5, 7, 10, 20}, c.zoom), c.zoom, {10, 20}),
            c.pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Areas, SurfacePixelsUnderTest,
    ::testing::Values(UnderCase{"OnePixelAtOne", {6, 8, 1, 1}, 1, {1, 1, 1, 1}},
                      UnderCase{"OneBlockAtTwo", {12, 16, 2, 2}, 2, {1, 1, 1, 1}},
                      UnderCase{"HalfBlocksCountWhole", {13, 17, 2, 2}, 2, {1, 1, 2, 2}},
                      UnderCase{"TheWholeWindow", {0, 0, 1000, 1000}, 3, {0, 0, 10, 20}},
                      UnderCase{"CutAtTheFarEdges", {28, 50, 50, 50}, 2, {9, 18, 1, 2}},
                      UnderCase{"BeforeTheSurface", {0, 0, 10, 14}, 2, {0, 0, 0, 0}},
                      UnderCase{"BeyondTheSurface", {30, 0, 10, 14}, 2, {10, 0, 0, 0}}),
    [](const auto& row) { return std::string(row.param.name); });

// Every pixel of the area comes out as a zoom × zoom block, whatever the scratch held from
// the area before.
TEST(ZoomedPixelsTest, EachPixelAWholeBlock) {
  Surface surface(4, 3);
  surface.PaintBlock({0, 0, 4, 3}, [](Surface::Pixel* origin, std::ptrdiff_t stride) {
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 4; ++x) {
        origin[y * stride + x] = static_cast<Surface::Pixel>(10 * y + x);
      }
    }
  });
  std::vector<Surface::Pixel> scratch;
  for (const Box area : {Box{0, 0, 4, 3}, Box{1, 1, 2, 2}, Box{3, 2, 1, 1}}) {
    for (const int zoom : {1, 2, 3}) {
      const PixelRows rows = ZoomedPixels(surface, area, zoom, scratch);
      for (int y = 0; y < area.height * zoom; ++y) {
        for (int x = 0; x < area.width * zoom; ++x) {
          EXPECT_EQ(rows.first[y * rows.rowLength + rows.left + x],
                    static_cast<Surface::Pixel>(10 * (area.top + y / zoom) + area.left + x / zoom))
              << "zoom " << zoom << ", area at " << area.left << "," << area.top << ", pixel " << x
              << "," << y;
        }
      }
    }
  }
  // At zoom 1 the surface's own rows are shown, without a copy.
  const PixelRows own = ZoomedPixels(surface, {1, 1, 2, 2}, 1, scratch);
  EXPECT_EQ(own.first, surface.Bits() + 4);
  EXPECT_EQ(own.rowLength, 4);
  EXPECT_EQ(own.left, 1);
}

}  // namespace
}  // namespace brusko
