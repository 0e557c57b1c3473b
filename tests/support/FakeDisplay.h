// A display with no window: remembers the labels, drives a real DropTimer over a
// counting driver, answers message boxes from a script and owns the two surfaces.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "game/Display.h"
#include "painting/CellPainting.h"
#include "shell/DropTimer.h"

namespace brusko::testing {

struct CountingTimerDriver final : TimerDriver {
  int starts = 0;  // every (re)start of the countdown
  int stops = 0;
  void Start(int) override { ++starts; }
  void Stop() override { ++stops; }
};

struct ShownMessage {
  std::string text;
  std::string caption;
  MessageIcon icon;
  MessageButtons buttons;
};

class FakeDisplay final : public Display {
 public:
  void SetLabelText(LabelId label, std::string_view text) override {
    labels[static_cast<std::size_t>(label)] = std::string(text);
  }
  bool TimerEnabled() const override { return timer.Enabled(); }
  void SetTimerEnabled(bool enabled) override { timer.SetEnabled(enabled); }
  void SetTimerInterval(int milliseconds) override { timer.SetInterval(milliseconds); }

  // Answers with the next scripted answer; Ok, or No for a question, when none is left.
  MessageResult ShowMessage(std::string_view text, std::string_view caption, MessageIcon icon,
                            MessageButtons buttons) override {
    messages.push_back({std::string(text), std::string(caption), icon, buttons});
    if (onMessage) {
      onMessage();
    }
    if (!answers.empty()) {
      const MessageResult answer = answers.front();
      answers.pop_front();
      return answer;
    }
    return buttons == MessageButtons::Ok ? MessageResult::Ok : MessageResult::No;
  }

  Surface& WellSurface() override { return well; }
  Surface& PreviewSurface() override { return preview; }

  const std::string& Label(LabelId label) const { return labels[static_cast<std::size_t>(label)]; }

  std::string labels[3];
  CountingTimerDriver driver;
  DropTimer timer{driver};
  std::deque<MessageResult> answers;
  std::vector<ShownMessage> messages;
  // Runs while a box is "open", to check what the box sees of the game.
  std::function<void()> onMessage;
  // Black at first, so a test sees whether the game painted every pixel it should.
  Surface well{WellWidth, WellHeight, clBlack};
  Surface preview{PreviewSize, PreviewSize, clBlack};
};

}  // namespace brusko::testing
