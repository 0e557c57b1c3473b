// Builds a window's elements from its table through the placement rule: Qt's own label and
// button where it has them, drawn elements for the rest.
#include "shell/qt/Elements.h"

#include <QLabel>
#include <QPushButton>

#include "shell/DrawnLook.h"
#include "shell/Placement.h"
#include "shell/WindowPlaces.h"
#include "shell/qt/Fonts.h"

namespace brusko {

namespace {

// One line of text as a label sets it in font: what a label that takes the size of its text
// is fitted and sized by.
Size MeasureLine(const FontDesign& font, std::string_view text) {
  QLabel line(QString::fromUtf8(text));
  line.setTextFormat(Qt::PlainText);
  line.setFont(FontOf(font));
  return {line.sizeHint().width(), line.sizeHint().height()};
}

QWidget* CreateElement(const ElementDesign& element, QWidget& parent, const MainWindowCore* core) {
  if (element.kind == ElementKind::Picture) {
    auto* picture = new QLabel(&parent);
    // The main window's icon, which every window of the program inherits.
    picture->setPixmap(parent.windowIcon().pixmap(element.box.width));
    return picture;
  }
  // A caption's title is drawn, in its colours for the window active and not.
  if (element.kind == ElementKind::Label && !FollowsActivation(element)) {
    auto* label = new QLabel(QString::fromUtf8(element.text), &parent);
    label->setTextFormat(Qt::PlainText);
    // Text starts at the top of its box, as the classic label draws it.
    label->setAlignment((element.align == TextAlign::Centre ? Qt::AlignHCenter : Qt::AlignLeft) |
                        Qt::AlignTop);
    label->setWordWrap(element.wordWrap);
    return label;
  }
  if (element.kind != ElementKind::Button) {
    return NewDrawnElement(element, core, parent);
  }
  auto* button = new QPushButton(QString::fromUtf8(element.text), &parent);
  // Neither the default nor the cancel button, not even while it has the focus, as a
  // dialog's buttons otherwise become; Enter reaches it only through its dialog.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

std::vector<QWidget*> BuildElements(QWidget& client, std::span<const ElementDesign> elements,
                                    const MainWindowCore* core, std::optional<QPoint> origin) {
  std::vector<QWidget*> built;
  for (const ElementDesign& element : elements) {
    // Qt zooms a whole window itself, so its elements are placed in designed pixels.
    const PlacedElement placed = PlaceElement(elements, element, 1, MeasureLine);
    // Parents come first in the table, so each one is built before its children.
    const std::size_t parent = ParentIndex(elements, element);
    const bool inWindow = parent == elements.size();
    QWidget* widget = CreateElement(element, inWindow ? client : *built.at(parent), core);
    widget->setObjectName(QString::fromUtf8(element.name));
    widget->setFont(FontOf(placed.font));
    const QPoint from = inWindow ? origin.value_or(client.contentsRect().topLeft()) : QPoint();
    widget->setGeometry(RectOf(placed.inParent).translated(from));
    built.push_back(widget);
  }
  return built;
}

}  // namespace brusko
