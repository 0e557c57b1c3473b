// The real about box under Wine: its texts, fonts, bevels and focus, its keys, where it
// opens the first time and every time after, and the game going on under it.
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "WindowDriver.h"
#include "shell/Design.h"
#include "shell/Layout.h"
#include "shell/ShellTexts.h"
#include "shell/WindowPlaces.h"
#include "shell/Zoom.h"
#include "shell/win32/TForm1.h"
#include "shell/windows/WindowIds.h"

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

// Keys reach the box's focused control through the thread's message loop.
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

// Everything at the screen's zoom, the texts their designed height times the zoom.
TEST_F(AboutBoxTest, ShowsTheDesignedElementsWithTheFocusOnOk) {
  const int zoom = ScreenZoom();
  const auto designed = [zoom](const char* name) {
    return Zoomed(BoxInWindow(AboutBoxElements, Element(name)), zoom);
  };
  WhileModal([&] { About(); },
             {[&](HWND box) {
                EXPECT_EQ(TextOf(box), Wide(texts::AboutCaption));
                EXPECT_EQ(GetWindow(box, GW_OWNER), window_);
                EXPECT_EQ(GetClassLongPtrW(box, GCLP_HICON), 0) << "a dialog's caption has no icon";
                RECT client{};
                GetClientRect(box, &client);
                EXPECT_EQ(client.right, AboutBoxClientSize.width * zoom);
                EXPECT_EQ(client.bottom, AboutBoxClientSize.height * zoom);

                const HWND title = ControlWithText(box, Wide(texts::Title));
                const HWND contacts = ControlWithText(box, Wide(maker::ContactLines));
                if (title == nullptr || contacts == nullptr) {
                  ADD_FAILURE() << "a label is missing";
                  return true;
                }
                // The title as large as the design asks where that fits, and clear of the
                // panel's bevel.
                const Box titlePlace = PlaceOf(title);
                EXPECT_EQ(titlePlace.left, designed("Label1").left);
                EXPECT_EQ(titlePlace.top, designed("Label1").top);
                EXPECT_LE(titlePlace.Right(), designed("Panel2").Right() - zoom);
                LOGFONTW font{};
                GetObjectW(FontOf(title), sizeof(font), &font);
                const int titleHeight = AboutTitleFont.pixelHeight * zoom;
                EXPECT_LE(-font.lfHeight, titleHeight);
                EXPECT_GE(-font.lfHeight, titleHeight - 2 * zoom);
                EXPECT_EQ(font.lfWeight, FW_BOLD);
                EXPECT_EQ(font.lfCharSet, RUSSIAN_CHARSET);
                EXPECT_EQ(std::wstring(font.lfFaceName), Wide(AboutTitleFont.family));

                EXPECT_EQ(PlaceOf(contacts), designed("Label3"));
                EXPECT_TRUE(GetWindowLongW(contacts, GWL_STYLE) & SS_CENTER);
                GetObjectW(FontOf(contacts), sizeof(font), &font);
                EXPECT_EQ(font.lfHeight, -DialogFont.pixelHeight * zoom);

                const HWND ok = GetDlgItem(box, Button1Id);
                EXPECT_EQ(TextOf(ok), Wide(texts::AboutButton));
                EXPECT_EQ(PlaceOf(ok), designed("Button1"));
                EXPECT_EQ(GetFocus(), ok);

                // The panel's lowered edge and the etched line, pixel for pixel: each stroke
                // zoom pixels wide.
                UpdateWindow(box);
                const Capture shown = CaptureClient(box);
                for (const char* name : {"Panel2", "Bevel1"}) {
                  const Box place = designed(name);
                  const BevelStrokes strokes = ZoomedStrokes(Element(name), zoom);
                  for (const BevelStroke& stroke : strokes.View()) {
                    const Box at = PlaceInside(place, stroke.box);
                    EXPECT_EQ(shown.At(at.left, at.top), 0xFF000000u | stroke.color) << name;
                    EXPECT_EQ(shown.At(at.Right() - 1, at.Bottom() - 1), 0xFF000000u | stroke.color)
                        << name;
                  }
                }
                // The face, outside the panel and inside it where nothing covers it.
                const Surface::Pixel face =
                    Surface::ToPixel(static_cast<TColor>(GetSysColor(COLOR_BTNFACE)));
                const Box panel = designed("Panel2");
                EXPECT_EQ(shown.At(1, 1), face);
                EXPECT_EQ(shown.At(panel.left + 4 * zoom, panel.Bottom() - 4 * zoom), face);
                // The program icon, opaque in the middle of its picture.
                const Box picture = designed("Image1");
                EXPECT_NE(
                    shown.At(picture.left + picture.width / 2, picture.top + picture.height / 2),
                    face);
                return true;
              },
              [&](HWND box) {
                Type(box, VK_ESCAPE);  // there is no cancel button
                // Nor do the arrow keys move the focus onto the labels.
                for (const int key : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_RIGHT, VK_DOWN}) {
                  Type(box, static_cast<WPARAM>(key));
                }
                return true;
              },
              [&](HWND box) {
                EXPECT_TRUE(IsWindowVisible(box));
                EXPECT_EQ(GetFocus(), GetDlgItem(box, Button1Id));
                Type(box, VK_RETURN);
                return true;
              }});
}

// Moved to a screen of another density, the box is laid out again where Windows suggests, at
// the zoom of the new density where it fits the work area of the screen there and lower
// where it does not. From 96 DPI only: Wine keeps the frame at the density the process
// started with, so the frame's outer size and the elements tell, not the client area.
struct DensityCase {
  const char* name;
  int dpi;
  bool fits;  // at the zoom the density asks for
};

class AboutBoxDensityTest : public AboutBoxTest,
                            public ::testing::WithParamInterface<DensityCase> {};

TEST_P(AboutBoxDensityTest, LaidOutAgainForAScreenOfAnotherDensity) {
  const DensityCase& c = GetParam();
  RECT area{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  const int zoom = FittingZoom(ZoomForDpi(c.dpi), {BoxOf(area).width, BoxOf(area).height},
                               [&c](int z) { return TForm2::FrameSize(z, c.dpi); });
  ASSERT_EQ(zoom == ZoomForDpi(c.dpi), c.fits) << zoom;
  WhileModal([&] { About(); }, {[&](HWND box) {
               RECT suggested{30, 40, 300, 300};
               SendMessageW(box, WmDpiChanged, MAKEWPARAM(c.dpi, c.dpi),
                            reinterpret_cast<LPARAM>(&suggested));
               const Size frame = TForm2::FrameSize(zoom, c.dpi);
               EXPECT_EQ(FrameOf(box), (Box{30, 40, frame.width, frame.height}));
               const HWND ok = GetDlgItem(box, Button1Id);
               EXPECT_EQ(PlaceOf(ok),
                         Zoomed(BoxInWindow(AboutBoxElements, Element("Button1")), zoom));
               EXPECT_EQ(GetFocus(), ok);
               LOGFONTW font{};
               GetObjectW(FontOf(ok), sizeof(font), &font);
               EXPECT_EQ(font.lfHeight, -DialogFont.pixelHeight * zoom);
               SendMessageW(box, WM_CLOSE, 0, 0);
               return true;
             }});
}

INSTANTIATE_TEST_SUITE_P(Densities, AboutBoxDensityTest,
                         ::testing::Values(DensityCase{"Twice", 192, true},
                                           // 273 × 4 is wider than the tests' screen.
                                           DensityCase{"FourTimesLowered", 384, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(AboutBoxTest, CentredOnTheMainWindowFirstThenWhereItLastClosed) {
  const Box mainWindow = FrameOf(window_);
  WhileModal([&] { About(); }, {[&](HWND box) {
               const Box frame = FrameOf(box);
               const Size designed = TForm2::FrameSize(ScreenZoom(), ScreenDpi());
               EXPECT_EQ(frame.width, designed.width);
               EXPECT_EQ(frame.height, designed.height);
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

// A screen of a smaller and a larger monitor: wherever the box is asked for, it opens whole
// on the monitor its corner is on, at the zoom of that monitor's density and fitted to it.
class TwoMonitorsAboutBoxTest : public AboutBoxTest {
 protected:
  void SetUp() override {
    AboutBoxTest::SetUp();
    const std::vector<Box> areas = WorkAreas();
    if (areas.size() < 2) {
      GTEST_SKIP() << "one monitor";
    }
    const bool firstSmaller = areas[0].width * areas[0].height < areas[1].width * areas[1].height;
    smaller_ = areas[firstSmaller ? 0 : 1];
    larger_ = areas[firstSmaller ? 1 : 0];
  }
  // The box where it would stand with its outer size at zoom on a screen of dpi, moved the
  // least from (right, bottom) into area.
  static Box InCorner(Box area, int zoom, int dpi) {
    const Size frame = TForm2::FrameSize(zoom, dpi);
    return {area.Right() - frame.width, area.Bottom() - frame.height, frame.width, frame.height};
  }

  Box smaller_;
  Box larger_;
};

// With the main window three times as dense on the larger monitor, the box that last closed
// by the smaller monitor's corner opens there again, whole and at that monitor's density,
// however large the main window is.
TEST_F(TwoMonitorsAboutBoxTest, OpensWholeOnASmallerMonitorOfAnotherDensity) {
  // By the larger monitor's far corner, beyond the smaller one.
  RECT suggested{larger_.Right() - 100, larger_.Bottom() - 100, larger_.Right() - 50,
                 larger_.Bottom() - 50};
  ASSERT_TRUE(suggested.left >= smaller_.Right() || suggested.top >= smaller_.Bottom());
  SendMessageW(window_, WmDpiChanged, MAKEWPARAM(288, 288), reinterpret_cast<LPARAM>(&suggested));
  ASSERT_EQ(PlaceOf(GetDlgItem(window_, ControlId(LabelId::Label2))),
            Zoomed(MainWindowPlaces.Label2, 3));
  WhileModal([&] { About(); }, {[&](HWND box) {
               SetWindowPos(box, nullptr, smaller_.Right() - 40, smaller_.Bottom() - 40, 0, 0,
                            SWP_NOSIZE | SWP_NOZORDER);
               SendMessageW(box, WM_CLOSE, 0, 0);
               return true;
             }});
  WhileModal([&] { About(); }, {[&](HWND box) {
               EXPECT_EQ(FrameOf(box), InCorner(smaller_, ScreenZoom(), ScreenDpi()));
               SendMessageW(box, WM_CLOSE, 0, 0);
               return true;
             }});
}

// Moved to either monitor at three times the density, by its bottom-right corner: at zoom 3
// where that fits, lower where it does not, and moved into view there.
TEST_F(TwoMonitorsAboutBoxTest, MovedToADenserMonitorFitsItAndStaysInView) {
  const struct {
    Box area;
    int zoom;
  } Moves[] = {{larger_, 3}, {smaller_, 2}};
  const int dpi = 288;
  for (const auto& move : Moves) {
    SCOPED_TRACE(move.zoom);
    ASSERT_EQ(FittingZoom(ZoomForDpi(dpi), {move.area.width, move.area.height},
                          [dpi](int z) { return TForm2::FrameSize(z, dpi); }),
              move.zoom);
    WhileModal([&] { About(); }, {[&](HWND box) {
                 RECT suggested{move.area.Right() - 60, move.area.Bottom() - 60, move.area.Right(),
                                move.area.Bottom()};
                 SendMessageW(box, WmDpiChanged, MAKEWPARAM(dpi, dpi),
                              reinterpret_cast<LPARAM>(&suggested));
                 EXPECT_EQ(FrameOf(box), InCorner(move.area, move.zoom, dpi));
                 EXPECT_EQ(PlaceOf(GetDlgItem(box, Button1Id)),
                           Zoomed(BoxInWindow(AboutBoxElements, Element("Button1")), move.zoom));
                 SendMessageW(box, WM_CLOSE, 0, 0);
                 return true;
               }});
  }
}

// Timer1's ticks still reach the main window: a running game goes on under the box, and the
// box closes when the game has moved.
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

// The box runs no message loop of its own, so a quit while it is open reaches the program's
// loop, which then ends: the box goes with the main window, and the core hears nothing of it.
TEST(AboutBoxEndTest, TheBoxGoesWithTheMainWindow) {
  SeededRandom random(1);
  HWND box = nullptr;
  {
    TForm1 form1(random);
    form1.Show(SW_SHOWNORMAL);
    SendMessageW(MainWindow(), WM_COMMAND, CommandId(Command::About), 0);
    box = OpenBox();
    ASSERT_NE(box, nullptr);
    PostQuitMessage(3);
    MSG msg{};
    EXPECT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 3U);
  }  // as wWinMain ends once its loop has taken the quit
  EXPECT_FALSE(IsWindow(box));
}

}  // namespace
}  // namespace brusko::testing
