// All the game sees of its window: three labels, a message box, the drop timer and the two
// surfaces. The window object fills it in; the rules tests use a display of their own.
#pragma once

#include <string_view>

#include "painting/Surface.h"

namespace brusko {

enum class LabelId { Label1, Label2, Label3 };
// Image1, the well, and Image2, the preview: the two surfaces the game paints on.
enum class ImageId { Image1, Image2 };

enum class MessageIcon { Information, Question };
enum class MessageButtons { Ok, YesNo };  // with YesNo, Yes is the default button
enum class MessageResult { Ok, Yes, No };

// The words a window shows: its labels and its message boxes. The game speaks through them,
// and so does the window object through its front end.
class WindowTexts {
 public:
  virtual ~WindowTexts() = default;

  // Texts are UTF-8.
  virtual void SetLabelText(LabelId label, std::string_view text) = 0;

  // Opens a modal message box and returns at once, without waiting for a person: what
  // became of the box is reported later to the window that owns it. The buttons carry the
  // platform's own captions.
  virtual void ShowMessage(std::string_view text, std::string_view caption, MessageIcon icon,
                           MessageButtons buttons) = 0;
};

class Display : public WindowTexts {
 public:
  // Timer1. Assigning the value a property already has changes nothing; a new value
  // restarts the countdown.
  virtual void SetTimerEnabled(bool enabled) = 0;
  virtual void SetTimerInterval(int milliseconds) = 0;

  // Image1's and Image2's canvases: the well (150 × 300) and the preview (60 × 60).
  virtual Surface& Image1() = 0;
  virtual Surface& Image2() = 0;
};

}  // namespace brusko
