// The main window on an off-screen display: start-up, keys, menu commands, layout and pixels.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "ElementPlaces.h"
#include "KeyEvents.h"
#include "ModalWatcher.h"
#include "game/Texts.h"
#include "painting/CellPainting.h"
#include "shell/Layout.h"
#include "shell/ShellTexts.h"
#include "shell/qt/TForm1.h"
#include "shell/qt/TForm2.h"
#include "support/MainWindowCoreTestAccess.h"
#include "support/ScriptedRandom.h"

namespace brusko {
namespace {

using testing::AddElementPlace;
using testing::AddElementPlaceColumns;
using testing::CheckElementPlace;
using testing::HoldKey;
using testing::ModalWatcher;

// ".X.. / XXX." in its first orientation; it can turn and move both ways where it enters.
constexpr int TShape = 3;
// Long enough that no tick comes during a test that does not ask for one.
constexpr int Never = 24 * 60 * 60 * 1000;

// Every block of the falling figure, as well rows.
template <typename Visit>
void ForEachFallingBlock(const GameState& state, Visit visit) {
  ForEachBlock(state.CurCells,
               [&](int i, int j) { visit(state.PosY + i - 1, state.PosX + j - 1); });
}

bool FieldIsEmpty(const GameState& state) {
  for (int row = FieldTopRow; row <= FieldBottomRow; ++row) {
    for (int col = 1; col <= FieldColumns; ++col) {
      if (state.Field.Occupied(row, col)) {
        return false;
      }
    }
  }
  return true;
}

// What a message box showed before the test answered it.
struct SeenBox {
  QString text;
  QString caption;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  QAbstractButton* defaultButton = nullptr;
  bool yesIsDefault = false;
  bool openAfterEscape = false;
  bool timerActive = false;
};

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
  const GameState& State() const { return MainWindowCoreTestAccess::StateOf(form_->Core()); }
  void Press(Qt::Key key, int repeats = 0) { HoldKey(form_->windowHandle(), key, repeats); }
  // Space until a figure comes to rest in the spawn row; the game-over box gets its Ok.
  void PlayUntilGameOver();

  std::unique_ptr<testing::ScriptedRandom> random_;
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<TForm2> about_;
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
  form_ = std::make_unique<TForm1>(random_.get());
  about_ = std::make_unique<TForm2>(form_.get());
  form_->SetAboutBox(about_.get());
  MainWindowCoreTestAccess::SetTimer1Interval(form_->Core(), Never);
  form_->show();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void MainWindowTest::cleanup() {
  about_.reset();  // a child of the main window: it goes first
  form_.reset();
  random_.reset();
}

void MainWindowTest::startsTheFirstGameBeforeShowing() {
  testing::ScriptedRandom random;
  TForm1 form(&random);
  QVERIFY(!form.isVisible());

  QCOMPARE(form.findChild<QLabel*>("Label1")->text(), QString::fromUtf8("Очки: 0"));
  QCOMPARE(form.findChild<QLabel*>("Label2")->text(), QString::fromUtf8("Скорость: 1"));
  QCOMPARE(form.findChild<QLabel*>("Label3")->text(), QString());
  QVERIFY(form.Timer1().isActive());
  QCOMPARE(form.Timer1().interval(), 500);
  QCOMPARE(form.Timer1().timerType(), Qt::PreciseTimer);

  // The first figure enters out of sight, so the well is all background...
  ForEachFallingBlock(MainWindowCoreTestAccess::StateOf(form.Core()),
                      [](int row, int) { QVERIFY(row <= SpawnRow); });
  const Surface background(WellWidth, WellHeight, BackgroundColor);
  QVERIFY(form.Core().Image1() == background);
  // ...while the preview already shows the next one.
  const Surface emptyPreview(PreviewSize, PreviewSize, BackgroundColor);
  QVERIFY(!(form.Core().Image2() == emptyPreview));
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
  const int posX = State().PosX;
  const int posY = State().PosY;

  Press(static_cast<Qt::Key>(key), repeats);

  QCOMPARE(State().PosX, posX + columnShift);
  QCOMPARE(State().PosY, posY + rowShift);
  QCOMPARE(State().CurRotation, rotation);
}

void MainWindowTest::pauseStopsAndResumesTheTimer() {
  Press(Qt::Key_Pause);
  QCOMPARE(LabelText("Label3"), QString::fromUtf8(texts::Paused));
  QVERIFY(!form_->Timer1().isActive());

  const int posX = State().PosX;
  Press(Qt::Key_Left);
  QCOMPARE(State().PosX, posX);

  Press(Qt::Key_Pause);
  QCOMPARE(LabelText("Label3"), QString());
  QVERIFY(form_->Timer1().isActive());
}

void MainWindowTest::keysArriveWhateverWasClicked() {
  for (QWidget* child : form_->findChildren<QWidget*>()) {
    if (child->window() == form_.get()) {  // not the menus' pop-ups nor the about box
      QVERIFY2(child->focusPolicy() == Qt::NoFocus, qPrintable(child->objectName()));
    }
  }
  int posX = State().PosX;
  for (const char* name : {"Image1", "Panel1", "Image2", "Label1", "MainMenu1"}) {
    QTest::mouseClick(Child(name), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    Press(Qt::Key_Right);
    QCOMPARE(State().PosX, ++posX);
    Press(Qt::Key_Left);
    QCOMPARE(State().PosX, --posX);
  }
}

void MainWindowTest::PlayUntilGameOver() {
  // Every figure lands where it enters, so no row is ever full and the stack soon reaches
  // the spawn row.
  for (int drops = 0; drops < 60 && !form_->Core().IsGameOver(); ++drops) {
    Press(Qt::Key_Space);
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

  std::vector<SeenBox> seen;
  ModalWatcher watcher([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr) {
      modal->close();
      return;
    }
    SeenBox s{box->text(), box->windowTitle(), box->icon(), box->standardButtons()};
    s.timerActive = form_->Timer1().isActive();
    s.yesIsDefault =
        box->defaultButton() != nullptr && box->defaultButton() == box->button(QMessageBox::Yes);
    if (box->icon() == QMessageBox::Question) {
      QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
      s.openAfterEscape = box->isVisible();
      box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    } else {
      box->button(QMessageBox::Ok)->click();
    }
    seen.push_back(s);
  });

  Press(Qt::Key_Space);  // a landed figure, for a new game to clear away
  QVERIFY(!FieldIsEmpty(State()));
  if (state == "paused") {
    Press(Qt::Key_Pause);
  } else if (state == "finished") {
    PlayUntilGameOver();
    QVERIFY(form_->Core().IsGameOver());
    QCOMPARE(seen.size(), std::size_t{1});
    QCOMPARE(seen[0].text, QString::fromUtf8(texts::GameOver));
    QCOMPARE(seen[0].caption, QString::fromUtf8(texts::Caption));
    QCOMPARE(seen[0].icon, QMessageBox::Information);
    QCOMPARE(seen[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    seen.clear();
    // F2 is a window shortcut: the main window must be active again after the box.
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  }
  const QString pauseNotice = LabelText("Label3");

  Press(Qt::Key_F2);

  QCOMPARE(seen.size(), std::size_t{1});
  const SeenBox& question = seen[0];
  QCOMPARE(question.text, QString::fromUtf8(texts::NewGameQuestion));
  QCOMPARE(question.caption, QString::fromUtf8(texts::Caption));
  QCOMPARE(question.icon, QMessageBox::Question);
  QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
  QVERIFY(question.yesIsDefault);
  QVERIFY2(question.openAfterEscape, "Escape must not answer the question");
  QVERIFY2(!question.timerActive, "the game must wait while the question is open");

  if (yes) {
    QVERIFY(FieldIsEmpty(State()));
    QVERIFY(!form_->Core().IsGameOver());
    QVERIFY(form_->Timer1().isActive());
    QCOMPARE(LabelText("Label1"), QString::fromUtf8("Очки: 0"));
    QCOMPARE(LabelText("Label3"), QString());
  } else {
    QVERIFY(!FieldIsEmpty(State()));
    QCOMPARE(form_->Timer1().isActive(), state == "running");
    QCOMPARE(form_->Core().IsGameOver(), state == "finished");
    QCOMPARE(LabelText("Label3"), pauseNotice);
  }
}

void MainWindowTest::aboutBoxLeavesTheGameRunning() {
  MainWindowCoreTestAccess::SetTimer1Interval(form_->Core(), 10);
  QSignalSpy ticks(&form_->Timer1(), &QTimer::timeout);
  bool opened = false;
  bool timerActive = false;
  int ticksWhileOpen = 0;
  ModalWatcher watcher([&](QWidget* modal) {
    opened = modal == about_.get();
    timerActive = form_->Timer1().isActive();
    const int before = static_cast<int>(ticks.count());
    // A few ticks, however slow the machine; the box is closed whatever happens.
    for (int i = 0; i < 400 && ticks.count() < before + 3; ++i) {
      QTest::qWait(5);
    }
    ticksWhileOpen = static_cast<int>(ticks.count()) - before;
    modal->findChild<QPushButton*>("Button1")->click();
  });

  Child<QAction>("mnuAbout")->trigger();

  QVERIFY(opened);
  QVERIFY(timerActive);
  QVERIFY(ticksWhileOpen >= 3);
  QVERIFY(form_->Timer1().isActive());
  QCOMPARE(watcher.Handled(), 1);
}

void MainWindowTest::exitClosesWithoutAsking() {
  ModalWatcher watcher([](QWidget* modal) { modal->close(); });
  Child<QAction>("mnuExit")->trigger();
  QVERIFY(!form_->isVisible());
  QCOMPARE(watcher.Handled(), 0);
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
  const Size size = ClientSize(LayOutMainWindow(-menuBarHeight), -menuBarHeight);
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

  for (const auto& [name, surface] :
       {std::pair<const char*, const Surface*>{"Image1", &form_->Core().Image1()},
        std::pair<const char*, const Surface*>{"Image2", &form_->Core().Image2()}}) {
    const QWidget* view = Child(name);
    const QPoint origin = view->mapTo(form_.get(), QPoint(0, 0));
    // What the window system was last given, not a fresh rendering of the widget.
    const QImage shown = form_->screen()
                             ->grabWindow(form_->winId(), origin.x(), origin.y(), surface->Width(),
                                          surface->Height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(surface->Width(), surface->Height()));
    for (int y = 0; y < surface->Height(); ++y) {
      for (int x = 0; x < surface->Width(); ++x) {
        if (shown.pixel(x, y) != Surface::ToPixel(surface->PixelAt(x, y))) {
          QFAIL(qPrintable(QStringLiteral("%1 differs at %2,%3").arg(name).arg(x).arg(y)));
        }
      }
    }
  }
}

}  // namespace brusko

QTEST_MAIN(brusko::MainWindowTest)
#include "MainWindowTest.moc"
