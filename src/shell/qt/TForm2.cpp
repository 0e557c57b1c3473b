// Builds the about box from its table and closes it by its one button.
#include "shell/qt/TForm2.h"

#include <QKeyEvent>
#include <QPushButton>

#include "shell/qt/Elements.h"
#include "shell/qt/Frame.h"

namespace brusko {

TForm2::TForm2(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  DressWindow(*this, AboutBoxName, texts::AboutCaption, AboutBoxClientSize);
  const std::vector<QWidget*> built = BuildElements(*this, AboutBoxElements);
  auto* button1 =
      static_cast<QPushButton*>(built.at(IndexOfRole(AboutBoxElements, ElementRole::CloseButton)));
  connect(button1, &QPushButton::clicked, this, &TForm2::Button1Click);
  // The only element that takes the focus, so it has it whenever the box is open.
  button1->setFocus();
}

void TForm2::keyPressEvent(QKeyEvent* event) {
  // Enter presses the button, which always has the focus.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    Button1Click();
  } else if (!event->matches(QKeySequence::Cancel)) {
    // There is no cancel button: Escape leaves the box open.
    QDialog::keyPressEvent(event);
  }
}

}  // namespace brusko
