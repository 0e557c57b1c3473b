// A style for the menu bar that sets the menus after a separator at the bar's right end.
#pragma once

#include <QProxyStyle>

namespace brusko {

// Qt's menu bar already right-aligns what follows a separator wherever the style asks for
// menu bar separators, as some desktops do; this style asks for them on every desktop.
// Everything else comes from the application's style.
class MenuBarStyle final : public QProxyStyle {
  Q_OBJECT

 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override;
};

}  // namespace brusko
