// A QMessageBox for each message, with the question's way out by Escape closed off.
#include "shell/qt/MessageBox.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include "shell/qt/ActiveWindowKeeper.h"
#include "shell/qt/QtText.h"

namespace brusko {

namespace {

// QMessageBox would make No the escape button of a Yes/No box; this box has none.
class QuestionBox final : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->matches(QKeySequence::Cancel)) {
      event->accept();
      return;
    }
    QMessageBox::keyPressEvent(event);
  }

  // Only the close box and the system menu's Close get here; an answer closes the box
  // without a close event.
  void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

}  // namespace

MessageResult ShowMessageBox(QWidget* parent, std::string_view text, std::string_view caption,
                             MessageIcon icon, MessageButtons buttons) {
  const ActiveWindowKeeper keeper;
  const QMessageBox::Icon boxIcon =
      icon == MessageIcon::Question ? QMessageBox::Question : QMessageBox::Information;
  if (buttons == MessageButtons::Ok) {
    QMessageBox box(boxIcon, FromUtf8(caption), FromUtf8(text), QMessageBox::Ok, parent);
    box.exec();
    return MessageResult::Ok;
  }
  QuestionBox box(boxIcon, FromUtf8(caption), FromUtf8(text), QMessageBox::Yes | QMessageBox::No,
                  parent);
  box.setDefaultButton(QMessageBox::Yes);
  box.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                     Qt::WindowTitleHint);
  box.exec();
  return box.clickedButton() == box.button(QMessageBox::Yes) ? MessageResult::Yes
                                                             : MessageResult::No;
}

}  // namespace brusko
