// The windows' designed elements as data: places, sizes, texts, fonts and bevels. Every
// front end builds its widgets from these tables and holds no designed number of its own.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/Display.h"
#include "painting/Geometry.h"
#include "shell/IconSizes.h"
#include "shell/MakerDetails.h"
#include "shell/ShellTexts.h"

namespace brusko {

// Sizes are in pixels at 96 pixels per inch, like the layout the fonts sit in.
struct FontDesign {
  std::string_view family{};
  int pixelHeight = 0;  // the character height: Windows' negative font height
  bool bold = false;
};

// "MS Sans Serif", 8 points.
inline constexpr FontDesign DialogFont{"MS Sans Serif", 11, false};
// The face a toolkit sets the dialog font in where the dialog face itself is missing or
// cannot be used: Liberation Sans, with Arial's metrics, which every front end has.
inline constexpr std::string_view DialogStandInFamily = "Liberation Sans";
// font as its stand-in sets it. The stand-in sets its capitals lower in the em than the
// dialog face's bitmaps do (8 pixels of 11 against 9), so it stands in a twelfth bigger to
// look as tall; other fonts stand in at their own size.
constexpr FontDesign StandInFor(FontDesign font) {
  if (font.family == DialogFont.family) {
    font.family = DialogStandInFamily;
    font.pixelHeight = font.pixelHeight * 12 / 11;
  }
  return font;
}
// "Arial", 16 points, bold, in the Cyrillic character set.
inline constexpr FontDesign AboutTitleFont{"Arial", 21, true};

// The main window's designed place on the screen (no centring), for its outer top-left.
inline constexpr Point MainWindowScreenPlace{225, 134};

// One-pixel 3-D edges. Raised: highlight along the top and left, shadow along the bottom
// and right; lowered the other way round. WindowEdge, the outer edge of a window's frame: the
// face along the top and left, the dark shadow along the bottom and right. Pushed, the outer
// edge of a button held down: the dark shadow along the top and left, the highlight along the
// bottom and right.
enum class BevelCut : std::uint8_t { None, Raised, Lowered, WindowEdge, Pushed };

// The classic 3-D edge colours, as 0xRRGGBB.
inline constexpr std::uint32_t BevelHighlight = 0xFFFFFF;
inline constexpr std::uint32_t BevelShadow = 0x808080;
inline constexpr std::uint32_t BevelDarkShadow = 0x404040;
// The face of windows, boxes and buttons where no system gives its own: the page's.
inline constexpr std::uint32_t DialogFace = 0xF0F0F0;

// One line of a bevel: a rectangle to fill with a colour, relative to the panel.
struct BevelStroke {
  Box box{};
  std::uint32_t color = 0;
};

// The strokes of a panel's outer bevel (along its edge) and inner bevel (just inside it),
// in painting order. The lit sides stop one pixel short of the far corners, which belong
// to the dark sides. A panel with only one bevel has it at the edge.
struct BevelStrokes {
  std::array<BevelStroke, 8> strokes{};
  std::size_t count = 0;
  std::span<const BevelStroke> View() const { return {strokes.data(), count}; }
};
BevelStrokes PanelBevels(Size panel, BevelCut outer, BevelCut inner);

// An etched line along the top edge of its box: a shadow row with a highlight row under it.
std::array<BevelStroke, 2> EtchedLine(Size box);

// The main window's two panels, Panel1 around the well and Panel2 around the preview.
inline constexpr BevelCut MainPanelOuterBevel = BevelCut::Raised;
inline constexpr BevelCut MainPanelInnerBevel = BevelCut::Lowered;

// A Picture shows the program icon; a Canvas shows one of the surfaces the game paints.
enum class ElementKind : std::uint8_t { Panel, Picture, Canvas, Label, EtchedLine, Button };
enum class TextAlign : std::uint8_t { Left, Centre };

// What an element is for beyond being shown, which is how a front end finds it: never by its
// name. The values cross to the page as numbers, so they are only ever appended to.
enum class ElementRole : std::uint8_t {
  None,         // shown and nothing else
  Canvas,       // shows the surface of its image
  GameLabel,    // shows the text the game sets for its label
  CloseButton,  // closes the box it stands in: the about box's ОК
  Frame,        // a drawn frame's bevels around the whole window
  Caption,      // a drawn caption: a press on it moves the window
  CaptionIcon,  // the program icon in a drawn caption
  CaptionText,  // the window's title in a drawn caption
  CloseBox,     // a drawn caption's close box: a click closes the window, where it may
  PauseBox,     // a drawn caption's pause box: a touch screen's Pause key
};

struct ElementDesign {
  std::string_view name{};
  ElementKind kind = ElementKind::Panel;
  ElementRole role = ElementRole::None;
  std::string_view parent{};  // the window's own name for its client area
  Box box{};
  BevelCut outerBevel = BevelCut::None;
  BevelCut innerBevel = BevelCut::None;
  std::string_view text{};
  FontDesign font = DialogFont;
  TextAlign align = TextAlign::Left;
  bool wordWrap = false;
  bool autoSize = false;            // the label takes the size of its text
  ImageId image = ImageId::Image1;  // the surface a Canvas shows
  LabelId label = LabelId::Label1;  // the label a GameLabel is
  // False for a close box that does nothing, on a box that can only be answered: drawn
  // greyed, as the desktop draws it.
  bool enabled = true;
};

// The index in elements of the first element with role, showing image for a canvas or
// being label for a game label; elements.size() where there is none.
constexpr std::size_t IndexWhere(std::span<const ElementDesign> elements, auto matches) {
  return static_cast<std::size_t>(std::find_if(elements.begin(), elements.end(), matches) -
                                  elements.begin());
}
constexpr std::size_t IndexOfRole(std::span<const ElementDesign> elements, ElementRole role) {
  return IndexWhere(elements, [role](const ElementDesign& e) { return e.role == role; });
}
constexpr std::size_t IndexOfCanvas(std::span<const ElementDesign> elements, ImageId image) {
  return IndexWhere(elements, [image](const ElementDesign& e) {
    return e.role == ElementRole::Canvas && e.image == image;
  });
}
constexpr std::size_t IndexOfLabel(std::span<const ElementDesign> elements, LabelId label) {
  return IndexWhere(elements, [label](const ElementDesign& e) {
    return e.role == ElementRole::GameLabel && e.label == label;
  });
}

// The about box, Form2: a fixed dialog in the dialog font.
inline constexpr std::string_view AboutBoxName = "Form2";
inline constexpr Size AboutBoxClientSize{273, 192};

// The name a message box goes by where the front end names its windows: the page's and Qt's.
inline constexpr std::string_view MessageBoxName = "MessageBox";

// Parents come before their children.
inline constexpr std::array<ElementDesign, 7> AboutBoxElements{{
    {.name = "Panel2",
     .kind = ElementKind::Panel,
     .parent = AboutBoxName,
     .box = {14, 8, 243, 153},
     .outerBevel = BevelCut::Lowered},
    {.name = "Panel1",
     .kind = ElementKind::Panel,
     .parent = "Panel2",
     .box = {8, 8, 48, 48},
     .innerBevel = BevelCut::Lowered},
    // One pixel in from the panel's corner: the picture covers the panel's right and
    // bottom bevel lines wherever it is not transparent.
    {.name = "Image1", .kind = ElementKind::Picture, .parent = "Panel1", .box = {1, 1, 48, 48}},
    {.name = "Label1",
     .kind = ElementKind::Label,
     .parent = "Panel2",
     .box = {66, 15, 170, 24},
     .text = texts::Title,
     .font = AboutTitleFont,
     .autoSize = true},
    {.name = "Bevel1", .kind = ElementKind::EtchedLine, .parent = "Panel2", .box = {8, 60, 225, 9}},
    {.name = "Label3",
     .kind = ElementKind::Label,
     .parent = "Panel2",
     .box = {8, 74, 225, 71},
     .text = maker::ContactLines,
     .align = TextAlign::Centre,
     .wordWrap = true},
    // Neither the default nor the cancel button: Enter and Space press it because it has
    // the focus, and Escape does nothing.
    {.name = "Button1",
     .kind = ElementKind::Button,
     .role = ElementRole::CloseButton,
     .parent = AboutBoxName,
     .box = {91, 168, 94, 17},
     .text = texts::AboutButton},
}};

// The program icon's size in the about box and in the executable's main icon; the window's
// icon needs none bigger.
inline constexpr int ProgramPictureSize = 48;

// The program icon's renderings a window's icon is given: those up to the about box's
// picture. A toolkit decodes every rendering it is given at once, and the desktop's icon
// theme holds the bigger ones.
inline constexpr auto WindowIconSizes = [] {
  constexpr auto fits = [](int size) { return size <= ProgramPictureSize; };
  std::array<int, std::count_if(IconSizes.begin(), IconSizes.end(), fits)> sizes{};
  std::copy_if(IconSizes.begin(), IconSizes.end(), sizes.begin(), fits);
  return sizes;
}();

// The largest font size, from the designed one down, at which a text fits in room pixels;
// textWidth(size) measures it. Faces that stand in for a designed font often set a text a
// few pixels wider than the box it was designed for.
template <typename Measure>
int LargestFittingSize(int designed, int room, Measure textWidth) {
  int size = designed;
  while (size > 1 && textWidth(size) > room) {
    --size;
  }
  return size;
}

}  // namespace brusko
