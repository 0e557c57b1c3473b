// Pictures of both windows on a real X display, for a person to look over.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "GameWindow.h"
#include "painting/CellPainting.h"
#include "shell/Design.h"
#include "shell/qt/Fonts.h"
#include "shell/qt/TForm1.h"
#include "support/ScriptedRandom.h"

namespace brusko {

namespace {

QImage Shot(QWidget& window) {
  return window.screen()
      ->grabWindow(window.winId())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

QString PicturePath(const char* name) {
  return QStringLiteral(BRUSKO_SCREENSHOT_DIR "/%1").arg(QString::fromLatin1(name));
}

}  // namespace

class ScreenshotTest : public QObject {
  Q_OBJECT

 private slots:
  void picturesOfBothWindows();
};

void ScreenshotTest::picturesOfBothWindows() {
  RegisterDialogFont();
  testing::ScriptedRandom random(11);
  TForm1 form(random);
  // No tick may bring the first figure into sight before the picture is taken.
  testing::HoldOffTicks(form);
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QTest::qWait(200);

  const QImage window = Shot(form);
  QCOMPARE(window.size(), form.size());
  QVERIFY(window.save(PicturePath("brusko-window.png")));
  // The first figure is still out of sight: the well shows only its background.
  const QPoint well = form.findChild<QWidget*>("Image1")->mapTo(&form, QPoint(0, 0));
  for (const QPoint corner : {QPoint(0, 0), QPoint(WellWidth - 1, WellHeight - 1)}) {
    QCOMPARE(window.pixel(well + corner), Surface::ToPixel(BackgroundColor));
  }

  form.findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
  QWidget* about = QApplication::activeModalWidget();
  QVERIFY(about != nullptr);
  QVERIFY(QTest::qWaitForWindowExposed(about));
  QTest::qWait(200);
  const QImage aboutShot = Shot(*about);
  about->findChild<QPushButton*>("Button1")->click();
  QCOMPARE(aboutShot.size(), QSize(AboutBoxClientSize.width, AboutBoxClientSize.height));
  QVERIFY(aboutShot.save(PicturePath("brusko-about.png")));
}

}  // namespace brusko

QTEST_MAIN(brusko::ScreenshotTest)
#include "ScreenshotTest.moc"
