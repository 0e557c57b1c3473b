// Builds the page's window from the tables and forwards the core's requests to the page.
#include "shell/web/WebFrontEnd.h"

#include <cmath>
#include <span>
#include <string_view>

#include "shell/Design.h"
#include "shell/Placement.h"
#include "shell/Zoom.h"
#include "shell/web/PageCalls.h"
#include "shell/web/PageTexts.h"
#include "shell/windows/VirtualKeys.h"

namespace brusko {

namespace {

using namespace page;

// The frame a page draws around its windows: the classic one, with a classic menu bar's
// height at 96 pixels per inch, as a page has no system setting to read it from.
constexpr FrameSizes PageFrame{ClassicFrame.border, ClassicFrame.caption, 18};
constexpr Size MainWindowOuter = OuterSize(MainWindowClientSize, PageFrame);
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

// Puts a window's elements on the page, each where the placement rule puts it in its parent,
// with its bevel strokes.
void AddElements(int window, std::span<const ElementDesign> elements, int zoom) {
  const MeasureText measure = [](const FontDesign& font, std::string_view text) {
    int extent[2] = {};
    page_text_extent(BRUSKO_PAGE_TEXT(text), BRUSKO_PAGE_TEXT(font.family), font.pixelHeight,
                     font.bold ? 1 : 0, extent);
    return Size{extent[0], extent[1]};
  };
  for (const ElementDesign& e : elements) {
    const PlacedElement placed = PlaceElement(elements, e, zoom, measure);
    const Box& box = placed.inParent;
    page_element(window, BRUSKO_PAGE_TEXT(e.name), BRUSKO_PAGE_TEXT(KindName(e.kind)),
                 BRUSKO_PAGE_TEXT(e.parent), box.left, box.top, box.width, box.height,
                 BRUSKO_PAGE_TEXT(e.text), BRUSKO_PAGE_TEXT(placed.font.family),
                 placed.font.pixelHeight, placed.font.bold ? 1 : 0,
                 e.align == TextAlign::Centre ? 1 : 0, e.wordWrap ? 1 : 0);
    for (const BevelStroke& s : placed.strokes.View()) {
      page_stroke(window, BRUSKO_PAGE_TEXT(e.name), s.box.left, s.box.top, s.box.width,
                  s.box.height, s.color);
    }
  }
}

}  // namespace

WebFrontEnd::WebFrontEnd(PageMetrics metrics) {
  const int dpi = static_cast<int>(std::lround(metrics.devicePixelRatio * DesignedDpi));
  room_ = {static_cast<int>(metrics.viewportWidth * metrics.devicePixelRatio),
           static_cast<int>(metrics.viewportHeight * metrics.devicePixelRatio)};
  zoom_ =
      FittingZoom(ZoomForDpi(dpi), room_, [](int zoom) { return Zoomed(MainWindowOuter, zoom); });
}

void WebFrontEnd::Open(MainWindowCore& core) {
  core_ = &core;
  BuildMainWindow();
  BuildMenuBar();
  BuildAboutBox();
  core.NewGame();
}

void WebFrontEnd::BuildMainWindow() const {
  const Size outer = Zoomed(MainWindowOuter, zoom_);
  const Point place =
      PlaceOnScreen(Zoomed(MainWindowScreenPlace, zoom_), outer, {0, 0, room_.width, room_.height});
  page_window(MainWindow, BRUSKO_PAGE_TEXT(MainWindowName), BRUSKO_PAGE_TEXT(texts::Title), place.x,
              place.y, outer.width, outer.height, Zoomed(PageFrame.border, zoom_),
              Zoomed(PageFrame.caption, zoom_), Zoomed(PageFrame.menuBar, zoom_), zoom_,
              static_cast<int>(Command::Exit));
  AddElements(MainWindow, MainWindowElements, zoom_);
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
              outer.width, outer.height, Zoomed(PageFrame.border, zoom_),
              Zoomed(PageFrame.caption, zoom_), 0, zoom_, -1);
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
  return Zoomed(OuterSize(AboutBoxClientSize, {PageFrame.border, PageFrame.caption, 0}), zoom_);
}

void WebFrontEnd::ShowAboutBox(Point place) {
  page_about_box(place.x, place.y);
}

void WebFrontEnd::CloseMainWindow() {
  page_stop_timer();
  page_close(BRUSKO_PAGE_TEXT(texts::ClosedNotice), BRUSKO_PAGE_TEXT(texts::StartAgain));
}

void WebFrontEnd::ShowPainted(Box image1, Box image2) {
  for (const ElementDesign& element : MainWindowElements) {
    const Box painted = element.image == ImageId::Image1 ? image1 : image2;
    if (element.kind != ElementKind::Canvas || painted.Empty()) {
      continue;
    }
    const Surface& surface = core_->SurfaceOf(element.image);
    page_show(BRUSKO_PAGE_TEXT(element.name), surface.Bits(), surface.Width(), painted.left,
              painted.top, painted.width, painted.height);
  }
}

}  // namespace brusko
