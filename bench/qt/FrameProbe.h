// Watches one window from start-up to its first painted frame and through two seconds of
// keys, then prints the times and memory figures as one line for the start-up runner.
#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>

#include "ProcessStats.h"

class QWidget;

namespace brusko::bench {

// CLOCK_MONOTONIC in nanoseconds: one clock for every process on the machine, so the
// runner's spawn time and the child's times can be subtracted.
std::int64_t MonotonicNanoseconds();

class FrameProbe final : public QObject {
 public:
  // mainEntered is the clock read first thing in main, appReady the one read once the
  // QApplication stands. Made just before the window is shown; quits the application when
  // done: after two seconds of keys, or, where the program's arguments say --first-frame,
  // exits the process at the first frame, so that its start-up can be timed from outside.
  FrameProbe(QWidget& window, std::int64_t mainEntered, std::int64_t appReady);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FrameDone();
  void PressNextKey();
  void Finish();

  QWidget& window_;
  const std::int64_t mainEntered_;
  const std::int64_t appReady_;
  const std::int64_t windowBuilt_;
  std::int64_t firstPaint_ = 0;
  std::int64_t frameDone_ = 0;
  ProcessStats atFrame_;
  const bool quitAtFrame_;
  QTimer keys_;
  int keysPressed_ = 0;
};

}  // namespace brusko::bench
