// The classic frame and caption a window draws around itself where the platform draws none.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/Display.h"
#include "painting/Geometry.h"
#include "shell/Design.h"

namespace brusko {

// Whether windows on Qt's platform of this name must draw their own frame: Wayland's, whose
// compositors may leave the frame to the program ("wayland", or a variant of the plugin such
// as "wayland-egl"), where Qt's own stand-in cuts the title and offers to maximise a window
// of fixed size.
bool DrawsOwnFrame(std::string_view platform);

// The caption's face, shaded from left to right, and its text: the page's colours.
inline constexpr std::uint32_t CaptionShadeStart = 0x000080;
inline constexpr std::uint32_t CaptionShadeEnd = 0x1084D0;
inline constexpr std::uint32_t CaptionTextColor = 0xFFFFFF;
inline constexpr FontDesign CaptionFont{DialogFont.family, DialogFont.pixelHeight, true};
// The caption of a window that is not the active one: the classic greys.
inline constexpr std::uint32_t InactiveCaptionShadeStart = 0x808080;
inline constexpr std::uint32_t InactiveCaptionShadeEnd = 0xB5B5B5;
inline constexpr std::uint32_t InactiveCaptionTextColor = 0xD4D0C8;
// A disabled close box's cross: grey, etched with the highlight one pixel below and right of
// it, as the desktop draws a disabled control's text.
inline constexpr std::uint32_t DisabledTextColor = BevelShadow;
inline constexpr std::uint32_t DisabledTextEtch = BevelHighlight;

// The close box (or any raised element) while the button is held down over it: its edge
// pushed in and its text moved one designed pixel right and down, as a held button shows.
inline constexpr int PushedTextShift = 1;
constexpr ElementDesign Pushed(ElementDesign element) {
  element.outerBevel = BevelCut::Pushed;
  element.innerBevel = BevelCut::Lowered;
  return element;
}

struct FrameMargins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

struct DrawnFrame {
  Size outer{};
  // What the frame takes on each side of the window's own contents, its menu bar and client
  // area.
  FrameMargins margins{};
  // The frame with its bevels, then the caption with the program's icon, the title, the
  // pause box where it has one and the close box: no maximise box, as the windows keep their
  // size. Placed from the window's outer corner, each parent before its children.
  std::vector<ElementDesign> elements;
};

// Whether a window's close box closes it, or is shown disabled: a box that can only be
// answered has nothing to close it by.
enum class Closable : std::uint8_t { Yes, No };
// A message box with these buttons: a question must be answered, and a notice may be closed.
constexpr Closable ClosableOf(MessageButtons buttons) {
  return buttons == MessageButtons::YesNo ? Closable::No : Closable::Yes;
}
// Whether a caption holds a pause box beside its close box, as large: a touch screen has no
// Pause key, and the page's main window offers one there.
enum class Pausable : std::uint8_t { No, Yes };

// The classic frame (ClassicFrame) around contents of size inside, in the window whose table
// names it window, with title in its caption; in designed pixels, like every element.
DrawnFrame FrameAround(std::string_view window, Size inside, std::string_view title,
                       Closable closable = Closable::Yes, Pausable pausable = Pausable::No);

}  // namespace brusko
