// Builds the main window from its tables, starts the first game and feeds it Qt's events.
#include "shell/qt/TForm1.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>

#include "shell/Layout.h"
#include "shell/qt/TForm2.h"
#include "shell/qt/Widgets.h"

namespace brusko {

namespace {

// Fixed size: no maximise box and no resizing frame.
constexpr Qt::WindowFlags MainWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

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

MessageResult RunMessageBox(QWidget* parent, const QString& text, const QString& caption,
                            MessageIcon icon, MessageButtons buttons) {
  const QMessageBox::Icon boxIcon =
      icon == MessageIcon::Question ? QMessageBox::Question : QMessageBox::Information;
  if (buttons == MessageButtons::Ok) {
    QMessageBox box(boxIcon, caption, text, QMessageBox::Ok, parent);
    RunModal(box);
    return MessageResult::Ok;
  }
  QuestionBox box(boxIcon, caption, text, QMessageBox::Yes | QMessageBox::No, parent);
  box.setDefaultButton(QMessageBox::Yes);
  box.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                     Qt::WindowTitleHint);
  RunModal(box);
  return box.clickedButton() == box.button(QMessageBox::Yes) ? MessageResult::Yes
                                                             : MessageResult::No;
}

}  // namespace

TForm1::TForm1(RandomSource& random) : QMainWindow(nullptr, MainWindowFlags), core_(*this, random) {
  setObjectName(QString::fromUtf8(MainWindowName));
  setWindowTitle(QString::fromUtf8(texts::Title));
  setWindowIcon(ProgramIcon());
  setFont(FontOf(DialogFont));
  timer1_.setObjectName(QStringLiteral("Timer1"));
  timer1_.setTimerType(Qt::PreciseTimer);
  connect(&timer1_, &QTimer::timeout, this, [this] { core_.Timer1Timer(); });
  BuildMenuBar(*menuBar(), [this](Command command) { core_.MenuCommand(command); });
  FormCreate();
}

void TForm1::FormCreate() {
  // There is no registry to ask for the menu bar's height here; the bar knows its own.
  const int menuBarHeight = menuBar()->sizeHint().height();
  const MainWindowLayout layout = LayOutMainWindow(-menuBarHeight);
  // Nothing here takes the focus, so Pause, Space and the arrows always reach the window.
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  setCentralWidget(client);
  BuildElements(
      *client, MainWindowElements(layout),
      [this](const ElementDesign& canvas) -> const Surface& { return core_.SurfaceOf(canvas); });

  // The window is sized by its client area, which the layout fits under the menu bar.
  const Size size = ClientSize(layout, -menuBarHeight);
  client->setFixedSize(size.width, size.height);
  setFixedSize(size.width, size.height + menuBarHeight);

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
  core_.MessageClosed(
      RunMessageBox(this, QString::fromUtf8(text), QString::fromUtf8(caption), icon, buttons));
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
  auto* aboutBox = findChild<TForm2*>(QString::fromUtf8(AboutBoxName));
  core_.AboutBoxClosed(aboutBox != nullptr ? aboutBox->ShowModal(place) : place);
}

void TForm1::ShowPainted(Rect image1, Rect image2) {
  for (const auto& [name, rect] : {std::pair{"Image1", image1}, std::pair{"Image2", image2}}) {
    findChild<QWidget*>(QLatin1String(name))
        ->update(rect.left, rect.top, rect.Width(), rect.Height());
  }
}

}  // namespace brusko
