// Hands the activation back to the window that had it once a modal box has closed.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace brusko {

// Window managers usually do this themselves, but not all of them, and without one nobody
// does: the main window would then miss the keys that follow a message box.
class ActiveWindowKeeper {
 public:
  ActiveWindowKeeper() : window_(QApplication::activeWindow()) {}
  ~ActiveWindowKeeper() {
    if (window_ != nullptr && window_->isVisible()) {
      window_->activateWindow();
    }
  }
  ActiveWindowKeeper(const ActiveWindowKeeper&) = delete;
  ActiveWindowKeeper& operator=(const ActiveWindowKeeper&) = delete;

 private:
  QPointer<QWidget> window_;
};

}  // namespace brusko
