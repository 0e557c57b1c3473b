// The front end's small parts: key translation, the bevels, the etched line, the surface
// view, the drawn close box (the drawn frame's one button) and the caption's shade as the
// element builder makes them, and the fonts.
#include <QAbstractButton>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>
#include <algorithm>
#include <array>
#include <vector>

#include "painting/CellPainting.h"
#include "shell/DrawnFrame.h"
#include "shell/MainWindowCore.h"
#include "shell/Placement.h"
#include "shell/ShellTexts.h"
#include "shell/null/NullFrontEnd.h"
#include "shell/qt/Elements.h"
#include "shell/qt/Fonts.h"
#include "shell/qt/TForm1.h"

namespace {

// A pixel in one of the bevel colours, or in the panel's fill.
struct Expected {
  int x;
  int y;
  QRgb color;
};
constexpr QRgb Fill = 0;  // stands for the palette's window colour
constexpr QRgb H = 0xFF000000 | brusko::BevelHighlight;
constexpr QRgb S = 0xFF000000 | brusko::BevelShadow;

}  // namespace

Q_DECLARE_METATYPE(brusko::Key)
Q_DECLARE_METATYPE(brusko::BevelCut)
Q_DECLARE_METATYPE(brusko::Closable)
Q_DECLARE_METATYPE(std::vector<Expected>)

namespace brusko {

namespace {

// The one widget that an element's table builds under parent.
QWidget& Build(QWidget& parent, const ElementDesign& element,
               const MainWindowCore* core = nullptr) {
  return *BuildElements(parent, std::array{element}, core).at(0);
}

// Whether image shows the bevels that look paints.
bool ShowsBevels(const QImage& image, const ElementDesign& look) {
  const BevelStrokes strokes = ZoomedStrokes(look, 1);
  for (const BevelStroke& stroke : strokes.View()) {
    for (int y = stroke.box.top; y < stroke.box.Bottom(); ++y) {
      for (int x = stroke.box.left; x < stroke.box.Right(); ++x) {
        if (image.pixel(x, y) != (0xFF000000 | stroke.color)) {
          return false;
        }
      }
    }
  }
  return true;
}

}  // namespace

class WidgetsTest : public QObject {
  Q_OBJECT

 private slots:
  void keysTranslate_data();
  void keysTranslate();
  void bevelsPaintTheirEdges_data();
  void bevelsPaintTheirEdges();
  void etchedLineIsShadowOverHighlight();
  void surfaceViewShowsTheSurfaceOneToOne();
  void closeBoxIsHeldAndClickedAsAButton_data();
  void closeBoxIsHeldAndClickedAsAButton();
  void onlyTheCloseBoxIsAButton();
  void captionShowsTheSameRepaintedInParts();
  void dialogFontCoversTheRussianTexts();
};

void WidgetsTest::keysTranslate_data() {
  QTest::addColumn<int>("qtKey");
  QTest::addColumn<Key>("key");

  QTest::newRow("Pause") << int(Qt::Key_Pause) << Key::Pause;
  QTest::newRow("Space") << int(Qt::Key_Space) << Key::Space;
  QTest::newRow("Left") << int(Qt::Key_Left) << Key::Left;
  QTest::newRow("Up") << int(Qt::Key_Up) << Key::Up;
  QTest::newRow("Right") << int(Qt::Key_Right) << Key::Right;
  QTest::newRow("Down") << int(Qt::Key_Down) << Key::Down;
  // Keys that sit near the game's keys or share their Windows codes elsewhere.
  QTest::newRow("F2") << int(Qt::Key_F2) << Key::Other;
  QTest::newRow("Enter") << int(Qt::Key_Return) << Key::Other;
  QTest::newRow("Home") << int(Qt::Key_Home) << Key::Other;
  QTest::newRow("Print") << int(Qt::Key_Print) << Key::Other;
  QTest::newRow("ASCII 37 (%)") << int(Qt::Key_Percent) << Key::Other;
  QTest::newRow("ASCII 19") << 19 << Key::Other;
  QTest::newRow("unknown") << int(Qt::Key_unknown) << Key::Other;
}

void WidgetsTest::keysTranslate() {
  QFETCH(int, qtKey);
  QFETCH(Key, key);
  QCOMPARE(KeyFromQt(qtKey), key);
}

void WidgetsTest::bevelsPaintTheirEdges_data() {
  QTest::addColumn<BevelCut>("outer");
  QTest::addColumn<BevelCut>("inner");
  QTest::addColumn<std::vector<Expected>>("pixels");

  // A 10 × 8 panel: corners and mid-edges of each bevel, and the first pixel inside.
  QTest::newRow("raised outer, lowered inner")
      << BevelCut::Raised << BevelCut::Lowered
      << std::vector<Expected>{{0, 0, H}, {8, 0, H}, {9, 0, S}, {0, 6, H}, {0, 7, S},
                               {9, 7, S}, {5, 7, S}, {9, 4, S}, {1, 1, S}, {7, 1, S},
                               {8, 1, H}, {1, 5, S}, {1, 6, H}, {8, 6, H}, {2, 2, Fill}};
  QTest::newRow("lowered outer only")
      << BevelCut::Lowered << BevelCut::None
      << std::vector<Expected>{{0, 0, S}, {8, 0, S}, {9, 0, H},    {0, 6, S},
                               {0, 7, H}, {9, 7, H}, {1, 1, Fill}, {8, 6, Fill}};
  QTest::newRow("lowered inner only")
      << BevelCut::None << BevelCut::Lowered
      << std::vector<Expected>{{0, 0, S}, {9, 0, H}, {0, 7, H}, {9, 7, H}, {1, 1, Fill}};
}

void WidgetsTest::bevelsPaintTheirEdges() {
  QFETCH(BevelCut, outer);
  QFETCH(BevelCut, inner);
  QFETCH(std::vector<Expected>, pixels);
  QWidget window;
  QWidget& panel = Build(window, {.name = "Panel",
                                  .kind = ElementKind::Panel,
                                  .parent = "Window",
                                  .box = {0, 0, 10, 8},
                                  .outerBevel = outer,
                                  .innerBevel = inner});
  const QImage image = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(image.size(), QSize(10, 8));
  const QRgb fill = panel.palette().window().color().rgb();
  for (const Expected& p : pixels) {
    const QRgb expected = p.color == Fill ? fill : p.color;
    QVERIFY2(image.pixel(p.x, p.y) == expected,
             qPrintable(QStringLiteral("at %1,%2: %3 instead of %4")
                            .arg(p.x)
                            .arg(p.y)
                            .arg(image.pixel(p.x, p.y), 8, 16)
                            .arg(expected, 8, 16)));
  }
}

void WidgetsTest::etchedLineIsShadowOverHighlight() {
  QWidget parent;
  parent.resize(20, 20);
  QPalette palette = parent.palette();
  palette.setColor(QPalette::Window, Qt::darkGreen);
  parent.setPalette(palette);
  parent.setAutoFillBackground(true);
  Build(
      parent,
      {.name = "Bevel", .kind = ElementKind::EtchedLine, .parent = "Window", .box = {0, 0, 20, 9}});
  const QImage image = parent.grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (const int x : {0, 10, 19}) {
    QCOMPARE(image.pixel(x, 0), S);
    QCOMPARE(image.pixel(x, 1), H);
    // Below the line the parent shows through.
    QCOMPARE(image.pixel(x, 2), QColor(Qt::darkGreen).rgb());
  }
}

void WidgetsTest::surfaceViewShowsTheSurfaceOneToOne() {
  // The preview of a first game, with the next figure on it.
  NullFrontEnd frontEnd;
  SeededRandom random(3);
  MainWindowCore core(frontEnd, random);
  core.NewGame();
  const Surface& surface = core.Image2();
  QWidget window;
  QWidget& view = Build(window,
                        {.name = "Image2",
                         .kind = ElementKind::Canvas,
                         .parent = "Window",
                         .box = {0, 0, PreviewSize, PreviewSize},
                         .image = ImageId::Image2},
                        &core);

  const QImage image = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(image.size(), QSize(surface.Width(), surface.Height()));
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      if (image.pixel(x, y) != Surface::ToPixel(surface.PixelAt(x, y))) {
        QFAIL(qPrintable(QStringLiteral("differs at %1,%2").arg(x).arg(y)));
      }
    }
  }
}

void WidgetsTest::closeBoxIsHeldAndClickedAsAButton_data() {
  QTest::addColumn<Closable>("closable");
  QTest::newRow("closable") << Closable::Yes;
  QTest::newRow("not closable") << Closable::No;
}

// Held down over it, a close box shows pushed in, its cross moved; moved off it while still
// held, raised again, and let go there, it closes nothing. Clicked, it closes its window. One
// that is not closable does neither, and its cross stays greyed and etched.
void WidgetsTest::closeBoxIsHeldAndClickedAsAButton() {
  QFETCH(Closable, closable);
  const DrawnFrame frame = FrameAround({}, {}, {}, closable);
  const ElementDesign design =
      frame.elements.at(IndexOfRole(frame.elements, ElementRole::CloseBox));
  QWidget window;
  window.resize(40, 40);
  QWidget& box = Build(window, design);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  const auto rendering = [&box] {
    return box.grab().toImage().convertToFormat(QImage::Format_RGB32);
  };
  const QImage raised = rendering();
  QVERIFY(ShowsBevels(raised, design));
  // Greyed, the cross has nothing darker than the grey, and its etch is lighter than the
  // face; black, it is darker. Whatever face sets it, however smoothed.
  const QRgb face = raised.pixel(2, 2);
  int darkest = 255;
  int lightest = 0;
  for (int y = 2; y < raised.height() - 2; ++y) {
    for (int x = 2; x < raised.width() - 2; ++x) {
      darkest = std::min(darkest, qGray(raised.pixel(x, y)));
      lightest = std::max(lightest, qGray(raised.pixel(x, y)));
    }
  }
  QCOMPARE(darkest >= qGray(DisabledTextColor), closable == Closable::No);
  QCOMPARE(lightest > qGray(face), closable == Closable::No);

  const QPoint middle = box.rect().center();
  QTest::mousePress(&box, Qt::LeftButton, {}, middle);
  const QImage held = rendering();
  if (closable == Closable::Yes) {
    QVERIFY(ShowsBevels(held, Pushed(design)));
    // The cross moved right and down, whole.
    const QRect inside = box.rect().adjusted(2, 2, -2 - PushedTextShift, -2 - PushedTextShift);
    QCOMPARE(held.copy(inside.translated(PushedTextShift, PushedTextShift)), raised.copy(inside));
  } else {
    QCOMPARE(held, raised);
  }
  const QPoint off = middle + QPoint(0, box.height());
  QTest::mouseMove(&box, off);
  QCOMPARE(rendering(), raised);
  QTest::mouseRelease(&box, Qt::LeftButton, {}, off);
  QVERIFY(window.isVisible());
  QTest::mouseClick(&box, Qt::LeftButton, {}, middle);
  QCOMPARE(window.isVisible(), closable == Closable::No);
}

// To assistive technology the close box is a button named by what it does, disabled where it
// does nothing; the frame, the caption, its title, the panels and the canvases are no buttons.
void WidgetsTest::onlyTheCloseBoxIsAButton() {
  NullFrontEnd frontEnd;
  SeededRandom random(3);
  MainWindowCore core(frontEnd, random);
  for (const Closable closable : {Closable::Yes, Closable::No}) {
    QWidget window;
    const DrawnFrame frame = FrameAround("Window", {40, 40}, "Title", closable);
    const std::vector<QWidget*> parts = BuildElements(window, frame.elements);
    const std::vector<QWidget*> client = BuildElements(window, MainWindowElements, &core);
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const auto* button = qobject_cast<QAbstractButton*>(parts[i]);
      QCOMPARE(button != nullptr, frame.elements[i].role == ElementRole::CloseBox);
      if (button != nullptr) {
        QCOMPARE(button->accessibleName(), QString::fromUtf8(texts::CloseBoxSpoken));
        QCOMPARE(button->isEnabled(), closable == Closable::Yes);
      }
    }
    QVERIFY(std::ranges::none_of(
        client, [](QWidget* widget) { return qobject_cast<QAbstractButton*>(widget) != nullptr; }));
  }
}

// Painted again in parts, as Qt paints what a title or a close box over it uncovers, the
// caption's shade shows the same pixels as painted whole, which a compositor shows beside.
void WidgetsTest::captionShowsTheSameRepaintedInParts() {
  const DrawnFrame frame = FrameAround("Window", {273, 40}, "Title");
  QWidget window;
  window.resize(frame.outer.width, frame.outer.height);
  QWidget& caption =
      *BuildElements(window, frame.elements).at(IndexOfRole(frame.elements, ElementRole::Caption));
  const QImage whole = caption.grab().toImage().convertToFormat(QImage::Format_RGB32);
  QImage parts(whole.size(), QImage::Format_RGB32);
  parts.fill(Qt::black);
  for (int left = 0; left < caption.width(); left += 21) {
    caption.render(&parts, QPoint(left, 0), QRegion(left, 0, 21, caption.height()));
  }
  QCOMPARE(parts, whole);
}

void WidgetsTest::dialogFontCoversTheRussianTexts() {
  RegisterDialogFont();
  const QFont font = FontOf(DialogFont);
  QCOMPARE(font.pixelSize(), 11);
  const QFontMetrics metrics(font);
  for (const QChar c : QStringLiteral("Очки: Скорость: Пауза! О программе ОК Разработчик")) {
    QVERIFY2(metrics.inFont(c), qPrintable(QString(c)));
  }
  if (QFile::exists(QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf"))) {
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("MS Sans Serif"));
  }
}

}  // namespace brusko

QTEST_MAIN(brusko::WidgetsTest)
#include "WidgetsTest.moc"
