// The design's UTF-8 texts as the UTF-16 that the wide Windows functions take, and back.
#pragma once

#include <string>
#include <string_view>

namespace brusko {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

}  // namespace brusko
