// Builds the page's window from the tables and forwards the core's requests to the page.
#include "shell/web/WebFrontEnd.h"

#include <cmath>
#include <span>
#include <string_view>

#include "shell/Design.h"
#include "shell/VirtualKeys.h"
#include "shell/WindowPlaces.h"
#include "shell/Zoom.h"
#include "shell/web/PageCalls.h"
#include "shell/web/PageTexts.h"

namespace brusko {

namespace {

using namespace page;

// The menu bar a page draws: a classic bar's height at 96 pixels per inch. A page has no
// system setting to read it from.
constexpr int PageMenuBarHeight = 18;
constexpr int MainWindow = 0;
constexpr int AboutBox = 1;
// The virtual-key code of F1; F2 is one more, and so on.
constexpr int VirtualKeyF1 = 112;

std::string_view KindName(ElementKind kind) {
  switch (kind) {
    case ElementKind::Panel:
      return "panel";
    case ElementKind::Picture:
      return "picture";
    case ElementKind::Canvas:
      return "canvas";
    case ElementKind::Label:
      return "label";
    case ElementKind::EtchedLine:
      return "etched";
    case ElementKind::Button:
      return "button";
  }
  return "panel";
}

// Puts a window's elements on the page, zoomed, each with its bevel strokes.
void AddElements(int window, std::span<const ElementDesign> designed, int zoom) {
  for (const ElementDesign& design : designed) {
    ElementDesign e = Zoomed(design, zoom);
    // The face standing in for the designed one may set a text wider than its box, or than
    // the room its parent leaves a label that takes the size of its text.
    if (e.kind == ElementKind::Label && !e.wordWrap) {
      const int room = Zoomed(TextRoom(designed, design), zoom);
      e.font.pixelHeight = LargestFittingSize(e.font.pixelHeight, room, [&e](int size) {
        return page_text_width(BRUSKO_PAGE_TEXT(e.text), BRUSKO_PAGE_TEXT(e.font.family), size,
                               e.font.bold ? 1 : 0);
      });
    }
    page_element(window, BRUSKO_PAGE_TEXT(e.name), BRUSKO_PAGE_TEXT(KindName(e.kind)),
                 BRUSKO_PAGE_TEXT(e.parent), e.box.left, e.box.top, e.box.width, e.box.height,
                 BRUSKO_PAGE_TEXT(e.text), BRUSKO_PAGE_TEXT(e.font.family), e.font.pixelHeight,
                 e.font.bold ? 1 : 0, e.align == TextAlign::Centre ? 1 : 0, e.wordWrap ? 1 : 0,
                 e.autoSize ? 1 : 0);
    const BevelStrokes strokes = ZoomedStrokes(design, zoom);
    for (const BevelStroke& s : strokes.View()) {
      page_stroke(window, BRUSKO_PAGE_TEXT(e.name), s.box.left, s.box.top, s.box.width,
                  s.box.height, s.color);
    }
  }
}

}  // namespace

WebFrontEnd::WebFrontEnd(PageMetrics metrics)
    : layout_(LayOutMainWindow(-PageMenuBarHeight)), frame_(FrameOf(layout_)) {
  const int dpi = static_cast<int>(std::lround(metrics.devicePixelRatio * DesignedDpi));
  room_ = {static_cast<int>(metrics.viewportWidth * metrics.devicePixelRatio),
           static_cast<int>(metrics.viewportHeight * metrics.devicePixelRatio)};
  zoom_ =
      FittingZoom(ZoomForDpi(dpi), room_, [this](int zoom) { return Zoomed(layout_.Outer, zoom); });
}

void WebFrontEnd::Open(MainWindowCore& core) {
  core_ = &core;
  BuildMainWindow();
  BuildMenuBar();
  BuildAboutBox();
  core.NewGame();
}

// The frame's border and caption follow from the outer and client sizes the layout gives.
WebFrontEnd::Frame WebFrontEnd::FrameOf(const MainWindowLayout& layout) {
  const Size client = ClientSize(layout, -PageMenuBarHeight);
  const int border = (layout.Outer.width - client.width) / 2;
  return {border, layout.Outer.height - client.height - 2 * border - PageMenuBarHeight};
}

void WebFrontEnd::BuildMainWindow() const {
  const Size outer = Zoomed(layout_.Outer, zoom_);
  const Point place =
      PlaceOnScreen(Zoomed(MainWindowScreenPlace, zoom_), outer, {0, 0, room_.width, room_.height});
  page_window(MainWindow, BRUSKO_PAGE_TEXT(MainWindowName), BRUSKO_PAGE_TEXT(texts::Title), place.x,
              place.y, outer.width, outer.height, Zoomed(frame_.border, zoom_),
              Zoomed(frame_.caption, zoom_), Zoomed(PageMenuBarHeight, zoom_), zoom_,
              static_cast<int>(Command::Exit));
  AddElements(MainWindow, MainWindowElements(layout_), zoom_);
}

void WebFrontEnd::BuildMenuBar() const {
  int index = 0;
  for (const MenuDesign& menu : MainMenu) {
    page_menu(BRUSKO_PAGE_TEXT(menu.text), menu.atRightEnd ? 1 : 0);
    for (const MenuItemDesign& item : menu.items) {
      page_menu_item(index, BRUSKO_PAGE_TEXT(item.text), static_cast<int>(item.command),
                     item.functionKey);
    }
    ++index;
  }
}

// The about box wears the main window's frame without a menu bar.
void WebFrontEnd::BuildAboutBox() const {
  const Size outer = AboutBoxFrameSize();
  page_window(AboutBox, BRUSKO_PAGE_TEXT(AboutBoxName), BRUSKO_PAGE_TEXT(texts::AboutCaption), 0, 0,
              outer.width, outer.height, Zoomed(frame_.border, zoom_),
              Zoomed(frame_.caption, zoom_), 0, zoom_, -1);
  AddElements(AboutBox, AboutBoxElements, zoom_);
}

bool WebFrontEnd::KeyDown(MainWindowCore& core, int virtualKey) const {
  for (const MenuDesign& menu : MainMenu) {
    for (const MenuItemDesign& item : menu.items) {
      if (item.functionKey != 0 && virtualKey == VirtualKeyF1 - 1 + item.functionKey) {
        core.MenuCommand(item.command);
        return true;
      }
    }
  }
  const Key key = KeyFromVirtualKey(static_cast<std::uintptr_t>(virtualKey));
  core.FormKeyDown(key);
  return key != Key::Other;
}

void WebFrontEnd::SetLabelText(LabelId label, std::string_view text) {
  page_label(BRUSKO_PAGE_TEXT(LabelNames[static_cast<std::size_t>(label)]), BRUSKO_PAGE_TEXT(text));
}

void WebFrontEnd::ShowMessage(std::string_view text, std::string_view caption, MessageIcon icon,
                              MessageButtons buttons) {
  const int question = icon == MessageIcon::Question ? 1 : 0;
  if (buttons == MessageButtons::YesNo) {
    page_message(BRUSKO_PAGE_TEXT(text), BRUSKO_PAGE_TEXT(caption), question,
                 BRUSKO_PAGE_TEXT(texts::ButtonYes), static_cast<int>(MessageResult::Yes),
                 BRUSKO_PAGE_TEXT(texts::ButtonNo), static_cast<int>(MessageResult::No));
  } else {
    const std::string_view none;
    page_message(BRUSKO_PAGE_TEXT(text), BRUSKO_PAGE_TEXT(caption), question,
                 BRUSKO_PAGE_TEXT(texts::ButtonOk), static_cast<int>(MessageResult::Ok),
                 BRUSKO_PAGE_TEXT(none), -1);
  }
}

void WebFrontEnd::StartTimer(int milliseconds) {
  page_start_timer(milliseconds);
}

void WebFrontEnd::StopTimer() {
  page_stop_timer();
}

Box WebFrontEnd::MainWindowFrame() const {
  int box[4] = {};
  page_window_frame(box);
  return {box[0], box[1], box[2], box[3]};
}

Size WebFrontEnd::AboutBoxFrameSize() const {
  return Zoomed(Size{AboutBoxClientSize.width + 2 * frame_.border,
                     AboutBoxClientSize.height + 2 * frame_.border + frame_.caption},
                zoom_);
}

void WebFrontEnd::ShowAboutBox(Point place) {
  page_about_box(place.x, place.y);
}

void WebFrontEnd::CloseMainWindow() {
  page_stop_timer();
  page_close(BRUSKO_PAGE_TEXT(texts::ClosedNotice), BRUSKO_PAGE_TEXT(texts::StartAgain));
}

void WebFrontEnd::ShowPainted(Box image1, Box image2) {
  for (const ElementDesign& element : MainWindowElements(layout_)) {
    if (element.kind != ElementKind::Canvas) {
      continue;
    }
    const Box painted = element.name == "Image2" ? image2 : image1;
    if (painted.Empty()) {
      continue;
    }
    const Surface& surface = core_->SurfaceOf(element);
    page_show(BRUSKO_PAGE_TEXT(element.name), surface.Bits(), surface.Width(), painted.left,
              painted.top, painted.width, painted.height);
  }
}

}  // namespace brusko
