// Builds the about box element by element at its designed places.
#include "shell/qt/TForm2.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "shell/AboutText.h"
#include "shell/Layout.h"
#include "shell/MakerDetails.h"
#include "shell/ShellTexts.h"
#include "shell/qt/ActiveWindowKeeper.h"
#include "shell/qt/BevelPanel.h"
#include "shell/qt/Fonts.h"
#include "shell/qt/ProgramIcon.h"
#include "shell/qt/QtText.h"

namespace brusko {

namespace {

template <typename Widget>
Widget* Named(Widget* widget, const char* name, QRect geometry) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(geometry);
  return widget;
}

}  // namespace

TForm2::TForm2(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(FromUtf8(texts::AboutCaption));
  setFont(DialogFont());
  setFixedSize(ClientWidth, ClientHeight);

  auto* panel2 =
      Named(new BevelPanel(BevelCut::Lowered, BevelCut::None, this), "Panel2", {14, 8, 243, 153});
  auto* panel1 =
      Named(new BevelPanel(BevelCut::None, BevelCut::Lowered, panel2), "Panel1", {8, 8, 48, 48});
  // One pixel in from the panel's corner, so the picture covers its right and bottom
  // bevel lines wherever it is not transparent.
  auto* image1 = Named(new QLabel(panel1), "Image1", {1, 1, 48, 48});
  image1->setPixmap(ProgramPicture());
  image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  auto* label1 = Named(new QLabel(FromUtf8(texts::Title), panel2), "Label1", {66, 15, 170, 24});
  label1->setFont(AboutTitleFont());
  QPalette black = label1->palette();
  black.setColor(QPalette::WindowText, Qt::black);
  label1->setPalette(black);
  label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Sized by its text, but kept off Panel2's right bevel: the faces that stand in for Arial
  // on Linux set this title a few pixels wider than the box was designed around.
  const QSize titleSize = label1->sizeHint();
  label1->resize(std::min(titleSize.width(), panel2->width() - 1 - label1->x()),
                 titleSize.height());

  Named(new EtchedLine(panel2), "Bevel1", {8, 60, 225, 9});

  const std::string contacts = AboutContactText(maker::Name, maker::Url, maker::Email);
  auto* label3 = Named(new QLabel(FromUtf8(contacts), panel2), "Label3", {8, 74, 225, 71});
  label3->setTextFormat(Qt::PlainText);
  label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label3->setWordWrap(true);

  button1_ =
      Named(new QPushButton(FromUtf8(texts::AboutButton), this), "Button1", {91, 168, 94, 17});
  // Neither default nor cancel button; Enter reaches it only while it has the focus.
  button1_->setAutoDefault(false);
  button1_->setDefault(false);
  button1_->setFocusPolicy(Qt::StrongFocus);
  connect(button1_, &QPushButton::clicked, this, &TForm2::Button1Click);
  // The only element that takes the focus, so it has it whenever the box is open.
  button1_->setFocus();
}

void TForm2::ShowModal() {
  if (!placed_) {
    CentreOnMainWindow();
    placed_ = true;
  }
  const ActiveWindowKeeper keeper;
  exec();
}

void TForm2::CentreOnMainWindow() {
  const QWidget* mainWindow = parentWidget();
  if (mainWindow == nullptr) {
    return;
  }
  const QRect outer = mainWindow->frameGeometry();
  // The box's own frame is not known before it is first mapped; the main window's frame
  // is the best guess at it.
  const QSize frame = outer.size() - mainWindow->geometry().size();
  const Point place =
      brusko::CentreOnMainWindow({outer.x(), outer.y(), outer.width(), outer.height()},
                                 {ClientWidth + frame.width(), ClientHeight + frame.height()});
  move(place.x, place.y);
}

void TForm2::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Cancel)) {
    // There is no cancel button: Escape leaves the box open.
    event->accept();
    return;
  }
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && button1_->hasFocus()) {
    button1_->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TForm2::Button1Click() {
  accept();
}

}  // namespace brusko
