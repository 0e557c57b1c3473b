// What an element a host draws itself shows at a moment and what it does: its face, bevels and
// text as the pointer holds it and its window is active or not, what a press on it does, and
// what assistive technology calls it. For the drawn frame on Wayland and in the page.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "shell/Design.h"

namespace brusko {

// What a drawn element's look depends on beyond its design.
struct DrawnState {
  bool held = false;   // the pointer holds it down over it
  bool active = true;  // its window is the active one
};

// A caption's shade from its left end to its right.
struct Shade {
  std::uint32_t start = 0;
  std::uint32_t end = 0;

  // The colour of column x of the shade width columns wide: start in the first column, end
  // in the last and each channel on the straight line between them, rounded to the nearest.
  // Worked out column by column, a part painted again shows as it did painted whole.
  std::uint32_t At(int x, int width) const;
  friend bool operator==(const Shade&, const Shade&) = default;
};

// What fills an element's box under its bevels: nothing, so that what it lies on shows
// through; the toolkit's window face; or the shade.
enum class DrawnFace : std::uint8_t { None, Window, Shade };

// One drawing of an element's text, moved right and down by shift, in color or, where it has
// none, in the toolkit's text colour.
struct TextInk {
  int shift = 0;
  std::optional<std::uint32_t> color;
  friend bool operator==(const TextInk&, const TextInk&) = default;
};

struct DrawnLook {
  DrawnFace face = DrawnFace::None;
  Shade shade{};  // for DrawnFace::Shade
  BevelStrokes strokes{};
  std::array<TextInk, 2> inks{};  // in painting order
  std::size_t inkCount = 0;
  // Where the text is set: a label's from the top of its box, as the classic label sets it,
  // at its left or centred across as designed; a button's cross in the middle of its box.
  TextAlign align = TextAlign::Left;
  bool middle = false;

  std::span<const TextInk> Inks() const { return {inks.data(), inkCount}; }
};

// element drawn at zoom in state: a panel on the window face, a caption shaded in its colours
// for its window active or not, a title in its colour for the same; a caption's button held
// down pushed in with its text moved by PushedTextShift, and one that does nothing greyed and
// etched whatever the pointer does.
DrawnLook LookOf(const ElementDesign& element, DrawnState state, int zoom);
// Whether element's look changes as its window becomes active or stops being so: what a
// host draws again then.
bool FollowsActivation(const ElementDesign& element);

// What a press of the pointer on a drawn element does: nothing of its own, so that it goes
// through to what the element lies on; move the window (the caption, which the title and
// icon lie on); or press a button that closes the window (nothing where it is disabled) or
// pauses the game.
enum class PointerUse : std::uint8_t { PassesThrough, MovesWindow, ClosesWindow, Pauses };
PointerUse PointerUseOf(const ElementDesign& element);

// What assistive technology calls a drawn element: a caption's button by what it does, which
// its cross or bars do not say; any other by its text.
std::string_view SpokenNameOf(const ElementDesign& element);

}  // namespace brusko
