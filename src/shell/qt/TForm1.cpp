// Builds the main window from its tables, starts the first game and feeds it Qt's events.
#include "shell/qt/TForm1.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>

#include "shell/qt/Fonts.h"
#include "shell/qt/Frame.h"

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
  explicit MenuBarStyle(QObject* owner) { setParent(owner); }
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    return hint == SH_DrawMenuBarSeparator ? 1 : QProxyStyle::styleHint(hint, option, widget, data);
  }
};

// A question that can only be answered: no close box, Yes the default, and Escape does
// nothing, where QMessageBox would make No its escape button.
class QuestionBox final : public QMessageBox {
 public:
  QuestionBox(Icon icon, const QString& caption, const QString& text, QWidget* parent)
      : QMessageBox(icon, caption, text, Yes | No, parent,
                    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setDefaultButton(Yes);
  }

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

// Opens box application-modal and returns at once. When it closes, the event loop hands the
// activation back to the window that had it and then calls closed with the box's result.
// Window managers usually hand it back themselves, but not all of them, and without one
// nobody does: the main window would then miss the keys that follow a message box.
void OpenModal(QDialog& box, std::function<void(int result)> closed) {
  const QPointer<QWidget> active = QApplication::activeWindow();
  const auto handBack = [active, closed = std::move(closed)](int result) {
    if (active != nullptr && active->isVisible()) {
      active->activateWindow();
    }
    closed(result);
  };
  QObject::connect(&box, &QDialog::finished, &box, handBack, Qt::SingleShotConnection);
  box.setWindowModality(Qt::ApplicationModal);
  box.show();
}

}  // namespace

Key KeyFromQt(int qtKey) {
  static constexpr std::pair<int, Key> Keys[] = {
      {Qt::Key_Pause, Key::Pause}, {Qt::Key_Space, Key::Space}, {Qt::Key_Left, Key::Left},
      {Qt::Key_Up, Key::Up},       {Qt::Key_Right, Key::Right}, {Qt::Key_Down, Key::Down}};
  return KeyOf(Keys, qtKey);
}

TForm1::TForm1(RandomSource& random) : QMainWindow(nullptr, MainWindowFlags), core_(*this, random) {
  // The program icon's renderings up to the about box's picture, for the window manager to
  // choose from.
  QIcon icon;
  for (const int size : WindowIconSizes) {
    icon.addFile(QStringLiteral(":/icons/%1x%1/apps/brusko.png").arg(size), QSize(size, size));
  }
  setWindowIcon(icon);
  setFont(FontOf(DialogFont));
  timer1_.setObjectName(QStringLiteral("Timer1"));
  timer1_.setTimerType(Qt::PreciseTimer);
  connect(&timer1_, &QTimer::timeout, this, [this] { core_.Timer1Timer(); });
  CreateMenu();
  FormCreate();
}

void TForm1::CreateAboutBox() {
  // Hidden, with the main window's icon and font set, so that it opens at once.
  if (form2_ == nullptr) {
    form2_ = new TForm2(this);
  }
}

void TForm1::CreateMenu() {
  menuBar()->setObjectName(QStringLiteral("MainMenu1"));
  menuBar()->setStyle(new MenuBarStyle(menuBar()));
  for (const MenuDesign& design : MainMenu) {
    if (design.atRightEnd) {
      menuBar()->addSeparator();  // what follows it goes to the bar's right end
    }
    QMenu* menu = menuBar()->addMenu(QString::fromUtf8(design.text));
    menu->setObjectName(QString::fromUtf8(design.name));
    for (const MenuItemDesign& item : design.items) {
      // A separator is an action that is never triggered and has no shortcut.
      QAction* action =
          item.IsSeparator() ? menu->addSeparator() : menu->addAction(QString::fromUtf8(item.text));
      action->setObjectName(QString::fromUtf8(item.name));
      action->setShortcut(QKeySequence(QString::fromStdString(item.ShortcutText())));
      connect(action, &QAction::triggered, this, [this, item] { core_.MenuCommand(item.command); });
    }
  }
}

void TForm1::FormCreate() {
  // Nothing here takes the focus, so Pause, Space and the arrows always reach the window.
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  setCentralWidget(client);
  elements_ = BuildElements(*client, MainWindowElements, &core_);
  // Every first frame paints the well, whatever covers the window around it.
  elements_.at(IndexOfCanvas(MainWindowElements, ImageId::Image1))->installEventFilter(this);

  // The window is sized by its client area, which the layout fits under the menu bar, and
  // framed on Wayland around both. There is no registry to ask for the menu bar's height
  // here; the bar knows its own.
  DressWindow(*this, MainWindowName, texts::Title,
              OuterSize(MainWindowClientSize, {.menuBar = menuBar()->sizeHint().height()}));

  // Panel1 needs no double buffering of its own: Qt's backing store already paints the
  // panel, its bevels and the well off screen and shows them in one step.
  core_.NewGame();
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  // Auto-repeats count as key presses: holding an arrow repeats the move.
  if (const Key key = KeyFromQt(event->key()); key != Key::Other) {
    core_.FormKeyDown(key);
  } else {
    QMainWindow::keyPressEvent(event);
  }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  // The about box waits for the first frame, which would otherwise wait for its fonts. Built
  // once this paint is done, it is there before any command can open it.
  if (event->type() == QEvent::Paint) {
    watched->removeEventFilter(this);
    QMetaObject::invokeMethod(this, &TForm1::CreateAboutBox, Qt::QueuedConnection);
  }
  return QMainWindow::eventFilter(watched, event);
}

void TForm1::SetLabelText(LabelId label, std::string_view text) {
  static_cast<QLabel*>(elements_.at(IndexOfLabel(MainWindowElements, label)))
      ->setText(QString::fromUtf8(text));
}

void TForm1::ShowMessage(std::string_view text, std::string_view caption, MessageIcon icon,
                         MessageButtons buttons) {
  const QMessageBox::Icon boxIcon =
      icon == MessageIcon::Question ? QMessageBox::Question : QMessageBox::Information;
  const QString title = QString::fromUtf8(caption);
  const QString message = QString::fromUtf8(text);
  const Closable closable = ClosableOf(buttons);
  QMessageBox* box = closable == Closable::No
                         ? new QuestionBox(boxIcon, title, message, this)
                         : new QMessageBox(boxIcon, title, message, QMessageBox::Ok, this);
  box->setObjectName(QString::fromUtf8(MessageBoxName));
  const bool framed = LeaveRoomForFrame(*box);
  // A box with only OK closes with OK, however it is closed.
  OpenModal(*box, [this, box](int result) {
    box->deleteLater();
    core_.MessageClosed(result == QMessageBox::Yes  ? MessageResult::Yes
                        : result == QMessageBox::No ? MessageResult::No
                                                    : MessageResult::Ok);
  });
  // Around the size the box took as it was shown.
  if (framed) {
    DrawFrame(*box, MessageBoxName, closable);
  }
}

void TForm1::ShowAboutBox(Point place) {
  // Whole on the screen the place lies on, however small. Qt zooms whole windows itself; on
  // Wayland the compositor places the box, wherever it is asked to go.
  const QScreen* screen = QGuiApplication::screenAt(QPoint(place.x, place.y));
  const Box workArea = BoxOf((screen != nullptr ? screen : this->screen())->availableGeometry());
  const Box frame =
      PlaceAboutBox(1, workArea, place, [this](int) { return AboutBoxFrameSize(); }).frame;
  CreateAboutBox();  // where no frame has been painted yet
  form2_->move(frame.left, frame.top);
  // Reports where the box's outer top-left corner was when it closed.
  OpenModal(*form2_, [this](int) { core_.AboutBoxClosed({form2_->x(), form2_->y()}); });
}

void TForm1::ShowPainted(Box image1, Box image2) {
  for (const auto& [element, painted] : PaintedCanvases(image1, image2)) {
    elements_.at(element)->update(RectOf(painted));
  }
}

}  // namespace brusko
