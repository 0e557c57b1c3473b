// The about box's contact lines, from the maker's details set at build time.
#pragma once

#include <string>
#include <string_view>

namespace brusko {

// Five lines: the maker, a blank, the web address, a blank, the e-mail address.
std::string AboutContactText(std::string_view maker, std::string_view url, std::string_view email);

}  // namespace brusko
