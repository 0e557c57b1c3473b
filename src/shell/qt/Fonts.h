// The designed fonts as Qt sets them.
#pragma once

#include <QFont>

#include "shell/Design.h"

namespace brusko {

// Makes the dialog face's clone known to Qt where it can be used, and gives the dialog font to
// the message boxes: once, before the first window is built.
void RegisterDialogFont();

// The designed face at its pixel height, or the face's stand-in where it is missing.
QFont FontOf(const FontDesign& design);

}  // namespace brusko
