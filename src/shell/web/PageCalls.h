// The page's JavaScript functions that the front end calls (defined in library.js).
#pragma once

#include <cstdint>

#include "shell/page/PageRecords.h"

namespace brusko::page {

// A text crosses into JavaScript as a UTF-8 pointer and a byte count: BRUSKO_PAGE_TEXT(name) in a
// call stands for those two arguments. A record is such a text holding one JSON object
// (PageRecords.h). Places and sizes are in device pixels. A window is named by its PageWindow.
#define BRUSKO_PAGE_TEXT(text) (text).data(), static_cast<int>((text).size())

extern "C" {
// Builds a window's frame, or lays out again the one built before.
void page_window(int window, const char* record, int length);
// Adds one menu with its items to the main window's menu bar.
void page_menu(const char* record, int length);
// Places one element of a window, with its text, font and bevel strokes: builds it, or moves
// the one built before.
void page_element(int window, const char* record, int length);
// Writes the width and height of a text's one line, in the face and size the record names.
void page_text_extent(const char* record, int length, int* extent);
// Sets the text of the main window's label of that LabelId.
void page_label(int label, const char* text, int length);
// Builds a message box, not yet shown, and writes the width and height its text and
// buttons take.
void page_message(const char* record, int length, int* size);
// Shows a box, or moves an open one, with its outer top-left corner at left, top.
void page_open_box(int window, int left, int top);
void page_start_timer(int milliseconds);
void page_stop_timer();
// Writes a window's outer left, top, width and height.
void page_window_frame(int window, int* box);
// Puts the rectangle box (left, top, width, height) of a canvas's RGBA pixels, an image
// width by height, on the canvas.
void page_show(int image, const std::uint32_t* pixels, int width, int height, const int* box);
// Leaves the notice of the record in place of the windows.
void page_close(const char* record, int length);
}

}  // namespace brusko::page
