// The main window's drop timer, found by its name as an object inspector would find it.
#pragma once

#include <QTimer>
#include <QWidget>

namespace brusko::testing {

// Long enough that no tick comes during a test that does not ask for one.
inline constexpr int Never = 24 * 60 * 60 * 1000;

inline QTimer& Timer1(const QWidget& mainWindow) {
  auto* timer = mainWindow.findChild<QTimer*>(QStringLiteral("Timer1"));
  if (timer == nullptr) {
    qFatal("the main window has no Timer1");
  }
  return *timer;
}

// Keeps ticks away until the game itself restarts Timer1: a new game or a resumed one.
inline void HoldOffTicks(const QWidget& mainWindow) {
  Timer1(mainWindow).setInterval(Never);
}

}  // namespace brusko::testing
