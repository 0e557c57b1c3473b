// Acts on the modal boxes the program opens, from inside their own event loops.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>

namespace brusko::testing {

// Polls for the active modal widget and hands each one that opens to the handler, which
// is expected to close it. Lives as long as the test that needs it.
class ModalWatcher {
 public:
  explicit ModalWatcher(std::function<void(QWidget*)> handler) : handler_(std::move(handler)) {
    QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
    poll_.start(5);
  }

  int Handled() const { return handled_; }

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (busy_ || modal == nullptr || !modal->isVisible()) {
      return;
    }
    busy_ = true;
    ++handled_;
    handler_(modal);
    busy_ = false;
  }

  std::function<void(QWidget*)> handler_;
  QTimer poll_;
  bool busy_ = false;
  int handled_ = 0;
};

}  // namespace brusko::testing
