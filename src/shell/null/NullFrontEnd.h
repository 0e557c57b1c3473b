// A front end with no window: what the tests, the benchmarks and the fuzzer drive the
// main window's logic through.
#pragma once

#include <array>
#include <cstddef>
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
  // As the box opened, where a modal box would have stopped everything behind it: whether
  // the timer ran, and how many paintings had been shown.
  bool timerRunning;
  int paintsShown;
};

// Remembers everything asked of it. A box it is asked to open stays "open" until its
// driver reports what became of it to the window object (MainWindowCore::MessageClosed,
// MainWindowCore::AboutBoxClosed), as a person would close it on a desktop or in a page.
// A hook runs as painting is shown, for a check that keeps its own copy of the screen.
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

  void ShowMessage(std::string_view text, std::string_view caption, MessageIcon icon,
                   MessageButtons buttons) override {
    messages.push_back(
        {std::string(text), std::string(caption), icon, buttons, timerRunning, paintsShown});
  }

  Box MainWindowFrame() const override { return mainWindowFrame; }
  Size AboutBoxFrameSize() const override { return aboutBoxFrameSize; }

  void ShowAboutBox(Point place) override { aboutBoxPlaces.push_back(place); }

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

  // Every message box opened, in order.
  std::vector<ShownMessage> messages;

  // The designed main window with an 18-pixel menu bar; a classic dialog frame.
  Box mainWindowFrame{225, 134, 261, 365};
  Size aboutBoxFrameSize{279, 217};
  // Where each about box opened.
  std::vector<Point> aboutBoxPlaces;

  int closes = 0;

  int paintsShown = 0;
  Box lastShownImage1;
  Box lastShownImage2;
  std::function<void(Box image1, Box image2)> onShowPainted;
};

}  // namespace brusko
