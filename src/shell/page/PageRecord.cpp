// Writes the page's records as JSON, escaping what a text may hold.
#include "shell/page/PageRecord.h"

#include <array>

namespace brusko {

PageRecord& PageRecord::Text(std::string_view key, std::string_view text) {
  Key(key);
  Quoted(text);
  return *this;
}

PageRecord& PageRecord::Number(std::string_view key, int value) {
  Key(key);
  json_ += std::to_string(value);
  return *this;
}

PageRecord& PageRecord::Flag(std::string_view key, bool value) {
  Key(key);
  json_ += value ? "true" : "false";
  return *this;
}

PageRecord& PageRecord::Colour(std::string_view key, std::uint32_t color) {
  constexpr std::string_view Digits = "0123456789abcdef";
  std::array<char, 7> text{'#'};
  for (std::size_t i = 0; i < 6; ++i) {
    text[6 - i] = Digits[(color >> (4 * i)) & 0xFu];
  }
  return Text(key, {text.data(), text.size()});
}

PageRecord& PageRecord::Raw(std::string_view key, std::string_view json) {
  Key(key);
  json_ += json;
  return *this;
}

std::string_view PageRecord::Json() {
  if (!closed_) {
    json_ += '}';
    closed_ = true;
  }
  return json_;
}

void PageRecord::Key(std::string_view key) {
  if (json_.size() > 1) {
    json_ += ',';
  }
  Quoted(key);
  json_ += ':';
}

// UTF-8 passes through as it is; quotes, backslashes and control characters are escaped.
void PageRecord::Quoted(std::string_view text) {
  constexpr std::string_view Digits = "0123456789abcdef";
  json_ += '"';
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json_ += '\\';
      json_ += c;
    } else if (c == '\n') {
      json_ += "\\n";
    } else if (byte < 0x20) {
      json_ += "\\u00";
      json_ += Digits[byte >> 4];
      json_ += Digits[byte & 0xFu];
    } else {
      json_ += c;
    }
  }
  json_ += '"';
}

PageList& PageList::Add(std::string_view json) {
  if (json_.size() > 1) {
    json_ += ',';
  }
  json_ += json;
  return *this;
}

std::string_view PageList::Json() {
  if (!closed_) {
    json_ += ']';
    closed_ = true;
  }
  return json_;
}

}  // namespace brusko
