// The frame and caption a window draws itself where the platform leaves them to it.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "shell/Design.h"
#include "shell/DrawnFrame.h"
#include "shell/Layout.h"
#include "shell/ShellTexts.h"

namespace brusko {
namespace {

// Qt names its platform by the plugin; every Wayland plugin, and only those, leaves the frame.
TEST(DrawsOwnFrameTest, OnWaylandPlatformsOnly) {
  const std::pair<std::string_view, bool> cases[] = {
      {"wayland", true},     {"wayland-egl", true}, {"xcb", false},    {"offscreen", false},
      {"waylandish", false}, {"", false},           {"minimal", false}};
  for (const auto& [platform, draws] : cases) {
    EXPECT_EQ(DrawsOwnFrame(platform), draws) << platform;
  }
}

// The main window in its drawn frame has the outer size it was designed with in the classic
// frame, as the page draws it too: 261 wide and 347 plus the menu bar high.
TEST(FrameAroundTest, ClassicOuterSizeAndMargins) {
  const Size inside{MainWindowClientSize.width, MainWindowClientSize.height + 18};
  const DrawnFrame frame = FrameAround(MainWindowName, inside, texts::Title);
  EXPECT_EQ(frame.outer, MainWindowOuterSize(18));
  EXPECT_EQ(frame.margins.left, 3);
  EXPECT_EQ(frame.margins.top, 22);
  EXPECT_EQ(frame.margins.right, 3);
  EXPECT_EQ(frame.margins.bottom, 3);
  EXPECT_EQ(frame.elements.front().box, (Box{0, 0, 261, 365}));
}

struct FramedWindow {
  const char* name;
  std::string_view window;
  std::span<const ElementDesign> elements;
  Size inside;
  std::string_view title;
};

class DrawnFrameElementsTest : public ::testing::TestWithParam<FramedWindow> {};

// Built into the window beside its own elements, found by name: parents first, each inside
// its parent, no name twice in the window; the frame under everything else, the caption
// across its top inside the border, and in it the icon, then the title, then the close box
// at the right end, none over another.
TEST_P(DrawnFrameElementsTest, NestedInOrderBesideTheWindowsOwnElements) {
  const FramedWindow& w = GetParam();
  const DrawnFrame frame = FrameAround(w.window, w.inside, w.title);
  std::set<std::string_view> names;
  for (const ElementDesign& e : w.elements) {
    names.insert(e.name);
  }
  std::map<std::string_view, Box> built;
  for (const ElementDesign& e : frame.elements) {
    SCOPED_TRACE(std::string(e.name));
    EXPECT_TRUE(names.insert(e.name).second) << "a second element of this name";
    const Box parent = e.parent == w.window ? Box{0, 0, frame.outer.width, frame.outer.height}
                                            : built.at(e.parent);
    EXPECT_TRUE(e.box.left >= 0 && e.box.top >= 0 && e.box.Right() <= parent.width &&
                e.box.Bottom() <= parent.height);
    built.emplace(e.name, e.box);
  }
  const auto boxOf = [&frame](ElementRole role) {
    return frame.elements.at(IndexOfRole(frame.elements, role)).box;
  };
  EXPECT_EQ(frame.elements.front().role, ElementRole::Frame);
  const Box caption = boxOf(ElementRole::Caption);
  EXPECT_EQ(caption, (Box{3, 3, w.inside.width, 19}));
  const Box icon = boxOf(ElementRole::CaptionIcon);
  const Box title = boxOf(ElementRole::CaptionText);
  const Box close = boxOf(ElementRole::CloseBox);
  EXPECT_LT(icon.Right(), title.left);
  EXPECT_LT(title.Right(), close.left);
  EXPECT_EQ(close, (Box{caption.width - 18, 2, 16, 14}));
  EXPECT_EQ(frame.elements.at(3).text, w.title);
}

// A touch screen's main window has a pause box in its caption, as large as the close box and
// just left of it, and the title keeps clear of it; no other caption has one.
TEST(FrameAroundTest, APauseBoxBesideTheCloseBoxClearOfTheTitle) {
  const Size inside{MainWindowClientSize.width, MainWindowClientSize.height + 18};
  const DrawnFrame plain = FrameAround(MainWindowName, inside, texts::Title);
  EXPECT_EQ(IndexOfRole(plain.elements, ElementRole::PauseBox), plain.elements.size());
  const DrawnFrame frame =
      FrameAround(MainWindowName, inside, texts::Title, Closable::Yes, Pausable::Yes);
  const auto boxOf = [&frame](ElementRole role) {
    return frame.elements.at(IndexOfRole(frame.elements, role)).box;
  };
  const Box close = boxOf(ElementRole::CloseBox);
  const Box pause = boxOf(ElementRole::PauseBox);
  const Box title = boxOf(ElementRole::CaptionText);
  EXPECT_EQ(pause, (Box{close.left - 2 - close.width, close.top, close.width, close.height}));
  EXPECT_LT(title.Right(), pause.left);
  EXPECT_EQ(frame.elements.at(IndexOfRole(frame.elements, ElementRole::PauseBox)).parent,
            frame.elements.at(IndexOfRole(frame.elements, ElementRole::Caption)).name);
  EXPECT_EQ(frame.outer, plain.outer);
}

INSTANTIATE_TEST_SUITE_P(Windows, DrawnFrameElementsTest,
                         ::testing::Values(FramedWindow{"MainWindow", MainWindowName,
                                                        MainWindowElements,
                                                        Size{MainWindowClientSize.width,
                                                             MainWindowClientSize.height + 18},
                                                        texts::Title},
                                           FramedWindow{"AboutBox", AboutBoxName, AboutBoxElements,
                                                        AboutBoxClientSize, texts::AboutCaption}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace brusko
