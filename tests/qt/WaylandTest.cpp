// Both windows in a real Wayland session (weston, see with-weston.sh), played by keys and the
// pointer typed into the compositor's X display and read back from what it shows there.
#include <QApplication>
#include <QFontMetrics>
#include <QMenuBar>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "GameWindow.h"
#include "game/Texts.h"
#include "shell/DrawnFrame.h"
#include "shell/Placement.h"
#include "shell/ShellTexts.h"
#include "shell/null/NullFrontEnd.h"
#include "shell/qt/Fonts.h"
#include "shell/qt/TForm1.h"
#include "support/ScriptedRandom.h"

namespace brusko {

namespace {

// The output's size in the session's own units, as with-weston.sh starts it.
constexpr QSize Output(800, 600);

int Scale() {
  return qEnvironmentVariableIntValue("BRUSKO_WAYLAND_SCALE");
}

QRgb Background() {
  return 0xFF000000 | qEnvironmentVariable("WESTON_BACKGROUND").toUInt(nullptr, 16);
}

// What the compositor shows, in its X window's pixels: Scale() of them to a unit.
QImage Screen() {
  QProcess import;
  import.start(
      QStringLiteral("import"),
      {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-crop"),
       QStringLiteral("%1x%2+0+0").arg(Output.width() * Scale()).arg(Output.height() * Scale()),
       QStringLiteral("png:-")});
  if (!import.waitForFinished() || import.exitCode() != 0) {
    qFatal("import could not read the X display");
  }
  return QImage::fromData(import.readAllStandardOutput(), "PNG")
      .convertToFormat(QImage::Format_RGB32);
}

// Keys and the pointer as a person uses them, through the X display; places are in its pixels.
void XDoTool(const QStringList& arguments) {
  if (QProcess::execute(QStringLiteral("xdotool"), arguments) != 0) {
    qFatal("xdotool %s failed", qPrintable(arguments.join(QLatin1Char(' '))));
  }
}
void TypeKey(const char* key) {
  XDoTool({QStringLiteral("key"), QLatin1String(key)});
}
void Click(QPoint place) {
  XDoTool({QStringLiteral("mousemove"), QString::number(place.x()), QString::number(place.y()),
           QStringLiteral("click"), QStringLiteral("1")});
}
// Out of the way in the output's far corner, where the compositor draws what little of the
// pointer remains; Screen's readers leave that corner out.
void ParkPointer() {
  XDoTool({QStringLiteral("mousemove"), QString::number(Output.width() * Scale() - 1),
           QString::number(Output.height() * Scale() - 1)});
}
constexpr int PointerCorner = 64;

// The smallest rectangle holding every pixel that is not the desktop's.
QRect Windows(const QImage& screen) {
  QRect found;
  const QRect pointer(screen.width() - PointerCorner, screen.height() - PointerCorner,
                      PointerCorner, PointerCorner);
  for (int y = 0; y < screen.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
    for (int x = 0; x < screen.width(); ++x) {
      if (row[x] != Background() && !pointer.contains(x, y)) {
        found |= QRect(x, y, 1, 1);
      }
    }
  }
  return found;
}

// The smallest rectangle holding every pixel that differs between two screens.
QRect Changed(const QImage& before, const QImage& after) {
  QRect found;
  for (int y = 0; y < after.height() - PointerCorner; ++y) {
    for (int x = 0; x < after.width(); ++x) {
      if (before.pixel(x, y) != after.pixel(x, y)) {
        found |= QRect(x, y, 1, 1);
      }
    }
  }
  return found;
}

// The window as Qt renders it, in the screen's pixels.
QImage Rendering(QWidget& window) {
  return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The first pixel, from the window's top-left, where what is shown differs from what the
// window renders, leaving out what covered covers on screen; (-1, -1) where they agree.
QPoint FirstDifference(const QImage& screen, QPoint place, const QImage& rendering,
                       QRect covered = {}) {
  const QImage shown = screen.copy(QRect(place, rendering.size()));
  for (int y = 0; y < rendering.height(); ++y) {
    for (int x = 0; x < rendering.width(); ++x) {
      if (shown.pixel(x, y) != rendering.pixel(x, y) && !covered.contains(place + QPoint(x, y))) {
        return {x, y};
      }
    }
  }
  return {-1, -1};
}

// Where on screen image shows whole, the first place from the top left; a null point where
// it shows nowhere. A few of its pixels rule out most places before all are compared.
QPoint FindShown(const QImage& screen, const QImage& image) {
  const QPoint probes[] = {{0, 0},
                           {image.width() - 1, image.height() - 1},
                           {image.width() / 2, image.height() / 2},
                           {image.width() / 3, image.height() / 9}};
  for (int y = 0; y + image.height() <= screen.height(); ++y) {
    for (int x = 0; x + image.width() <= screen.width(); ++x) {
      const QPoint at(x, y);
      const auto same = [&](QPoint p) { return screen.pixel(at + p) == image.pixel(p); };
      if (std::ranges::all_of(probes, same) &&
          FirstDifference(screen, at, image) == QPoint(-1, -1)) {
        return at;
      }
    }
  }
  return {};
}

// The close box of a drawn frame as its table designs it.
ElementDesign CloseBoxDesign() {
  const DrawnFrame frame = FrameAround({}, {}, {});
  return frame.elements.at(IndexOfRole(frame.elements, ElementRole::CloseBox));
}

// Where image, a drawn element at Scale(), shows other bevels than look paints; empty where
// it shows them all.
QString UnlikeBevels(const QImage& image, const ElementDesign& look) {
  const BevelStrokes strokes = ZoomedStrokes(look, Scale());
  for (const BevelStroke& stroke : strokes.View()) {
    for (int y = stroke.box.top; y < stroke.box.Bottom(); ++y) {
      for (int x = stroke.box.left; x < stroke.box.Right(); ++x) {
        if (image.pixel(x, y) != (0xFF000000 | stroke.color)) {
          return QStringLiteral("%1 at %2,%3").arg(image.pixel(x, y), 8, 16).arg(x).arg(y);
        }
      }
    }
  }
  return QString();
}

// The colours of image inside its two bevels, a close box's face and cross.
std::set<QRgb> FaceColours(const QImage& image) {
  std::set<QRgb> colours;
  const int bevels = 2 * Scale();
  for (int y = bevels; y < image.height() - bevels; ++y) {
    for (int x = bevels; x < image.width() - bevels; ++x) {
      colours.insert(image.pixel(x, y) & 0xFFFFFF);
    }
  }
  return colours;
}

// The smallest rectangle inside image's two bevels holding every pixel unlike the face, which
// the first pixel there shows.
QRect Ink(const QImage& image) {
  QRect ink;
  const int bevels = 2 * Scale();
  for (int y = bevels; y < image.height() - bevels; ++y) {
    for (int x = bevels; x < image.width() - bevels; ++x) {
      if (image.pixel(x, y) != image.pixel(bevels, bevels)) {
        ink |= QRect(x, y, 1, 1);
      }
    }
  }
  return ink;
}

// Counts the close events a window gets.
class CloseCounter final : public QObject {
 public:
  int closes = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    closes += event->type() == QEvent::Close ? 1 : 0;
    return false;
  }
};

}  // namespace

class WaylandTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void windowsWearTheDrawnFrame_data();
  void windowsWearTheDrawnFrame();
  void mainWindowShowsWholeAndSharp();
  void gamePlayedByKeysShowsAsTheWindowlessGame();
  void aboutBoxOpensTakesItsKeysAndCloses();
  void closeBoxLooksPushedWhileHeldOverIt();
  void captionLooksInactiveBehindTheAboutBox();
  void questionWearsTheDrawnFrame();
  void captionMovesTheWindow();

 private:
  template <typename T = QWidget>
  T* Child(const QWidget& window, std::string_view name) const {
    T* child = window.findChild<T*>(QString::fromUtf8(name));
    if (child == nullptr) {
      qFatal("no child named %s", std::string(name).c_str());
    }
    return child;
  }
  // The part of window's drawn frame that has role, by the name the frame's table gives it.
  template <typename T = QWidget>
  T& Part(const QWidget& window, ElementRole role) const {
    const DrawnFrame frame = FrameAround({}, {}, {});
    return *Child<T>(window, frame.elements.at(IndexOfRole(frame.elements, role)).name);
  }
  QWidget& About() const { return *Child(*form_, AboutBoxName); }
  // Opens the about box by the menu and finds it wherever the compositor puts it: a null
  // point where it does not show.
  QPoint OpenAbout() const {
    const QMenuBar& bar = *form_->findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
    Click(place_ +
          bar.mapTo(form_.get(), bar.actionGeometry(bar.actions().last()).center()) * Scale());
    QTest::qWait(300);
    // The menu's one item.
    TypeKey("Down");
    TypeKey("Return");
    ParkPointer();
    QPoint found;
    for (int tries = 0; tries < 10 && found.isNull(); ++tries) {
      QTest::qWait(100);
      found = FindShown(Screen(), Rendering(About()));
    }
    return found;
  }
  // Where a widget's middle is on screen, its window shown at windowPlace.
  QPoint Middle(const QWidget& widget, QPoint windowPlace) const {
    return windowPlace + widget.mapTo(widget.window(), widget.rect().center()) * Scale();
  }
  // Where the main window shows whole, found afresh.
  QPoint FindMainWindow() const {
    ParkPointer();
    // The compositor may take a frame or two to show the window's latest state.
    QPoint found;
    for (int tries = 0; tries < 10 && found.isNull(); ++tries) {
      QTest::qWait(100);
      const QImage screen = Screen();
      found = FindShown(screen, Rendering(*form_));
    }
    return found;
  }
  QString Picture(const char* window) const {
    return QStringLiteral(BRUSKO_SCREENSHOT_DIR "/brusko-wayland-scale%1-%2.png")
        .arg(Scale())
        .arg(QLatin1String(window));
  }

  testing::ScriptedRandom random_{5};
  std::unique_ptr<TForm1> form_;
  QPoint place_;  // where the main window shows, in the screen's pixels
};

void WaylandTest::initTestCase() {
  QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
  QVERIFY(Scale() >= 1);
  QApplication::setQuitOnLastWindowClosed(false);
  RegisterDialogFont();
  form_ = std::make_unique<TForm1>(random_);
  // The game moves only by the keys the tests type.
  testing::HoldOffTicks(*form_);
  form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  QCOMPARE(form_->devicePixelRatio(), double(Scale()));
  place_ = FindMainWindow();
  QVERIFY2(!place_.isNull(), "the main window is not on screen as Qt renders it");
}

void WaylandTest::windowsWearTheDrawnFrame_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("title");
  QTest::newRow("main window") << QString::fromUtf8(MainWindowName)
                               << QString::fromUtf8(texts::Title);
  QTest::newRow("about box") << QString::fromUtf8(AboutBoxName)
                             << QString::fromUtf8(texts::AboutCaption);
}

// Qt's own title bar is off, and the caption drawn in its place holds the icon, the whole
// title and a close box: nothing that could maximise the window, which keeps its size.
void WaylandTest::windowsWearTheDrawnFrame() {
  QFETCH(QString, name);
  QFETCH(QString, title);
  const QWidget& window =
      name == QString::fromUtf8(MainWindowName) ? static_cast<const QWidget&>(*form_) : About();
  QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
  QCOMPARE(window.minimumSize(), window.maximumSize());
  const QWidget& caption = Part(window, ElementRole::Caption);
  QCOMPARE(caption.children(), (QObjectList{&Part(window, ElementRole::CaptionIcon),
                                            &Part(window, ElementRole::CaptionText),
                                            &Part(window, ElementRole::CloseBox)}));
  const QWidget& text = Part(window, ElementRole::CaptionText);
  QCOMPARE(text.accessibleName(), title);
  const int titleWidth = QFontMetrics(text.font()).size(Qt::TextSingleLine, title).width();
  QVERIFY2(titleWidth <= text.width(),
           qPrintable(QStringLiteral("%1 of %2").arg(titleWidth).arg(text.width())));
  QVERIFY(text.geometry().right() < Part(window, ElementRole::CloseBox).geometry().left());
  QVERIFY(caption.rect().contains(text.geometry()));
  // Everything else, the menu bar and the client area or the box's panel and button, lies
  // inside the frame, under the caption.
  const QRect inside = window.contentsRect();
  QCOMPARE(inside.topLeft(), QPoint(3, 22));
  QCOMPARE(window.height() - inside.bottom() - 1, 3);
  for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!child->isWindow() && child != &caption && child != &Part(window, ElementRole::Frame)) {
      QVERIFY2(inside.contains(child->geometry()), qPrintable(child->objectName()));
    }
  }
}

// On screen exactly as Qt renders it, drawn frame and caption included, with no title bar of
// the compositor's or of Qt's around it: the well in whole blocks of Scale() pixels.
void WaylandTest::mainWindowShowsWholeAndSharp() {
  const QImage screen = Screen();
  const QImage rendering = Rendering(*form_);
  QVERIFY(screen.copy(QRect(place_, rendering.size())).save(Picture("window")));
  QCOMPARE(rendering.size(), form_->size() * Scale());
  QCOMPARE(Windows(screen), QRect(place_, rendering.size()));
  QCOMPARE(FirstDifference(screen, place_, rendering), QPoint(-1, -1));
}

// Typed keys reach the game, and the well and the preview show what the same keys make of
// the same game without a window, each designed pixel a whole block.
void WaylandTest::gamePlayedByKeysShowsAsTheWindowlessGame() {
  testing::ScriptedRandom random(5);
  NullFrontEnd frontEnd;
  MainWindowCore windowless(frontEnd, random);
  windowless.NewGame();
  const std::pair<const char*, Key> keys[] = {
      {"Down", Key::Down}, {"Down", Key::Down},   {"Left", Key::Left},   {"Up", Key::Up},
      {"Down", Key::Down}, {"Right", Key::Right}, {"Right", Key::Right}, {"space", Key::Space},
      {"Down", Key::Down}, {"Down", Key::Down},   {"Up", Key::Up},       {"Left", Key::Left}};
  // Where each surface differs from what the screen shows of it, each of its pixels a block
  // of Scale() × Scale(); empty where both agree.
  const auto unlike = [&](const QImage& screen) {
    for (const ImageId image : {ImageId::Image1, ImageId::Image2}) {
      const Surface& surface = windowless.SurfaceOf(image);
      const std::string_view name =
          MainWindowElements.at(IndexOfCanvas(MainWindowElements, image)).name;
      const QPoint origin = place_ + Child(*form_, name)->mapTo(form_.get(), QPoint()) * Scale();
      for (int y = 0; y < surface.Height() * Scale(); ++y) {
        for (int x = 0; x < surface.Width() * Scale(); ++x) {
          const Surface::Pixel pixel = surface.Bits()[y / Scale() * surface.Width() + x / Scale()];
          if (screen.pixel(origin + QPoint(x, y)) != (0xFF000000 | pixel)) {
            return QStringLiteral("%1 at %2,%3").arg(QString::fromUtf8(name)).arg(x).arg(y);
          }
        }
      }
    }
    return QString();
  };
  // The pointer stays in the corner, over the compositor's window, so the keys go there.
  ParkPointer();
  for (const auto& [name, key] : keys) {
    TypeKey(name);
    windowless.FormKeyDown(key);
    QTRY_COMPARE_WITH_TIMEOUT(unlike(Screen()), QString(), 3000);
  }
}

// The menu opens the box by the pointer; Escape leaves it open, Enter closes it, and so does
// a click on its close box, though not a press let go elsewhere. Its picture is taken where
// the compositor put it.
void WaylandTest::aboutBoxOpensTakesItsKeysAndCloses() {
  QWidget& about = About();
  const QPoint first = OpenAbout();
  QVERIFY2(!first.isNull(), "the about box is not on screen as Qt renders it");
  QVERIFY(about.isVisible());
  QCOMPARE(Rendering(about).size(), about.size() * Scale());
  QVERIFY(Screen().copy(QRect(first, about.size() * Scale())).save(Picture("about")));

  TypeKey("Escape");
  QTest::qWait(300);
  QVERIFY(about.isVisible());
  TypeKey("Return");
  QTRY_VERIFY(!about.isVisible());

  const QPoint second = OpenAbout();
  QVERIFY(!second.isNull());
  // A press on the close box closes nothing until the button is let go over it.
  const QPoint closeBox = Middle(Part(about, ElementRole::CloseBox), second);
  const QPoint below = closeBox + QPoint(0, 40 * Scale());
  XDoTool({QStringLiteral("mousemove"), QString::number(closeBox.x()),
           QString::number(closeBox.y()), QStringLiteral("mousedown"), QStringLiteral("1")});
  QTest::qWait(200);
  QVERIFY(about.isVisible());
  XDoTool({QStringLiteral("mousemove"), QString::number(below.x()), QString::number(below.y()),
           QStringLiteral("mouseup"), QStringLiteral("1")});
  QTest::qWait(300);
  QVERIFY(about.isVisible());
  Click(closeBox);
  QTRY_VERIFY(!about.isVisible());
  // Keys reach the game again once the box is gone: the well changes.
  ParkPointer();
  QTest::qWait(300);
  const QImage after = Screen();
  TypeKey("Down");
  QTRY_VERIFY(Changed(after, Screen()).isValid());
}

// Held down over its close box, the about box paints the box pushed in, its edges and its
// cross as the frame's table has them pushed (the pointer itself hides the box on screen);
// the pointer moved off it while the button is still down, the box is raised again, and the
// button let go there leaves the box open.
void WaylandTest::closeBoxLooksPushedWhileHeldOverIt() {
  const QPoint at = OpenAbout();
  QVERIFY(!at.isNull());
  QWidget& closeBox = Part(About(), ElementRole::CloseBox);
  const QRect raisedInk = Ink(Rendering(closeBox));
  QVERIFY(!raisedInk.isEmpty());
  const QPoint middle = Middle(closeBox, at);
  const QPoint below = middle + QPoint(0, 40 * Scale());
  XDoTool({QStringLiteral("mousemove"), QString::number(middle.x()), QString::number(middle.y()),
           QStringLiteral("mousedown"), QStringLiteral("1")});
  QTRY_COMPARE(UnlikeBevels(Rendering(closeBox), Pushed(CloseBoxDesign())), QString());
  const int shift = PushedTextShift * Scale();
  QCOMPARE(Ink(Rendering(closeBox)), raisedInk.translated(shift, shift));
  XDoTool({QStringLiteral("mousemove"), QString::number(below.x()), QString::number(below.y())});
  QTRY_COMPARE(UnlikeBevels(Rendering(closeBox), CloseBoxDesign()), QString());
  QCOMPARE(Ink(Rendering(closeBox)), raisedInk);
  XDoTool({QStringLiteral("mouseup"), QStringLiteral("1")});
  QTest::qWait(300);
  QVERIFY(About().isVisible());
  TypeKey("Return");
  QTRY_VERIFY(!About().isVisible());
}

// While the about box is the active window, the main window's caption is shaded in grey
// from its left end, its title in the inactive grey and not white, and shows so wherever the
// box leaves it in view. Active again, it shows in its own colours.
void WaylandTest::captionLooksInactiveBehindTheAboutBox() {
  QWidget& caption = Part(*form_, ElementRole::Caption);
  const QRect title(Part(*form_, ElementRole::CaptionText).geometry().topLeft() * Scale(),
                    Part(*form_, ElementRole::CaptionText).size() * Scale());
  // What the caption as Qt renders it shows unlike a caption shaded from shade with its
  // title in text rather than other; empty where it shows that.
  const auto unlike = [&](std::uint32_t shade, std::uint32_t text, std::uint32_t other) {
    const QImage rendering = Rendering(caption);
    // Within a step or two of the shade's first colour.
    const QRgb leftEnd = rendering.pixel(0, rendering.height() / 2) & 0xFFFFFF;
    if (std::abs(qRed(leftEnd) - qRed(shade)) + std::abs(qGreen(leftEnd) - qGreen(shade)) +
            std::abs(qBlue(leftEnd) - qBlue(shade)) >
        6) {
      return QStringLiteral("the caption starts in %1").arg(leftEnd, 6, 16, QLatin1Char('0'));
    }
    std::set<QRgb> colours;
    for (int y = title.top(); y <= title.bottom(); ++y) {
      for (int x = title.left(); x <= title.right(); ++x) {
        colours.insert(rendering.pixel(x, y) & 0xFFFFFF);
      }
    }
    if (!colours.contains(text) || colours.contains(other)) {
      return QStringLiteral("the title is not in %1").arg(text, 6, 16, QLatin1Char('0'));
    }
    return QString();
  };
  // The main window on screen as Qt renders it, but for what covered covers.
  const auto shownAsRendered = [&](QRect covered) {
    return FirstDifference(Screen(), place_, Rendering(*form_), covered) == QPoint(-1, -1);
  };
  QTRY_COMPARE(unlike(CaptionShadeStart, CaptionTextColor, InactiveCaptionTextColor), QString());

  const QPoint at = OpenAbout();
  QVERIFY(!at.isNull());
  QTRY_COMPARE(unlike(InactiveCaptionShadeStart, InactiveCaptionTextColor, CaptionTextColor),
               QString());
  QTRY_VERIFY(shownAsRendered(QRect(at, About().size() * Scale())));

  TypeKey("Return");
  QTRY_VERIFY(!About().isVisible());
  QTRY_COMPARE(unlike(CaptionShadeStart, CaptionTextColor, InactiveCaptionTextColor), QString());
  ParkPointer();
  QTRY_VERIFY(shownAsRendered({}));
}

// The question before a new game, which takes its size from its text and buttons as it is
// shown, wears the drawn frame around that size: its caption whole, its contents inside the
// frame, its close box greyed and answering nothing, Enter answering Yes.
void WaylandTest::questionWearsTheDrawnFrame() {
  TypeKey("F2");
  QWidget* box = nullptr;
  QTRY_VERIFY((box = QApplication::activeModalWidget()) != nullptr && box->isVisible());
  QVERIFY(box->windowFlags().testFlag(Qt::FramelessWindowHint));
  const QWidget& text = Part(*box, ElementRole::CaptionText);
  const QString title = QString::fromUtf8(texts::Caption);
  QCOMPARE(text.accessibleName(), title);
  QVERIFY(QFontMetrics(text.font()).size(Qt::TextSingleLine, title).width() <= text.width());
  const QWidget& caption = Part(*box, ElementRole::Caption);
  const QWidget& frame = Part(*box, ElementRole::Frame);
  QCOMPARE(caption.geometry(), QRect(3, 3, box->width() - 6, 19));
  QCOMPARE(frame.size(), box->size());
  const QRect inside = box->contentsRect();
  QCOMPARE(inside, box->rect().adjusted(3, 22, -3, -3));
  for (const QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child != &frame && child != &caption) {
      QVERIFY2(inside.contains(child->geometry()), qPrintable(child->objectName()));
    }
  }

  // Its close box shows greyed, its cross etched: grey, and the highlight where the grey
  // shows through, with nothing darker than the grey; neither a press nor a click on it
  // changes that or comes to the box as a close.
  QWidget& closeBox = Part(*box, ElementRole::CloseBox);
  const QImage greyed = Rendering(closeBox);
  ParkPointer();
  QPoint shown;
  for (int tries = 0; tries < 10 && shown.isNull(); ++tries) {
    QTest::qWait(100);
    shown = FindShown(Screen(), greyed);
  }
  QVERIFY2(!shown.isNull(), "the close box is not on screen as Qt renders it");
  QCOMPARE(UnlikeBevels(greyed, CloseBoxDesign()), QString());
  const std::set<QRgb> colours = FaceColours(greyed);
  QVERIFY(colours.contains(DisabledTextColor));
  QVERIFY(colours.contains(DisabledTextEtch));
  QVERIFY(
      std::ranges::all_of(colours, [](QRgb c) { return qGray(c) >= qGray(DisabledTextColor); }));
  CloseCounter counter;
  box->installEventFilter(&counter);
  const QPoint middle = shown + QPoint(greyed.width(), greyed.height()) / 2;
  XDoTool({QStringLiteral("mousemove"), QString::number(middle.x()), QString::number(middle.y()),
           QStringLiteral("mousedown"), QStringLiteral("1")});
  QTest::qWait(200);
  QCOMPARE(Rendering(closeBox), greyed);
  XDoTool({QStringLiteral("mouseup"), QStringLiteral("1")});
  Click(middle);
  QTest::qWait(300);
  QVERIFY(box->isVisible());
  QCOMPARE(counter.closes, 0);
  ParkPointer();
  TypeKey("Return");
  QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
}

// A press on the caption hands the window to the compositor, which moves it with the pointer.
void WaylandTest::captionMovesTheWindow() {
  const QPoint grip = Middle(Part(*form_, ElementRole::CaptionText), place_);
  // Towards the middle of the output, wherever the compositor put the window: it stays whole.
  const QPoint middle(Output.width() * Scale() / 2, Output.height() * Scale() / 2);
  const QPoint centre = place_ + QPoint(form_->width(), form_->height()) * Scale() / 2;
  const QPoint move((centre.x() < middle.x() ? 40 : -40) * Scale(),
                    (centre.y() < middle.y() ? 30 : -30) * Scale());
  XDoTool({QStringLiteral("mousemove"), QString::number(grip.x()), QString::number(grip.y()),
           QStringLiteral("mousedown"), QStringLiteral("1")});
  QTest::qWait(200);
  for (int step = 1; step <= 4; ++step) {
    const QPoint to = grip + move * step / 4;
    XDoTool({QStringLiteral("mousemove"), QString::number(to.x()), QString::number(to.y())});
    QTest::qWait(50);
  }
  XDoTool({QStringLiteral("mouseup"), QStringLiteral("1")});
  QTest::qWait(200);
  QCOMPARE(FindMainWindow(), place_ + move);
}

}  // namespace brusko

int main(int argc, char* argv[]) {
  // As the program's main does it, before the application exists.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  QApplication app(argc, argv);
  brusko::WaylandTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "WaylandTest.moc"
