// What the elements a host draws itself show and do: the caption's shade and title as the
// window's activation changes, the close box held down and disabled, the pointer's uses and
// the names assistive technology says.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/Design.h"
#include "shell/DrawnFrame.h"
#include "shell/DrawnLook.h"
#include "shell/Layout.h"
#include "shell/Placement.h"
#include "shell/ShellTexts.h"

namespace brusko {
namespace {

const DrawnFrame& Frame(Closable closable = Closable::Yes) {
  static const DrawnFrame closing = FrameAround(MainWindowName, {255, 343}, texts::Title);
  static const DrawnFrame answering =
      FrameAround(MessageBoxName, {200, 80}, texts::Title, Closable::No);
  return closable == Closable::Yes ? closing : answering;
}

const ElementDesign& Part(ElementRole role, Closable closable = Closable::Yes) {
  return Frame(closable).elements.at(IndexOfRole(Frame(closable).elements, role));
}

// Each stroke's box and colour, in painting order.
std::vector<std::pair<Box, std::uint32_t>> Strokes(const BevelStrokes& strokes) {
  std::vector<std::pair<Box, std::uint32_t>> listed;
  for (const BevelStroke& s : strokes.View()) {
    listed.emplace_back(s.box, s.color);
  }
  return listed;
}

TEST(ShadeTest, RunsFromStartToEndRoundedToTheNearest) {
  const Shade shade{0x000080, 0x1084D0};
  EXPECT_EQ(shade.At(0, 273), 0x000080u);
  EXPECT_EQ(shade.At(272, 273), 0x1084D0u);
  // Half way: 0x08 and 0x42 exactly, 0xA8 exactly.
  EXPECT_EQ(shade.At(136, 273), 0x0842A8u);
  // A falling channel rounds to the nearest too: 0xFF to 0x00 over three columns.
  EXPECT_EQ((Shade{0xFF0000, 0x000000}.At(1, 3)), 0x800000u);
  // Outside the shade, its ends; a shade one column wide is its start.
  EXPECT_EQ(shade.At(-5, 273), 0x000080u);
  EXPECT_EQ(shade.At(400, 273), 0x1084D0u);
  EXPECT_EQ(shade.At(0, 1), 0x000080u);
}

TEST(ShadeTest, NeverStepsBackAlongTheWay) {
  const Shade shade{InactiveCaptionShadeStart, InactiveCaptionShadeEnd};
  for (int x = 1; x < 273; ++x) {
    for (const int channel : {16, 8, 0}) {
      EXPECT_GE((shade.At(x, 273) >> channel) & 0xFF, (shade.At(x - 1, 273) >> channel) & 0xFF)
          << x;
    }
  }
}

// The caption shades and writes its title in the active colours, or the inactive greys.
TEST(LookOfTest, CaptionFollowsItsWindowsActivation) {
  struct Case {
    bool active;
    Shade shade;
    std::uint32_t title;
  };
  for (const Case& c : {Case{true, {CaptionShadeStart, CaptionShadeEnd}, CaptionTextColor},
                        Case{false,
                             {InactiveCaptionShadeStart, InactiveCaptionShadeEnd},
                             InactiveCaptionTextColor}}) {
    SCOPED_TRACE(c.active);
    const DrawnLook caption = LookOf(Part(ElementRole::Caption), {.active = c.active}, 1);
    EXPECT_EQ(caption.face, DrawnFace::Shade);
    EXPECT_EQ(caption.shade, c.shade);
    EXPECT_EQ(caption.strokes.count, 0u);
    const DrawnLook title = LookOf(Part(ElementRole::CaptionText), {.active = c.active}, 1);
    EXPECT_EQ(title.face, DrawnFace::None);
    ASSERT_EQ(title.inkCount, 1u);
    EXPECT_EQ(title.inks[0], (TextInk{0, c.title}));
  }
}

// A label's text starts at the top of its box, at its left or centred across as designed; a
// button's cross stands in the middle of its box.
TEST(LookOfTest, TextSetAsALabelOrAButtonSetsIt) {
  struct Case {
    ElementDesign element;
    TextAlign align;
    bool middle;
  };
  for (const Case& c : {Case{Part(ElementRole::CaptionText), TextAlign::Left, false},
                        Case{AboutBoxElements[5], TextAlign::Centre, false},
                        Case{Part(ElementRole::CloseBox), TextAlign::Centre, true}}) {
    SCOPED_TRACE(std::string(c.element.name));
    const DrawnLook look = LookOf(c.element, {}, 1);
    EXPECT_EQ(look.align, c.align);
    EXPECT_EQ(look.middle, c.middle);
  }
}

// What a host draws again as its window's activation changes is all that looks different.
TEST(LookOfTest, OnlyWhatFollowsActivationLooksDifferentInactive) {
  const auto same = [](const DrawnLook& a, const DrawnLook& b) {
    return a.face == b.face && a.shade == b.shade && Strokes(a.strokes) == Strokes(b.strokes) &&
           std::vector<TextInk>(a.Inks().begin(), a.Inks().end()) ==
               std::vector<TextInk>(b.Inks().begin(), b.Inks().end());
  };
  std::vector<ElementDesign> elements = Frame().elements;
  elements.insert(elements.end(), MainWindowElements.begin(), MainWindowElements.end());
  elements.insert(elements.end(), AboutBoxElements.begin(), AboutBoxElements.end());
  for (const ElementDesign& e : elements) {
    SCOPED_TRACE(std::string(e.name));
    EXPECT_EQ(!same(LookOf(e, {.active = true}, 2), LookOf(e, {.active = false}, 2)),
              FollowsActivation(e));
  }
}

// Held down, the close box shows its pushed edges and its cross moved right and down, times
// the zoom; one that does nothing shows greyed and etched, held or not.
TEST(LookOfTest, CloseBoxHeldDownAndDisabled) {
  for (const int zoom : {1, 2}) {
    SCOPED_TRACE(zoom);
    const ElementDesign& closeBox = Part(ElementRole::CloseBox);
    const DrawnLook raised = LookOf(closeBox, {}, zoom);
    EXPECT_EQ(raised.face, DrawnFace::Window);
    EXPECT_EQ(Strokes(raised.strokes), Strokes(ZoomedStrokes(closeBox, zoom)));
    ASSERT_EQ(raised.inkCount, 1u);
    EXPECT_EQ(raised.inks[0], (TextInk{0, std::nullopt}));

    const DrawnLook held = LookOf(closeBox, {.held = true}, zoom);
    EXPECT_EQ(Strokes(held.strokes), Strokes(ZoomedStrokes(Pushed(closeBox), zoom)));
    ASSERT_EQ(held.inkCount, 1u);
    EXPECT_EQ(held.inks[0], (TextInk{PushedTextShift * zoom, std::nullopt}));

    for (const bool isHeld : {false, true}) {
      const DrawnLook greyed =
          LookOf(Part(ElementRole::CloseBox, Closable::No), {.held = isHeld}, zoom);
      EXPECT_EQ(Strokes(greyed.strokes), Strokes(raised.strokes));
      ASSERT_EQ(greyed.inkCount, 2u);
      EXPECT_EQ(greyed.inks[0], (TextInk{zoom, DisabledTextEtch}));
      EXPECT_EQ(greyed.inks[1], (TextInk{0, DisabledTextColor}));
    }
  }
}

// Only a caption's buttons are pushed in: a panel or the caption held stays as it is.
TEST(LookOfTest, HeldChangesNothingButAButton) {
  for (const ElementDesign& e : {MainWindowElements[0], Part(ElementRole::Caption),
                                 Part(ElementRole::Frame), AboutBoxElements[4]}) {
    SCOPED_TRACE(std::string(e.name));
    EXPECT_EQ(Strokes(LookOf(e, {.held = true}, 1).strokes), Strokes(ZoomedStrokes(e, 1)));
  }
  EXPECT_EQ(LookOf(MainWindowElements[0], {}, 1).face, DrawnFace::Window);
  EXPECT_EQ(LookOf(AboutBoxElements[4], {}, 1).face, DrawnFace::None);  // the etched line
}

// The caption takes a press to move the window, and the icon and title on it let the press
// through to it; the close box and a touch screen's pause box are buttons, and the table's
// own elements take no press of their own.
TEST(PointerUseOfTest, CaptionMovesButtonsPressAndTheRestPassThrough) {
  const DrawnFrame pausable =
      FrameAround(MainWindowName, {255, 343}, texts::Title, Closable::Yes, Pausable::Yes);
  for (const ElementDesign& e : pausable.elements) {
    SCOPED_TRACE(std::string(e.name));
    const PointerUse expected = e.role == ElementRole::Caption    ? PointerUse::MovesWindow
                                : e.role == ElementRole::CloseBox ? PointerUse::ClosesWindow
                                : e.role == ElementRole::PauseBox ? PointerUse::Pauses
                                                                  : PointerUse::PassesThrough;
    EXPECT_EQ(PointerUseOf(e), expected);
  }
  for (const ElementDesign& e : AboutBoxElements) {
    EXPECT_EQ(PointerUseOf(e), PointerUse::PassesThrough) << e.name;
  }
}

TEST(SpokenNameOfTest, CaptionButtonsByWhatTheyDoTheRestByTheirText) {
  const DrawnFrame pausable =
      FrameAround(MainWindowName, {255, 343}, texts::Title, Closable::No, Pausable::Yes);
  const auto spoken = [&pausable](ElementRole role) {
    return SpokenNameOf(pausable.elements.at(IndexOfRole(pausable.elements, role)));
  };
  EXPECT_EQ(spoken(ElementRole::CloseBox), texts::CloseBoxSpoken);
  EXPECT_EQ(spoken(ElementRole::PauseBox), texts::PauseBoxSpoken);
  EXPECT_EQ(spoken(ElementRole::CaptionText), texts::Title);
  EXPECT_EQ(spoken(ElementRole::Caption), "");
}

}  // namespace
}  // namespace brusko
