// Key presses delivered the way the desktop delivers them: to a window, not to a widget.
#pragma once

#include <QTest>
#include <QWindow>

namespace brusko::testing {

// One press and, after `repeats` auto-repeated presses, one release.
// qt_handleKeyEvent, which Qt Test declares, is the only way to mark a press as a repeat.
inline void HoldKey(QWindow* window, Qt::Key key, int repeats = 0) {
  for (int i = 0; i <= repeats; ++i) {
    qt_handleKeyEvent(window, QEvent::KeyPress, key, Qt::NoModifier, QString(), i > 0, 1);
  }
  qt_handleKeyEvent(window, QEvent::KeyRelease, key, Qt::NoModifier, QString(), false, 1);
  QCoreApplication::processEvents();
}

}  // namespace brusko::testing
