// Reads the icon renderings that the build embeds under ":/icons".
#include "shell/qt/ProgramIcon.h"

#include <array>

namespace brusko {

namespace {

QString IconPath(int size) {
  return QStringLiteral(":/icons/%1x%1/apps/brusko.png").arg(size);
}

}  // namespace

QIcon ProgramIcon() {
  QIcon icon;
  for (const int size : std::array{16, 22, 24, 32, 48, 64, 128, 256}) {
    icon.addFile(IconPath(size), QSize(size, size));
  }
  return icon;
}

QPixmap ProgramPicture() {
  return QPixmap(IconPath(48));
}

}  // namespace brusko
