// The yardstick: a bare Qt main window with the game window's menu, frames, labels and fixed
// size, read from the same tables, and no game behind it.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include "FrameProbe.h"
#include "game/Texts.h"
#include "shell/Layout.h"
#include "shell/MainMenu.h"
#include "shell/ShellTexts.h"

namespace {

using brusko::ElementDesign;
using brusko::ElementKind;

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The menus and items of the table with their texts, shortcuts and separators; choosing one
// does nothing.
void BuildMenuBar(QMenuBar& bar) {
  for (const brusko::MenuDesign& design : brusko::MainMenu) {
    if (design.atRightEnd) {
      bar.addSeparator();
    }
    QMenu* menu = bar.addMenu(Text(design.text));
    for (const brusko::MenuItemDesign& item : design.items) {
      if (item.IsSeparator()) {
        menu->addSeparator();
      } else if (item.functionKey > 0) {
        menu->addAction(Text(item.text))
            ->setShortcut(QKeySequence(Qt::Key_F1 + item.functionKey - 1));
      } else {
        menu->addAction(Text(item.text));
      }
    }
  }
}

// Stock widgets in place of the game's: a frame with a 2-pixel sunken edge for a panel, a
// plain widget of the surface's size for a canvas, a label for a label.
QWidget* CreatePlainWidget(const ElementDesign& element, QWidget* parent) {
  switch (element.kind) {
    case ElementKind::Panel: {
      auto* panel = new QFrame(parent);
      panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      panel->setLineWidth(2);
      return panel;
    }
    case ElementKind::Label:
      return new QLabel(Text(element.text), parent);
    default:
      return new QWidget(parent);
  }
}

void BuildWindow(QMainWindow& window) {
  window.setWindowTitle(Text(brusko::texts::Title));
  BuildMenuBar(*window.menuBar());

  // The game window's own arithmetic, so both windows have the same places and size.
  const int menuBarHeight = window.menuBar()->sizeHint().height();
  auto* client = new QWidget(&window);
  window.setCentralWidget(client);
  for (const ElementDesign& element : brusko::MainWindowElements) {
    QWidget* parent = element.parent == brusko::MainWindowName
                          ? client
                          : client->findChild<QWidget*>(Text(element.parent));
    QWidget* widget = CreatePlainWidget(element, parent);
    widget->setObjectName(Text(element.name));
    widget->setGeometry(element.box.left, element.box.top, element.box.width, element.box.height);
  }
  // The texts the game's first frame shows.
  client->findChild<QLabel*>(Text(brusko::LabelNames[0]))
      ->setText(Text(brusko::texts::ScorePrefix) + QStringLiteral("0"));
  client->findChild<QLabel*>(Text(brusko::LabelNames[1]))
      ->setText(Text(brusko::texts::SpeedPrefix) + QStringLiteral("1"));

  const brusko::Size size = brusko::MainWindowClientSize;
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
