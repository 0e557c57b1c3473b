// Writes the page's records from the tables, the placement rule and the drawn frame.
#include "shell/page/PageRecords.h"

#include <array>

#include "game/Texts.h"
#include "painting/CellPainting.h"
#include "shell/DrawnLook.h"
#include "shell/Zoom.h"
#include "shell/page/PageLook.h"
#include "shell/page/PageRecord.h"
#include "shell/page/PageTexts.h"

namespace brusko {

namespace {

int Number(auto value) {
  return static_cast<int>(value);
}

// Every font the page sets is a stand-in: browsers take no bitmap face, such as the dialog
// face's, as a web font.
PageRecord& AddFont(PageRecord& record, const FontDesign& font) {
  const FontDesign standIn = StandInFor(font);
  return record.Text("family", standIn.family)
      .Number("pixels", standIn.pixelHeight)
      .Flag("bold", standIn.bold);
}

PageRecord& AddBox(PageRecord& record, const Box& box) {
  return record.Number("left", box.left)
      .Number("top", box.top)
      .Number("width", box.width)
      .Number("height", box.height);
}

// A box as a list: left, top, width, height.
std::string BoxList(const Box& box) {
  PageList list;
  for (const int n : {box.left, box.top, box.width, box.height}) {
    list.Add(std::to_string(n));
  }
  return std::string(list.Json());
}

std::string StrokeList(const BevelStrokes& strokes) {
  PageList list;
  for (const BevelStroke& s : strokes.View()) {
    PageRecord stroke;
    list.Add(AddBox(stroke, s.box).Colour("color", s.color).Json());
  }
  return std::string(list.Json());
}

PageRecord& AddWindow(PageRecord& record, const DrawnFrame& frame, Point place, int zoom,
                      int menuBar) {
  const FrameMargins& m = frame.margins;
  const Size inside{frame.outer.width - m.left - m.right, frame.outer.height - m.top - m.bottom};
  const Size outer = Zoomed(frame.outer, zoom);
  record.Number("left", place.x)
      .Number("top", place.y)
      .Number("width", outer.width)
      .Number("height", outer.height)
      .Number("zoom", zoom)
      .Raw("client",
           BoxList(
               Zoomed(Box{m.left, m.top + menuBar, inside.width, inside.height - menuBar}, zoom)));
  if (menuBar > 0) {
    record.Raw("menuBar", BoxList(Zoomed(Box{m.left, m.top, inside.width, menuBar}, zoom)));
  }
  return record;
}

constexpr std::array<MessageButton, 2> YesNoButtons{
    {{texts::ButtonYes, MessageResult::Yes}, {texts::ButtonNo, MessageResult::No}}};
constexpr std::array<MessageButton, 1> OkButton{{{texts::ButtonOk, MessageResult::Ok}}};

}  // namespace

std::span<const MessageButton> ButtonsOf(MessageButtons buttons) {
  if (buttons == MessageButtons::YesNo) {
    return YesNoButtons;
  }
  return OkButton;
}

std::string ElementRecord(std::span<const ElementDesign> elements, const ElementDesign& e, int zoom,
                          const MeasureText& measure, bool inFrame) {
  const PlacedElement placed = PlaceElement(elements, e, zoom, measure);
  PageRecord record;
  record.Text("name", e.name)
      .Number("kind", Number(e.kind))
      .Number("role", Number(e.role))
      .Text("parent", e.parent);
  AddBox(record, placed.inParent)
      .Text("text", e.text)
      .Flag("centred", e.align == TextAlign::Centre)
      .Flag("wordWrap", e.wordWrap)
      .Raw("strokes", StrokeList(placed.strokes));
  AddFont(record, placed.font);
  if (e.role == ElementRole::Canvas) {
    record.Number("image", Number(e.image));
    // The well takes the gestures that play the game by touch, a cell's travel a step.
    if (e.image == ImageId::Image1) {
      record.Number("cell", Zoomed(CellSize, zoom));
    }
  }
  if (e.role == ElementRole::GameLabel) {
    record.Number("label", Number(e.label));
  }
  if (inFrame) {
    record.Flag("inFrame", true);
  }
  // The caption's buttons show no words: assistive technology names them.
  const PointerUse use = PointerUseOf(e);
  if (use == PointerUse::ClosesWindow || use == PointerUse::Pauses) {
    record.Text("spoken", SpokenNameOf(e));
  }
  if (use == PointerUse::ClosesWindow) {
    record.Flag("enabled", e.enabled);
    if (e.enabled) {
      const DrawnLook held = LookOf(e, {.held = true}, zoom);
      PageRecord pushed;
      pushed.Raw("strokes", StrokeList(held.strokes)).Number("shift", held.inks[0].shift);
      record.Raw("pushed", pushed.Json());
    }
  }
  return std::string(record.Json());
}

std::string WindowRecord(const DrawnFrame& frame, Point place, int zoom, int menuBar) {
  PageRecord record;
  return std::string(AddWindow(record, frame, place, zoom, menuBar).Json());
}

std::string MainWindowRecord(const DrawnFrame& frame, Point place, int zoom, int menuBar) {
  PageRecord record;
  AddWindow(record, frame, place, zoom, menuBar)
      .Number("closeCommand", Number(Command::Exit))
      .Raw("look", LookRecord(zoom));
  return std::string(record.Json());
}

std::string LookRecord(int zoom) {
  PageRecord colours;
  colours.Colour("face", DialogFace)
      .Colour("light", BevelHighlight)
      .Colour("shadow", BevelShadow)
      .Colour("dark", BevelDarkShadow)
      .Colour("captionStart", CaptionShadeStart)
      .Colour("captionEnd", CaptionShadeEnd)
      .Colour("captionText", CaptionTextColor)
      .Colour("inactiveCaptionStart", InactiveCaptionShadeStart)
      .Colour("inactiveCaptionEnd", InactiveCaptionShadeEnd)
      .Colour("inactiveCaptionText", InactiveCaptionTextColor)
      .Colour("disabledText", DisabledTextColor)
      .Colour("disabledEtch", DisabledTextEtch)
      .Colour("desktop", DesktopColor)
      .Colour("text", WindowTextColor)
      .Colour("highlight", MenuHighlightColor)
      .Colour("highlightText", MenuHighlightTextColor)
      .Colour("questionIcon", QuestionIconColor)
      .Colour("informationIcon", InformationIconColor)
      .Colour("iconLetter", IconLetterColor);
  PageRecord record;
  record.Raw("colours", colours.Json());
  FontDesign font = DialogFont;
  font.pixelHeight = Zoomed(font.pixelHeight, zoom);
  AddFont(record, font);
  return std::string(record.Json());
}

std::string TextRecord(const FontDesign& font, std::string_view text) {
  PageRecord record;
  return std::string(AddFont(record.Text("text", text), font).Json());
}

std::string MenuRecord(const MenuDesign& menu) {
  PageList items;
  for (const MenuItemDesign& item : menu.items) {
    PageRecord record;
    items.Add(record.Text("text", item.text)
                  .Number("command", Number(item.command))
                  .Number("functionKey", item.functionKey)
                  .Json());
  }
  PageRecord record;
  record.Text("text", menu.text).Flag("atRightEnd", menu.atRightEnd).Raw("items", items.Json());
  return std::string(record.Json());
}

std::string MessageRecord(std::string_view text, MessageIcon icon, MessageButtons buttons) {
  PageList list;
  for (const MessageButton& button : ButtonsOf(buttons)) {
    PageRecord record;
    list.Add(record.Text("text", button.text).Number("result", Number(button.result)).Json());
  }
  PageRecord record;
  record.Number("window", Number(PageWindow::Message))
      .Text("text", text)
      .Number("icon", Number(icon))
      .Raw("buttons", list.Json());
  if (ButtonsOf(buttons).size() == 1) {
    record.Number("escape", Number(ButtonsOf(buttons).front().result));
  }
  return std::string(record.Json());
}

std::string ClosedRecord() {
  PageRecord record;
  return std::string(
      record.Text("notice", texts::ClosedNotice).Text("startAgain", texts::StartAgain).Json());
}

}  // namespace brusko
