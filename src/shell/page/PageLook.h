// The colours of what the page draws itself, beyond the windows' frames and bevels: its
// desktop, its texts, its menus' highlight and its message boxes' icons, as 0xRRGGBB. The
// build reads the desktop's colour from here for the web app manifest too.
#pragma once

#include <cstdint>

#include "shell/Design.h"
#include "shell/DrawnFrame.h"

namespace brusko {

// The classic desktop's teal, around the windows and behind the installed app's start.
inline constexpr std::uint32_t DesktopColor = 0x008080;
// Labels, menus and buttons write in black.
inline constexpr std::uint32_t WindowTextColor = 0x000000;
// The classic highlight is the active caption's colour, written in the caption's white.
inline constexpr std::uint32_t MenuHighlightColor = CaptionShadeStart;
inline constexpr std::uint32_t MenuHighlightTextColor = CaptionTextColor;
// The message boxes' round icons, a question's and a notice's, and their letter.
inline constexpr std::uint32_t QuestionIconColor = 0x1C5FBF;
inline constexpr std::uint32_t InformationIconColor = 0x2A7DE1;
inline constexpr std::uint32_t IconLetterColor = BevelHighlight;

}  // namespace brusko
