// Builds the about box from its designed elements.
#include "shell/qt/TForm2.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "shell/Design.h"
#include "shell/qt/Widgets.h"

namespace brusko {

TForm2::TForm2(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(QString::fromUtf8(AboutBoxName));
  setWindowTitle(QString::fromUtf8(texts::AboutCaption));
  setFont(FontOf(DialogFont));
  setFixedSize(AboutBoxClientSize.width, AboutBoxClientSize.height);
  for (const ElementDesign& element : AboutBoxElements) {
    QWidget* parent = element.parent == AboutBoxName
                          ? this
                          : findChild<QWidget*>(QString::fromUtf8(element.parent));
    QWidget* widget = CreateElement(element, parent);
    widget->setObjectName(QString::fromUtf8(element.name));
  }
  // The only element that takes the focus, so it has it whenever the box is open.
  button1_->setFocus();
}

QWidget* TForm2::CreateElement(const ElementDesign& element, QWidget* parent) {
  const Box& b = element.box;
  const QRect box(b.left, b.top, b.width, b.height);
  switch (element.kind) {
    case ElementKind::Panel: {
      auto* panel = new BevelPanel(element.outerBevel, element.innerBevel, parent);
      panel->setGeometry(box);
      return panel;
    }
    case ElementKind::Picture: {
      auto* picture = new QLabel(parent);
      picture->setGeometry(box);
      // The main window's icon, which the box inherits as its child.
      picture->setPixmap(windowIcon().pixmap(ProgramPictureSize));
      picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return picture;
    }
    case ElementKind::Label: {
      auto* label = new QLabel(QString::fromUtf8(element.text), parent);
      label->setTextFormat(Qt::PlainText);
      label->setFont(FontOf(element.font));
      label->setAlignment((element.align == TextAlign::Centre ? Qt::AlignHCenter : Qt::AlignLeft) |
                          Qt::AlignTop);
      label->setWordWrap(element.wordWrap);
      label->setGeometry(box);
      if (element.autoSize) {
        // Sized by its text, in the largest size up to the designed one that keeps it clear
        // of the parent's right bevel.
        QFont font = label->font();
        const auto widthAt = [&](int size) {
          font.setPixelSize(size);
          label->setFont(font);
          return label->sizeHint().width();
        };
        widthAt(
            LargestFittingSize(element.font.pixelHeight, parent->width() - 1 - box.x(), widthAt));
        label->resize(label->sizeHint());
      }
      return label;
    }
    case ElementKind::EtchedLine: {
      auto* line = new EtchedLineWidget(parent);
      line->setGeometry(box);
      return line;
    }
    case ElementKind::Button: {
      button1_ = new QPushButton(QString::fromUtf8(element.text), parent);
      button1_->setGeometry(box);
      // Neither default nor cancel button; Enter reaches it only while it has the focus.
      button1_->setAutoDefault(false);
      button1_->setDefault(false);
      button1_->setFocusPolicy(Qt::StrongFocus);
      connect(button1_, &QPushButton::clicked, this, &TForm2::Button1Click);
      return button1_;
    }
  }
  return nullptr;
}

Point TForm2::ShowModal(Point place) {
  move(place.x, place.y);
  exec();
  return {x(), y()};
}

void TForm2::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Cancel)) {
    // There is no cancel button: Escape leaves the box open.
    return;
  }
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && button1_->hasFocus()) {
    button1_->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace brusko
