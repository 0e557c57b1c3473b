// The real main window under Wine: its size for each "MenuHeight", its menu, the pixels it
// shows, and its keys, ticks and commands through window messages, held to a windowless
// core of the same seed.
#include <gtest/gtest.h>
#include <windows.h>
// Only after windows.h, on which it builds.
#include <commctrl.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "WindowDriver.h"
#include "game/Texts.h"
#include "shell/Design.h"
#include "shell/Layout.h"
#include "shell/ShellTexts.h"
#include "shell/WindowPlaces.h"
#include "shell/Zoom.h"
#include "shell/null/NullFrontEnd.h"
#include "shell/win32/TForm1.h"
#include "shell/windows/Controls.h"
#include "shell/windows/VirtualKeys.h"
#include "shell/windows/WindowIds.h"

namespace brusko::testing {
namespace {

// Every test plays the same seeded game.
constexpr std::uint32_t Seed = 7;

// Where the window puts its panels and surfaces at zoom 1.
const MainWindowLayout& Places = MainWindowPlaces;

// The window's client area shows the surface at its designed place times zoom, each pixel
// as a whole zoom × zoom block.
::testing::AssertionResult ShowsSurface(const Capture& shown, const Box& place,
                                        const Surface& surface, int zoom) {
  const Point origin = Zoomed(Point{place.left, place.top}, zoom);
  for (int y = 0; y < surface.Height() * zoom; ++y) {
    for (int x = 0; x < surface.Width() * zoom; ++x) {
      const Surface::Pixel expected = Surface::ToPixel(surface.PixelAt(x / zoom, y / zoom));
      if (shown.At(origin.x + x, origin.y + y) != expected) {
        return ::testing::AssertionFailure()
               << "screen pixel (" << x << ", " << y << ") of the surface shows " << std::hex
               << shown.At(origin.x + x, origin.y + y) << ", not " << expected;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult ShowsStrokes(const Capture& shown, const Box& panel,
                                        std::span<const BevelStroke> strokes) {
  for (const BevelStroke& stroke : strokes) {
    for (int y = stroke.box.top; y < stroke.box.Bottom(); ++y) {
      for (int x = stroke.box.left; x < stroke.box.Right(); ++x) {
        if (shown.At(panel.left + x, panel.top + y) != (0xFF000000u | stroke.color)) {
          return ::testing::AssertionFailure() << "bevel pixel (" << x << ", " << y << ")";
        }
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// What is waiting to be painted lies inside the two surfaces, and not nowhere.
::testing::AssertionResult OnlySurfacesToRepaint(HWND window) {
  const HRGN waiting = CreateRectRgn(0, 0, 0, 0);
  const bool any = GetUpdateRgn(window, waiting, FALSE) != NULLREGION;
  const Box well = Zoomed(PlaceInside(Places.Panel1, Places.Image1), ScreenZoom());
  const Box preview = Zoomed(PlaceInside(Places.Panel2, Places.Image2), ScreenZoom());
  const HRGN surfaces = CreateRectRgn(well.left, well.top, well.Right(), well.Bottom());
  const HRGN previewArea =
      CreateRectRgn(preview.left, preview.top, preview.Right(), preview.Bottom());
  CombineRgn(surfaces, surfaces, previewArea, RGN_OR);
  const bool outside = CombineRgn(waiting, waiting, surfaces, RGN_DIFF) != NULLREGION;
  DeleteObject(waiting);
  DeleteObject(surfaces);
  DeleteObject(previewArea);
  if (!any) {
    return ::testing::AssertionFailure() << "nothing to repaint";
  }
  if (outside) {
    return ::testing::AssertionFailure() << "repaints beyond the surfaces";
  }
  return ::testing::AssertionSuccess();
}

// Every input reaches the window as Windows sends it, and a windowless core of the same
// seed gets it too: what that core painted and wrote is what the window must show.
class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() {
    form1_.Show(SW_SHOWNOACTIVATE);
    reference_.NewGame();
  }

  std::wstring Label(LabelId label) const { return TextOf(GetDlgItem(window_, ControlId(label))); }
  const GameState& State() const { return reference_.CurrentGame().State(); }
  bool Timer1Running() const {
    return TimerSet(window_, Timer1Id, static_cast<UINT>(reference_.Timer1().Interval()));
  }

  // As Windows sends a held key again: with the previous key state down.
  void SendKey(WPARAM code, bool repeat = false) {
    SendMessageW(window_, WM_KEYDOWN, code, repeat ? (1 << 30) | 1 : 1);
  }
  void Press(WPARAM code) {
    SendKey(code);
    reference_.FormKeyDown(KeyFromVirtualKey(code));
  }
  void Tick() {
    SendMessageW(window_, WM_TIMER, Timer1Id, 0);
    reference_.Timer1Timer();
  }
  void Command(brusko::Command command) {
    SendMessageW(window_, WM_COMMAND, CommandId(command), 0);
  }
  // The reference's own box for a command the window has run, closed as the window's was.
  void ReferenceAnswers(brusko::Command command, MessageResult answer) {
    reference_.MenuCommand(command);
    reference_.MessageClosed(answer);
  }

  // The well, the preview and the labels on screen are the reference's.
  ::testing::AssertionResult ShowsTheReference(int zoom = ScreenZoom()) const {
    UpdateWindow(window_);
    const Capture shown = CaptureClient(window_);
    ::testing::AssertionResult result =
        ShowsSurface(shown, PlaceInside(Places.Panel1, Places.Image1), reference_.Image1(), zoom);
    if (result) {
      result =
          ShowsSurface(shown, PlaceInside(Places.Panel2, Places.Image2), reference_.Image2(), zoom);
    }
    for (const LabelId label : {LabelId::Label1, LabelId::Label2, LabelId::Label3}) {
      if (result && Label(label) != Wide(referenceFrontEnd_.Label(label))) {
        result = ::testing::AssertionFailure()
                 << LabelNames[static_cast<std::size_t>(label)] << " differs";
      }
    }
    return result;
  }

  SeededRandom random_{Seed};
  TForm1 form1_{random_};
  HWND window_ = MainWindow();
  NullFrontEnd referenceFrontEnd_;
  SeededRandom referenceRandom_{Seed};
  MainWindowCore reference_{referenceFrontEnd_, referenceRandom_};
};

struct MenuHeightCase {
  const char* name;
  std::optional<std::string> value;
  DWORD type;
  int outerHeight;  // at the design's density; 0: 347 plus the system's own menu bar
};

class MenuHeightTest : public ::testing::TestWithParam<MenuHeightCase> {
 protected:
  static void SetUpTestSuite() { saved_ = MenuHeightValue(); }
  static void TearDownTestSuite() { SetMenuHeightValue(saved_); }
  static inline std::optional<std::string> saved_;
};

// At the design's density the window has the designed outer size for the menu bar stored;
// on a denser screen its client area is the designed one times the zoom, to the pixel, in
// whatever frame and menu bar the system has there. Either way at its designed place, times
// the zoom, moved into the work area.
TEST_P(MenuHeightTest, DesignedOuterSizeOrZoomedClientAtTheDesignedPlace) {
  const MenuHeightCase& c = GetParam();
  if (c.type == REG_DWORD) {
    SetMenuHeightNumber(18);
  } else {
    SetMenuHeightValue(c.value);
  }
  SeededRandom random(Seed);
  const TForm1 form1(random);
  const HWND window = MainWindow();
  const Box frame = FrameOf(window);
  RECT client{};
  GetClientRect(window, &client);
  const int zoom = ScreenZoom();
  Size outer{frame.width, frame.height};
  if (ScreenDpi() == DesignedDpi) {
    outer = {261, c.outerHeight != 0 ? c.outerHeight : 347 + GetSystemMetrics(SM_CYMENU)};
    // Whatever the menu bar, both panels fit below it.
    EXPECT_GE(client.bottom, Places.Panel1.Bottom());
    EXPECT_GE(client.right, Places.Panel2.Right());
  } else {
    EXPECT_EQ(BoxOf(client),
              (Box{0, 0, MainWindowClientSize.width * zoom, MainWindowClientSize.height * zoom}));
  }
  RECT area{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  const Point place = PlaceOnScreen(Zoomed(Point{225, 134}, zoom), outer, BoxOf(area));
  EXPECT_EQ(frame, (Box{place.x, place.y, outer.width, outer.height}));
}

// The tests run on the density asked for, where one was.
TEST(ScreenTest, HasTheDensityAsked) {
  const char* const asked = std::getenv("BRUSKO_TEST_DPI");
  EXPECT_EQ(ScreenDpi(), asked != nullptr ? std::atoi(asked) : DesignedDpi);
}

// Windows tells no density for a window that is gone, and the screen's stands in for it.
TEST(ScreenTest, AWindowGoneIsOnTheScreensDensity) {
  const HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                      nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  DestroyWindow(window);
  EXPECT_EQ(WindowDpi(window), ScreenDpi());
}

// The main window is created at the size it is shown at, on every screen: whoever looks at
// the windows from the start never catches a frame of another size.
Size createdMainWindow;

LRESULT CALLBACK SeeWindowsCreated(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND) {
    const CREATESTRUCTW& created = *reinterpret_cast<const CBT_CREATEWNDW*>(lParam)->lpcs;
    if (!IS_INTRESOURCE(created.lpszClass) &&
        std::wstring_view(created.lpszClass) == MainWindowClass) {
      createdMainWindow = {created.cx, created.cy};
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST(StartTest, CreatedAtTheSizeItIsShownAt) {
  const HHOOK hook = SetWindowsHookExW(WH_CBT, SeeWindowsCreated, nullptr, GetCurrentThreadId());
  SeededRandom random(Seed);
  const TForm1 form1(random);
  UnhookWindowsHookEx(hook);
  const Box shown = FrameOf(MainWindow());
  EXPECT_EQ(createdMainWindow.width, shown.width);
  EXPECT_EQ(createdMainWindow.height, shown.height);
}

INSTANTIATE_TEST_SUITE_P(Values, MenuHeightTest,
                         ::testing::Values(MenuHeightCase{"Twips270", "-270", REG_SZ, 365},
                                           MenuHeightCase{"Twips285", "-285", REG_SZ, 366},
                                           MenuHeightCase{"Twips290", "-290", REG_SZ, 366},
                                           MenuHeightCase{"Pixels", "18", REG_SZ, 365},
                                           MenuHeightCase{"Missing", std::nullopt, REG_SZ, 0},
                                           MenuHeightCase{"NotAString", std::nullopt, REG_DWORD, 0},
                                           MenuHeightCase{"NotANumber", "abc", REG_SZ, 0},
                                           MenuHeightCase{"Zero", "0", REG_SZ, 0},
                                           MenuHeightCase{"TooTall", "-4500", REG_SZ, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

std::wstring MenuText(HMENU menu, UINT position) {
  std::array<wchar_t, 64> text{};
  GetMenuStringW(menu, position, text.data(), static_cast<int>(text.size()), MF_BYPOSITION);
  return text.data();
}

UINT MenuType(HMENU menu, UINT position) {
  MENUITEMINFOW item{};
  item.cbSize = sizeof(item);
  item.fMask = MIIM_FTYPE;
  GetMenuItemInfoW(menu, position, TRUE, &item);
  return item.fType;
}

TEST_F(MainWindowTest, MenuWithAccessKeysAndHelpAtTheRight) {
  const HMENU bar = GetMenu(window_);
  ASSERT_EQ(GetMenuItemCount(bar), 2);
  EXPECT_EQ(MenuText(bar, 0), Wide(texts::MenuGame));
  EXPECT_EQ(MenuText(bar, 1), Wide(texts::MenuHelp));
  EXPECT_FALSE(MenuType(bar, 0) & MFT_RIGHTJUSTIFY);
  EXPECT_TRUE(MenuType(bar, 1) & MFT_RIGHTJUSTIFY);

  const HMENU game = GetSubMenu(bar, 0);
  ASSERT_EQ(GetMenuItemCount(game), 3);
  EXPECT_EQ(MenuText(game, 0), Wide(texts::MenuNew) + L"\tF2");
  EXPECT_EQ(GetMenuItemID(game, 0), CommandId(Command::New));
  EXPECT_TRUE(MenuType(game, 1) & MFT_SEPARATOR);
  EXPECT_EQ(MenuText(game, 2), Wide(texts::MenuExit));
  EXPECT_EQ(GetMenuItemID(game, 2), CommandId(Command::Exit));
  const HMENU help = GetSubMenu(bar, 1);
  EXPECT_EQ(MenuText(help, 0), Wide(texts::MenuAbout));
  EXPECT_EQ(GetMenuItemID(help, 0), CommandId(Command::About));

  // On screen: Game at the left end of the bar, Help at the right end.
  RECT client{};
  GetClientRect(window_, &client);
  MapWindowPoints(window_, nullptr, reinterpret_cast<POINT*>(&client), 2);
  RECT gameItem{};
  RECT helpItem{};
  ASSERT_TRUE(GetMenuItemRect(window_, bar, 0, &gameItem));
  ASSERT_TRUE(GetMenuItemRect(window_, bar, 1, &helpItem));
  EXPECT_LE(gameItem.left - client.left, 1);
  EXPECT_LE(client.right - helpItem.right, 1);
  EXPECT_GT(helpItem.left, gameItem.right + 50);
}

TEST_F(MainWindowTest, ShowsTheFirstGameAndRepaintsOnlyWhatChanged) {
  EXPECT_EQ(Label(LabelId::Label1), Wide(texts::ScorePrefix) + L"0");
  EXPECT_EQ(Label(LabelId::Label2), Wide(texts::SpeedPrefix) + L"1");
  EXPECT_EQ(Label(LabelId::Label3), L"");
  EXPECT_TRUE(Timer1Running());

  EXPECT_TRUE(ShowsTheReference());
  const Capture shown = CaptureClient(window_);
  const int zoom = ScreenZoom();
  for (const Box& panel : {Places.Panel1, Places.Panel2}) {
    EXPECT_TRUE(ShowsStrokes(shown, Zoomed(panel, zoom),
                             ZoomedPanelBevels({panel.width, panel.height}, MainPanelOuterBevel,
                                               MainPanelInnerBevel, zoom)
                                 .View()));
  }
  // The labels' font at its designed height times the zoom.
  LOGFONTW font{};
  GetObjectW(FontOf(GetDlgItem(window_, ControlId(LabelId::Label1))), sizeof(font), &font);
  EXPECT_EQ(font.lfHeight, -DialogFont.pixelHeight * zoom);

  // The figure comes into view, moves, then lands and brings in the next.
  for (int step = 0; step < 4; ++step) {
    Tick();
  }
  UpdateWindow(window_);
  Press(VK_LEFT);
  EXPECT_TRUE(OnlySurfacesToRepaint(window_));
  EXPECT_TRUE(ShowsTheReference());
  Press(VK_SPACE);
  EXPECT_TRUE(OnlySurfacesToRepaint(window_));
  EXPECT_TRUE(ShowsTheReference());
}

// Moved to a screen of another density, the window is laid out again for it where Windows
// suggests: the designed client area times the new zoom in the frame the system has there,
// whatever "MenuHeight" says, and in whole blocks of the new zoom. From 96 DPI only: Wine
// keeps the frame and the menu bar at the density the process started with, so only the
// outer size tells.
TEST_F(MainWindowTest, LaidOutAgainForAScreenOfAnotherDensity) {
  const int dpi = 192;
  const int zoom = ZoomForDpi(dpi);
  const std::optional<std::string> saved = MenuHeightValue();
  const FrameSizes frame =
      SystemFrame(static_cast<DWORD>(GetWindowLongW(window_, GWL_STYLE)),
                  static_cast<DWORD>(GetWindowLongW(window_, GWL_EXSTYLE)), true, dpi);
  // The system's bar is taller on the denser screen.
  EXPECT_GT(frame.menuBar, GetSystemMetrics(SM_CYMENU) * 3 / 2) << frame.menuBar;
  const Size outer = OuterSize(Zoomed(MainWindowClientSize, zoom), frame);
  for (const std::optional<std::string>& value :
       {std::optional<std::string>("-270"), std::optional<std::string>()}) {
    SetMenuHeightValue(value);
    RECT suggested{10, 20, 400, 500};
    SendMessageW(window_, WmDpiChanged, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(FrameOf(window_), (Box{10, 20, outer.width, outer.height}));
  }
  SetMenuHeightValue(saved);
  LOGFONTW font{};
  GetObjectW(FontOf(GetDlgItem(window_, ControlId(LabelId::Label2))), sizeof(font), &font);
  EXPECT_EQ(font.lfHeight, -DialogFont.pixelHeight * zoom);
  EXPECT_EQ(PlaceOf(GetDlgItem(window_, ControlId(LabelId::Label2))), Zoomed(Places.Label2, zoom));
  Tick();
  Press(VK_LEFT);
  EXPECT_TRUE(ShowsTheReference(zoom));
}

// The window goes to a second monitor, larger than the main one, at a density whose zoom
// fits only there: it is fitted to the work area of the monitor it goes to. Only where there
// are two monitors (two-monitors makes them).
TEST(TwoMonitorsTest, FittedToTheWorkAreaOfTheMonitorItGoesTo) {
  const std::vector<Box> areas = WorkAreas();
  if (areas.size() < 2) {
    GTEST_SKIP() << "one monitor";
  }
  const Box main = areas[0];
  const Box second = areas[1];
  SeededRandom random(Seed);
  const TForm1 form1(random);
  const HWND window = MainWindow();
  const int dpi = 288;  // zoom 3
  // Beyond the main monitor, on the second alone.
  RECT suggested{second.Right() - 100, second.Bottom() - 100, second.Right() - 50,
                 second.Bottom() - 50};
  ASSERT_GT(suggested.left, main.Right());
  SendMessageW(window, WmDpiChanged, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
  EXPECT_EQ(PlaceOf(GetDlgItem(window, ControlId(LabelId::Label2))), Zoomed(Places.Label2, 3));
  EXPECT_GT(FrameOf(window).height, main.height) << "no bigger than the main monitor allows";
  EXPECT_LE(FrameOf(window).height, second.height);
}

struct Input {
  UINT message;  // WM_KEYDOWN or WM_TIMER
  WPARAM code = 0;
  Key key = Key::Other;
  bool repeat = false;
};

TEST_F(MainWindowTest, KeysAndTicksDoWhatTheCoreDoes) {
  const Input Inputs[] = {
      {WM_TIMER},
      {WM_TIMER},
      {WM_TIMER},
      {WM_KEYDOWN, VK_LEFT, Key::Left},
      {WM_KEYDOWN, VK_LEFT, Key::Left, true},
      {WM_KEYDOWN, VK_LEFT, Key::Left, true},
      {WM_KEYDOWN, VK_LEFT, Key::Left, true},
      {WM_KEYDOWN, VK_LEFT, Key::Left, true},
      {WM_KEYDOWN, VK_UP, Key::Up},
      {WM_KEYDOWN, VK_RIGHT, Key::Right},
      {WM_KEYDOWN, VK_RIGHT, Key::Right, true},
      {WM_KEYDOWN, VK_DOWN, Key::Down},
      {WM_KEYDOWN, VK_DOWN, Key::Down, true},
      {WM_KEYDOWN, VK_SPACE, Key::Space},
      {WM_TIMER},
      {WM_KEYDOWN, VK_PAUSE, Key::Pause},
      {WM_KEYDOWN, VK_LEFT, Key::Left},
      {WM_KEYDOWN, VK_SPACE, Key::Space},
      {WM_KEYDOWN, VK_PAUSE, Key::Pause},
      {WM_KEYDOWN, 'A', Key::Other},
      {WM_KEYDOWN, VK_SPACE, Key::Space},
      {WM_KEYDOWN, VK_UP, Key::Up},
  };
  for (std::size_t i = 0; i < std::size(Inputs); ++i) {
    SCOPED_TRACE(i);
    const Input& input = Inputs[i];
    if (input.message == WM_TIMER) {
      Tick();
    } else {
      // The key as the table names it, not as the window's own translation has it.
      SendKey(input.code, input.repeat);
      reference_.FormKeyDown(input.key);
    }
    ASSERT_TRUE(ShowsTheReference());
    EXPECT_EQ(Timer1Running(), reference_.Timer1().Enabled());
  }
  EXPECT_NE(State().Field, FieldMatrix{}) << "no figure came to rest";
}

TEST_F(MainWindowTest, Timer1TicksUntilPaused) {
  // The first tick of the window's own timer moves the figure down a row.
  const int startRow = State().PosY;
  ASSERT_EQ(PumpTicks(window_, Timer1Id, 1, 3000), 1);
  reference_.Timer1Timer();
  EXPECT_NE(State().PosY, startRow);
  EXPECT_TRUE(ShowsTheReference());

  Press(VK_PAUSE);
  EXPECT_EQ(Label(LabelId::Label3), Wide(texts::Paused));
  EXPECT_EQ(PumpTicks(window_, Timer1Id, 1, 2 * DropInterval(1)), 0);
  EXPECT_TRUE(ShowsTheReference());
}

TEST_F(MainWindowTest, NewAsksFirstAndNoGoesOn) {
  Press(VK_SPACE);
  const FieldMatrix played = State().Field;
  bool returned = false;
  WhileModal(
      [&] {
        Command(Command::New);
        returned = true;
      },
      {[&](HWND box) {
         EXPECT_TRUE(returned) << "the box opened inside the call that asked for it";
         EXPECT_EQ(TextOf(box), Wide(texts::Caption));
         EXPECT_EQ(MessageText(box), Wide(texts::NewGameQuestion));
         EXPECT_EQ(GetWindow(box, GW_OWNER), window_);
         EXPECT_FALSE(IsWindowEnabled(window_));
         EXPECT_NE(GetDlgItem(box, IDYES), nullptr);
         EXPECT_EQ(GetDlgItem(box, IDCANCEL), nullptr);
         EXPECT_FALSE(Timer1Running());
         return true;
       },
       PressButton(IDNO)});
  ReferenceAnswers(Command::New, MessageResult::No);
  EXPECT_TRUE(Timer1Running());
  EXPECT_EQ(State().Field, played);
  EXPECT_TRUE(ShowsTheReference());

  // F2 asks the same through the menu's shortcut; Yes starts over.
  WhileModal([&] { SendKey(VK_F2); },
             {[&](HWND box) { return MessageText(box) == Wide(texts::NewGameQuestion); },
              PressButton(IDYES)});
  ReferenceAnswers(Command::New, MessageResult::Yes);
  EXPECT_EQ(State().Field, FieldMatrix{});
  EXPECT_TRUE(Timer1Running());
  EXPECT_TRUE(ShowsTheReference());
}

TEST_F(MainWindowTest, GameOverIsToldAndOnlyNewIsLeft) {
  bool told = false;
  WhileModal(
      [&] {
        // The box opens once this has returned; till then the window takes no keys.
        for (int drop = 0; drop < 200 && !reference_.BoxOpen(); ++drop) {
          Press(VK_SPACE);
        }
      },
      {[&](HWND box) {
         EXPECT_EQ(TextOf(box), Wide(texts::Caption));
         EXPECT_EQ(MessageText(box), Wide(texts::GameOver));
         EXPECT_EQ(GetWindow(box, GW_OWNER), window_);
         EXPECT_EQ(GetDlgItem(box, IDNO), nullptr);
         told = true;
         return true;
       },
       PressButton(IDOK)});
  reference_.MessageClosed(MessageResult::Ok);
  ASSERT_TRUE(reference_.CurrentGame().IsGameOver());
  EXPECT_FALSE(Timer1Running());
  EXPECT_TRUE(ShowsTheReference());

  const Surface well = reference_.Image1();
  Press(VK_PAUSE);
  Press(VK_DOWN);
  EXPECT_EQ(reference_.Image1(), well);
  EXPECT_EQ(Label(LabelId::Label3), L"");
  EXPECT_TRUE(ShowsTheReference());

  WhileModal([&] { Command(Command::New); }, {PressButton(IDYES)});
  ReferenceAnswers(Command::New, MessageResult::Yes);
  EXPECT_FALSE(reference_.CurrentGame().IsGameOver());
  EXPECT_TRUE(Timer1Running());
  EXPECT_TRUE(ShowsTheReference());
}

struct CloseCase {
  const char* name;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

class CloseTest : public ::testing::TestWithParam<CloseCase> {};

TEST_P(CloseTest, EndsTheProgramWithoutAsking) {
  const CloseCase& c = GetParam();
  SeededRandom random(Seed);
  TForm1 form1(random);
  const HWND window = MainWindow();
  // Alt+F4 reaches the window as a posted system command.
  PostMessageW(window, c.message, c.wParam, c.lParam);
  EXPECT_TRUE(PumpMessagesUntil([&] { return !form1.IsOpen(); }, 2000));
  EXPECT_FALSE(IsWindow(window));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CloseTest,
    ::testing::Values(CloseCase{"Exit", WM_COMMAND, CommandId(Command::Exit), 0},
                      CloseCase{"CloseBox", WM_CLOSE, 0, 0},
                      CloseCase{"SystemMenu", WM_SYSCOMMAND, SC_CLOSE, 0},
                      CloseCase{"AltF4", WM_SYSKEYDOWN, VK_F4, 1 | (KF_ALTDOWN << 16)}),
    [](const auto& row) { return std::string(row.param.name); });

// The numbers the controls and boxes are made with, below the toolkit, are Windows' own.
TEST(ControlsTest, WindowsOwnNumbersForEachElementAndBox) {
  const auto style = [](ElementKind kind, TextAlign align, bool wordWrap) {
    return ControlOf({.kind = kind, .align = align, .wordWrap = wordWrap});
  };
  const std::optional<ControlClass> button = style(ElementKind::Button, TextAlign::Left, false);
  ASSERT_TRUE(button);
  // Window class names are compared without regard to case.
  EXPECT_EQ(_wcsicmp(button->windowClass, WC_BUTTONW), 0);
  EXPECT_EQ(button->style, static_cast<std::uint32_t>(WS_TABSTOP | BS_PUSHBUTTON));
  const struct {
    TextAlign align;
    bool wordWrap;
    DWORD style;
  } Labels[] = {{TextAlign::Left, false, SS_NOPREFIX | SS_LEFTNOWORDWRAP},
                {TextAlign::Left, true, SS_NOPREFIX | SS_LEFT},
                {TextAlign::Centre, true, SS_NOPREFIX | SS_CENTER}};
  for (const auto& l : Labels) {
    const std::optional<ControlClass> label = style(ElementKind::Label, l.align, l.wordWrap);
    ASSERT_TRUE(label);
    EXPECT_EQ(_wcsicmp(label->windowClass, WC_STATICW), 0);
    EXPECT_EQ(label->style, static_cast<std::uint32_t>(l.style));
  }
  for (const ElementKind painted :
       {ElementKind::Panel, ElementKind::Picture, ElementKind::Canvas, ElementKind::EtchedLine}) {
    EXPECT_FALSE(style(painted, TextAlign::Left, false));
  }
  EXPECT_EQ(MessageBoxType(MessageIcon::Question, MessageButtons::YesNo),
            static_cast<std::uint32_t>(MB_ICONQUESTION | MB_YESNO));
  EXPECT_EQ(MessageBoxType(MessageIcon::Information, MessageButtons::Ok),
            static_cast<std::uint32_t>(MB_ICONINFORMATION | MB_OK));
  EXPECT_EQ(MessageResultOf(IDYES), MessageResult::Yes);
  EXPECT_EQ(MessageResultOf(IDNO), MessageResult::No);
  EXPECT_EQ(MessageResultOf(IDOK), MessageResult::Ok);
}

TEST(ResourcesTest, ManifestIconAndVersionInformation) {
  // The manifest's one dependency: the common controls of version 6, whose button alone
  // knows its ideal size.
  SeededRandom random(Seed);
  const TForm1 form1(random);
  const HWND window = MainWindow();
  const HWND button = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD, 0, 0, 0, 0, window, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
  SIZE ideal{};
  EXPECT_TRUE(SendMessageW(button, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)));

  EXPECT_NE(GetClassLongPtrW(window, GCLP_HICON), 0);
  const HICON picture = static_cast<HICON>(LoadImageW(
      GetModuleHandleW(nullptr), L"BRUSKO", IMAGE_ICON, ProgramPictureSize, ProgramPictureSize, 0));
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(picture, &info));
  DestroyIcon(picture);
  BITMAP colour{};
  GetObjectW(info.hbmColor, sizeof(colour), &colour);
  EXPECT_EQ(colour.bmWidth, ProgramPictureSize);
  EXPECT_EQ(colour.bmBitsPixel, 32);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);

  // The script's UTF-8 survives into the version information.
  std::array<wchar_t, MAX_PATH> path{};
  GetModuleFileNameW(nullptr, path.data(), MAX_PATH);
  std::vector<BYTE> block(GetFileVersionInfoSizeW(path.data(), nullptr));
  ASSERT_FALSE(block.empty());
  ASSERT_TRUE(GetFileVersionInfoW(path.data(), 0, static_cast<DWORD>(block.size()), block.data()));
  wchar_t* description = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\StringFileInfo\\041904B0\\FileDescription",
                             reinterpret_cast<void**>(&description), &length));
  EXPECT_EQ(std::wstring(description), Wide(texts::Caption));
}

}  // namespace
}  // namespace brusko::testing
