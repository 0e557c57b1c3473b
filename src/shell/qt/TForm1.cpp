// Builds the main window, lays it out, starts the first game and feeds it events.
#include "shell/qt/TForm1.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>

#include "painting/CellPainting.h"
#include "shell/Layout.h"
#include "shell/ShellTexts.h"
#include "shell/qt/BevelPanel.h"
#include "shell/qt/Fonts.h"
#include "shell/qt/KeyMapping.h"
#include "shell/qt/MenuBarStyle.h"
#include "shell/qt/MessageBox.h"
#include "shell/qt/ProgramIcon.h"
#include "shell/qt/QtText.h"
#include "shell/qt/SurfaceView.h"
#include "shell/qt/TForm2.h"

namespace brusko {

namespace {

// Fixed size: no maximise box and no resizing frame.
constexpr Qt::WindowFlags MainWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

void Place(QWidget* widget, const Box& box) {
  widget->setGeometry(box.left, box.top, box.width, box.height);
}

}  // namespace

TForm1::TForm1(QWidget* parent) : TForm1(nullptr, parent) {}

TForm1::TForm1(RandomSource& random, QWidget* parent) : TForm1(&random, parent) {}

TForm1::TForm1(RandomSource* random, QWidget* parent)
    : QMainWindow(parent, MainWindowFlags),
      random_(random != nullptr ? *random : clockRandom_),
      wellSurface_(WellWidth, WellHeight, BackgroundColor),
      previewSurface_(PreviewSize, PreviewSize, BackgroundColor) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(FromUtf8(texts::Title));
  setWindowIcon(ProgramIcon());
  setFont(DialogFont());

  CreateMenu();
  CreateDisplayElements();
  timer1_.setTimerType(Qt::PreciseTimer);
  connect(&timer1_, &QTimer::timeout, this, [this] {
    handlers_.Timer1Timer();
    ShowPaintedChanges();
  });
  FormCreate();
}

void TForm1::CreateMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  // Menus after the bar's separator go to its right end, where the Help menu belongs.
  auto* style = new MenuBarStyle;
  style->setParent(bar);
  bar->setStyle(style);

  QMenu* game = bar->addMenu(FromUtf8(texts::MenuGame));
  game->setObjectName(QStringLiteral("mnuGame"));
  QAction* newGame = game->addAction(FromUtf8(texts::MenuNew));
  newGame->setObjectName(QStringLiteral("mnuNew"));
  newGame->setShortcut(Qt::Key_F2);
  game->addSeparator()->setObjectName(QStringLiteral("mnuS1"));
  QAction* exit = game->addAction(FromUtf8(texts::MenuExit));
  exit->setObjectName(QStringLiteral("mnuExit"));

  bar->addSeparator();
  QMenu* help = bar->addMenu(FromUtf8(texts::MenuHelp));
  help->setObjectName(QStringLiteral("mnuHelp"));
  QAction* about = help->addAction(FromUtf8(texts::MenuAbout));
  about->setObjectName(QStringLiteral("mnuAbout"));

  connect(newGame, &QAction::triggered, this, [this] {
    handlers_.mnuNewClick();
    ShowPaintedChanges();
  });
  connect(exit, &QAction::triggered, this, [this] { handlers_.mnuExitClick(); });
  connect(about, &QAction::triggered, this, [this] {
    handlers_.mnuAboutClick();
    ShowPaintedChanges();
  });
}

void TForm1::CreateDisplayElements() {
  // Nothing here takes the focus, so Pause, Space and the arrows always reach the window.
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  client->setFocusPolicy(Qt::NoFocus);
  setCentralWidget(client);

  panel1_ = new BevelPanel(BevelCut::Raised, BevelCut::Lowered, client);
  panel1_->setObjectName(QStringLiteral("Panel1"));
  image1_ = new SurfaceView(wellSurface_, panel1_);
  image1_->setObjectName(QStringLiteral("Image1"));

  panel2_ = new BevelPanel(BevelCut::Raised, BevelCut::Lowered, client);
  panel2_->setObjectName(QStringLiteral("Panel2"));
  image2_ = new SurfaceView(previewSurface_, panel2_);
  image2_->setObjectName(QStringLiteral("Image2"));

  for (std::size_t i = 0; i < labels_.size(); ++i) {
    auto* label = new QLabel(client);
    label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    // Label text starts at the top-left corner of its box, as the classic label draws it.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    label->setFocusPolicy(Qt::NoFocus);
    labels_[i] = label;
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

  game_.NewGame();
  ShowPaintedChanges();
}

void TForm1::SetLabelText(LabelId label, std::string_view text) {
  labels_[static_cast<std::size_t>(label)]->setText(FromUtf8(text));
}

MessageResult TForm1::ShowMessage(std::string_view text, std::string_view caption, MessageIcon icon,
                                  MessageButtons buttons) {
  // The box is to be shown over the last landing, not over what was on screen before it.
  ShowPaintedChanges();
  return ShowMessageBox(this, text, caption, icon, buttons);
}

void TForm1::ShowAboutBox() {
  // Timer1 is left alone: a running game goes on under the box.
  if (aboutBox_ != nullptr) {
    aboutBox_->ShowModal();
  }
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  const Key key = KeyFromQt(event->key());
  if (key == Key::Other) {
    QMainWindow::keyPressEvent(event);
    return;
  }
  // Auto-repeats count as key presses: holding an arrow repeats the move.
  handlers_.FormKeyDown(key);
  ShowPaintedChanges();
}

void TForm1::ShowPaintedChanges() {
  image1_->ShowDamage();
  image2_->ShowDamage();
}

}  // namespace brusko
