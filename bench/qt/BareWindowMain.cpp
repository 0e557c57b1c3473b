// The yardstick: a bare Qt main window with the game window's menu, frames, labels and fixed
// size, and no game behind it.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include "FrameProbe.h"
#include "game/Texts.h"
#include "shell/Layout.h"
#include "shell/ShellTexts.h"

namespace {

using brusko::Box;

template <typename Widget>
Widget* Placed(Widget* widget, const Box& box) {
  widget->setGeometry(box.left, box.top, box.width, box.height);
  return widget;
}

// A plain widget of the surface's size inside a frame with a 2-pixel sunken edge.
void AddFramedWidget(QWidget* parent, const Box& frame, const Box& inner) {
  auto* panel = Placed(new QFrame(parent), frame);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(2);
  Placed(new QWidget(panel), inner);
}

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void BuildWindow(QMainWindow& window) {
  using namespace brusko::texts;
  window.setWindowTitle(Text(Title));

  QMenuBar* bar = window.menuBar();
  QMenu* game = bar->addMenu(Text(MenuGame));
  game->addAction(Text(MenuNew))->setShortcut(Qt::Key_F2);
  game->addSeparator();
  game->addAction(Text(MenuExit));
  bar->addSeparator();
  bar->addMenu(Text(MenuHelp))->addAction(Text(MenuAbout));

  // The game window's own arithmetic, so both windows have the same places and size.
  const int menuBarHeight = bar->sizeHint().height();
  const brusko::MainWindowLayout layout = brusko::LayOutMainWindow(-menuBarHeight);
  auto* client = new QWidget(&window);
  window.setCentralWidget(client);
  AddFramedWidget(client, layout.Panel1, layout.Image1);
  AddFramedWidget(client, layout.Panel2, layout.Image2);
  Placed(new QLabel(Text(ScorePrefix) + QStringLiteral("0"), client), layout.Label1);
  Placed(new QLabel(Text(SpeedPrefix) + QStringLiteral("1"), client), layout.Label2);
  Placed(new QLabel(client), layout.Label3);

  const brusko::Size size = brusko::ClientSize(layout, -menuBarHeight);
  client->setFixedSize(size.width, size.height);
  window.setFixedSize(size.width, size.height + menuBarHeight);
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::int64_t mainEntered = brusko::bench::MonotonicNanoseconds();
  QApplication app(argc, argv);
  const std::int64_t appReady = brusko::bench::MonotonicNanoseconds();
  QMainWindow window;
  BuildWindow(window);
  brusko::bench::FrameProbe probe(window, mainEntered, appReady);
  window.move(225, 134);
  window.show();
  return QApplication::exec();
}
