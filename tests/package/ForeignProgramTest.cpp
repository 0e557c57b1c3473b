// The packaged program of another architecture, started under qemu on this X display, played
// from outside as a person would: keys and the pointer typed with xdotool, what it shows
// read back from the screen and judged against the same game without a window.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "painting/CellPainting.h"
#include "shell/Design.h"
#include "shell/Layout.h"
#include "shell/MainWindowCore.h"
#include "shell/null/NullFrontEnd.h"
#include "support/FieldScan.h"
#include "support/ScriptedRandom.h"

namespace brusko {

namespace {

// A window of the program: its place and size on the X display.
struct Shown {
  QString id;
  QRect geometry;
  friend bool operator==(const Shown&, const Shown&) = default;
};

QString XDoTool(const QStringList& arguments) {
  QProcess xdotool;
  xdotool.start(QStringLiteral("xdotool"), arguments);
  if (!xdotool.waitForFinished(30000)) {
    qFatal("xdotool %s did not finish", qPrintable(arguments.join(QLatin1Char(' '))));
  }
  return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
}

// The program's windows that are shown, by the process X knows them by: qemu runs the
// program in its own process.
std::vector<Shown> WindowsOf(qint64 pid) {
  std::vector<Shown> windows;
  const QString ids = XDoTool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                               QStringLiteral("--pid"), QString::number(pid)});
  for (const QString& id : ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    int x = 0, y = 0, width = 0, height = 0;
    const QString shell =
        XDoTool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id});
    for (const QString& line : shell.split(QLatin1Char('\n'))) {
      const QStringList pair = line.split(QLatin1Char('='));
      if (pair.size() != 2) {
        continue;
      }
      const int value = pair[1].toInt();
      if (pair[0] == QLatin1String("X")) {
        x = value;
      } else if (pair[0] == QLatin1String("Y")) {
        y = value;
      } else if (pair[0] == QLatin1String("WIDTH")) {
        width = value;
      } else if (pair[0] == QLatin1String("HEIGHT")) {
        height = value;
      }
    }
    windows.push_back({id, QRect(x, y, width, height)});
  }
  return windows;
}

QImage Grab(const QRect& area) {
  return QGuiApplication::primaryScreen()
      ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// The first pixel where the screen differs from a surface shown at zoom 1; none where they
// agree.
std::optional<QPoint> Unlike(const QImage& shown, const Surface& surface) {
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      if (shown.pixel(x, y) != (0xFF000000 | surface.Bits()[y * surface.Width() + x])) {
        return QPoint(x, y);
      }
    }
  }
  return std::nullopt;
}

// The cells of a picture of cells that hold a block: their middles are not the background.
std::vector<std::pair<int, int>> Blocks(const QImage& cells) {
  std::vector<std::pair<int, int>> blocks;
  const QRgb background = 0xFF000000 | Surface::ToPixel(BackgroundColor);
  for (int row = 1; row * CellSize <= cells.height(); ++row) {
    for (int col = 1; col * CellSize <= cells.width(); ++col) {
      const Box box = CellBox(row, col);
      if (cells.pixel(box.left + CellSize / 2, box.top + CellSize / 2) != background) {
        blocks.emplace_back(row, col);
      }
    }
  }
  return blocks;
}

std::optional<TColor> ColorOf(QRgb pixel) {
  for (const TColor color : FigureColors) {
    if ((0xFF000000 | Surface::ToPixel(color)) == pixel) {
      return color;
    }
  }
  return std::nullopt;
}

// One event the windowless game replays: a tick of Timer1, or a key.
using Event = std::optional<Key>;

}  // namespace

class ForeignProgramTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void windowShowsWholeWhereDesigned();
  void keysShowAsInTheWindowlessGame();
  void aboutBoxOpensAndCloses();
  void cleanupTestCase();

 private:
  QRect Well() const { return Canvas(MainWindowPlaces.Image1, WellWidth, WellHeight); }
  QRect Preview() const { return Canvas(MainWindowPlaces.Image2, PreviewSize, PreviewSize); }
  // Where a canvas shows: the client area lies under the menu bar, at the window's bottom.
  QRect Canvas(const Box& image, int width, int height) const {
    const Box& panel = image.width == WellWidth ? MainWindowPlaces.Panel1 : MainWindowPlaces.Panel2;
    const QPoint client(main_.x(), main_.bottom() + 1 - MainWindowClientSize.height);
    return {client + QPoint(panel.left + image.left, panel.top + image.top), QSize(width, height)};
  }
  // Waits until the well has shown the same for a while: the program has handled every key.
  QImage SettledWell() const {
    QImage before = Grab(Well());
    for (int tries = 0; tries < 50; ++tries) {
      QTest::qWait(300);
      QImage now = Grab(Well());
      if (now == before) {
        return now;
      }
      before = std::move(now);
    }
    return before;
  }
  // The windowless game from the position read off the screen, after the events.
  void Replay(MainWindowCore& window, const std::vector<Event>& events) const {
    QVERIFY(!window.StartFrom(start_).has_value());
    for (const Event& event : events) {
      if (event) {
        window.FormKeyDown(*event);
      } else {
        window.Timer1Timer();
      }
    }
  }
  bool ShowsAs(const QImage& well, const std::vector<Event>& events) const {
    NullFrontEnd frontEnd;
    testing::ScriptedRandom random;
    MainWindowCore window(frontEnd, random);
    Replay(window, events);
    return !Unlike(well, window.Image1()).has_value();
  }

  QProcess program_;
  QRect main_;
  GameState start_;
};

void ForeignProgramTest::initTestCase() {
  const QStringList command =
      qEnvironmentVariable("BRUSKO_FOREIGN_PROGRAM").split(QLatin1Char(' '));
  QVERIFY2(command.size() >= 2, "BRUSKO_FOREIGN_PROGRAM names the emulator and the program");
  program_.setProcessChannelMode(QProcess::ForwardedChannels);
  program_.start(command.front(), command.mid(1));
  QVERIFY(program_.waitForStarted());
  // Qt starting under emulation takes seconds.
  QTRY_VERIFY_WITH_TIMEOUT(WindowsOf(program_.processId()).size() == 1, 120000);
  const Shown main = WindowsOf(program_.processId()).front();
  main_ = main.geometry;
  // No window manager gives it the focus, and the keys go where the focus is.
  XDoTool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), main.id});
}

// No window manager runs, so the window stands where it was designed to, on a screen that
// holds it whole, with the designed client area under its menu bar.
void ForeignProgramTest::windowShowsWholeWhereDesigned() {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  QVERIFY(screen.contains(main_));
  QCOMPARE(main_.topLeft(), QPoint(MainWindowScreenPlace.x, MainWindowScreenPlace.y));
  QCOMPARE(main_.width(), MainWindowClientSize.width);
  QVERIFY(main_.height() > MainWindowClientSize.height);
  // The score's label carries its text: something dark in it.
  const Box& label = MainWindowPlaces.Label1;
  const QImage text = Grab(QRect(main_.x() + label.left,
                                 main_.bottom() + 1 - MainWindowClientSize.height + label.top,
                                 label.width, label.height));
  bool ink = false;
  for (int y = 0; y < text.height() && !ink; ++y) {
    for (int x = 0; x < text.width() && !ink; ++x) {
      ink = qGray(text.pixel(x, y)) < 96;
    }
  }
  QVERIFY2(ink, "the score's label shows no text");
}

// The falling figure is read off the well once the game is paused, the figure wholly in
// view, and the next one off the preview; from there every key must show, in the well, what
// the same key makes of the same position without a window. The game runs between the keys,
// so a tick or two may come before or after a key.
void ForeignProgramTest::keysShowAsInTheWindowlessGame() {
  // The first figure comes in from above the well, a row a tick; four ticks bring in the
  // tallest whole.
  QTRY_VERIFY_WITH_TIMEOUT(!Blocks(Grab(Well())).empty(), 30000);
  QTest::qWait(2500);
  XDoTool({QStringLiteral("key"), QStringLiteral("Pause")});
  const QImage well = SettledWell();
  const QImage preview = Grab(Preview());

  const std::vector<std::pair<int, int>> figure = Blocks(well);
  QVERIFY(!figure.empty());
  const std::optional<TColor> color =
      ColorOf(well.pixel(CellBox(figure[0].first, figure[0].second).left + CellSize / 2,
                         CellBox(figure[0].first, figure[0].second).top + CellSize / 2));
  QVERIFY(color.has_value());
  const std::vector<std::pair<int, int>> next = Blocks(preview);
  QVERIFY(!next.empty());
  const std::optional<TColor> nextColor =
      ColorOf(preview.pixel(CellBox(next[0].first, next[0].second).left + CellSize / 2,
                            CellBox(next[0].first, next[0].second).top + CellSize / 2));
  QVERIFY(nextColor.has_value());

  // Every shape, orientation and place whose blocks are the ones shown. Shapes whose
  // orientations look alike give several, which the keys then tell apart.
  std::vector<GameState> starts;
  for (int shape = 1; shape <= ShapeCount; ++shape) {
    for (int rotation = 1; rotation <= RotationCount; ++rotation) {
      for (int posX = -3; posX <= FieldColumns; ++posX) {
        for (int posY = -3; posY <= FieldBottomRow; ++posY) {
          std::vector<std::pair<int, int>> blocks =
              testing::FigureBlocks(Figures(shape, rotation), posX, posY);
          std::sort(blocks.begin(), blocks.end());
          if (blocks != figure) {
            continue;
          }
          GameState start;
          start.CurShape = shape;
          start.CurRotation = rotation;
          start.CurCells = Figures(shape, rotation);
          start.CurColor = *color;
          start.PosX = posX;
          start.PosY = posY;
          start.NextColor = *nextColor;
          for (int nextShape = 1; nextShape <= ShapeCount; ++nextShape) {
            for (int nextRotation = 1; nextRotation <= RotationCount; ++nextRotation) {
              std::vector<std::pair<int, int>> cells =
                  testing::FigureBlocks(Figures(nextShape, nextRotation), 1, 1);
              std::sort(cells.begin(), cells.end());
              if (cells == next) {
                start.NextShape = nextShape;
                start.NextRotation = nextRotation;
                start.NextCells = Figures(nextShape, nextRotation);
              }
            }
          }
          starts.push_back(start);
        }
      }
    }
  }
  QVERIFY2(!starts.empty(), "the well shows no figure of the tables");

  // Each candidate: where it started and the events since.
  std::vector<std::pair<GameState, std::vector<Event>>> candidates;
  for (const GameState& start : starts) {
    start_ = start;
    NullFrontEnd frontEnd;
    testing::ScriptedRandom random;
    MainWindowCore window(frontEnd, random);
    Replay(window, {});
    QVERIFY(!Unlike(well, window.Image1()).has_value());
    QVERIFY2(!Unlike(preview, window.Image2()).has_value(), "the preview");
    candidates.emplace_back(start, std::vector<Event>{});
  }

  const std::pair<const char*, Key> keys[] = {
      {"Left", Key::Left}, {"Left", Key::Left}, {"Up", Key::Up},       {"Right", Key::Right},
      {"Down", Key::Down}, {"Up", Key::Up},     {"Right", Key::Right}, {"Right", Key::Right}};
  for (const auto& [name, key] : keys) {
    XDoTool({QStringLiteral("key"), QStringLiteral("Pause"), QLatin1String(name),
             QStringLiteral("Pause")});
    const QImage shown = SettledWell();
    std::vector<std::pair<GameState, std::vector<Event>>> kept;
    for (const auto& [start, events] : candidates) {
      start_ = start;
      for (int before = 0; before <= 2; ++before) {
        for (int after = 0; before + after <= 2; ++after) {
          std::vector<Event> tried = events;
          tried.insert(tried.end(), static_cast<std::size_t>(before), Event());
          tried.push_back(key);
          tried.insert(tried.end(), static_cast<std::size_t>(after), Event());
          if (ShowsAs(shown, tried)) {
            kept.emplace_back(start, std::move(tried));
          }
        }
      }
    }
    QVERIFY2(!kept.empty(), qPrintable(QStringLiteral("the well after %1 is not the windowless "
                                                      "game's")
                                           .arg(QLatin1String(name))));
    candidates = std::move(kept);
  }
}

// The help menu at the bar's right end opens the about box, a second window shown whole;
// Enter closes it, and the main window is left alone.
void ForeignProgramTest::aboutBoxOpensAndCloses() {
  const int menuBar = main_.height() - MainWindowClientSize.height;
  XDoTool({QStringLiteral("mousemove"), QString::number(main_.right() - 12),
           QString::number(main_.y() + menuBar / 2), QStringLiteral("click"), QStringLiteral("1")});
  QTest::qWait(1000);
  XDoTool({QStringLiteral("key"), QStringLiteral("Down"), QStringLiteral("Return")});
  QTRY_VERIFY_WITH_TIMEOUT(WindowsOf(program_.processId()).size() == 2, 30000);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  for (const Shown& window : WindowsOf(program_.processId())) {
    QVERIFY(screen.contains(window.geometry));
    if (window.geometry != main_) {
      QCOMPARE(window.geometry.size(), QSize(AboutBoxClientSize.width, AboutBoxClientSize.height));
    }
  }
  XDoTool({QStringLiteral("key"), QStringLiteral("Return")});
  QTRY_VERIFY_WITH_TIMEOUT(WindowsOf(program_.processId()).size() == 1, 30000);
  QCOMPARE(WindowsOf(program_.processId()).front().geometry, main_);
}

void ForeignProgramTest::cleanupTestCase() {
  program_.terminate();
  program_.waitForFinished();
}

}  // namespace brusko

QTEST_MAIN(brusko::ForeignProgramTest)
#include "ForeignProgramTest.moc"
