// The real about box under Wine: its texts, fonts, bevels and focus, its keys, where it
// opens the first time and every time after, and the game going on under it.
#include <gtest/gtest.h>
#include <windows.h>

#include "WindowDriver.h"
#include "shell/Design.h"
#include "shell/Layout.h"
#include "shell/ShellTexts.h"
#include "shell/WindowPlaces.h"
#include "shell/win32/TForm1.h"
#include "shell/win32/WindowIds.h"

namespace brusko::testing {
namespace {

const ElementDesign& Element(std::string_view name) {
  for (const ElementDesign& element : AboutBoxElements) {
    if (element.name == name) {
      return element;
    }
  }
  throw std::invalid_argument("no such element");
}

// The about box's control whose text is text.
HWND ControlWithText(HWND box, const std::wstring& text) {
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    if (TextOf(child) == text) {
      return child;
    }
  }
  return nullptr;
}

// Where a control lies in the box's client area.
Box PlaceOf(HWND control) {
  RECT place{};
  GetWindowRect(control, &place);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
  return {place.left, place.top, place.right - place.left, place.bottom - place.top};
}

// Keys reach the box's focused control through the box's own message loop.
void Type(HWND box, WPARAM key) {
  const HWND focus = GetFocus();
  EXPECT_TRUE(IsChild(box, focus));
  PostMessageW(focus, WM_KEYDOWN, key, 1);
  PostMessageW(focus, WM_KEYUP, key, 1 | (3u << 30));
}

class AboutBoxTest : public ::testing::Test {
 protected:
  void SetUp() override { form1_.Show(SW_SHOWNORMAL); }
  void About() { SendMessageW(window_, WM_COMMAND, CommandId(Command::About), 0); }

  SeededRandom random_{1};
  TForm1 form1_{random_};
  HWND window_ = MainWindow();
};

TEST_F(AboutBoxTest, ShowsTheDesignedElementsWithTheFocusOnOk) {
  WhileModal([&] { About(); },
             {[&](HWND box) {
                EXPECT_EQ(TextOf(box), Wide(texts::AboutCaption));
                EXPECT_EQ(GetWindow(box, GW_OWNER), window_);
                RECT client{};
                GetClientRect(box, &client);
                EXPECT_EQ(client.right, AboutBoxClientSize.width);
                EXPECT_EQ(client.bottom, AboutBoxClientSize.height);

                const HWND title = ControlWithText(box, Wide(texts::Title));
                const HWND contacts = ControlWithText(box, Wide(maker::ContactLines));
                if (title == nullptr || contacts == nullptr) {
                  ADD_FAILURE() << "a label is missing";
                  return true;
                }
                const Box titlePlace = PlaceOf(title);
                const Box designed = BoxInWindow(AboutBoxElements, Element("Label1"));
                EXPECT_EQ(titlePlace.left, designed.left);
                EXPECT_EQ(titlePlace.top, designed.top);
                LOGFONTW font{};
                GetObjectW(reinterpret_cast<HFONT>(SendMessageW(title, WM_GETFONT, 0, 0)),
                           sizeof(font), &font);
                EXPECT_EQ(font.lfHeight, -AboutTitleFont.pixelHeight);
                EXPECT_EQ(font.lfWeight, FW_BOLD);
                EXPECT_EQ(font.lfCharSet, RUSSIAN_CHARSET);
                EXPECT_EQ(std::wstring(font.lfFaceName), Wide(AboutTitleFont.family));

                EXPECT_EQ(PlaceOf(contacts), BoxInWindow(AboutBoxElements, Element("Label3")));
                EXPECT_TRUE(GetWindowLongW(contacts, GWL_STYLE) & SS_CENTER);

                const HWND ok = GetDlgItem(box, Button1Id);
                EXPECT_EQ(TextOf(ok), Wide(texts::AboutButton));
                EXPECT_EQ(PlaceOf(ok), BoxInWindow(AboutBoxElements, Element("Button1")));
                EXPECT_EQ(GetFocus(), ok);

                // The panel's lowered edge and the etched line, pixel for pixel.
                UpdateWindow(box);
                const Capture shown = CaptureClient(box);
                for (const char* name : {"Panel2", "Bevel1"}) {
                  const ElementDesign& element = Element(name);
                  const Box place = BoxInWindow(AboutBoxElements, element);
                  const Size size{place.width, place.height};
                  const BevelStrokes panel =
                      PanelBevels(size, element.outerBevel, element.innerBevel);
                  const auto etched = EtchedLine(size);
                  const std::span<const BevelStroke> strokes =
                      element.kind == ElementKind::Panel ? panel.View()
                                                         : std::span<const BevelStroke>(etched);
                  for (const BevelStroke& stroke : strokes) {
                    EXPECT_EQ(shown.At(place.left + stroke.box.left, place.top + stroke.box.top),
                              0xFF000000u | stroke.color)
                        << name;
                  }
                }
                // The program icon, opaque in the middle of its picture.
                const Box picture = BoxInWindow(AboutBoxElements, Element("Image1"));
                EXPECT_NE(shown.At(picture.left + 24, picture.top + 24),
                          shown.At(1, 1));  // the box's face
                return true;
              },
              [&](HWND box) {
                Type(box, VK_ESCAPE);  // there is no cancel button
                return true;
              },
              [&](HWND box) {
                EXPECT_TRUE(IsWindowVisible(box));
                Type(box, VK_RETURN);
                return true;
              }});
}

TEST_F(AboutBoxTest, CentredOnTheMainWindowFirstThenWhereItLastClosed) {
  const Box mainWindow = FrameOf(window_);
  WhileModal([&] { About(); }, {[&](HWND box) {
               const Box frame = FrameOf(box);
               EXPECT_EQ(frame.width, TForm2::FrameSize().width);
               EXPECT_EQ(frame.height, TForm2::FrameSize().height);
               const Point centred = CentreOnMainWindow(mainWindow, {frame.width, frame.height});
               EXPECT_EQ(frame.left, centred.x);
               EXPECT_EQ(frame.top, centred.y);
               SetWindowPos(box, nullptr, 40, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
               Type(box, VK_SPACE);
               return true;
             }});

  SetWindowPos(window_, nullptr, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  WhileModal([&] { About(); }, {[&](HWND box) {
               EXPECT_EQ(FrameOf(box).left, 40);
               EXPECT_EQ(FrameOf(box).top, 50);
               EXPECT_EQ(GetFocus(), GetDlgItem(box, Button1Id));
               SendMessageW(box, WM_CLOSE, 0, 0);  // the close box
               return true;
             }});
}

// The box's own message loop hands Timer1's ticks to the main window: a running game goes on
// under the box, and the box closes when the game has moved.
TEST_F(AboutBoxTest, TheGameGoesOnUnderTheBox) {
  Capture before;
  WhileModal([&] { About(); }, {[&](HWND box) {
                                  // Clear of the main window, so that its well shows whole.
                                  SetWindowPos(box, nullptr, 600, 0, 0, 0,
                                               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
                                  UpdateWindow(window_);
                                  before = CaptureClient(window_);
                                  return true;
                                },
                                [&](HWND) {
                                  UpdateWindow(window_);
                                  return CaptureClient(window_).pixels != before.pixels;
                                },
                                [](HWND box) {
                                  SendMessageW(box, WM_CLOSE, 0, 0);
                                  return true;
                                }});
}

}  // namespace
}  // namespace brusko::testing
