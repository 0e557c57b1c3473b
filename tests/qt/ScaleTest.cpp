// The program on a zoomed X screen, read back from the X server: every designed pixel of the
// well, the preview and the bevels a whole block, the texts scaled and whole.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>

#include "GameWindow.h"
#include "shell/Layout.h"
#include "shell/qt/Program.h"

namespace brusko {

namespace {

// The zoom the test's screen should give, from the environment CTest sets with the case's name.
int ExpectedZoom() {
  return qEnvironmentVariableIntValue("BRUSKO_EXPECTED_ZOOM");
}

QWidget& TopLevel(const char* name) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == QLatin1String(name)) {
      return *window;
    }
  }
  qFatal("no window %s", name);
}

// What the X server shows of a widget, in device pixels.
QImage OnScreen(const QWidget& widget) {
  const QPoint place = widget.mapToGlobal(QPoint(0, 0));
  return widget.screen()
      ->grabWindow(0, place.x(), place.y(), widget.width(), widget.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// The first designed pixel, in widget units, whose zoom × zoom block is not one colour;
// (-1, -1) when every pixel of the designed box is whole.
QPoint SplitPixel(const QImage& shot, QRect designed, int zoom) {
  for (int y = designed.top(); y <= designed.bottom(); ++y) {
    for (int x = designed.left(); x <= designed.right(); ++x) {
      const QRgb first = shot.pixel(x * zoom, y * zoom);
      for (int dy = 0; dy < zoom; ++dy) {
        for (int dx = 0; dx < zoom; ++dx) {
          if (shot.pixel(x * zoom + dx, y * zoom + dy) != first) {
            return {x, y};
          }
        }
      }
    }
  }
  return {-1, -1};
}

// The rows holding dark text pixels, from the first to the last.
int InkHeight(const QImage& shot) {
  int top = shot.height();
  int bottom = -1;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      if (qGray(shot.pixel(x, y)) < 96) {
        top = std::min(top, y);
        bottom = y;
      }
    }
  }
  return bottom - top + 1;
}

// Every text of a window's labels and buttons shows whole inside its box, and its box lies
// inside its parent.
void VerifyNothingCut(const QWidget& window) {
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    const auto* label = qobject_cast<const QLabel*>(widget);
    const auto* button = qobject_cast<const QPushButton*>(widget);
    const QString text = label != nullptr ? label->text() : button != nullptr ? button->text() : "";
    if (text.isEmpty()) {
      continue;  // the picture, and a label the game has not filled yet
    }
    const QSize needed = label == nullptr    ? widget->fontMetrics().size(0, text)
                         : label->wordWrap() ? QSize(0, label->heightForWidth(label->width()))
                                             : label->sizeHint();
    const QString name = widget->objectName();
    QVERIFY2(needed.width() <= widget->width() && needed.height() <= widget->height(),
             qPrintable(name + QStringLiteral(" cuts its text")));
    QVERIFY2(widget->parentWidget()->rect().contains(widget->geometry()),
             qPrintable(name + QStringLiteral(" reaches out of its parent")));
  }
}

}  // namespace

class ScaleTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void clientAreaIsTheDesignTimesTheZoom();
  void mainWindowInWholeBlocks();
  void textsScaledAndWhole();
  void aboutTitleInsideItsBevel();

 private:
  std::unique_ptr<Program> program_;
  int zoom_ = 0;
};

void ScaleTest::initTestCase() {
  program_ = std::make_unique<Program>();
  QWidget& form = TopLevel("Form1");
  testing::HoldOffTicks(form);
  program_->Show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  zoom_ = ExpectedZoom();
  QCOMPARE(form.devicePixelRatio(), double(zoom_));
  // A figure dropped into the well, so the well holds cells as well as its background.
  QTest::keyClick(&form, Qt::Key_Space);
  QTest::qWait(200);
}

void ScaleTest::clientAreaIsTheDesignTimesTheZoom() {
  const QWidget& form = TopLevel("Form1");
  const QSize designed(MainWindowClientSize.width, MainWindowClientSize.height);
  // The main window's X window as the server holds it, in the screen's own pixels: the menu
  // bar over the client area (510 × 644 at zoom 2).
  const QSize window = form.screen()->grabWindow(form.winId()).toImage().size();
  const int menuBar = form.findChild<QWidget*>(QStringLiteral("MainMenu1"))->height() * zoom_;
  QCOMPARE(window - QSize(0, menuBar), designed * zoom_);
  QCOMPARE(OnScreen(*form.findChild<QWidget*>(QStringLiteral("ClientArea"))).size(),
           designed * zoom_);
}

void ScaleTest::mainWindowInWholeBlocks() {
  const QWidget& form = TopLevel("Form1");
  // For a person to look over, in this build folder: brusko-scale_dpi144.png and so on, and
  // the about box's panel in brusko-scale_dpi144-about.png.
  QVERIFY(OnScreen(form).save(QStringLiteral(BRUSKO_SCREENSHOT_DIR "/brusko-%1.png")
                                  .arg(qEnvironmentVariable("BRUSKO_SCALE_CASE"))));
  // The panels hold the well and the preview with their bevels.
  for (const char* name : {"Panel1", "Panel2"}) {
    const QWidget& panel = *form.findChild<QWidget*>(QLatin1String(name));
    const QImage shot = OnScreen(panel);
    QCOMPARE(shot.size(), panel.size() * zoom_);
    const QPoint split = SplitPixel(shot, panel.rect(), zoom_);
    QVERIFY2(split == QPoint(-1, -1), qPrintable(QStringLiteral("%1 splits its pixel %2,%3")
                                                     .arg(QLatin1String(name))
                                                     .arg(split.x())
                                                     .arg(split.y())));
  }
  // Not blocks of one colour everywhere: the dropped figure's cells are in the well.
  const QImage well = OnScreen(*form.findChild<QWidget*>(QStringLiteral("Image1")));
  const QRgb background = well.pixel(0, 0);
  bool cells = false;
  for (int y = 0; y < well.height() && !cells; ++y) {
    for (int x = 0; x < well.width() && !cells; ++x) {
      cells = well.pixel(x, y) != background;
    }
  }
  QVERIFY2(cells, "the dropped figure is not in the well");
}

void ScaleTest::textsScaledAndWhole() {
  const QWidget& form = TopLevel("Form1");
  // The ink of each text on a screen of 96 DPI, in the dialog face; Label3 is still empty.
  const std::pair<const char*, int> inkAtOne[] = {{"Label1", 9}, {"Label2", 11}, {"MainMenu1", 11}};
  for (const auto& [name, height] : inkAtOne) {
    const int ink = InkHeight(OnScreen(*form.findChild<QWidget*>(QLatin1String(name))));
    QVERIFY2(std::abs(ink - height * zoom_) <= 2,
             qPrintable(
                 QStringLiteral("%1's text is %2 pixels tall").arg(QLatin1String(name)).arg(ink)));
  }
  VerifyNothingCut(form);
  VerifyNothingCut(TopLevel("Form2"));
}

void ScaleTest::aboutTitleInsideItsBevel() {
  TopLevel("Form1").findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
  QWidget& about = TopLevel("Form2");
  QVERIFY(QTest::qWaitForWindowExposed(&about));
  QTest::qWait(200);
  const QWidget& panel2 = *about.findChild<QWidget*>(QStringLiteral("Panel2"));
  const QImage shot = OnScreen(panel2);
  shot.save(QStringLiteral(BRUSKO_SCREENSHOT_DIR "/brusko-%1-about.png")
                .arg(qEnvironmentVariable("BRUSKO_SCALE_CASE")));
  const QSize panel = panel2.size();
  auto* button1 = about.findChild<QPushButton*>(QStringLiteral("Button1"));
  const int buttonInk = InkHeight(OnScreen(*button1));
  button1->click();
  QCOMPARE(shot.size(), panel * zoom_);
  // "ОК" is 9 pixels tall at 96 DPI.
  QVERIFY2(std::abs(buttonInk - 9 * zoom_) <= 2, qPrintable(QString::number(buttonInk)));
  // The panel's bevel is one designed pixel all round, each side one colour from end to
  // end: the title's ink would break the right one.
  const QRect sides[] = {{0, 0, panel.width(), 1},
                         {0, 0, 1, panel.height()},
                         {0, panel.height() - 1, panel.width(), 1},
                         {panel.width() - 1, 0, 1, panel.height()}};
  for (const QRect& side : sides) {
    QCOMPARE(SplitPixel(shot, side, zoom_), QPoint(-1, -1));
  }
  for (int y = 1; y < panel.height() - 1; ++y) {
    QCOMPARE(shot.pixel((panel.width() - 1) * zoom_, y * zoom_),
             shot.pixel((panel.width() - 1) * zoom_, zoom_));
  }
}

}  // namespace brusko

int main(int argc, char* argv[]) {
  // As the program's main does it, before the application exists.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  QApplication app(argc, argv);
  brusko::ScaleTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "ScaleTest.moc"
