// Builds the page's window from the tables and forwards the core's requests to the page.
#include "shell/web/WebFrontEnd.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/Design.h"
#include "shell/DrawnFrame.h"
#include "shell/Zoom.h"
#include "shell/page/PageRecords.h"
#include "shell/web/PageCalls.h"

namespace brusko {

namespace {

using namespace page;

// The frame a page draws around its windows: the classic one (DrawnFrame), with a classic
// menu bar's height at 96 pixels per inch, as a page has no system setting to read it from.
// The boxes wear it without the menu bar.
constexpr int PageMenuBar = 18;
constexpr FrameSizes PageFrame{ClassicFrame.border, ClassicFrame.caption, PageMenuBar};
constexpr FrameSizes BoxFrame{PageFrame.border, PageFrame.caption, 0};
constexpr Size MainWindowOuter = OuterSize(MainWindowClientSize, PageFrame);
constexpr Size AboutBoxOuter = OuterSize(AboutBoxClientSize, BoxFrame);

int Window(PageWindow window) {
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
                 bool inFrame = false) {
  for (const ElementDesign& e : elements) {
    const std::string record = ElementRecord(elements, e, zoom, MeasureOnPage, inFrame);
    page_element(Window(window), BRUSKO_PAGE_TEXT(record));
  }
}

// A window described by its record, then the parts of the frame the page draws around it.
void AddWindow(PageWindow window, std::string_view record, const DrawnFrame& frame, int zoom) {
  page_window(Window(window), BRUSKO_PAGE_TEXT(record));
  AddElements(window, frame.elements, zoom, true);
}

Box PageWindowFrame(PageWindow window) {
  std::array<int, 4> box{};
  page_window_frame(Window(window), box.data());
  return {box[0], box[1], box[2], box[3]};
}

}  // namespace

WebFrontEnd::WebFrontEnd(PageMetrics metrics) {
  Fit(metrics);
}

void WebFrontEnd::Fit(PageMetrics metrics) {
  const int dpi = static_cast<int>(std::lround(metrics.devicePixelRatio * DesignedDpi));
  room_ = {static_cast<int>(metrics.viewportWidth * metrics.devicePixelRatio),
           static_cast<int>(metrics.viewportHeight * metrics.devicePixelRatio)};
  zoom_ =
      FittingZoom(ZoomForDpi(dpi), room_, [](int zoom) { return Zoomed(MainWindowOuter, zoom); });
  mainWindowPlace_ =
      PlaceOnScreen(Zoomed(MainWindowScreenPlace, zoom_), Zoomed(MainWindowOuter, zoom_),
                    {0, 0, room_.width, room_.height});
}

void WebFrontEnd::Open(MainWindowCore& core) {
  core_ = &core;
  LayOut();
  BuildMenuBar();
  core.NewGame();
}

void WebFrontEnd::Resize(PageMetrics metrics) {
  const Anchor before{mainWindowPlace_, zoom_};
  const Box about = PageWindowFrame(PageWindow::AboutBox);
  Fit(metrics);
  LayOut();
  if (aboutBoxOpen_) {
    LayOutAboutBoxAt(Follow({about.left, about.top}, before));
  } else if (aboutBoxLaidOut_) {
    LayOutAboutBoxAt({about.left, about.top});
  }
  if (message_) {
    LayOutMessage();
  }
}

void WebFrontEnd::LayOutAboutBox() {
  const Box about = PageWindowFrame(PageWindow::AboutBox);
  LayOutAboutBoxAt({about.left, about.top});
}

// The main window with the look the page draws its menus, buttons and boxes in.
void WebFrontEnd::LayOut() const {
  const Size inside{MainWindowClientSize.width, MainWindowClientSize.height + PageMenuBar};
  const DrawnFrame frame = FrameAround(MainWindowName, inside, texts::Title);
  AddWindow(PageWindow::Main,
            MainWindowRecord(MainWindowName, frame, mainWindowPlace_, zoom_, PageMenuBar), frame,
            zoom_);
  AddElements(PageWindow::Main, MainWindowElements, zoom_);
}

AboutBoxOnScreen WebFrontEnd::FitAboutBox(Point place) const {
  return PlaceAboutBox(zoom_, {0, 0, room_.width, room_.height}, place,
                       [](int zoom) { return Zoomed(AboutBoxOuter, zoom); });
}

void WebFrontEnd::LayOutAboutBoxAt(Point place) {
  const AboutBoxOnScreen placed = FitAboutBox(place);
  const Point corner{placed.frame.left, placed.frame.top};
  const DrawnFrame frame = FrameAround(AboutBoxName, AboutBoxClientSize, texts::AboutCaption);
  AddWindow(PageWindow::AboutBox, WindowRecord(AboutBoxName, frame, corner, placed.zoom, 0), frame,
            placed.zoom);
  AddElements(PageWindow::AboutBox, AboutBoxElements, placed.zoom);
  aboutBoxLaidOut_ = true;
  if (aboutBoxOpen_) {
    page_open_box(Window(PageWindow::AboutBox), corner.x, corner.y);
  }
}

void WebFrontEnd::BuildMenuBar() const {
  for (const MenuDesign& menu : MainMenu) {
    const std::string record = MenuRecord(menu);
    page_menu(BRUSKO_PAGE_TEXT(record));
  }
}

Point WebFrontEnd::Follow(Point place, Anchor anchor) const {
  return {mainWindowPlace_.x + (place.x - anchor.mainWindow.x) * zoom_ / anchor.zoom,
          mainWindowPlace_.y + (place.y - anchor.mainWindow.y) * zoom_ / anchor.zoom};
}

Refusal WebFrontEnd::MessageClosed(MainWindowCore& core, MessageResult result) {
  if (!message_) {
    return "no message box is open";
  }
  const std::span<const MessageButton> buttons = ButtonsOf(message_->buttons);
  if (std::none_of(buttons.begin(), buttons.end(),
                   [result](const MessageButton& b) { return b.result == result; })) {
    return "the open message box has no button of that answer";
  }
  message_.reset();
  core.MessageClosed(result);
  return std::nullopt;
}

Refusal WebFrontEnd::AboutBoxClosed(MainWindowCore& core, Point place) {
  if (!aboutBoxOpen_) {
    return "the about box is not open";
  }
  if (Refusal refused = CheckPlace(place)) {
    return refused;
  }
  aboutBoxOpen_ = false;
  aboutBoxClosedAt_ = Anchor{mainWindowPlace_, zoom_};
  core.AboutBoxClosed(place);
  return std::nullopt;
}

void WebFrontEnd::SetLabelText(LabelId label, std::string_view text) {
  page_label(static_cast<int>(label), BRUSKO_PAGE_TEXT(text));
}

// The page sets the box's text and buttons in its client area and says how much room they
// take; the frame around that room is centred on the main window like the about box's first
// showing.
void WebFrontEnd::ShowMessage(std::string_view text, std::string_view caption, MessageIcon icon,
                              MessageButtons buttons) {
  const std::string record = MessageRecord(text, icon, buttons);
  std::array<int, 2> room{};
  page_message(BRUSKO_PAGE_TEXT(record), room.data());
  // In whole designed pixels, which the frame is laid out in.
  const auto designed = [this](int length) { return (length + zoom_ - 1) / zoom_; };
  message_ = OpenMessage{std::string(caption), buttons, {designed(room[0]), designed(room[1])}};
  LayOutMessage();
}

// The New question can only be answered: its close box is drawn disabled.
void WebFrontEnd::LayOutMessage() const {
  const Size outer = Zoomed(OuterSize(message_->room, BoxFrame), zoom_);
  const Point place = CentreOnMainWindow(MainWindowFrame(), outer);
  const DrawnFrame frame =
      FrameAround(MessageBoxName, message_->room, message_->caption,
                  message_->buttons == MessageButtons::YesNo ? Closable::No : Closable::Yes);
  AddWindow(PageWindow::Message, WindowRecord(MessageBoxName, frame, place, zoom_, 0), frame,
            zoom_);
  page_open_box(Window(PageWindow::Message), place.x, place.y);
}

void WebFrontEnd::StartTimer(int milliseconds) {
  page_start_timer(milliseconds);
}

void WebFrontEnd::StopTimer() {
  page_stop_timer();
}

Box WebFrontEnd::MainWindowFrame() const {
  const Size outer = Zoomed(MainWindowOuter, zoom_);
  return {mainWindowPlace_.x, mainWindowPlace_.y, outer.width, outer.height};
}

// The size it opens at: PlaceAboutBox's zoom depends on the viewport alone.
Size WebFrontEnd::AboutBoxFrameSize() const {
  const Box frame = FitAboutBox({}).frame;
  return {frame.width, frame.height};
}

// A place the core kept from the box's last closing is kept against the main window, which
// the page may have laid out again since.
void WebFrontEnd::ShowAboutBox(Point place) {
  aboutBoxOpen_ = true;
  LayOutAboutBoxAt(aboutBoxClosedAt_ ? Follow(place, *aboutBoxClosedAt_) : place);
}

void WebFrontEnd::CloseMainWindow() {
  page_stop_timer();
  closed_ = true;
  const std::string record = ClosedRecord();
  page_close(BRUSKO_PAGE_TEXT(record));
}

// The canvases take RGBA bytes: each painted rectangle is turned into them here, compiled,
// rather than pixel by pixel in the page's script, which the start-up would wait for while
// the browser is still interpreting it.
void WebFrontEnd::ShowPainted(Box image1, Box image2) {
  for (const auto& [image, painted] :
       {std::pair{ImageId::Image1, image1}, {ImageId::Image2, image2}}) {
    if (painted.Empty()) {
      continue;
    }
    const Surface& surface = core_->SurfaceOf(image);
    const int width = surface.Width();
    std::vector<std::uint32_t>& rgba = canvasPixels_[static_cast<std::size_t>(image)];
    rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(surface.Height()));
    const Surface::Pixel* const bits = surface.Bits();
    for (int y = painted.top; y < painted.top + painted.height; ++y) {
      const auto row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
      for (int x = painted.left; x < painted.left + painted.width; ++x) {
        const std::uint32_t p = bits[row + static_cast<std::size_t>(x)];
        // 0xFFRRGGBB in, the bytes R, G, B, A out (WebAssembly is little-endian).
        rgba[row + static_cast<std::size_t>(x)] =
            0xFF000000u | (p & 0xFF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
      }
    }
    const std::array<int, 4> box{painted.left, painted.top, painted.width, painted.height};
    page_show(static_cast<int>(image), rgba.data(), width, surface.Height(), box.data());
  }
}

}  // namespace brusko
