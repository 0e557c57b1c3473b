// The records the front end hands the page's script, one JSON object each (PageRecord.h),
// each written by one function here. Whatever the script tells apart (a window, an element's
// kind and role, a message box's icon) crosses as the number of its C++ enum, which the
// script's table, page/numbers.js, mirrors; texts cross only to be shown.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "game/Display.h"
#include "painting/Geometry.h"
#include "shell/Design.h"
#include "shell/DrawnFrame.h"
#include "shell/MainMenu.h"
#include "shell/Placement.h"

namespace brusko {

// The page's windows, by the number the page keeps each under.
enum class PageWindow : std::uint8_t { Main, AboutBox, Message };

// The screen the page is on, as it tells the program when it starts: a desktop's, worked by
// a mouse and keys, or a touch screen's, worked by fingers alone.
enum class PageScreen : std::uint8_t { Desktop, Touch };

// A message box's buttons, left to right, with the text each shows and what it answers.
struct MessageButton {
  std::string_view text;
  MessageResult result = MessageResult::Ok;
};
std::span<const MessageButton> ButtonsOf(MessageButtons buttons);

// One element of a window whose table is elements, placed at zoom by the placement rule
// (texts measured by measure), with its bevel strokes; inFrame for a part of the drawn frame,
// placed from the window's outer corner. The caption's buttons carry the names assistive
// technology says for them, and a close box that closes its window its look while the
// pointer holds it down.
std::string ElementRecord(std::span<const ElementDesign> elements, const ElementDesign& element,
                          int zoom, const MeasureText& measure, bool inFrame);

// A window in its drawn frame, its outer top-left corner at place: its size, zoom, client
// area and, where it has one (menuBar designed pixels high), its menu bar, all in device
// pixels.
std::string WindowRecord(const DrawnFrame& frame, Point place, int zoom, int menuBar);
// The main window's record: the window's, with the command its close box raises and the
// look the page draws at zoom (LookRecord).
std::string MainWindowRecord(const DrawnFrame& frame, Point place, int zoom, int menuBar);
// Every colour the page's style sheet draws with (by the names it knows them by, spelt as
// JavaScript spells them): its desktop, texts, menus, buttons, message boxes and the drawn
// frames' states; and the dialog font at zoom.
std::string LookRecord(int zoom);

// A text and the font it is measured in.
std::string TextRecord(const FontDesign& font, std::string_view text);

// One menu of the bar with its items; a separator is an item without text.
std::string MenuRecord(const MenuDesign& menu);

// A message box's text, icon and buttons, which the page sets itself; a box with one button
// answers Escape with it.
std::string MessageRecord(std::string_view text, MessageIcon icon, MessageButtons buttons);

// What the page leaves in place of the windows once the game is closed.
std::string ClosedRecord();

}  // namespace brusko
