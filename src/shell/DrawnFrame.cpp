// Lays out the frame and caption a window draws itself.
#include "shell/DrawnFrame.h"

#include "shell/Layout.h"

namespace brusko {

namespace {

// The caption's parts as the classic caption sets them: the icon two pixels in, the close box
// two pixels from the right end and the top, the title between them.
constexpr Box CaptionIcon{2, 1, 16, 16};
constexpr Size CloseBox{16, 14};
constexpr int CloseBoxMargin = 2;
constexpr int TitleGap = 3;
// A bold cross a little taller than the dialog font.
constexpr FontDesign CloseBoxFont{DialogFont.family, 12, true};
// The parents the caption's parts are placed in.
constexpr std::string_view CaptionName = "Caption";

}  // namespace

bool DrawsOwnFrame(std::string_view platform) {
  return platform == "wayland" || platform.starts_with("wayland-");
}

DrawnFrame FrameAround(std::string_view window, Size inside, std::string_view title,
                       Closable closable, Pausable pausable) {
  const FrameSizes sizes = ClassicFrame;
  const Box caption{sizes.border, sizes.border, inside.width, sizes.caption};
  const Box closeBox{caption.width - CloseBoxMargin - CloseBox.width, CloseBoxMargin,
                     CloseBox.width, CloseBox.height};
  // The pause box stands where a caption's other buttons stand: against the close box's
  // left, with the same margin between them as at the caption's end.
  const Box pauseBox{closeBox.left - CloseBoxMargin - CloseBox.width, CloseBoxMargin,
                     CloseBox.width, CloseBox.height};
  const int titleRight = pausable == Pausable::Yes ? pauseBox.left : closeBox.left;
  const int titleLeft = CaptionIcon.Right() + TitleGap;
  const Size outer = OuterSize(inside, sizes);
  DrawnFrame frame{
      .outer = outer,
      .margins = {sizes.border, sizes.border + sizes.caption, sizes.border, sizes.border},
      .elements =
          {
              {.name = "Frame",
               .kind = ElementKind::Panel,
               .role = ElementRole::Frame,
               .parent = window,
               .box = {0, 0, outer.width, outer.height},
               .outerBevel = BevelCut::WindowEdge,
               .innerBevel = BevelCut::Raised},
              {.name = CaptionName,
               .kind = ElementKind::Panel,
               .role = ElementRole::Caption,
               .parent = window,
               .box = caption},
              {.name = "CaptionIcon",
               .kind = ElementKind::Picture,
               .role = ElementRole::CaptionIcon,
               .parent = CaptionName,
               .box = CaptionIcon},
              {.name = "CaptionText",
               .kind = ElementKind::Label,
               .role = ElementRole::CaptionText,
               .parent = CaptionName,
               .box = {titleLeft, CloseBoxMargin, titleRight - TitleGap - titleLeft,
                       caption.height - 2 * CloseBoxMargin},
               .text = title,
               .font = CaptionFont},
              {.name = "CloseBox",
               .kind = ElementKind::Panel,
               .role = ElementRole::CloseBox,
               .parent = CaptionName,
               .box = closeBox,
               .outerBevel = BevelCut::Raised,
               .innerBevel = BevelCut::Raised,
               .text = "×",
               .font = CloseBoxFont,
               .enabled = closable == Closable::Yes},
          },
  };
  // Its two bars are the page's to draw: no face of the program's holds them.
  if (pausable == Pausable::Yes) {
    frame.elements.push_back({.name = "PauseBox",
                              .kind = ElementKind::Panel,
                              .role = ElementRole::PauseBox,
                              .parent = CaptionName,
                              .box = pauseBox,
                              .outerBevel = BevelCut::Raised,
                              .innerBevel = BevelCut::Raised});
  }
  return frame;
}

}  // namespace brusko
