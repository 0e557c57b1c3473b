// The program started as main starts it, on whatever X screen the test runs on: the window
// and its about box show whole, and no text strays into the well, at any size and colour
// depth.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <cstdlib>

#include "GameWindow.h"
#include "painting/CellPainting.h"
#include "shell/Design.h"
#include "shell/qt/Program.h"

namespace brusko {

class ScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void windowShowsWholeAndClean();
};

void ScreenTest::windowShowsWholeAndClean() {
  Program program;
  QWidget* mainWindow = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == QStringLiteral("Form1")) {
      mainWindow = window;
    }
  }
  QVERIFY(mainWindow != nullptr);
  QWidget& form = *mainWindow;
  // No tick may bring the first figure into the well before it is looked at.
  testing::HoldOffTicks(form);
  program.Show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QTest::qWait(200);

  const QRect screen = form.screen()->availableGeometry();
  // Moved into view as far as the screen allows, its caption and menu first.
  const auto inView = [&screen](QRect frame) {
    return frame.left() >= screen.left() && frame.top() >= screen.top() &&
           (frame.right() <= screen.right() || frame.left() == screen.left()) &&
           (frame.bottom() <= screen.bottom() || frame.top() == screen.top());
  };
  const QRect frame = form.frameGeometry();
  const QRect designed(QPoint(MainWindowScreenPlace.x, MainWindowScreenPlace.y), frame.size());
  if (screen.contains(designed)) {
    QCOMPARE(frame.topLeft(), designed.topLeft());
  } else {
    QVERIFY(inView(frame));
  }

  // Read back from the X server, where a mishandled font would show: the well still holds
  // only its background, whatever the depth turned it into.
  const QWidget* image1 = form.findChild<QWidget*>(QStringLiteral("Image1"));
  const QPoint wellOnScreen = image1->mapToGlobal(QPoint(0, 0));
  const QRect visibleWell =
      QRect(wellOnScreen, QSize(WellWidth, WellHeight)).intersected(form.screen()->geometry());
  const QImage shot = form.screen()
                          ->grabWindow(0, visibleWell.x(), visibleWell.y(), visibleWell.width(),
                                       visibleWell.height())
                          .toImage()
                          .convertToFormat(QImage::Format_RGB32);
  QVERIFY(!shot.isNull());
  const QRgb background = shot.pixel(0, 0);
  // Within what 16 bits per pixel leave of the background's grey.
  QVERIFY(std::abs(qGray(background) - qGray(Surface::ToPixel(BackgroundColor))) <= 8);
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      if (shot.pixel(x, y) != background) {
        QFAIL(qPrintable(QStringLiteral("the well shows something at %1,%2").arg(x).arg(y)));
      }
    }
  }

  // The labels' text keeps its upper part: something dark in the top half of "Очки: 0".
  const QWidget* label1 = form.findChild<QLabel*>(QStringLiteral("Label1"));
  const QPoint labelOnScreen = label1->mapToGlobal(QPoint(0, 0));
  if (form.screen()->geometry().contains(QRect(labelOnScreen, label1->size()))) {
    const QImage text = form.screen()
                            ->grabWindow(0, labelOnScreen.x(), labelOnScreen.y(), label1->width(),
                                         label1->height() / 2)
                            .toImage();
    bool ink = false;
    for (int y = 0; y < text.height() && !ink; ++y) {
      for (int x = 0; x < text.width() && !ink; ++x) {
        ink = qGray(text.pixel(x, y)) < 96;
      }
    }
    QVERIFY2(ink, "the score's text has lost its upper part");
  }

  // The about box, centred on the window, comes into view as the window does.
  form.findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
  QWidget* about = QApplication::activeModalWidget();
  QVERIFY(about != nullptr);
  QVERIFY(QTest::qWaitForWindowExposed(about));
  QVERIFY2(inView(about->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3×%4")
                                                          .arg(about->x())
                                                          .arg(about->y())
                                                          .arg(about->frameGeometry().width())
                                                          .arg(about->frameGeometry().height())));
  about->close();
}

}  // namespace brusko

QTEST_MAIN(brusko::ScreenTest)
#include "ScreenTest.moc"
