// The Pause, Space and arrow keys by their Qt codes; every other key means nothing to the game.
#include "shell/qt/KeyMapping.h"

#include <Qt>

namespace brusko {

Key KeyFromQt(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Pause:
      return Key::Pause;
    case Qt::Key_Space:
      return Key::Space;
    case Qt::Key_Left:
      return Key::Left;
    case Qt::Key_Up:
      return Key::Up;
    case Qt::Key_Right:
      return Key::Right;
    case Qt::Key_Down:
      return Key::Down;
    default:
      return Key::Other;
  }
}

}  // namespace brusko
