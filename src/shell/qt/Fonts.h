// The fonts the windows name: the classic dialog font and the about box's title font.
#pragma once

#include <QFont>

namespace brusko {

// "MS Sans Serif", 8 points at 96 pixels per inch: the main window, its labels and the about box. Wine's bitmap
// clone is used where it is installed; elsewhere the name falls back to the desktop's
// sans-serif font.
QFont DialogFont();

// Arial, 16 points at 96 pixels per inch, bold: the program's name in the about box. Fontconfig maps Arial to a
// metric-compatible face such as Liberation Sans.
QFont AboutTitleFont();

}  // namespace brusko
