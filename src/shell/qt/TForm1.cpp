// Builds the main window, lays it out, starts the first game and feeds it Qt's events.
#include "shell/qt/TForm1.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QProxyStyle>

#include "shell/Layout.h"
#include "shell/qt/TForm2.h"
#include "shell/qt/Widgets.h"

namespace brusko {

namespace {

// Fixed size: no maximise box and no resizing frame.
constexpr Qt::WindowFlags MainWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

// Qt's menu bar already sets the menus after a separator at its right end wherever the
// style asks for menu bar separators, as some desktops do; this asks for them everywhere.
// The separator itself is given no room and never painted.
class MenuBarStyle final : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    return hint == SH_DrawMenuBarSeparator
               ? 1
               : QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

// A question that can only be answered: QMessageBox would make No its escape button.
class QuestionBox final : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (!event->matches(QKeySequence::Cancel)) {
      QMessageBox::keyPressEvent(event);
    }
  }
  // Only the close box and the system menu's Close get here; an answer closes the box
  // without a close event.
  void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

void Place(QWidget* widget, const Box& box) {
  widget->setGeometry(box.left, box.top, box.width, box.height);
}

}  // namespace

TForm1::TForm1(RandomSource* random, QWidget* parent)
    : QMainWindow(parent, MainWindowFlags), core_(*this, random) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromUtf8(texts::Title));
  setWindowIcon(ProgramIcon());
  setFont(FontOf(DialogFont));
  timer1_.setTimerType(Qt::PreciseTimer);
  connect(&timer1_, &QTimer::timeout, this, [this] { core_.Timer1Timer(); });
  CreateMenu();
  CreateDisplayElements();
  FormCreate();
}

void TForm1::CreateMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  auto* style = new MenuBarStyle;
  style->setParent(bar);
  bar->setStyle(style);

  QMenu* game = bar->addMenu(QString::fromUtf8(texts::MenuGame));
  game->setObjectName(QStringLiteral("mnuGame"));
  QAction* mnuNew = game->addAction(QString::fromUtf8(texts::MenuNew));
  mnuNew->setObjectName(QStringLiteral("mnuNew"));
  mnuNew->setShortcut(Qt::Key_F2);
  game->addSeparator()->setObjectName(QStringLiteral("mnuS1"));
  QAction* mnuExit = game->addAction(QString::fromUtf8(texts::MenuExit));
  mnuExit->setObjectName(QStringLiteral("mnuExit"));

  // The Help menu goes after the bar's separator, to its right end.
  bar->addSeparator();
  QMenu* help = bar->addMenu(QString::fromUtf8(texts::MenuHelp));
  help->setObjectName(QStringLiteral("mnuHelp"));
  QAction* mnuAbout = help->addAction(QString::fromUtf8(texts::MenuAbout));
  mnuAbout->setObjectName(QStringLiteral("mnuAbout"));

  connect(mnuNew, &QAction::triggered, this, [this] { core_.mnuNewClick(); });
  connect(mnuExit, &QAction::triggered, this, [this] { core_.mnuExitClick(); });
  connect(mnuAbout, &QAction::triggered, this, [this] { core_.mnuAboutClick(); });
}

void TForm1::CreateDisplayElements() {
  // Nothing here takes the focus, so Pause, Space and the arrows always reach the window.
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  setCentralWidget(client);

  panel1_ = new BevelPanel(MainPanelOuterBevel, MainPanelInnerBevel, client);
  panel1_->setObjectName(QStringLiteral("Panel1"));
  image1_ = new SurfaceView(core_.Image1(), panel1_);
  image1_->setObjectName(QStringLiteral("Image1"));

  panel2_ = new BevelPanel(MainPanelOuterBevel, MainPanelInnerBevel, client);
  panel2_->setObjectName(QStringLiteral("Panel2"));
  image2_ = new SurfaceView(core_.Image2(), panel2_);
  image2_->setObjectName(QStringLiteral("Image2"));

  for (std::size_t i = 0; i < labels_.size(); ++i) {
    labels_[i] = new QLabel(client);
    labels_[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    // Label text starts at the top-left corner of its box, as the classic label draws it.
    labels_[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labels_[i]->setTextFormat(Qt::PlainText);
  }
}

void TForm1::FormCreate() {
  // There is no registry to ask for the menu bar's height here; the bar knows its own.
  const int menuBarHeight = menuBar()->sizeHint().height();
  const MainWindowLayout layout = LayOutMainWindow(-menuBarHeight);
  Place(image1_, layout.Image1);
  Place(panel1_, layout.Panel1);
  Place(image2_, layout.Image2);
  Place(panel2_, layout.Panel2);
  Place(labels_[0], layout.Label1);
  Place(labels_[1], layout.Label2);
  Place(labels_[2], layout.Label3);

  // The window is sized by its client area, which the layout fits under the menu bar.
  const Size client = ClientSize(layout, -menuBarHeight);
  centralWidget()->setFixedSize(client.width, client.height);
  setFixedSize(client.width, client.height + menuBarHeight);

  // Panel1 needs no double buffering of its own: Qt's backing store already paints the
  // panel, its bevels and the well off screen and shows them in one step.
  core_.NewGame();
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  const Key key = KeyFromQt(event->key());
  if (key == Key::Other) {
    QMainWindow::keyPressEvent(event);
    return;
  }
  // Auto-repeats count as key presses: holding an arrow repeats the move.
  core_.FormKeyDown(key);
}

void TForm1::SetLabelText(LabelId label, std::string_view text) {
  labels_[static_cast<std::size_t>(label)]->setText(QString::fromUtf8(text));
}

MessageResult TForm1::ShowMessage(std::string_view text, std::string_view caption, MessageIcon icon,
                                  MessageButtons buttons) {
  const ActiveWindowKeeper keeper;
  const QMessageBox::Icon boxIcon =
      icon == MessageIcon::Question ? QMessageBox::Question : QMessageBox::Information;
  if (buttons == MessageButtons::Ok) {
    QMessageBox box(boxIcon, QString::fromUtf8(caption), QString::fromUtf8(text), QMessageBox::Ok,
                    this);
    box.exec();
    return MessageResult::Ok;
  }
  QuestionBox box(boxIcon, QString::fromUtf8(caption), QString::fromUtf8(text),
                  QMessageBox::Yes | QMessageBox::No, this);
  box.setDefaultButton(QMessageBox::Yes);
  box.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                     Qt::WindowTitleHint);
  box.exec();
  return box.clickedButton() == box.button(QMessageBox::Yes) ? MessageResult::Yes
                                                             : MessageResult::No;
}

Box TForm1::MainWindowFrame() const {
  const QRect frame = frameGeometry();
  return {frame.x(), frame.y(), frame.width(), frame.height()};
}

Size TForm1::AboutBoxFrameSize() const {
  // The box's own frame is not known before it is first mapped; the main window's frame
  // is the best guess at it.
  const QSize frame = frameGeometry().size() - geometry().size();
  return {AboutBoxClientSize.width + frame.width(), AboutBoxClientSize.height + frame.height()};
}

Point TForm1::ShowAboutBox(Point place) {
  if (aboutBox_ == nullptr) {
    return place;
  }
  const ActiveWindowKeeper keeper;
  return aboutBox_->ShowModal(place);
}

void TForm1::ShowPainted(Box image1, Box image2) {
  image1_->ShowPainted(image1);
  image2_->ShowPainted(image2);
}

}  // namespace brusko
