// The real main window under Wine: its size for each "MenuHeight", its menu, the pixels it
// shows, and its keys, ticks and commands through window messages.
#include <gtest/gtest.h>
#include <windows.h>
// Only after windows.h, on which it builds.
#include <commctrl.h>

#include <optional>
#include <string>
#include <vector>

#include "MainWindowCoreTestAccess.h"
#include "WindowDriver.h"
#include "game/Texts.h"
#include "shell/Design.h"
#include "shell/Layout.h"
#include "shell/ShellTexts.h"
#include "shell/WindowPlaces.h"
#include "shell/null/NullFrontEnd.h"
#include "shell/win32/TForm1.h"
#include "shell/win32/WideText.h"

namespace brusko::testing {
namespace {

// Every test plays the same seeded game.
constexpr std::uint32_t Seed = 7;

// Where the window puts its panels and surfaces, whatever the menu bar.
const MainWindowLayout Places = LayOutMainWindow(-18);

class MainWindowTest : public ::testing::Test {
 protected:
  HWND Window() const { return form1_.Handle(); }
  MainWindowCore& Core() { return form1_.Core(); }
  GameState& State() { return MainWindowCoreTestAccess::StateOf(Core()); }
  std::wstring Label(LabelId label) const { return TextOf(form1_.LabelHandle(label)); }

  // As Windows sends a held key again: with the previous key state down.
  void Press(WPARAM code, bool repeat = false) {
    SendMessageW(Window(), WM_KEYDOWN, code, repeat ? (1 << 30) | 1 : 1);
  }
  void Tick() { SendMessageW(Window(), WM_TIMER, TForm1::Timer1Id, 0); }
  void Command(WORD id) { SendMessageW(Window(), WM_COMMAND, id, 0); }

  SeededRandom random_{Seed};
  TForm1 form1_{random_};
};

// The window's client area shows the surface at origin, pixel for pixel.
::testing::AssertionResult ShowsSurface(const Capture& shown, const Box& place,
                                        const Surface& surface) {
  const Point origin{place.left, place.top};
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      const Surface::Pixel expected = Surface::ToPixel(surface.PixelAt(x, y));
      if (shown.At(origin.x + x, origin.y + y) != expected) {
        return ::testing::AssertionFailure()
               << "surface pixel (" << x << ", " << y << ") shows " << std::hex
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
  const Box well = PlaceInside(Places.Panel1, Places.Image1);
  const Box preview = PlaceInside(Places.Panel2, Places.Image2);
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

struct MenuHeightCase {
  const char* name;
  std::optional<std::wstring> value;
  DWORD type;
  int outerHeight;  // 0: 347 plus the system's own menu bar
};

class MenuHeightTest : public ::testing::TestWithParam<MenuHeightCase> {
 protected:
  static void SetUpTestSuite() { saved_ = MenuHeightValue(); }
  static void TearDownTestSuite() { SetMenuHeightValue(saved_); }
  static inline std::optional<std::wstring> saved_;
};

TEST_P(MenuHeightTest, OuterSizeAtTheDesignedPlace) {
  const MenuHeightCase& c = GetParam();
  if (c.type == REG_DWORD) {
    SetMenuHeightNumber(18);
  } else {
    SetMenuHeightValue(c.value);
  }
  const int height = c.outerHeight != 0 ? c.outerHeight : 347 + GetSystemMetrics(SM_CYMENU);
  const TForm1 form1;
  EXPECT_EQ(FrameOf(form1.Handle()), (Box{225, 134, 261, height}));
  // Whatever the menu bar, both panels fit below it.
  RECT client{};
  GetClientRect(form1.Handle(), &client);
  EXPECT_GE(client.bottom, Places.Panel1.Bottom());
  EXPECT_GE(client.right, Places.Panel2.Right());
}

INSTANTIATE_TEST_SUITE_P(Values, MenuHeightTest,
                         ::testing::Values(MenuHeightCase{"Twips270", L"-270", REG_SZ, 365},
                                           MenuHeightCase{"Twips285", L"-285", REG_SZ, 366},
                                           MenuHeightCase{"Twips290", L"-290", REG_SZ, 366},
                                           MenuHeightCase{"Pixels", L"18", REG_SZ, 365},
                                           MenuHeightCase{"Missing", std::nullopt, REG_SZ, 0},
                                           MenuHeightCase{"NotAString", std::nullopt, REG_DWORD, 0},
                                           MenuHeightCase{"NotANumber", L"abc", REG_SZ, 0},
                                           MenuHeightCase{"Zero", L"0", REG_SZ, 0},
                                           MenuHeightCase{"TooTall", L"-4500", REG_SZ, 0}),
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
  const HMENU bar = GetMenu(Window());
  ASSERT_EQ(GetMenuItemCount(bar), 2);
  EXPECT_EQ(MenuText(bar, 0), Wide(texts::MenuGame));
  EXPECT_EQ(MenuText(bar, 1), Wide(texts::MenuHelp));
  EXPECT_FALSE(MenuType(bar, 0) & MFT_RIGHTJUSTIFY);
  EXPECT_TRUE(MenuType(bar, 1) & MFT_RIGHTJUSTIFY);

  const HMENU game = GetSubMenu(bar, 0);
  ASSERT_EQ(GetMenuItemCount(game), 3);
  EXPECT_EQ(MenuText(game, 0), Wide(texts::MenuNew) + L"\tF2");
  EXPECT_EQ(GetMenuItemID(game, 0), TForm1::mnuNew);
  EXPECT_TRUE(MenuType(game, 1) & MFT_SEPARATOR);
  EXPECT_EQ(MenuText(game, 2), Wide(texts::MenuExit));
  EXPECT_EQ(GetMenuItemID(game, 2), TForm1::mnuExit);
  const HMENU help = GetSubMenu(bar, 1);
  EXPECT_EQ(MenuText(help, 0), Wide(texts::MenuAbout));
  EXPECT_EQ(GetMenuItemID(help, 0), TForm1::mnuAbout);

  // On screen: Game at the left end of the bar, Help at the right end.
  form1_.Show(SW_SHOWNOACTIVATE);
  RECT client{};
  GetClientRect(Window(), &client);
  MapWindowPoints(Window(), nullptr, reinterpret_cast<POINT*>(&client), 2);
  RECT gameItem{};
  RECT helpItem{};
  ASSERT_TRUE(GetMenuItemRect(Window(), bar, 0, &gameItem));
  ASSERT_TRUE(GetMenuItemRect(Window(), bar, 1, &helpItem));
  EXPECT_LE(gameItem.left - client.left, 1);
  EXPECT_LE(client.right - helpItem.right, 1);
  EXPECT_GT(helpItem.left, gameItem.right + 50);
}

TEST_F(MainWindowTest, ShowsTheFirstGameAndRepaintsOnlyWhatChanged) {
  EXPECT_EQ(Label(LabelId::Label1), Wide(texts::ScorePrefix) + L"0");
  EXPECT_EQ(Label(LabelId::Label2), Wide(texts::SpeedPrefix) + L"1");
  EXPECT_EQ(Label(LabelId::Label3), L"");
  EXPECT_TRUE(Core().Timer1().Enabled());

  form1_.Show(SW_SHOWNOACTIVATE);
  Capture shown = CaptureClient(Window());
  const Box well = PlaceInside(Places.Panel1, Places.Image1);
  const Box preview = PlaceInside(Places.Panel2, Places.Image2);
  EXPECT_TRUE(ShowsSurface(shown, well, Core().Image1()));
  EXPECT_TRUE(ShowsSurface(shown, preview, Core().Image2()));
  for (const Box& panel : {Places.Panel1, Places.Panel2}) {
    EXPECT_TRUE(ShowsStrokes(
        shown, panel,
        PanelBevels({panel.width, panel.height}, MainPanelOuterBevel, MainPanelInnerBevel).View()));
  }

  // The figure comes into view, moves, then lands and brings in the next.
  for (int step = 0; step < 4; ++step) {
    Tick();
  }
  UpdateWindow(Window());
  Press(VK_LEFT);
  EXPECT_TRUE(OnlySurfacesToRepaint(Window()));
  UpdateWindow(Window());
  EXPECT_TRUE(ShowsSurface(CaptureClient(Window()), well, Core().Image1()));
  Press(VK_SPACE);
  EXPECT_TRUE(OnlySurfacesToRepaint(Window()));
  UpdateWindow(Window());
  shown = CaptureClient(Window());
  EXPECT_TRUE(ShowsSurface(shown, well, Core().Image1()));
  EXPECT_TRUE(ShowsSurface(shown, preview, Core().Image2()));
}

struct Input {
  UINT message;  // WM_KEYDOWN or WM_TIMER
  WPARAM code = 0;
  Key key = Key::Other;
  bool repeat = false;
};

TEST_F(MainWindowTest, KeysAndTicksDoWhatTheCoreDoes) {
  NullFrontEnd referenceFrontEnd;
  SeededRandom referenceRandom(Seed);
  MainWindowCore reference(referenceFrontEnd, referenceRandom);
  reference.NewGame();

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
      {WM_KEYDOWN, VK_F2, Key::Other},
      {WM_KEYDOWN, VK_SPACE, Key::Space},
      {WM_KEYDOWN, VK_UP, Key::Up},
  };
  for (std::size_t i = 0; i < std::size(Inputs); ++i) {
    SCOPED_TRACE(i);
    const Input& input = Inputs[i];
    if (input.message == WM_TIMER) {
      Tick();
      reference.Timer1Timer();
    } else {
      Press(input.code, input.repeat);
      reference.FormKeyDown(input.key);
    }
    ASSERT_EQ(Core().Image1(), reference.Image1());
    ASSERT_EQ(Core().Image2(), reference.Image2());
    for (const LabelId label : {LabelId::Label1, LabelId::Label2, LabelId::Label3}) {
      EXPECT_EQ(Label(label), Wide(referenceFrontEnd.Label(label)));
    }
    EXPECT_EQ(Core().Timer1().Enabled(), reference.Timer1().Enabled());
  }
  EXPECT_NE(State().Field, FieldMatrix{}) << "no figure came to rest";
}

TEST_F(MainWindowTest, Timer1TicksUntilPaused) {
  const int startRow = State().PosY;
  EXPECT_TRUE(PumpMessagesUntil([&] { return State().PosY != startRow; }, 3000));
  Press(VK_PAUSE);
  EXPECT_EQ(Label(LabelId::Label3), Wide(texts::Paused));
  const int pausedRow = State().PosY;
  PumpMessages(2 * DropTimer::DefaultInterval);
  EXPECT_EQ(State().PosY, pausedRow);
}

TEST_F(MainWindowTest, NewAsksFirstAndNoGoesOn) {
  Press(VK_SPACE);
  const FieldMatrix played = State().Field;
  WhileModal([&] { Command(TForm1::mnuNew); }, {[&](HWND box) {
                                                  EXPECT_EQ(TextOf(box), Wide(texts::Caption));
                                                  EXPECT_EQ(MessageText(box),
                                                            Wide(texts::NewGameQuestion));
                                                  EXPECT_EQ(GetWindow(box, GW_OWNER), Window());
                                                  EXPECT_FALSE(IsWindowEnabled(Window()));
                                                  EXPECT_NE(GetDlgItem(box, IDYES), nullptr);
                                                  EXPECT_EQ(GetDlgItem(box, IDCANCEL), nullptr);
                                                  EXPECT_FALSE(Core().Timer1().Enabled());
                                                  return true;
                                                },
                                                PressButton(IDNO)});
  EXPECT_TRUE(Core().Timer1().Enabled());
  EXPECT_EQ(State().Field, played);

  // F2 asks the same through the menu's shortcut; Yes starts over.
  MSG f2{Window(), WM_KEYDOWN, VK_F2, 1, 0, {}};
  WhileModal([&] { EXPECT_TRUE(form1_.TranslateShortcut(f2)); },
             {[&](HWND box) { return MessageText(box) == Wide(texts::NewGameQuestion); },
              PressButton(IDYES)});
  EXPECT_EQ(State().Field, FieldMatrix{});
  EXPECT_TRUE(Core().Timer1().Enabled());
}

TEST_F(MainWindowTest, GameOverIsToldAndOnlyNewIsLeft) {
  WhileModal(
      [&] {
        for (int drop = 0; drop < 200 && !Core().IsGameOver(); ++drop) {
          Press(VK_SPACE);
        }
      },
      {[&](HWND box) {
         EXPECT_EQ(TextOf(box), Wide(texts::Caption));
         EXPECT_EQ(MessageText(box), Wide(texts::GameOver));
         EXPECT_EQ(GetWindow(box, GW_OWNER), Window());
         EXPECT_EQ(GetDlgItem(box, IDNO), nullptr);
         return true;
       },
       PressButton(IDOK)});
  ASSERT_TRUE(Core().IsGameOver());
  EXPECT_FALSE(Core().Timer1().Enabled());

  const Surface well = Core().Image1();
  Press(VK_PAUSE);
  Press(VK_DOWN);
  EXPECT_EQ(Core().Image1(), well);
  EXPECT_EQ(Label(LabelId::Label3), L"");

  WhileModal([&] { Command(TForm1::mnuNew); }, {PressButton(IDYES)});
  EXPECT_FALSE(Core().IsGameOver());
  EXPECT_TRUE(Core().Timer1().Enabled());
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
  TForm1 form1;
  const HWND window = form1.Handle();
  // Alt+F4 reaches the window as a posted system command.
  PostMessageW(window, c.message, c.wParam, c.lParam);
  EXPECT_TRUE(PumpMessagesUntil([&] { return !form1.IsOpen(); }, 2000));
  EXPECT_FALSE(IsWindow(window));
}

INSTANTIATE_TEST_SUITE_P(Ways, CloseTest,
                         ::testing::Values(CloseCase{"Exit", WM_COMMAND, TForm1::mnuExit, 0},
                                           CloseCase{"CloseBox", WM_CLOSE, 0, 0},
                                           CloseCase{"SystemMenu", WM_SYSCOMMAND, SC_CLOSE, 0},
                                           CloseCase{"AltF4", WM_SYSKEYDOWN, VK_F4,
                                                     1 | (KF_ALTDOWN << 16)}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ResourcesTest, ManifestIconAndVersionInformation) {
  // The manifest's one dependency: the common controls of version 6, whose button alone
  // knows its ideal size.
  const TForm1 form1;
  const HWND button = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD, 0, 0, 0, 0, form1.Handle(),
                                      nullptr, GetModuleHandleW(nullptr), nullptr);
  SIZE ideal{};
  EXPECT_TRUE(SendMessageW(button, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)));

  EXPECT_NE(GetClassLongPtrW(form1.Handle(), GCLP_HICON), 0);
  const IconHandle picture = LoadProgramIcon(ProgramPictureSize);
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(picture.get(), &info));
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
