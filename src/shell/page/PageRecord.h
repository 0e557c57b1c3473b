// A small JSON object written field by field: how the front end hands the page one record
// of an element, a window, a menu or a box in a single call.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brusko {

class PageRecord {
 public:
  PageRecord& Text(std::string_view key, std::string_view text);
  PageRecord& Number(std::string_view key, int value);
  PageRecord& Flag(std::string_view key, bool value);
  // A colour 0xRRGGBB as the page's style sheets write it: "#rrggbb".
  PageRecord& Colour(std::string_view key, std::uint32_t color);
  // A record or a list written already, as the value of key.
  PageRecord& Raw(std::string_view key, std::string_view json);

  // The object closed; the record can be written on no further.
  std::string_view Json();

 private:
  void Key(std::string_view key);
  void Quoted(std::string_view text);

  std::string json_ = "{";
  bool closed_ = false;
};

// Records (or numbers) in a JSON list: each added with Add, then closed by Json.
class PageList {
 public:
  PageList& Add(std::string_view json);
  std::string_view Json();

 private:
  std::string json_ = "[";
  bool closed_ = false;
};

}  // namespace brusko
