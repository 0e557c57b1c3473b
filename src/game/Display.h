// All the game sees of its window: three labels, the drop timer, a message box and
// the two surfaces. Each front end fills this in; tests use a fake.
#pragma once

#include <string_view>

#include "painting/Surface.h"

namespace brusko {

enum class LabelId { Label1, Label2, Label3 };

enum class MessageIcon { Information, Question };
enum class MessageButtons { Ok, YesNo };  // with YesNo, Yes is the default button
enum class MessageResult { Ok, Yes, No };

class Display {
 public:
  virtual ~Display() = default;

  // Texts are UTF-8.
  virtual void SetLabelText(LabelId label, std::string_view text) = 0;

  // Timer1. Assigning the value a property already has changes nothing; a new value
  // restarts the countdown.
  virtual bool TimerEnabled() const = 0;
  virtual void SetTimerEnabled(bool enabled) = 0;
  virtual void SetTimerInterval(int milliseconds) = 0;

  // Modal: returns only when the box has been closed.
  virtual MessageResult ShowMessage(std::string_view text, std::string_view caption,
                                    MessageIcon icon, MessageButtons buttons) = 0;

  // Image1's and Image2's canvases: the well (150 × 300) and the preview (60 × 60).
  virtual Surface& WellSurface() = 0;
  virtual Surface& PreviewSurface() = 0;
};

}  // namespace brusko
