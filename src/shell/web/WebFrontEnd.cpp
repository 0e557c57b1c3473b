// Builds the page's window from the tables and forwards the core's requests to the page.
#include "shell/web/WebFrontEnd.h"

#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Texts.h"
#include "shell/Design.h"
#include "shell/DrawnFrame.h"
#include "shell/Placement.h"
#include "shell/Zoom.h"
#include "shell/web/PageCalls.h"
#include "shell/web/PageRecord.h"
#include "shell/web/PageTexts.h"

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

// What the page's gestures and its pause control stand for.
constexpr std::array<std::pair<std::string_view, Key>, 6> Gestures{{{"turn", Key::Up},
                                                                    {"left", Key::Left},
                                                                    {"right", Key::Right},
                                                                    {"step", Key::Down},
                                                                    {"drop", Key::Space},
                                                                    {"pause", Key::Pause}}};

int Window(PageWindow window) {
  return static_cast<int>(window);
}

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

PageRecord& AddFont(PageRecord& record, const FontDesign& font) {
  return record.Text("family", font.family)
      .Number("pixels", font.pixelHeight)
      .Flag("bold", font.bold);
}

// What the page gives the drawn frame's parts to do: the caption moves a box, the close box
// closes the window.
std::string_view FrameRole(ElementRole role) {
  switch (role) {
    case ElementRole::Caption:
      return "caption";
    case ElementRole::CaptionText:
      return "caption-text";
    case ElementRole::CloseBox:
      return "caption-close";
    default:
      return "";
  }
}

// Puts a window's elements on the page, each where the placement rule puts it in its parent,
// with its bevel strokes: the client area's, or the frame's around it.
void AddElements(PageWindow window, std::span<const ElementDesign> elements, int zoom,
                 bool inFrame = false) {
  const MeasureText measure = [](const FontDesign& font, std::string_view text) {
    PageRecord record;
    const std::string_view json = AddFont(record.Text("text", text), font).Json();
    std::array<int, 2> extent{};
    page_text_extent(BRUSKO_PAGE_TEXT(json), extent.data());
    return Size{extent[0], extent[1]};
  };
  for (const ElementDesign& e : elements) {
    const PlacedElement placed = PlaceElement(elements, e, zoom, measure);
    PageList strokes;
    for (const BevelStroke& s : placed.strokes.View()) {
      PageRecord stroke;
      strokes.Add(stroke.Number("left", s.box.left)
                      .Number("top", s.box.top)
                      .Number("width", s.box.width)
                      .Number("height", s.box.height)
                      .Colour("color", s.color)
                      .Json());
    }
    const Box& box = placed.inParent;
    PageRecord record;
    record.Text("name", e.name)
        .Text("kind", KindName(e.kind))
        .Text("parent", e.parent)
        .Number("left", box.left)
        .Number("top", box.top)
        .Number("width", box.width)
        .Number("height", box.height)
        .Text("text", e.text)
        .Flag("centred", e.align == TextAlign::Centre)
        .Flag("wordWrap", e.wordWrap)
        .Raw("strokes", strokes.Json());
    AddFont(record, placed.font);
    if (e.kind == ElementKind::Canvas) {
      // The well takes the gestures that play the game by touch, a cell's travel a step.
      record.Number("image", static_cast<int>(e.image));
      if (e.image == ImageId::Image1) {
        record.Number("cell", Zoomed(CellSize, zoom));
      }
    }
    if (e.role == ElementRole::CloseButton) {
      record.Flag("closes", true);
    }
    if (inFrame) {
      record.Flag("inFrame", true).Text("role", FrameRole(e.role));
    }
    page_element(Window(window), BRUSKO_PAGE_TEXT(record.Json()));
  }
}

// A window at place with contents of the designed size inside (its menu bar and client area)
// in the frame the page draws, described by record and the window's frame elements.
void AddWindow(PageWindow window, PageRecord& record, std::string_view name, std::string_view title,
               Point place, Size inside, int menuBar, int zoom) {
  const DrawnFrame frame = FrameAround(name, inside, title);
  const FrameMargins& m = frame.margins;
  const auto addBox = [&record, zoom](std::string_view key, Box box) {
    const Box zoomed = Zoomed(box, zoom);
    PageList list;
    for (const int n : {zoomed.left, zoomed.top, zoomed.width, zoomed.height}) {
      list.Add(std::to_string(n));
    }
    record.Raw(key, list.Json());
  };
  const Size outer = Zoomed(frame.outer, zoom);
  record.Text("name", name)
      .Number("left", place.x)
      .Number("top", place.y)
      .Number("width", outer.width)
      .Number("height", outer.height)
      .Number("zoom", zoom);
  addBox("client", {m.left, m.top + menuBar, inside.width, inside.height - menuBar});
  if (menuBar > 0) {
    addBox("menuBar", {m.left, m.top, inside.width, menuBar});
  }
  page_window(Window(window), BRUSKO_PAGE_TEXT(record.Json()));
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
    const Point place = Follow({about.left, about.top}, before);
    page_open_box(Window(PageWindow::AboutBox), place.x, place.y);
  }
  if (message_) {
    LayOutMessage();
  }
}

void WebFrontEnd::LayOutAboutBox() {
  const Box about = PageWindowFrame(PageWindow::AboutBox);
  aboutBoxLaidOut_ = true;
  LayOutAboutBoxAtZoom();
  if (aboutBoxOpen_) {
    page_open_box(Window(PageWindow::AboutBox), about.left, about.top);
  }
}

// The main window with what its gestures stand for and the look the page draws its menus,
// buttons and boxes in, and the about box once it is laid out.
void WebFrontEnd::LayOut() const {
  PageRecord gestures;
  for (const auto& [gesture, key] : Gestures) {
    gestures.Number(gesture, static_cast<int>(key));
  }
  PageRecord main;
  main.Text("role", "main")
      .Number("closeCommand", static_cast<int>(Command::Exit))
      .Text("pause", texts::Paused)
      .Raw("gestures", gestures.Json())
      .Text("family", DialogFont.family)
      .Number("pixels", Zoomed(DialogFont.pixelHeight, zoom_))
      .Colour("face", DialogFace)
      .Colour("light", BevelHighlight)
      .Colour("shadow", BevelShadow)
      .Colour("dark", BevelDarkShadow)
      .Colour("captionStart", CaptionShadeStart)
      .Colour("captionEnd", CaptionShadeEnd)
      .Colour("captionText", CaptionTextColor);
  const Size inside{MainWindowClientSize.width, MainWindowClientSize.height + PageMenuBar};
  AddWindow(PageWindow::Main, main, MainWindowName, texts::Title, mainWindowPlace_, inside,
            PageMenuBar, zoom_);
  AddElements(PageWindow::Main, MainWindowElements, zoom_);
  if (aboutBoxLaidOut_) {
    LayOutAboutBoxAtZoom();
  }
}

// The about box at the present zoom, hidden until shown.
void WebFrontEnd::LayOutAboutBoxAtZoom() const {
  PageRecord box;
  box.Text("role", "about");
  AddWindow(PageWindow::AboutBox, box, AboutBoxName, texts::AboutCaption, {0, 0},
            AboutBoxClientSize, 0, zoom_);
  AddElements(PageWindow::AboutBox, AboutBoxElements, zoom_);
}

void WebFrontEnd::BuildMenuBar() const {
  for (const MenuDesign& menu : MainMenu) {
    PageList items;
    for (const MenuItemDesign& item : menu.items) {
      PageRecord record;
      items.Add(record.Text("text", item.text)
                    .Number("command", static_cast<int>(item.command))
                    .Number("functionKey", item.functionKey)
                    .Json());
    }
    PageRecord record;
    record.Text("text", menu.text).Flag("atRightEnd", menu.atRightEnd).Raw("items", items.Json());
    page_menu(BRUSKO_PAGE_TEXT(record.Json()));
  }
}

Point WebFrontEnd::Follow(Point place, Anchor anchor) const {
  const Point moved{mainWindowPlace_.x + (place.x - anchor.mainWindow.x) * zoom_ / anchor.zoom,
                    mainWindowPlace_.y + (place.y - anchor.mainWindow.y) * zoom_ / anchor.zoom};
  return PlaceOnScreen(moved, AboutBoxFrameSize(), {0, 0, room_.width, room_.height});
}

void WebFrontEnd::MessageClosed(MainWindowCore& core, MessageResult result) {
  message_.reset();
  core.MessageClosed(result);
}

void WebFrontEnd::AboutBoxClosed(MainWindowCore& core, Point place) {
  aboutBoxOpen_ = false;
  aboutBoxClosedAt_ = Anchor{mainWindowPlace_, zoom_};
  core.AboutBoxClosed(place);
}

void WebFrontEnd::SetLabelText(LabelId label, std::string_view text) {
  page_label(BRUSKO_PAGE_TEXT(LabelNames[static_cast<std::size_t>(label)]), BRUSKO_PAGE_TEXT(text));
}

// The page sets the box's text and buttons in its client area and says how much room they
// take; the frame around that room is centred on the main window like the about box's first
// showing. A box with one button answers Escape with it, as on the desktop.
void WebFrontEnd::ShowMessage(std::string_view text, std::string_view caption, MessageIcon icon,
                              MessageButtons buttons) {
  PageList list;
  const auto button = [&list](std::string_view label, MessageResult result) {
    PageRecord record;
    list.Add(record.Text("text", label).Number("result", static_cast<int>(result)).Json());
  };
  PageRecord record;
  record.Number("window", Window(PageWindow::Message))
      .Text("name", MessageBoxName)
      .Text("text", text)
      .Flag("question", icon == MessageIcon::Question);
  if (buttons == MessageButtons::YesNo) {
    button(texts::ButtonYes, MessageResult::Yes);
    button(texts::ButtonNo, MessageResult::No);
  } else {
    button(texts::ButtonOk, MessageResult::Ok);
    record.Number("escape", static_cast<int>(MessageResult::Ok));
  }
  record.Raw("buttons", list.Json());
  std::array<int, 2> room{};
  page_message(BRUSKO_PAGE_TEXT(record.Json()), room.data());
  // In whole designed pixels, which the frame is laid out in.
  const auto designed = [this](int length) { return (length + zoom_ - 1) / zoom_; };
  message_ = OpenMessage{std::string(caption), {designed(room[0]), designed(room[1])}};
  LayOutMessage();
}

void WebFrontEnd::LayOutMessage() const {
  const Size outer = Zoomed(OuterSize(message_->room, BoxFrame), zoom_);
  const Point place = CentreOnMainWindow(MainWindowFrame(), outer);
  PageRecord record;
  record.Text("role", "message");
  AddWindow(PageWindow::Message, record, MessageBoxName, message_->caption, place, message_->room,
            0, zoom_);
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

Size WebFrontEnd::AboutBoxFrameSize() const {
  return Zoomed(OuterSize(AboutBoxClientSize, BoxFrame), zoom_);
}

// A place the core kept from the box's last closing is kept against the main window, which
// the page may have laid out again since.
void WebFrontEnd::ShowAboutBox(Point place) {
  if (!aboutBoxLaidOut_) {
    LayOutAboutBox();
  }
  const Point shown = aboutBoxClosedAt_ ? Follow(place, *aboutBoxClosedAt_) : place;
  aboutBoxOpen_ = true;
  page_open_box(Window(PageWindow::AboutBox), shown.x, shown.y);
}

void WebFrontEnd::CloseMainWindow() {
  page_stop_timer();
  PageRecord record;
  record.Text("notice", texts::ClosedNotice).Text("startAgain", texts::StartAgain);
  page_close(BRUSKO_PAGE_TEXT(record.Json()));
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
