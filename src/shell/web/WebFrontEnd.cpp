// The core's requests to the browser page, and the page's reports back to the core.
#include "shell/web/WebFrontEnd.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <utility>

#include "shell/Design.h"
#include "shell/DrawnFrame.h"
#include "shell/Zoom.h"
#include "shell/web/MessageFrame.h"
#include "shell/web/PageCalls.h"
#include "shell/web/PageWindows.h"

namespace brusko {

using namespace page;

namespace {

// Keeps one fit, the main window's zoom and place, from which the windows and boxes are laid out,
// and lays them out again when the page's metrics change. Open comes first: it stores the core
// whose surfaces painting reads, and the page has its main window and menus before the first game
// starts. A box counts as open from the core's request until the page reports it closed, and a
// report that does not match this state is refused before the core hears of it.
constexpr Size AboutBoxOuter = OuterSize(AboutBoxClientSize, PageBoxFrame);

}  // namespace

WebFrontEnd::WebFrontEnd(PageMetrics metrics, PageScreen screen)
    : screen_(screen), fit_(FitMainWindow(metrics, screen)) {}

void WebFrontEnd::Open(MainWindowCore& core) {
  core_ = &core;
  AddMainWindow(fit_.place, fit_.zoom, screen_);
  AddMenuBar();
  core.NewGame();
}

void WebFrontEnd::Resize(PageMetrics metrics) {
  // Taken before fit_ is replaced, so that an open about box can be shifted from the old anchor to
  // the new one.
  const PageAnchor before = Anchor();
  const Box about = PageWindowFrame(PageWindow::AboutBox);
  fit_ = FitMainWindow(metrics, screen_);
  AddMainWindow(fit_.place, fit_.zoom, screen_);
  if (aboutBoxOpen_) {
    LayOutAboutBoxAt(KeptAgainst({about.left, about.top}, before, Anchor()));
  } else if (aboutBoxLaidOut_) {
    // A closed box keeps its corner here and only takes the new zoom; ShowAboutBox makes up for
    // the moved main window when it next opens.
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

AboutBoxOnScreen WebFrontEnd::FitAboutBox(Point place) const {
  return PlaceAboutBox(fit_.zoom, {0, 0, fit_.room.width, fit_.room.height}, place,
                       [](int zoom) { return Zoomed(AboutBoxOuter, zoom); });
}

void WebFrontEnd::LayOutAboutBoxAt(Point place) {
  const AboutBoxOnScreen placed = FitAboutBox(place);
  const Point corner{placed.frame.left, placed.frame.top};
  const DrawnFrame frame = FrameAround(AboutBoxName, AboutBoxClientSize, texts::AboutCaption);
  AddBox(PageWindow::AboutBox, frame, corner, placed.zoom, AboutBoxElements);
  aboutBoxLaidOut_ = true;
  // A closed box is only built or resized; for an open one this call also moves it to its new
  // corner.
  if (aboutBoxOpen_) {
    page_open_box(static_cast<int>(PageWindow::AboutBox), corner.x, corner.y);
  }
}

Refusal WebFrontEnd::MessageClosed(MainWindowCore& core, MessageResult result) {
  if (!message_) {
    return "no message box is open";
  }
  const std::span<const MessageButton> buttons = ButtonsOf(message_->buttons);
  // A refused answer leaves message_ set, so the box still counts as open and can be answered
  // properly.
  if (std::none_of(buttons.begin(), buttons.end(),
                   [result](const MessageButton& b) { return b.result == result; })) {
    return "the open message box has no button of that answer";
  }
  // Cleared before the core is told: if the core answers by opening another message, a later reset
  // would wipe that one out.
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
  // Kept with the place the core stores, so that ShowAboutBox can tell how far the main window has
  // moved since.
  aboutBoxClosedAt_ = Anchor();
  core.AboutBoxClosed(place);
  return std::nullopt;
}

void WebFrontEnd::SetLabelText(LabelId label, std::string_view text) {
  page_label(static_cast<int>(label), BRUSKO_PAGE_TEXT(text));
}

// The page sets the box's text and buttons in its client area and says how much room they
// take, which the front end frames.
void WebFrontEnd::ShowMessage(std::string_view text, std::string_view caption, MessageIcon icon,
                              MessageButtons buttons) {
  const std::string record = MessageRecord(text, icon, buttons);
  std::array<int, 2> room{};
  page_message(BRUSKO_PAGE_TEXT(record), room.data());
  // In whole designed pixels, which the frame is laid out in.
  const auto designed = [this](int length) { return (length + fit_.zoom - 1) / fit_.zoom; };
  // Rounded up so the text and buttons still fit: at zoom 2, 301 device pixels become (301 + 1) /
  // 2 = 151 designed ones, where plain division would give 150.
  message_ = OpenMessage{std::string(caption), buttons, {designed(room[0]), designed(room[1])}};
  LayOutMessage();
}

void WebFrontEnd::LayOutMessage() const {
  const FramedMessage framed = FrameMessage(message_->room, message_->caption, message_->buttons,
                                            fit_.zoom, MainWindowFrame());
  AddBox(PageWindow::Message, framed.frame, framed.place, fit_.zoom);
  page_open_box(static_cast<int>(PageWindow::Message), framed.place.x, framed.place.y);
}

void WebFrontEnd::StartTimer(int milliseconds) {
  page_start_timer(milliseconds);
}

void WebFrontEnd::StopTimer() {
  page_stop_timer();
}

Box WebFrontEnd::MainWindowFrame() const {
  const Size outer = Zoomed(PageMainWindowOuter, fit_.zoom);
  return {fit_.place.x, fit_.place.y, outer.width, outer.height};
}

// The size it opens at: PlaceAboutBox's zoom depends on the viewport alone.
Size WebFrontEnd::AboutBoxFrameSize() const {
  const Box frame = FitAboutBox({}).frame;
  return {frame.width, frame.height};
}

// A place the core kept from the box's last closing is kept against the main window, which
// the page may have laid out again since.
void WebFrontEnd::ShowAboutBox(Point place) {
  // Set before the layout, which opens the box on the page only when this is true.
  aboutBoxOpen_ = true;
  LayOutAboutBoxAt(aboutBoxClosedAt_ ? KeptAgainst(place, *aboutBoxClosedAt_, Anchor()) : place);
}

void WebFrontEnd::CloseMainWindow() {
  page_stop_timer();
  closed_ = true;
  const std::string record = ClosedRecord();
  page_close(BRUSKO_PAGE_TEXT(record));
}

void WebFrontEnd::ShowPainted(Box image1, Box image2) {
  for (const auto& [image, painted] :
       {std::pair{ImageId::Image1, image1}, {ImageId::Image2, image2}}) {
    // A surface with nothing newly painted costs no call to the page.
    if (!painted.Empty()) {
      canvases_.Show(image, core_->SurfaceOf(image), painted);
    }
  }
}

}  // namespace brusko
