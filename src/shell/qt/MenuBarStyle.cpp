// Turns on the menu bar separator hint and leaves the rest to the application's style.
#include "shell/qt/MenuBarStyle.h"

namespace brusko {

int MenuBarStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
  // The separator itself is given no room and never painted; it only marks where the
  // right-hand group begins.
  if (hint == SH_DrawMenuBarSeparator) {
    return 1;
  }
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace brusko
