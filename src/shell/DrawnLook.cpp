// The looks, the pointer's uses and the spoken names of the elements a host draws itself.
#include "shell/DrawnLook.h"

#include "shell/DrawnFrame.h"
#include "shell/Placement.h"
#include "shell/Zoom.h"

namespace brusko {

namespace {

// A disabled text's etch lies this far right of and below the text, as the desktop sets it.
constexpr int DisabledTextEtchShift = 1;

}  // namespace

std::uint32_t Shade::At(int x, int width) const {
  const int last = width > 1 ? width - 1 : 1;
  const int at = x < 0 ? 0 : x > last ? last : x;
  std::uint32_t color = 0;
  for (const int shift : {16, 8, 0}) {
    const int from = static_cast<int>((start >> shift) & 0xFF);
    const int to = static_cast<int>((end >> shift) & 0xFF);
    // Both weights are never negative, so the half adds up to rounding to the nearest.
    const int channel = (2 * (from * (last - at) + to * at) + last) / (2 * last);
    color |= static_cast<std::uint32_t>(channel) << shift;
  }
  return color;
}

DrawnLook LookOf(const ElementDesign& element, DrawnState state, int zoom) {
  const PointerUse use = PointerUseOf(element);
  const bool button = use == PointerUse::ClosesWindow || use == PointerUse::Pauses;
  const bool pushed = button && state.held && element.enabled;
  DrawnLook look{.strokes = ZoomedStrokes(pushed ? Pushed(element) : element, zoom)};
  if (element.role == ElementRole::Caption) {
    look.face = DrawnFace::Shade;
    look.shade = state.active ? Shade{CaptionShadeStart, CaptionShadeEnd}
                              : Shade{InactiveCaptionShadeStart, InactiveCaptionShadeEnd};
  } else if (element.kind == ElementKind::Panel) {
    look.face = DrawnFace::Window;
  }
  if (element.text.empty()) {
    return look;
  }
  const bool label = element.kind == ElementKind::Label;
  look.align = label ? element.align : TextAlign::Centre;
  look.middle = !label;
  if (!element.enabled) {
    look.inks = {{{Zoomed(DisabledTextEtchShift, zoom), DisabledTextEtch}, {0, DisabledTextColor}}};
    look.inkCount = 2;
  } else if (element.role == ElementRole::CaptionText) {
    look.inks[0] = {0, state.active ? CaptionTextColor : InactiveCaptionTextColor};
    look.inkCount = 1;
  } else {
    look.inks[0] = {pushed ? Zoomed(PushedTextShift, zoom) : 0, std::nullopt};
    look.inkCount = 1;
  }
  return look;
}

bool FollowsActivation(const ElementDesign& element) {
  return element.role == ElementRole::Caption || element.role == ElementRole::CaptionText;
}

PointerUse PointerUseOf(const ElementDesign& element) {
  switch (element.role) {
    case ElementRole::Caption:
      return PointerUse::MovesWindow;
    case ElementRole::CloseBox:
      return PointerUse::ClosesWindow;
    case ElementRole::PauseBox:
      return PointerUse::Pauses;
    default:
      return PointerUse::PassesThrough;
  }
}

std::string_view SpokenNameOf(const ElementDesign& element) {
  switch (element.role) {
    case ElementRole::CloseBox:
      return texts::CloseBoxSpoken;
    case ElementRole::PauseBox:
      return texts::PauseBoxSpoken;
    default:
      return element.text;
  }
}

}  // namespace brusko
