// Builds the main window from its tables, starts the first game and feeds it Qt's events.
#include "shell/qt/TForm1.h"

#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QProxyStyle>

#include "shell/IconSizes.h"
#include "shell/Layout.h"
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
  explicit MenuBarStyle(QObject* owner) { setParent(owner); }
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    return hint == SH_DrawMenuBarSeparator ? 1 : QProxyStyle::styleHint(hint, option, widget, data);
  }
};

// The program icon's renderings up to the about box's picture, for the window manager to
// choose from.
QIcon ProgramIcon() {
  // Every file added is decoded at once, so the bigger renderings are left to the icon theme
  // the desktop entry names: a window's icon is never drawn bigger than the about box's.
  QIcon icon;
  for (const int size : IconSizes) {
    if (size <= ProgramPictureSize) {
      icon.addFile(QStringLiteral(":/icons/%1x%1/apps/brusko.png").arg(size), QSize(size, size));
    }
  }
  return icon;
}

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

}  // namespace

TForm1::TForm1(RandomSource& random) : QMainWindow(nullptr, MainWindowFlags), core_(*this, random) {
  setObjectName(QString::fromUtf8(MainWindowName));
  setWindowTitle(QString::fromUtf8(texts::Title));
  setWindowIcon(ProgramIcon());
  setFont(FontOf(DialogFont));
  timer1_.setObjectName(QStringLiteral("Timer1"));
  timer1_.setTimerType(Qt::PreciseTimer);
  connect(&timer1_, &QTimer::timeout, this, [this] { core_.Timer1Timer(); });
  CreateMenu();
  FormCreate();
  // Built hidden now, with the main window's icon and font set, so that it opens at once.
  form2_ = new TForm2(this);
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
      action->setShortcut(item.functionKey > 0 ? QKeySequence(Qt::Key_F1 + item.functionKey - 1)
                                               : QKeySequence());
      connect(action, &QAction::triggered, this, [this, item] { core_.MenuCommand(item.command); });
    }
  }
}

void TForm1::FormCreate() {
  // Nothing here takes the focus, so Pause, Space and the arrows always reach the window.
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  setCentralWidget(client);
  BuildElements(*client, MainWindowElements, &core_);

  // The window is sized by its client area, which the layout fits under the menu bar. There
  // is no registry to ask for the menu bar's height here; the bar knows its own.
  setFixedSize(MainWindowClientSize.width,
               MainWindowClientSize.height + menuBar()->sizeHint().height());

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

void TForm1::SetLabelText(LabelId label, std::string_view text) {
  const std::string_view name = LabelNames[static_cast<std::size_t>(label)];
  findChild<QLabel*>(QString::fromUtf8(name))->setText(QString::fromUtf8(text));
}

void TForm1::ShowMessage(std::string_view text, std::string_view caption, MessageIcon icon,
                         MessageButtons buttons) {
  const QMessageBox::Icon boxIcon =
      icon == MessageIcon::Question ? QMessageBox::Question : QMessageBox::Information;
  const QString title = QString::fromUtf8(caption);
  const QString message = QString::fromUtf8(text);
  const bool question = buttons == MessageButtons::YesNo;
  QMessageBox* box = question ? new QuestionBox(boxIcon, title, message, this)
                              : new QMessageBox(boxIcon, title, message, QMessageBox::Ok, this);
  OpenModal(*box, [this, box, question](int result) {
    box->deleteLater();
    core_.MessageClosed(!question                    ? MessageResult::Ok
                        : result == QMessageBox::Yes ? MessageResult::Yes
                                                     : MessageResult::No);
  });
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

void TForm1::ShowAboutBox(Point place) {
  form2_->move(place.x, place.y);
  // Reports where the box's outer top-left corner was when it closed.
  OpenModal(*form2_, [this](int) { core_.AboutBoxClosed({form2_->x(), form2_->y()}); });
}

void TForm1::ShowPainted(Box image1, Box image2) {
  for (const ElementDesign& canvas : MainWindowElements) {
    if (canvas.kind == ElementKind::Canvas) {
      const Box box = canvas.image == ImageId::Image1 ? image1 : image2;
      findChild<QWidget*>(QString::fromUtf8(canvas.name))
          ->update(box.left, box.top, box.width, box.height);
    }
  }
}

}  // namespace brusko
