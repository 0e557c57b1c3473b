// The main window on an off-screen display: start-up, keys, menu commands, layout and pixels.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>
#include <set>
#include <utility>

#include "ElementPlaces.h"
#include "GameWindow.h"
#include "KeyEvents.h"
#include "game/Figures.h"
#include "game/Texts.h"
#include "painting/CellPainting.h"
#include "shell/Layout.h"
#include "shell/ShellTexts.h"
#include "shell/qt/TForm1.h"
#include "support/ScriptedRandom.h"

namespace brusko {
namespace {

using testing::AddElementPlace;
using testing::AddElementPlaceColumns;
using testing::CheckElementPlace;
using testing::HoldKey;
using testing::Timer1;

// ".X.. / XXX." in its first orientation; it can turn and move both ways where it enters.
constexpr int TShape = 3;

// The well's cells that show a block, as (row, column) from (1, 1) at the top left.
using Blocks = std::set<std::pair<int, int>>;

// What a widget shows, rendered afresh from what it holds.
QImage Rendering(const QWidget& window, const char* name) {
  return window.findChild<QWidget*>(QString::fromLatin1(name))
      ->grab()
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

Blocks WellBlocks(const QWidget& window) {
  const QImage well = Rendering(window, "Image1");
  Blocks blocks;
  for (int row = 1; row <= WellRows; ++row) {
    for (int col = 1; col <= WellColumns; ++col) {
      const QPoint middle((col - 1) * CellSize + CellSize / 2, (row - 1) * CellSize + CellSize / 2);
      if (well.pixel(middle) != Surface::ToPixel(BackgroundColor)) {
        blocks.insert({row, col});
      }
    }
  }
  return blocks;
}

// The T figure in an orientation with its box's top-left cell at (top, left).
Blocks TFigure(int rotation, int top, int left) {
  Blocks blocks;
  ForEachBlock(Figures(TShape, rotation), [&](int i, int j) {
    blocks.insert({top + i - 1, left + j - 1});
  });
  return blocks;
}

Blocks Shifted(const Blocks& blocks, int rows, int columns) {
  Blocks shifted;
  for (const auto& [row, col] : blocks) {
    shifted.insert({row + rows, col + columns});
  }
  return shifted;
}

// Rows of '.' and 'X', so that a failed comparison shows both pictures.
QString Picture(const Blocks& blocks) {
  QString picture;
  for (int row = 1; row <= WellRows; ++row) {
    picture += QLatin1Char('\n');
    for (int col = 1; col <= WellColumns; ++col) {
      picture += QLatin1Char(blocks.contains({row, col}) ? 'X' : '.');
    }
  }
  return picture;
}

bool ShowsOnly(const QImage& image, TColor color) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != Surface::ToPixel(color)) {
        return false;
      }
    }
  }
  return true;
}

// The box open over the main window, if it is a message box.
QMessageBox* OpenMessageBox() {
  return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void startsTheFirstGameBeforeShowing();
  void keysReachTheGame_data();
  void keysReachTheGame();
  void pauseStopsAndResumesTheTimer();
  void keysArriveWhateverWasClicked();
  void newGameQuestion_data();
  void newGameQuestion();
  void aboutBoxLeavesTheGameRunning();
  void exitClosesWithoutAsking();
  void elementsSitAtTheirPlaces_data();
  void elementsSitAtTheirPlaces();
  void clientAreaShowsEverythingUnderTheMenuBar();
  void menuBarHasGameLeftAndHelpRight();
  void screenShowsTheSurfacesPixelForPixel();

 private:
  template <typename T = QWidget>
  T* Child(const char* name) const {
    T* child = form_->findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr) {
      qFatal("no child named %s", name);
    }
    return child;
  }
  QString LabelText(const char* name) const { return Child<QLabel>(name)->text(); }
  Blocks WellBlocks() const { return brusko::WellBlocks(*form_); }
  void Press(Qt::Key key, int repeats = 0) { HoldKey(form_->windowHandle(), key, repeats); }
  // The first figure enters out of sight; two steps down bring the whole of it into the well.
  Blocks BringFigureIntoSight() {
    Press(Qt::Key_Down, 1);
    const Blocks figure = WellBlocks();
    if (figure.size() != 4) {
      qFatal("the first figure is not in sight");
    }
    return figure;
  }

  std::unique_ptr<testing::ScriptedRandom> random_;
  std::unique_ptr<TForm1> form_;
};

void MainWindowTest::initTestCase() {
  // Exit closes the window in one test; the next tests still need the event loops.
  QApplication::setQuitOnLastWindowClosed(false);
}

void MainWindowTest::init() {
  random_ = std::make_unique<testing::ScriptedRandom>(7);
  for (int color = 0; color < 3; ++color) {
    random_->QueueFigure(TShape, 1, color);
  }
  form_ = std::make_unique<TForm1>(*random_);
  testing::HoldOffTicks(*form_);
  form_->show();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void MainWindowTest::cleanup() {
  form_.reset();
  random_.reset();
}

void MainWindowTest::startsTheFirstGameBeforeShowing() {
  testing::ScriptedRandom random;
  TForm1 form(random);
  QVERIFY(!form.isVisible());

  QCOMPARE(form.findChild<QLabel*>("Label1")->text(), QString::fromUtf8("Очки: 0"));
  QCOMPARE(form.findChild<QLabel*>("Label2")->text(), QString::fromUtf8("Скорость: 1"));
  QCOMPARE(form.findChild<QLabel*>("Label3")->text(), QString());
  QVERIFY(Timer1(form).isActive());
  QCOMPARE(Timer1(form).interval(), 500);
  QCOMPARE(Timer1(form).timerType(), Qt::PreciseTimer);

  // The first figure enters out of sight, so the well is all background...
  const QImage well = Rendering(form, "Image1");
  QCOMPARE(well.size(), QSize(WellWidth, WellHeight));
  QVERIFY(ShowsOnly(well, BackgroundColor));
  // ...while the preview already shows the next one.
  const QImage preview = Rendering(form, "Image2");
  QCOMPARE(preview.size(), QSize(PreviewSize, PreviewSize));
  QVERIFY(!ShowsOnly(preview, BackgroundColor));
}

void MainWindowTest::keysReachTheGame_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("repeats");
  QTest::addColumn<int>("columnShift");
  QTest::addColumn<int>("rowShift");
  QTest::addColumn<int>("rotation");

  QTest::newRow("left") << int(Qt::Key_Left) << 0 << -1 << 0 << 1;
  QTest::newRow("right") << int(Qt::Key_Right) << 0 << 1 << 0 << 1;
  QTest::newRow("up turns") << int(Qt::Key_Up) << 0 << 0 << 0 << 2;
  QTest::newRow("down") << int(Qt::Key_Down) << 0 << 0 << 1 << 1;
  QTest::newRow("held left repeats") << int(Qt::Key_Left) << 2 << -3 << 0 << 1;
  QTest::newRow("held down repeats") << int(Qt::Key_Down) << 4 << 0 << 5 << 1;
  QTest::newRow("other key") << int(Qt::Key_A) << 0 << 0 << 0 << 1;
}

void MainWindowTest::keysReachTheGame() {
  QFETCH(int, key);
  QFETCH(int, repeats);
  QFETCH(int, columnShift);
  QFETCH(int, rowShift);
  QFETCH(int, rotation);
  // In its first orientation the figure's box starts at its top row and its left column.
  const Blocks before = BringFigureIntoSight();
  const int top = before.begin()->first;
  const int left = std::min_element(before.begin(), before.end(), [](auto a, auto b) {
                     return a.second < b.second;
                   })->second;
  QCOMPARE(Picture(before), Picture(TFigure(1, top, left)));

  Press(static_cast<Qt::Key>(key), repeats);

  QCOMPARE(Picture(WellBlocks()), Picture(TFigure(rotation, top + rowShift, left + columnShift)));
}

void MainWindowTest::pauseStopsAndResumesTheTimer() {
  const Blocks figure = BringFigureIntoSight();
  Press(Qt::Key_Pause);
  QCOMPARE(LabelText("Label3"), QString::fromUtf8(texts::Paused));
  QVERIFY(!Timer1(*form_).isActive());

  Press(Qt::Key_Left);
  QCOMPARE(Picture(WellBlocks()), Picture(figure));

  Press(Qt::Key_Pause);
  QCOMPARE(LabelText("Label3"), QString());
  QVERIFY(Timer1(*form_).isActive());
}

void MainWindowTest::keysArriveWhateverWasClicked() {
  for (QWidget* child : form_->findChildren<QWidget*>()) {
    if (child->window() == form_.get()) {  // not the menus' pop-ups nor the about box
      QVERIFY2(child->focusPolicy() == Qt::NoFocus, qPrintable(child->objectName()));
    }
  }
  const Blocks figure = BringFigureIntoSight();
  for (const char* name : {"Image1", "Panel1", "Image2", "Label1", "MainMenu1"}) {
    QTest::mouseClick(Child(name), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    Press(Qt::Key_Right);
    QCOMPARE(Picture(WellBlocks()), Picture(Shifted(figure, 0, 1)));
    Press(Qt::Key_Left);
    QCOMPARE(Picture(WellBlocks()), Picture(figure));
  }
}

void MainWindowTest::newGameQuestion_data() {
  QTest::addColumn<QString>("state");
  QTest::addColumn<bool>("yes");
  for (const char* state : {"running", "paused", "finished"}) {
    QTest::addRow("%s, Yes", state) << QString::fromLatin1(state) << true;
    QTest::addRow("%s, No", state) << QString::fromLatin1(state) << false;
  }
}

void MainWindowTest::newGameQuestion() {
  QFETCH(QString, state);
  QFETCH(bool, yes);

  Press(Qt::Key_Space);  // a landed figure, for a new game to clear away
  QVERIFY(!WellBlocks().empty());
  if (state == "paused") {
    Press(Qt::Key_Pause);
  } else if (state == "finished") {
    // Every figure lands where it enters, so no row is ever full and the stack soon reaches
    // the spawn row; the game-over box gets its Ok.
    for (int drops = 0; drops < 60 && OpenMessageBox() == nullptr; ++drops) {
      Press(Qt::Key_Space);
    }
    QMessageBox* gameOver = OpenMessageBox();
    QVERIFY(gameOver != nullptr);
    QCOMPARE(gameOver->text(), QString::fromUtf8(texts::GameOver));
    QCOMPARE(gameOver->windowTitle(), QString::fromUtf8(texts::Caption));
    QCOMPARE(gameOver->icon(), QMessageBox::Information);
    QCOMPARE(gameOver->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    gameOver->button(QMessageBox::Ok)->click();
    // F2 is a window shortcut: the main window must be active again after the box.
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  }
  const QString pauseNotice = LabelText("Label3");
  const Blocks before = WellBlocks();

  Press(Qt::Key_F2);

  // F2 has been handled and the question is still open: nothing has answered it yet, so the
  // game only waits, and the main window takes no input meanwhile.
  QMessageBox* question = OpenMessageBox();
  QVERIFY(question != nullptr);
  QCOMPARE(question->text(), QString::fromUtf8(texts::NewGameQuestion));
  QCOMPARE(question->windowTitle(), QString::fromUtf8(texts::Caption));
  QCOMPARE(question->icon(), QMessageBox::Question);
  QCOMPARE(question->standardButtons(), QMessageBox::Yes | QMessageBox::No);
  QVERIFY(question->defaultButton() == question->button(QMessageBox::Yes));
  QCOMPARE(question->windowModality(), Qt::ApplicationModal);
  QVERIFY2(!Timer1(*form_).isActive(), "the game must wait while the question is open");
  QTest::keyClick(question->windowHandle(), Qt::Key_Escape);
  QVERIFY2(question->isVisible(), "Escape must not answer the question");
  QCOMPARE(Picture(WellBlocks()), Picture(before));

  question->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();

  QVERIFY(!question->isVisible());
  if (yes) {
    QVERIFY(WellBlocks().empty());
    QVERIFY(Timer1(*form_).isActive());
    QCOMPARE(LabelText("Label1"), QString::fromUtf8("Очки: 0"));
    QCOMPARE(LabelText("Label3"), QString());
  } else {
    QCOMPARE(Picture(WellBlocks()), Picture(before));
    QCOMPARE(Timer1(*form_).isActive(), state == "running");
    QCOMPARE(LabelText("Label3"), pauseNotice);
  }

  // Only a game that is not over takes the Pause key: the new one, or the old one unless
  // it had finished.
  const bool over = !yes && state == "finished";
  const bool runningBefore = yes || state == "running";
  Press(Qt::Key_Pause);
  QCOMPARE(Timer1(*form_).isActive(), !over && !runningBefore);
  QCOMPARE(LabelText("Label3"),
           !over && runningBefore ? QString::fromUtf8(texts::Paused) : QString());
}

void MainWindowTest::aboutBoxLeavesTheGameRunning() {
  Timer1(*form_).setInterval(10);
  QSignalSpy ticks(&Timer1(*form_), &QTimer::timeout);

  Child<QAction>("mnuAbout")->trigger();

  QWidget* about = QApplication::activeModalWidget();
  QVERIFY(about != nullptr);
  QCOMPARE(about->objectName(), QStringLiteral("Form2"));
  QCOMPARE(about->windowModality(), Qt::ApplicationModal);
  // A few ticks, however slow the machine.
  const auto before = ticks.count();
  QTRY_VERIFY(ticks.count() >= before + 3);
  about->findChild<QPushButton*>("Button1")->click();
  QVERIFY(!about->isVisible());
  QVERIFY(Timer1(*form_).isActive());
}

void MainWindowTest::exitClosesWithoutAsking() {
  Child<QAction>("mnuExit")->trigger();
  QVERIFY(!form_->isVisible());
  QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void MainWindowTest::elementsSitAtTheirPlaces_data() {
  AddElementPlaceColumns();
  AddElementPlace("Panel1", "ClientArea", {5, 5, 154, 304});
  AddElementPlace("Image1", "Panel1", {2, 2, 150, 300});
  AddElementPlace("Panel2", "ClientArea", {169, 5, 64, 64});
  AddElementPlace("Image2", "Panel2", {2, 2, 60, 60});
  AddElementPlace("Label1", "ClientArea", {169, 79, 68, 17});
  AddElementPlace("Label2", "ClientArea", {169, 106, 79, 17});
  AddElementPlace("Label3", "ClientArea", {169, 133, 79, 17});
}

void MainWindowTest::elementsSitAtTheirPlaces() {
  CheckElementPlace(*form_);
}

void MainWindowTest::clientAreaShowsEverythingUnderTheMenuBar() {
  const int menuBarHeight = form_->menuBar()->height();
  const Size size = MainWindowClientSize;
  const QWidget* client = Child("ClientArea");
  QCOMPARE(client->geometry(), QRect(0, menuBarHeight, size.width, size.height));
  QCOMPARE(form_->size(), QSize(size.width, size.height + menuBarHeight));
  QCOMPARE(form_->minimumSize(), form_->maximumSize());

  for (const char* name : {"Panel1", "Panel2", "Label1", "Label2", "Label3"}) {
    QVERIFY2(client->rect().contains(Child(name)->geometry()), name);
  }

  const Qt::WindowFlags flags = form_->windowFlags();
  QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
}

void MainWindowTest::menuBarHasGameLeftAndHelpRight() {
  QMenuBar* bar = form_->menuBar();
  auto* game = Child<QMenu>("mnuGame");
  auto* help = Child<QMenu>("mnuHelp");
  QCOMPARE(game->title(), QString::fromUtf8(texts::MenuGame));
  QCOMPARE(help->title(), QString::fromUtf8(texts::MenuHelp));

  QStringList gameItems;
  for (const QAction* action : game->actions()) {
    gameItems << (action->isSeparator() ? QStringLiteral("-") : action->text());
  }
  QCOMPARE(gameItems, QStringList({QString::fromUtf8(texts::MenuNew), "-",
                                   QString::fromUtf8(texts::MenuExit)}));
  QCOMPARE(Child<QAction>("mnuNew")->shortcut(), QKeySequence(Qt::Key_F2));
  QCOMPARE(help->actions().size(), 1);
  QCOMPARE(help->actions().front()->text(), QString::fromUtf8(texts::MenuAbout));

  const QRect gameRect = bar->actionGeometry(game->menuAction());
  const QRect helpRect = bar->actionGeometry(help->menuAction());
  QVERIFY(!gameRect.isEmpty() && !helpRect.isEmpty());
  QVERIFY2(gameRect.left() < 10, qPrintable(QString::number(gameRect.left())));
  QVERIFY2(helpRect.right() >= bar->width() - 10,
           qPrintable(QStringLiteral("%1 of %2").arg(helpRect.right()).arg(bar->width())));
}

void MainWindowTest::screenShowsTheSurfacesPixelForPixel() {
  // A few moves, each repainting only the cells it changed; then a pause so that no tick
  // changes the surfaces between the paint and the comparison.
  for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Down,
                            Qt::Key_Right, Qt::Key_Right, Qt::Key_Space, Qt::Key_Down}) {
    Press(key);
  }
  Press(Qt::Key_Pause);
  QTest::qWait(50);

  for (const char* name : {"Image1", "Image2"}) {
    // The surface as its view renders it whole, against what the window system was last
    // given: painting shown only in part would differ.
    const QImage surface = Rendering(*form_, name);
    const QWidget* view = Child(name);
    const QPoint origin = view->mapTo(form_.get(), QPoint(0, 0));
    const QImage shown =
        form_->screen()
            ->grabWindow(form_->winId(), origin.x(), origin.y(), surface.width(), surface.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), surface.size());
    for (int y = 0; y < surface.height(); ++y) {
      for (int x = 0; x < surface.width(); ++x) {
        if (shown.pixel(x, y) != surface.pixel(x, y)) {
          QFAIL(qPrintable(QStringLiteral("%1 differs at %2,%3").arg(name).arg(x).arg(y)));
        }
      }
    }
  }
}

}  // namespace brusko

QTEST_MAIN(brusko::MainWindowTest)
#include "MainWindowTest.moc"
