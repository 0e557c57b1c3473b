// The page's windows as records, each placed by the placement rule with texts measured on
// the page.
#include "shell/web/PageWindows.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "shell/Layout.h"
#include "shell/MainMenu.h"
#include "shell/ShellTexts.h"
#include "shell/page/PageFit.h"
#include "shell/web/PageCalls.h"

namespace brusko {

namespace {

using namespace page;

int Number(PageWindow window) {
  return static_cast<int>(window);
}

Size MeasureOnPage(const FontDesign& font, std::string_view text) {
  const std::string record = TextRecord(font, text);
  std::array<int, 2> extent{};
  page_text_extent(BRUSKO_PAGE_TEXT(record), extent.data());
  return {extent[0], extent[1]};
}

// Puts a window's elements on the page, each where the placement rule puts it in its parent,
// with its bevel strokes: the client area's, or the frame's around it.
void AddElements(PageWindow window, std::span<const ElementDesign> elements, int zoom,
                 bool inFrame) {
  for (const ElementDesign& e : elements) {
    const std::string record = ElementRecord(elements, e, zoom, MeasureOnPage, inFrame);
    page_element(Number(window), BRUSKO_PAGE_TEXT(record));
  }
}

}  // namespace

void AddMainWindow(Point place, int zoom, PageScreen screen) {
  const Size inside{MainWindowClientSize.width, MainWindowClientSize.height + PageFrame.menuBar};
  const DrawnFrame frame = FrameAround(MainWindowName, inside, texts::Title, Closable::Yes,
                                       screen == PageScreen::Touch ? Pausable::Yes : Pausable::No);
  const std::string record = MainWindowRecord(frame, place, zoom, PageFrame.menuBar);
  page_window(Number(PageWindow::Main), BRUSKO_PAGE_TEXT(record));
  AddElements(PageWindow::Main, frame.elements, zoom, true);
  AddElements(PageWindow::Main, MainWindowElements, zoom, false);
}

void AddMenuBar() {
  for (const MenuDesign& menu : MainMenu) {
    const std::string record = MenuRecord(menu);
    page_menu(BRUSKO_PAGE_TEXT(record));
  }
}

void AddBox(PageWindow window, const DrawnFrame& frame, Point place, int zoom,
            std::span<const ElementDesign> elements) {
  const std::string record = WindowRecord(frame, place, zoom, 0);
  page_window(Number(window), BRUSKO_PAGE_TEXT(record));
  AddElements(window, frame.elements, zoom, true);
  AddElements(window, elements, zoom, false);
}

Box PageWindowFrame(PageWindow window) {
  std::array<int, 4> box{};
  page_window_frame(Number(window), box.data());
  return {box[0], box[1], box[2], box[3]};
}

}  // namespace brusko
