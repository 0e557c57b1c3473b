// Counts what wakes the process in three seconds of a running, a paused and a finished game:
// timer events to any object, ticks of Timer1 and voluntary context switches.
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMetaEnum>
#include <QTimer>
#include <cstdio>
#include <map>
#include <string>

#include "ProcessStats.h"
#include "game/RandomSource.h"
#include "shell/qt/TForm1.h"

namespace {

using brusko::bench::ProcessStats;
using brusko::bench::ReadProcessStats;

constexpr int WarmUpMs = 1000;
constexpr int SettleMs = 100;
constexpr int QuietMs = 3000;

// Sees every event the application delivers, except those of the timer that ends a
// measuring window: that one wake-up is the bench's own.
class EventCounter final : public QObject {
 public:
  explicit EventCounter(const QObject& windowEnd) : windowEnd_(windowEnd) {
    qApp->installEventFilter(this);
  }

  void Reset() {
    timerEvents_ = 0;
    allEvents_ = 0;
    kinds_.clear();
  }
  int TimerEvents() const { return timerEvents_; }
  int AllEvents() const { return allEvents_; }
  // "Paint ×6 Timer(QTimer) ×6 ...": what was delivered, timers with their receiver's class.
  std::string Kinds() const {
    std::string kinds;
    for (const auto& [kind, count] : kinds_) {
      kinds += kind + " ×" + std::to_string(count) + " ";
    }
    return kinds.empty() ? "none" : kinds;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &windowEnd_) {
      return false;
    }
    ++allEvents_;
    const char* name = QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type());
    std::string kind = name != nullptr ? name : "Type" + std::to_string(event->type());
    if (event->type() == QEvent::Timer) {
      ++timerEvents_;
      kind += std::string("(") + watched->metaObject()->className() + ")";
    }
    ++kinds_[kind];
    return false;
  }

 private:
  const QObject& windowEnd_;
  int timerEvents_ = 0;
  int allEvents_ = 0;
  std::map<std::string, int> kinds_;
};

enum class Ending { Running, Paused, Finished };

struct Measurement {
  int warmUpTicks = 0;
  int timerEvents = 0;
  int ticks = 0;
  int allEvents = 0;
  long switches = 0;
  long mainThreadSwitches = 0;
  bool timerActive = false;
  std::string kinds;
};

class Bench {
 public:
  Bench() : counter_(windowEnd_) {
    windowEnd_.setSingleShot(true);
    windowEnd_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&windowEnd_, &QTimer::timeout, &loop_, &QEventLoop::quit);
  }

  Measurement Measure(Ending ending) {
    brusko::ClockRandom random;
    brusko::TForm1 form1(random);
    // Found by name, as the window's own Timer1 and not another timer of Qt's.
    QTimer& timer1 = *form1.findChild<QTimer*>(QStringLiteral("Timer1"));
    int ticks = 0;
    QObject::connect(&timer1, &QTimer::timeout, [&ticks] { ++ticks; });
    form1.show();

    Measurement m;
    RunFor(WarmUpMs);
    m.warmUpTicks = ticks;
    if (ending == Ending::Paused) {
      Press(form1, Qt::Key_Pause);
    } else if (ending == Ending::Finished) {
      DropUntilGameOver(form1);
    }
    RunFor(SettleMs);

    ticks = 0;
    counter_.Reset();
    const ProcessStats before = ReadProcessStats();
    RunFor(QuietMs);
    const ProcessStats after = ReadProcessStats();
    m.ticks = ticks;
    m.timerEvents = counter_.TimerEvents();
    m.allEvents = counter_.AllEvents();
    m.switches = after.voluntarySwitches - before.voluntarySwitches;
    m.mainThreadSwitches = after.mainThreadVoluntarySwitches - before.mainThreadVoluntarySwitches;
    m.timerActive = timer1.isActive();
    m.kinds = counter_.Kinds();
    return m;
  }

 private:
  void RunFor(int milliseconds) {
    windowEnd_.start(milliseconds);
    loop_.exec();
  }

  static void Press(QWidget& window, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &release);
  }

  // Space after Space until a figure rests in the spawn row and "Game Over!" opens, then
  // its Ok, before any counting.
  static void DropUntilGameOver(brusko::TForm1& form1) {
    for (int drops = 0; drops < 500 && QApplication::activeModalWidget() == nullptr; ++drops) {
      Press(form1, Qt::Key_Space);
    }
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      std::printf("answered a box saying \"%s\"\n", qPrintable(box->text()));
      box->accept();
    }
  }

  QTimer windowEnd_;
  QEventLoop loop_;
  EventCounter counter_;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  Bench bench;
  const Measurement running = bench.Measure(Ending::Running);
  const Measurement paused = bench.Measure(Ending::Paused);
  const Measurement finished = bench.Measure(Ending::Finished);

  std::printf("\nPlatform %s; Timer1 ticks in the first %d ms, then counts over %d ms\n\n",
              qPrintable(QGuiApplication::platformName()), WarmUpMs, QuietMs);
  std::printf(
      "| Game     | ticks in 1 s | timer events | Timer1 timeouts | events | vol. switches "
      "| main thread | Timer1 active |\n"
      "|----------|-------------:|-------------:|----------------:|-------:|--------------:"
      "|------------:|:-------------:|\n");
  const auto row = [](const char* name, const Measurement& m) {
    std::printf("| %-8s | %12d | %12d | %15d | %6d | %13ld | %11ld | %-13s |\n", name,
                m.warmUpTicks, m.timerEvents, m.ticks, m.allEvents, m.switches,
                m.mainThreadSwitches, m.timerActive ? "yes" : "no");
  };
  row("running", running);
  row("paused", paused);
  row("finished", finished);
  std::printf("\nEvents delivered: running: %s\npaused: %s\nfinished: %s\n", running.kinds.c_str(),
              paused.kinds.c_str(), finished.kinds.c_str());
  std::printf(
      "The timer that ends each window is the bench's own: its event is left out of the event\n"
      "counts, and its one wake-up is in the switch counts.\n");
  return 0;
}
