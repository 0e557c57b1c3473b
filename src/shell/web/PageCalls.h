// The page's JavaScript functions that the front end calls (defined in library.js).
#pragma once

#include <cstdint>

namespace brusko::page {

// A text crosses into JavaScript as a UTF-8 pointer and a byte count: BRUSKO_PAGE_TEXT(name) in a
// call stands for those two arguments.
#define BRUSKO_PAGE_TEXT(text) (text).data(), static_cast<int>((text).size())

extern "C" {
// Window 0 is the main window, 1 the about box; places and sizes are in device pixels. The
// close box raises closeCommand, or closes the box where that is −1.
void page_window(int window, const char* name, int nameLength, const char* caption,
                 int captionLength, int left, int top, int outerWidth, int outerHeight, int border,
                 int captionHeight, int menuBarHeight, int zoom, int closeCommand);
void page_menu(const char* text, int textLength, int atRightEnd);
void page_menu_item(int menu, const char* text, int textLength, int command, int functionKey);
void page_element(int window, const char* name, int nameLength, const char* kind, int kindLength,
                  const char* parent, int parentLength, int left, int top, int width, int height,
                  const char* text, int textLength, const char* fontFamily, int fontFamilyLength,
                  int fontPixels, int bold, int centred, int wordWrap);
// Writes the width and height of a text's one line in device pixels, in a face at a size in
// device pixels.
void page_text_extent(const char* text, int textLength, const char* family, int familyLength,
                      int pixels, int bold, int* extent);
void page_stroke(int window, const char* element, int elementLength, int left, int top, int width,
                 int height, std::uint32_t color);
void page_label(const char* name, int nameLength, const char* text, int textLength);
void page_message(const char* text, int textLength, const char* caption, int captionLength,
                  int question, const char* firstButton, int firstButtonLength, int firstResult,
                  const char* secondButton, int secondButtonLength, int secondResult);
void page_about_box(int left, int top);
void page_start_timer(int milliseconds);
void page_stop_timer();
// Writes the main window's outer left, top, width and height.
void page_window_frame(int* box);
void page_show(const char* canvas, int canvasLength, const std::uint32_t* pixels, int surfaceWidth,
               int left, int top, int width, int height);
void page_close(const char* notice, int noticeLength, const char* startAgain, int startAgainLength);
}

}  // namespace brusko::page
