// Builds the about box's contact lines.
#include "shell/AboutText.h"

namespace brusko {

std::string AboutContactText(std::string_view maker, std::string_view url, std::string_view email) {
  std::string text = "Разработчик - ";
  text += maker;
  text += "\n\nURL: ";
  text += url;
  text += "\n\nE-mail:";
  text += email;
  return text;
}

}  // namespace brusko
