// The records the front end hands the page's script, read back as the script's JSON.parse
// reads them: texts as written, and every value the script tells apart as its enum's number.
#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/Display.h"
#include "shell/Design.h"
#include "shell/DrawnFrame.h"
#include "shell/Layout.h"
#include "shell/MainMenu.h"
#include "shell/Placement.h"
#include "shell/ShellTexts.h"
#include "shell/page/PageRecord.h"
#include "shell/page/PageRecords.h"
#include "support/Json.h"

namespace brusko {
namespace {

Json Read(std::string_view text) {
  std::optional<Json> json = Json::Parse(text);
  EXPECT_TRUE(json.has_value()) << "not JSON: " << text;
  return json ? *json : *Json::Parse("null");
}

int Number(auto value) {
  return static_cast<int>(value);
}

// Texts set a half em wide a character, a line as high as the font.
Size FakeMeasure(const FontDesign& font, std::string_view text) {
  return {static_cast<int>(text.size()) * font.pixelHeight / 2, font.pixelHeight};
}

std::vector<Box> Boxes(const Json& strokes) {
  std::vector<Box> boxes;
  for (std::size_t i = 0; i < strokes.Size(); ++i) {
    const Json& s = strokes[i];
    boxes.push_back({s["left"].Int(), s["top"].Int(), s["width"].Int(), s["height"].Int()});
  }
  return boxes;
}
std::vector<Box> Boxes(const BevelStrokes& strokes) {
  std::vector<Box> boxes;
  for (const BevelStroke& s : strokes.View()) {
    boxes.push_back(s.box);
  }
  return boxes;
}

// What a text may hold comes through as it was: quotes, backslashes, line breaks, control
// characters and UTF-8 alike, in records nested in lists.
TEST(PageRecordTest, TextsAndNumbersComeThroughAsWritten) {
  const std::string_view texts[] = {
      "Morvane - Brusko", "Очки: 0", "say \"no\" \\ twice", "two\nlines", "\x01\t\x1f", "×", ""};
  for (const std::string_view text : texts) {
    PageRecord inner;
    inner.Text("text", text).Number("n", -2147483647 - 1).Flag("yes", true);
    PageList list;
    list.Add(inner.Json()).Add("7");
    PageRecord outer;
    outer.Raw("list", list.Json()).Colour("c", 0x1084D0).Colour("black", 0);
    const Json json = Read(outer.Json());
    EXPECT_EQ(json["list"][0]["text"].Text(), text);
    EXPECT_EQ(json["list"][0]["n"].Int(), -2147483647 - 1);
    EXPECT_TRUE(json["list"][0]["yes"].Flag());
    EXPECT_EQ(json["list"][1].Int(), 7);
    EXPECT_EQ(json["c"].Text(), "#1084d0");
    EXPECT_EQ(json["black"].Text(), "#000000");
  }
}

struct ElementTable {
  const char* name;
  std::span<const ElementDesign> elements;
  bool inFrame;
};

// Every element of every window the page shows, its frame's parts among them.
std::vector<ElementTable> Tables() {
  static const DrawnFrame closable = FrameAround(AboutBoxName, AboutBoxClientSize, "О программе");
  static const DrawnFrame answerOnly =
      FrameAround(MessageBoxName, {200, 80}, "Бруско", Closable::No);
  return {{"MainWindow", MainWindowElements, false},
          {"AboutBox", AboutBoxElements, false},
          {"Frame", closable.elements, true},
          {"AnswerOnlyFrame", answerOnly.elements, true}};
}

// The script finds an element by its role and draws it by its kind, and the game's labels by
// their LabelId: numbers all, never names; the box and the strokes are where the placement
// rule puts them.
TEST(ElementRecordTest, KindRoleAndWhatItShowsAsNumbersPlacedByTheRule) {
  for (const ElementTable& table : Tables()) {
    for (const int zoom : {1, 3}) {
      for (const ElementDesign& e : table.elements) {
        SCOPED_TRACE(std::string(table.name) + " " + std::string(e.name) + " zoom " +
                     std::to_string(zoom));
        const Json json = Read(ElementRecord(table.elements, e, zoom, FakeMeasure, table.inFrame));
        const PlacedElement placed = PlaceElement(table.elements, e, zoom, FakeMeasure);
        EXPECT_EQ(json["kind"].Int(), Number(e.kind));
        EXPECT_EQ(json["role"].Int(), Number(e.role));
        EXPECT_EQ(json["name"].Text(), e.name);
        EXPECT_EQ(json["parent"].Text(), e.parent);
        EXPECT_EQ(
            (Box{json["left"].Int(), json["top"].Int(), json["width"].Int(), json["height"].Int()}),
            placed.inParent);
        EXPECT_EQ(Boxes(json["strokes"]), Boxes(placed.strokes));
        EXPECT_EQ(json.Has("inFrame"), table.inFrame);
        EXPECT_EQ(json.Has("label"), e.role == ElementRole::GameLabel);
        if (e.role == ElementRole::GameLabel) {
          EXPECT_EQ(json["label"].Int(), Number(e.label));
        }
        EXPECT_EQ(json.Has("image"), e.role == ElementRole::Canvas);
        if (e.role == ElementRole::Canvas) {
          EXPECT_EQ(json["image"].Int(), Number(e.image));
          // Only the well takes gestures, by its cells.
          EXPECT_EQ(json.Has("cell"), e.image == ImageId::Image1);
        }
      }
    }
  }
}

// The page has no bitmap face: the dialog face is set in its stand-in, a twelfth bigger, as
// every front end sets it where the face is missing; other faces stay as designed.
TEST(ElementRecordTest, TextsAreSetInTheDialogFacesStandIn) {
  const DrawnFrame frame = FrameAround(AboutBoxName, AboutBoxClientSize, "О программе");
  const auto fontOf = [&frame](ElementRole role, int zoom) {
    const ElementDesign& e = frame.elements.at(IndexOfRole(frame.elements, role));
    const Json json = Read(ElementRecord(frame.elements, e, zoom, FakeMeasure, true));
    return FontDesign{"", json["pixels"].Int(), json["bold"].Flag()};
  };
  struct Case {
    ElementRole role;
    int zoom;
    FontDesign expected;
  };
  const Case cases[] = {{ElementRole::CaptionText, 1, {"", 12, true}},
                        {ElementRole::CaptionText, 2, {"", 24, true}},
                        {ElementRole::CloseBox, 1, {"", 13, true}},
                        {ElementRole::CloseBox, 3, {"", 39, true}}};
  for (const Case& c : cases) {
    const FontDesign font = fontOf(c.role, c.zoom);
    EXPECT_EQ(font.pixelHeight, c.expected.pixelHeight) << Number(c.role) << " at " << c.zoom;
    EXPECT_EQ(font.bold, c.expected.bold);
  }
  for (const ElementDesign& e : AboutBoxElements) {
    if (!e.text.empty()) {
      const Json json = Read(ElementRecord(AboutBoxElements, e, 2, FakeMeasure, false));
      EXPECT_EQ(json["family"].Text(), e.font.family == "Arial" ? "Arial" : "Liberation Sans")
          << e.name;
    }
  }
  const ElementDesign& label1 =
      MainWindowElements.at(IndexOfLabel(MainWindowElements, LabelId::Label1));
  const Json label = Read(ElementRecord(MainWindowElements, label1, 2, FakeMeasure, false));
  EXPECT_EQ(label["family"].Text(), "Liberation Sans");
  EXPECT_EQ(label["pixels"].Int(), 24);
  const Json text = Read(TextRecord(DialogFont, "Очки"));
  EXPECT_EQ(text["family"].Text(), "Liberation Sans");
  EXPECT_EQ(text["pixels"].Int(), 12);
  EXPECT_EQ(Read(TextRecord(AboutTitleFont, "Morvane"))["family"].Text(), "Arial");
}

// A close box that closes its window carries the strokes it shows held down, pushed in, and
// how far its cross moves then; one on a box that can only be answered is disabled and
// carries no such look.
TEST(ElementRecordTest, ACloseBoxSaysWhetherItClosesAndHowItLooksHeldDown) {
  for (const Closable closable : {Closable::Yes, Closable::No}) {
    const DrawnFrame frame = FrameAround(MessageBoxName, {200, 80}, "Бруско", closable);
    const ElementDesign& closeBox =
        frame.elements.at(IndexOfRole(frame.elements, ElementRole::CloseBox));
    for (const int zoom : {1, 2}) {
      SCOPED_TRACE(zoom);
      const Json json = Read(ElementRecord(frame.elements, closeBox, zoom, FakeMeasure, true));
      EXPECT_EQ(json["enabled"].Flag(), closable == Closable::Yes);
      ASSERT_EQ(json.Has("pushed"), closable == Closable::Yes);
      if (closable == Closable::No) {
        continue;
      }
      const Json& pushed = json["pushed"];
      EXPECT_EQ(Boxes(pushed["strokes"]),
                Boxes(PlaceElement(frame.elements, Pushed(closeBox), zoom, FakeMeasure).strokes));
      EXPECT_EQ(pushed["strokes"][0]["color"].Text(), "#404040");
      EXPECT_EQ(json["strokes"][0]["color"].Text(), "#ffffff");
      EXPECT_EQ(pushed["shift"].Int(), PushedTextShift * zoom);
    }
  }
  // No other element has a close box's states.
  for (const ElementDesign& e : MainWindowElements) {
    const Json json = Read(ElementRecord(MainWindowElements, e, 1, FakeMeasure, false));
    EXPECT_FALSE(json.Has("enabled") || json.Has("pushed")) << e.name;
  }
}

// The caption's buttons show a cross and two bars; assistive technology says their names.
TEST(ElementRecordTest, TheCaptionsButtonsCarryTheirSpokenNames) {
  const DrawnFrame frame =
      FrameAround(MainWindowName, {200, 80}, "Бруско", Closable::Yes, Pausable::Yes);
  for (const ElementDesign& e : frame.elements) {
    const Json json = Read(ElementRecord(frame.elements, e, 1, FakeMeasure, true));
    const char* spoken = e.role == ElementRole::CloseBox   ? "Закрыть"
                         : e.role == ElementRole::PauseBox ? "Пауза"
                                                           : nullptr;
    ASSERT_EQ(json.Has("spoken"), spoken != nullptr) << e.name;
    if (spoken != nullptr) {
      EXPECT_EQ(json["spoken"].Text(), spoken);
    }
  }
}

Box BoxOf(const Json& list) {
  return {list[0].Int(), list[1].Int(), list[2].Int(), list[3].Int()};
}

// The main window at zoom 2 in device pixels: its frame, its menu bar under the caption and
// its client area under that, and the look the page draws everything else in.
TEST(WindowRecordTest, FrameMenuBarAndClientAreaInDevicePixels) {
  const Size inside{MainWindowClientSize.width, MainWindowClientSize.height + 18};
  const DrawnFrame frame = FrameAround(MainWindowName, inside, texts::Title);
  const Json main = Read(MainWindowRecord(frame, {40, 50}, 2, 18));
  EXPECT_EQ((Box{main["left"].Int(), main["top"].Int(), main["width"].Int(), main["height"].Int()}),
            (Box{40, 50, 522, 730}));
  EXPECT_EQ(main["zoom"].Int(), 2);
  EXPECT_EQ(BoxOf(main["menuBar"]), (Box{6, 44, MainWindowClientSize.width * 2, 36}));
  EXPECT_EQ(BoxOf(main["client"]),
            (Box{6, 80, MainWindowClientSize.width * 2, MainWindowClientSize.height * 2}));
  EXPECT_EQ(main["closeCommand"].Int(), Number(Command::Exit));
  EXPECT_EQ(main["look"]["pixels"].Int(), 24);

  const DrawnFrame box = FrameAround(AboutBoxName, AboutBoxClientSize, texts::AboutCaption);
  const Json about = Read(WindowRecord(box, {0, 0}, 1, 0));
  EXPECT_EQ(BoxOf(about["client"]), (Box{3, 22, 273, 192}));
  EXPECT_FALSE(about.Has("menuBar"));
  EXPECT_FALSE(about.Has("look"));
}

// Each colour under the name the style sheet knows it by, the drawn frame's states' among
// them, and the dialog font as its stand-in at the zoom.
TEST(LookRecordTest, ColoursByTheStyleSheetsNamesAndTheDialogFont) {
  const Json look = Read(LookRecord(3));
  const std::pair<const char*, const char*> colours[] = {
      {"face", "#f0f0f0"},
      {"light", "#ffffff"},
      {"shadow", "#808080"},
      {"dark", "#404040"},
      {"captionStart", "#000080"},
      {"captionEnd", "#1084d0"},
      {"captionText", "#ffffff"},
      {"inactiveCaptionStart", "#808080"},
      {"inactiveCaptionEnd", "#b5b5b5"},
      {"inactiveCaptionText", "#d4d0c8"},
      {"disabledText", "#808080"},
      {"disabledEtch", "#ffffff"},
      {"desktop", "#008080"},
      {"text", "#000000"},
      {"highlight", "#000080"},
      {"highlightText", "#ffffff"},
      {"questionIcon", "#1c5fbf"},
      {"informationIcon", "#2a7de1"},
      {"iconLetter", "#ffffff"},
  };
  for (const auto& [name, colour] : colours) {
    EXPECT_EQ(look["colours"][name].Text(), colour) << name;
  }
  EXPECT_EQ(look["family"].Text(), "Liberation Sans");
  EXPECT_EQ(look["pixels"].Int(), 36);
  EXPECT_FALSE(look["bold"].Flag());
}

// The buttons answer with the core's own results; only a box with one button answers Escape.
TEST(MessageRecordTest, IconButtonsAndEscapeAsNumbers) {
  const Json question =
      Read(MessageRecord("Вы действительно?", MessageIcon::Question, MessageButtons::YesNo));
  EXPECT_EQ(question["window"].Int(), Number(PageWindow::Message));
  EXPECT_EQ(question["text"].Text(), "Вы действительно?");
  EXPECT_EQ(question["icon"].Int(), Number(MessageIcon::Question));
  ASSERT_EQ(question["buttons"].Size(), 2U);
  EXPECT_EQ(question["buttons"][0]["text"].Text(), "Да");
  EXPECT_EQ(question["buttons"][0]["result"].Int(), Number(MessageResult::Yes));
  EXPECT_EQ(question["buttons"][1]["text"].Text(), "Нет");
  EXPECT_EQ(question["buttons"][1]["result"].Int(), Number(MessageResult::No));
  EXPECT_FALSE(question.Has("escape"));

  const Json over = Read(MessageRecord("Game Over!", MessageIcon::Information, MessageButtons::Ok));
  EXPECT_EQ(over["icon"].Int(), Number(MessageIcon::Information));
  ASSERT_EQ(over["buttons"].Size(), 1U);
  EXPECT_EQ(over["buttons"][0]["text"].Text(), "ОК");
  EXPECT_EQ(over["escape"].Int(), Number(MessageResult::Ok));
}

}  // namespace
}  // namespace brusko
