// The first frame is the first paint event of the window or of a widget in it; it is done
// once control is back in the event loop, after the backing store has been flushed.
#include "FrameProbe.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace brusko::bench {

namespace {

// Two seconds of play: eight keys 250 ms apart, a turn, a step each way and a drop in turn.
// Two drops cannot end a game, so no message box ever waits.
constexpr int KeyIntervalMs = 250;
constexpr int PlayKeyCount = 8;
constexpr std::array<Qt::Key, 4> PlayKeys{Qt::Key_Up, Qt::Key_Left, Qt::Key_Right, Qt::Key_Space};

}  // namespace

std::int64_t MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

FrameProbe::FrameProbe(QWidget& window, std::int64_t mainEntered, std::int64_t appReady)
    : window_(window),
      mainEntered_(mainEntered),
      appReady_(appReady),
      windowBuilt_(MonotonicNanoseconds()),
      quitAtFrame_(QCoreApplication::arguments().contains(QStringLiteral("--first-frame"))) {
  qApp->installEventFilter(this);
  connect(&keys_, &QTimer::timeout, this, [this] { PressNextKey(); });
}

bool FrameProbe::eventFilter(QObject* watched, QEvent* event) {
  if (firstPaint_ == 0 && event->type() == QEvent::Paint && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == &window_) {
    firstPaint_ = MonotonicNanoseconds();
    QMetaObject::invokeMethod(
        this, [this] { FrameDone(); }, Qt::QueuedConnection);
  }
  return false;
}

void FrameProbe::FrameDone() {
  frameDone_ = MonotonicNanoseconds();
  atFrame_ = ReadProcessStats();
  if (quitAtFrame_) {
    // At once, before whatever the program does after its first frame, so that the process
    // timed from outside is its start-up alone.
    Finish();
    std::_Exit(0);
  } else {
    keys_.start(KeyIntervalMs);
  }
}

void FrameProbe::PressNextKey() {
  const Qt::Key key = PlayKeys[static_cast<std::size_t>(keysPressed_) % PlayKeys.size()];
  ++keysPressed_;
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QCoreApplication::sendEvent(&window_, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QCoreApplication::sendEvent(&window_, &release);
  if (keysPressed_ == PlayKeyCount) {
    Finish();
  }
}

void FrameProbe::Finish() {
  keys_.stop();
  const ProcessStats afterPlay = ReadProcessStats();
  std::printf(
      "main_ns=%lld app_ns=%lld built_ns=%lld paint_ns=%lld frame_ns=%lld maxrss_frame_kb=%ld "
      "hwm_frame_kb=%ld cpu_frame_us=%ld maxrss_play_kb=%ld hwm_play_kb=%ld keys=%d\n",
      static_cast<long long>(mainEntered_), static_cast<long long>(appReady_),
      static_cast<long long>(windowBuilt_), static_cast<long long>(firstPaint_),
      static_cast<long long>(frameDone_), atFrame_.maxRssKb, atFrame_.vmHwmKb,
      atFrame_.cpuMicroseconds, afterPlay.maxRssKb, afterPlay.vmHwmKb, keysPressed_);
  std::fflush(stdout);
  QCoreApplication::quit();
}

}  // namespace brusko::bench
