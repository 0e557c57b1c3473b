// A JSON value read back from text, for the tests of what the program writes as JSON: strict
// enough that a record the page's JSON.parse would refuse is refused here too.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace brusko {

class Json {
 public:
  using Members = std::vector<std::pair<std::string, Json>>;
  using Items = std::vector<Json>;

  // The value text holds, and nothing else; nothing where it is not JSON, or where an object
  // names a key twice.
  static std::optional<Json> Parse(std::string_view text) {
    Reader reader{text};
    std::optional<Json> value = reader.Value();
    reader.Space();
    if (!value || reader.at != text.size()) {
      return std::nullopt;
    }
    return value;
  }

  bool IsNull() const { return std::holds_alternative<std::nullptr_t>(value_); }
  bool IsText() const { return std::holds_alternative<std::string>(value_); }
  bool IsNumber() const { return std::holds_alternative<double>(value_); }

  // The member of key; a failure, and null, where there is none.
  const Json& operator[](std::string_view key) const {
    if (const Members* members = std::get_if<Members>(&value_)) {
      for (const auto& [name, value] : *members) {
        if (name == key) {
          return value;
        }
      }
    }
    ADD_FAILURE() << "no member " << key;
    return Null();
  }
  bool Has(std::string_view key) const {
    const Members* members = std::get_if<Members>(&value_);
    if (members == nullptr) {
      return false;
    }
    for (const auto& member : *members) {
      if (member.first == key) {
        return true;
      }
    }
    return false;
  }
  const Json& operator[](std::size_t index) const {
    const Items* items = std::get_if<Items>(&value_);
    if (items == nullptr || index >= items->size()) {
      ADD_FAILURE() << "no item " << index;
      return Null();
    }
    return (*items)[index];
  }
  std::size_t Size() const {
    const Items* items = std::get_if<Items>(&value_);
    return items != nullptr ? items->size() : 0;
  }
  // The value as a whole number, a flag or a text; a failure where it is none.
  int Int() const {
    const double* number = std::get_if<double>(&value_);
    if (number == nullptr || *number != static_cast<double>(static_cast<int>(*number))) {
      ADD_FAILURE() << "not a whole number";
      return -1;
    }
    return static_cast<int>(*number);
  }
  bool Flag() const {
    const bool* flag = std::get_if<bool>(&value_);
    if (flag == nullptr) {
      ADD_FAILURE() << "not true or false";
      return false;
    }
    return *flag;
  }
  std::string Text() const {
    const std::string* text = std::get_if<std::string>(&value_);
    if (text == nullptr) {
      ADD_FAILURE() << "not a text";
      return {};
    }
    return *text;
  }

 private:
  using Value = std::variant<std::nullptr_t, bool, double, std::string, Items, Members>;
  explicit Json(Value value) : value_(std::move(value)) {}

  static const Json& Null() {
    static const Json null{nullptr};
    return null;
  }

  struct Reader {
    std::string_view text;
    std::size_t at = 0;

    void Space() {
      while (at < text.size() &&
             (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) {
        ++at;
      }
    }
    bool Take(char c) {
      Space();
      if (at < text.size() && text[at] == c) {
        ++at;
        return true;
      }
      return false;
    }
    bool Word(std::string_view word) {
      if (text.substr(at, word.size()) == word) {
        at += word.size();
        return true;
      }
      return false;
    }

    std::optional<Json> Value() {
      Space();
      if (at >= text.size()) {
        return std::nullopt;
      }
      const char c = text[at];
      if (c == '{') {
        return Object();
      }
      if (c == '[') {
        return List();
      }
      if (c == '"') {
        std::optional<std::string> s = String();
        return s ? std::optional<Json>(Json{*s}) : std::nullopt;
      }
      if (Word("true")) {
        return Json{true};
      }
      if (Word("false")) {
        return Json{false};
      }
      if (Word("null")) {
        return Json{nullptr};
      }
      return Number();
    }

    std::optional<Json> Object() {
      ++at;
      Members members;
      if (Take('}')) {
        return Json{std::move(members)};
      }
      do {
        Space();
        std::optional<std::string> key = String();
        if (!key || !Take(':')) {
          return std::nullopt;
        }
        for (const auto& member : members) {
          if (member.first == *key) {
            return std::nullopt;
          }
        }
        std::optional<Json> value = Value();
        if (!value) {
          return std::nullopt;
        }
        members.emplace_back(std::move(*key), std::move(*value));
      } while (Take(','));
      return Take('}') ? std::optional<Json>(Json{std::move(members)}) : std::nullopt;
    }

    std::optional<Json> List() {
      ++at;
      Items items;
      if (Take(']')) {
        return Json{std::move(items)};
      }
      do {
        std::optional<Json> value = Value();
        if (!value) {
          return std::nullopt;
        }
        items.push_back(std::move(*value));
      } while (Take(','));
      return Take(']') ? std::optional<Json>(Json{std::move(items)}) : std::nullopt;
    }

    // JSON's own grammar: an optional minus, no leading zeros, an optional fraction and
    // exponent.
    std::optional<Json> Number() {
      const std::size_t start = at;
      const auto digits = [this] {
        const std::size_t from = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
          ++at;
        }
        return at - from;
      };
      Word("-");
      const bool zero = at < text.size() && text[at] == '0';
      const std::size_t whole = digits();
      if (whole == 0 || (zero && whole > 1)) {
        return std::nullopt;
      }
      if (Word(".") && digits() == 0) {
        return std::nullopt;
      }
      if (Word("e") || Word("E")) {
        if (!Word("+")) {
          Word("-");
        }
        if (digits() == 0) {
          return std::nullopt;
        }
      }
      return Json{std::strtod(std::string(text.substr(start, at - start)).c_str(), nullptr)};
    }

    static void AppendUtf8(std::string& out, std::uint32_t code) {
      const auto byte = [&out](std::uint32_t b) { out += static_cast<char>(b); };
      if (code < 0x80) {
        byte(code);
      } else if (code < 0x800) {
        byte(0xC0 | (code >> 6));
        byte(0x80 | (code & 0x3F));
      } else if (code < 0x10000) {
        byte(0xE0 | (code >> 12));
        byte(0x80 | ((code >> 6) & 0x3F));
        byte(0x80 | (code & 0x3F));
      } else {
        byte(0xF0 | (code >> 18));
        byte(0x80 | ((code >> 12) & 0x3F));
        byte(0x80 | ((code >> 6) & 0x3F));
        byte(0x80 | (code & 0x3F));
      }
    }

    std::optional<std::uint32_t> Hex4() {
      if (at + 4 > text.size()) {
        return std::nullopt;
      }
      std::uint32_t code = 0;
      for (int i = 0; i < 4; ++i) {
        const char c = text[at++];
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0) {
          return std::nullopt;
        }
        code = code * 16 + static_cast<std::uint32_t>(digit);
      }
      return code;
    }

    // A quoted text; a control character must come escaped.
    std::optional<std::string> String() {
      if (at >= text.size() || text[at] != '"') {
        return std::nullopt;
      }
      ++at;
      std::string out;
      while (at < text.size()) {
        const char c = text[at++];
        if (c == '"') {
          return out;
        }
        if (static_cast<unsigned char>(c) < 0x20) {
          return std::nullopt;
        }
        if (c != '\\') {
          out += c;
          continue;
        }
        if (at >= text.size()) {
          return std::nullopt;
        }
        const char e = text[at++];
        constexpr std::string_view From = "\"\\/bfnrt";
        constexpr std::string_view To = "\"\\/\b\f\n\r\t";
        if (const std::size_t i = From.find(e); i != std::string_view::npos) {
          out += To[i];
        } else if (e == 'u') {
          std::optional<std::uint32_t> code = Hex4();
          if (!code) {
            return std::nullopt;
          }
          if (*code >= 0xD800 && *code < 0xDC00) {
            if (!Word("\\u")) {
              return std::nullopt;
            }
            const std::optional<std::uint32_t> low = Hex4();
            if (!low || *low < 0xDC00 || *low >= 0xE000) {
              return std::nullopt;
            }
            *code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
          }
          AppendUtf8(out, *code);
        } else {
          return std::nullopt;
        }
      }
      return std::nullopt;
    }
  };

  Value value_;
};

}  // namespace brusko
