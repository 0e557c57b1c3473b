// A window for the rules alone: the game's two surfaces, and a record of its labels, timer and
// message boxes.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/Display.h"
#include "game/Game.h"
#include "painting/CellPainting.h"

namespace brusko::testing {

// A message box as the game asked for it, with the timer and the labels as they stood then.
struct AskedMessage {
  std::string text;
  std::string caption;
  MessageIcon icon;
  MessageButtons buttons;
  bool timerEnabled;
  std::array<std::string, 3> labels;
};

// Timer1 is kept as a property: setting the value it already has changes nothing, and a new
// interval restarts a running countdown, so a test can count the countdowns the game started.
class TestDisplay final : public Display {
 public:
  // Surfaces of one colour; black shows whatever the game was meant to paint and did not.
  explicit TestDisplay(TColor fill = BackgroundColor)
      : image1_(WellWidth, WellHeight, fill), image2_(PreviewSize, PreviewSize, fill) {}

  void SetLabelText(LabelId label, std::string_view text) override {
    labels[static_cast<std::size_t>(label)] = text;
  }
  const std::string& Label(LabelId label) const { return labels[static_cast<std::size_t>(label)]; }

  void ShowMessage(std::string_view text, std::string_view caption, MessageIcon icon,
                   MessageButtons buttons) override {
    messages.push_back(
        {std::string(text), std::string(caption), icon, buttons, timerEnabled, labels});
  }

  void SetTimerEnabled(bool enabled) override {
    countdowns += enabled && !timerEnabled ? 1 : 0;
    timerEnabled = enabled;
  }
  void SetTimerInterval(int milliseconds) override {
    countdowns += timerEnabled && milliseconds != timerInterval ? 1 : 0;
    timerInterval = milliseconds;
  }

  Surface& Image1() override { return image1_; }
  Surface& Image2() override { return image2_; }

  // Paints both surfaces black, so that what the game paints next shows against them.
  void Blacken() {
    image1_ = Surface(WellWidth, WellHeight, clBlack);
    image2_ = Surface(PreviewSize, PreviewSize, clBlack);
  }

  std::array<std::string, 3> labels;
  std::vector<AskedMessage> messages;
  bool timerEnabled = false;
  int timerInterval = DropInterval(1);
  int countdowns = 0;  // started by enabling the timer, or by a new interval while it runs

 private:
  Surface image1_;
  Surface image2_;
};

}  // namespace brusko::testing
