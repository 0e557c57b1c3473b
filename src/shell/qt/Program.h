// The running program: Qt's own captions in the desktop's language, the dialog font, the
// clock-seeded figures, and the main window with its first game and its about box held ready.
#pragma once

#include <QTranslator>
#include <memory>

#include "shell/qt/TForm1.h"

namespace brusko {

// Built once the QApplication exists; lives until its event loop ends. main and the
// start-up benchmark both start the program through it.
class Program {
 public:
  Program();

  // Shows the main window at its designed place on the screen.
  void Show();

 private:
  QTranslator qtTranslator_;
  ClockRandom random_;
  std::unique_ptr<TForm1> form1_;
};

}  // namespace brusko
