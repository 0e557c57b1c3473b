// A front end with no window: what the tests, the benchmarks and the fuzzer drive the
// main window's logic through.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "shell/FrontEnd.h"

namespace brusko {

struct ShownMessage {
  std::string text;
  std::string caption;
  MessageIcon icon;
  MessageButtons buttons;
};

// Remembers everything asked of it. Message boxes are answered from a script, then with
// Ok, or No to a question. Hooks run while a modal box is "open", the way a nested message
// loop would run a tick or a check, and as painting is shown, for a check that keeps its
// own copy of the screen.
class NullFrontEnd final : public FrontEnd {
 public:
  // TimerDriver
  void StartTimer(int milliseconds) override {
    timerRunning = true;
    timerPeriod = milliseconds;
    ++timerStarts;
  }
  void StopTimer() override {
    timerRunning = false;
    ++timerStops;
  }

  void SetLabelText(LabelId label, std::string_view text) override {
    labels[static_cast<std::size_t>(label)] = std::string(text);
  }
  const std::string& Label(LabelId label) const { return labels[static_cast<std::size_t>(label)]; }

  MessageResult ShowMessage(std::string_view text, std::string_view caption, MessageIcon icon,
                            MessageButtons buttons) override {
    messages.push_back({std::string(text), std::string(caption), icon, buttons});
    if (whileMessageOpen) {
      whileMessageOpen();
    }
    if (!answers.empty()) {
      const MessageResult answer = answers.front();
      answers.pop_front();
      return answer;
    }
    return buttons == MessageButtons::Ok ? MessageResult::Ok : MessageResult::No;
  }

  Box MainWindowFrame() const override { return mainWindowFrame; }
  Size AboutBoxFrameSize() const override { return aboutBoxFrameSize; }

  // The box "closes" where it opened, unless a test moves it while it is open.
  Point ShowAboutBox(Point place) override {
    aboutBoxPlaces.push_back(place);
    aboutBoxClosedAt = place;
    if (whileAboutBoxOpen) {
      whileAboutBoxOpen();
    }
    return aboutBoxClosedAt;
  }

  void CloseMainWindow() override { ++closes; }

  void ShowPainted(Box image1, Box image2) override {
    ++paintsShown;
    lastShownImage1 = image1;
    lastShownImage2 = image2;
    if (onShowPainted) {
      onShowPainted(image1, image2);
    }
  }

  std::array<std::string, 3> labels;

  bool timerRunning = false;
  int timerPeriod = 0;
  int timerStarts = 0;  // every (re)start of the countdown
  int timerStops = 0;

  std::vector<ShownMessage> messages;
  std::deque<MessageResult> answers;
  std::function<void()> whileMessageOpen;

  // The designed main window with an 18-pixel menu bar; a classic dialog frame.
  Box mainWindowFrame{225, 134, 261, 365};
  Size aboutBoxFrameSize{279, 217};
  std::vector<Point> aboutBoxPlaces;
  Point aboutBoxClosedAt;
  std::function<void()> whileAboutBoxOpen;

  int closes = 0;

  int paintsShown = 0;
  Box lastShownImage1;
  Box lastShownImage2;
  std::function<void(Box image1, Box image2)> onShowPainted;
};

}  // namespace brusko
