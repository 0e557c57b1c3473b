// The main window: the well, the preview, the three labels and the menu around one game.
#pragma once

#include <QMainWindow>
#include <QTimer>

#include "shell/Layout.h"
#include "shell/MainWindowCore.h"
#include "shell/qt/Elements.h"
#include "shell/qt/TForm2.h"

namespace brusko {

// The game's key that a Qt::Key value stands for, as QKeyEvent::key() reports it.
Key KeyFromQt(int qtKey);

// Built from the tables below the toolkit, with its about box as its child.
class TForm1 final : public QMainWindow, private FrontEnd {
  Q_OBJECT

 public:
  // Plays with figures from random, which must outlive the window: the program's
  // clock-seeded source, or a seeded one for the same games every time.
  explicit TForm1(RandomSource& random);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateMenu();
  void FormCreate();
  void CreateAboutBox();

  // FrontEnd
  void StartTimer(int milliseconds) override { timer1_.start(milliseconds); }
  void StopTimer() override { timer1_.stop(); }
  void SetLabelText(LabelId label, std::string_view text) override;
  void ShowMessage(std::string_view text, std::string_view caption, MessageIcon icon,
                   MessageButtons buttons) override;
  Box MainWindowFrame() const override { return BoxOf(frameGeometry()); }
  // The box's own frame is not known before it is first mapped.
  Size AboutBoxFrameSize() const override {
    return InSameFrame(AboutBoxClientSize, BoxOf(frameGeometry()), BoxOf(geometry()));
  }
  void ShowAboutBox(Point place) override;
  void CloseMainWindow() override { close(); }
  void ShowPainted(Box image1, Box image2) override;

  QTimer timer1_{this};
  MainWindowCore core_;
  // The widgets built from MainWindowElements, in its order.
  std::vector<QWidget*> elements_;
  // The about box, a Qt child of this window, which deletes it; built hidden once the
  // well's canvas has painted the window's first frame.
  TForm2* form2_ = nullptr;
};

}  // namespace brusko
