// The about box on an off-screen display: its elements, its keys and where it opens.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <memory>

#include "ElementPlaces.h"
#include "GameWindow.h"
#include "shell/Design.h"
#include "shell/Layout.h"
#include "shell/MakerDetails.h"
#include "shell/ShellTexts.h"
#include "shell/qt/TForm1.h"
#include "support/ScriptedRandom.h"

namespace brusko {

using testing::AddElementPlace;
using testing::AddElementPlaceColumns;
using testing::CheckElementPlace;

class AboutBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void elementsSitAtTheirPlaces_data();
  void elementsSitAtTheirPlaces();
  void showsTheTitleIconAndContacts();
  void onlyTheButtonClosesIt_data();
  void onlyTheButtonClosesIt();
  void opensCentredThenWhereItWasLeft();
  void opensWholeWhereItWasLeftPartlyOffScreen();

 private:
  template <typename T = QWidget>
  T* Child(const char* name) const {
    T* child = about_->findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr) {
      qFatal("no child named %s", name);
    }
    return child;
  }

  // The About command, as the menu gives it.
  void ChooseAbout() const { form_->findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger(); }

  testing::ScriptedRandom random_;
  std::unique_ptr<TForm1> form_;
  QWidget* about_ = nullptr;  // the main window's child
};

void AboutBoxTest::init() {
  form_ = std::make_unique<TForm1>(random_);
  testing::HoldOffTicks(*form_);
  form_->show();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  // Built once the main window has painted, hidden until the menu asks for it.
  QTRY_VERIFY((about_ = form_->findChild<QWidget*>(QString::fromUtf8(AboutBoxName))) != nullptr);
  QVERIFY(about_->isWindow());
  QVERIFY(!about_->isVisible());
}

void AboutBoxTest::cleanup() {
  form_.reset();
}

void AboutBoxTest::elementsSitAtTheirPlaces_data() {
  AddElementPlaceColumns();
  AddElementPlace("Panel2", "Form2", {14, 8, 243, 153});
  AddElementPlace("Panel1", "Panel2", {8, 8, 48, 48});
  AddElementPlace("Image1", "Panel1", {1, 1, 48, 48});
  AddElementPlace("Bevel1", "Panel2", {8, 60, 225, 9});
  AddElementPlace("Label3", "Panel2", {8, 74, 225, 71});
  AddElementPlace("Button1", "Form2", {91, 168, 94, 17});
}

void AboutBoxTest::elementsSitAtTheirPlaces() {
  CheckElementPlace(*about_);
}

void AboutBoxTest::showsTheTitleIconAndContacts() {
  QCOMPARE(about_->windowTitle(), QString::fromUtf8(texts::AboutCaption));
  QCOMPARE(about_->size(), QSize(AboutBoxClientSize.width, AboutBoxClientSize.height));
  QCOMPARE(about_->minimumSize(), about_->maximumSize());
  QVERIFY(!about_->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(!about_->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

  // The title label sizes itself to its text, from its designed top-left corner.
  const auto* title = Child<QLabel>("Label1");
  QCOMPARE(title->text(), QString::fromUtf8(texts::Title));
  QCOMPARE(title->pos(), QPoint(66, 15));
  QCOMPARE(title->size(), title->sizeHint());
  QVERIFY(title->geometry().right() < Child("Panel2")->width() - 1);  // clear of the bevel
  QVERIFY(title->font().bold());
  // The designed size, or the largest smaller one that keeps the title whole.
  const int size = title->font().pixelSize();
  QVERIFY(size <= 21);
  if (size < 21) {
    QLabel bigger(title->text());
    QFont font = title->font();
    font.setPixelSize(size + 1);
    bigger.setFont(font);
    QVERIFY(bigger.sizeHint().width() > Child("Panel2")->width() - 1 - title->x());
  }

  const QPixmap picture = Child<QLabel>("Image1")->pixmap();
  QCOMPARE(picture.size(), QSize(48, 48));
  QVERIFY(picture.hasAlphaChannel());

  const auto* contacts = Child<QLabel>("Label3");
  QCOMPARE(contacts->text(), QString::fromUtf8(maker::ContactLines));
  QVERIFY(contacts->wordWrap());
  QVERIFY(contacts->alignment().testFlag(Qt::AlignHCenter));

  const auto* button = Child<QPushButton>("Button1");
  QCOMPARE(button->text(), QString::fromUtf8(texts::AboutButton));
  QVERIFY(!button->isDefault());
  QVERIFY(!button->autoDefault());
}

void AboutBoxTest::onlyTheButtonClosesIt_data() {
  QTest::addColumn<int>("key");  // 0: the title bar's close box instead of a key
  QTest::addColumn<bool>("closes");

  QTest::newRow("Enter") << int(Qt::Key_Return) << true;
  QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
  QTest::newRow("Space") << int(Qt::Key_Space) << true;
  QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
  QTest::newRow("a letter") << int(Qt::Key_A) << false;
  QTest::newRow("close box") << 0 << true;
}

void AboutBoxTest::onlyTheButtonClosesIt() {
  QFETCH(int, key);
  QFETCH(bool, closes);

  ChooseAbout();

  QCOMPARE(QApplication::activeModalWidget(), about_);
  QVERIFY(QTest::qWaitForWindowActive(about_));
  // On a busy machine the focus may follow the activation a moment later.
  QTRY_VERIFY(QApplication::focusWidget() != nullptr);
  QCOMPARE(QApplication::focusWidget(), Child("Button1"));
  if (key == 0) {
    about_->close();
  } else {
    QTest::keyClick(about_->windowHandle(), static_cast<Qt::Key>(key));
  }
  QCOMPARE(about_->isVisible(), !closes);
  if (!closes) {
    Child<QPushButton>("Button1")->click();
  }
  QVERIFY(!about_->isVisible());
  // The keys that follow go to the main window again.
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void AboutBoxTest::opensCentredThenWhereItWasLeft() {
  form_->move(140, 90);
  QTRY_COMPARE(form_->frameGeometry().topLeft(), QPoint(140, 90));
  const QPoint movedTo(23, 57);

  // The menu returns with the box open; where it closes is reported as it closes.
  ChooseAbout();
  QVERIFY(QTest::qWaitForWindowExposed(about_));
  const QRect first = about_->frameGeometry();
  about_->move(movedTo);
  QTRY_COMPARE(about_->frameGeometry().topLeft(), movedTo);
  Child<QPushButton>("Button1")->click();
  form_->move(300, 200);
  QTRY_COMPARE(form_->frameGeometry().topLeft(), QPoint(300, 200));
  ChooseAbout();
  QVERIFY(QTest::qWaitForWindowExposed(about_));
  const QPoint second = about_->frameGeometry().topLeft();
  Child<QPushButton>("Button1")->click();

  const QRect main(140, 90, form_->frameGeometry().width(), form_->frameGeometry().height());
  const Point centred = CentreOnMainWindow({main.x(), main.y(), main.width(), main.height()},
                                           {first.width(), first.height()});
  QCOMPARE(first.topLeft(), QPoint(centred.x, centred.y));
  QCOMPARE(second, movedTo);
}

// Moved no further than it must to show whole: against the screen's far corner.
void AboutBoxTest::opensWholeWhereItWasLeftPartlyOffScreen() {
  const QRect screen = form_->screen()->availableGeometry();
  const QPoint partlyOff = screen.bottomRight() - QPoint(40, 30);
  ChooseAbout();
  QVERIFY(QTest::qWaitForWindowExposed(about_));
  about_->move(partlyOff);
  QTRY_COMPARE(about_->frameGeometry().topLeft(), partlyOff);
  Child<QPushButton>("Button1")->click();
  ChooseAbout();
  QVERIFY(QTest::qWaitForWindowExposed(about_));
  QCOMPARE(about_->frameGeometry().bottomRight(), screen.bottomRight());
  Child<QPushButton>("Button1")->click();
}

}  // namespace brusko

QTEST_MAIN(brusko::AboutBoxTest)
#include "AboutBoxTest.moc"
