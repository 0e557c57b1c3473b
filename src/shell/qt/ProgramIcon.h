// The program's icon, embedded in the executable in every size the icon theme has.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace brusko {

// All sizes, for the window manager to pick from.
QIcon ProgramIcon();

// The 48 × 48 picture the about box shows.
QPixmap ProgramPicture();

}  // namespace brusko
