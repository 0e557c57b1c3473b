// A display with no window for the benchmarks: owns the two surfaces, drops label texts,
// keeps the timer's flags and answers every message box at once.
#pragma once

#include "game/Display.h"
#include "painting/CellPainting.h"

namespace brusko::bench {

class NullDisplay final : public Display {
 public:
  void SetLabelText(LabelId, std::string_view) override {}
  bool TimerEnabled() const override { return timerEnabled_; }
  void SetTimerEnabled(bool enabled) override { timerEnabled_ = enabled; }
  void SetTimerInterval(int milliseconds) override { timerInterval_ = milliseconds; }

  // Ok to the game-over box, Yes to the New question: nothing ever waits for a person.
  MessageResult ShowMessage(std::string_view, std::string_view, MessageIcon,
                            MessageButtons buttons) override {
    return buttons == MessageButtons::Ok ? MessageResult::Ok : MessageResult::Yes;
  }

  Surface& WellSurface() override { return well_; }
  Surface& PreviewSurface() override { return preview_; }

  int TimerInterval() const { return timerInterval_; }

 private:
  bool timerEnabled_ = false;
  int timerInterval_ = 500;
  Surface well_{WellWidth, WellHeight, BackgroundColor};
  Surface preview_{PreviewSize, PreviewSize, BackgroundColor};
};

}  // namespace brusko::bench
