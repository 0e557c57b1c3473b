// Writes the extended menu template: a header, then each item's type, state, id, flags and
// text, padded to a DWORD, with a pop-up's help id and items after it.
#include "shell/windows/MenuTemplate.h"

#include <cstddef>

#include "shell/MainMenu.h"
#include "shell/windows/WindowIds.h"

namespace brusko {

namespace {

constexpr std::uint32_t MftString = 0x0;
constexpr std::uint32_t MftSeparator = 0x800;
constexpr std::uint32_t MftRightJustify = 0x4000;
constexpr std::uint16_t PopUp = 0x01;
constexpr std::uint16_t LastOfItsMenu = 0x80;

class TemplateWriter {
 public:
  void Word(std::uint16_t word) { words_.push_back(word); }
  void Dword(std::uint32_t dword) {
    Word(static_cast<std::uint16_t>(dword & 0xFFFF));
    Word(static_cast<std::uint16_t>(dword >> 16));
  }
  void Item(std::uint32_t type, std::uint32_t id, std::uint16_t flags, const std::u16string& text) {
    Dword(type);
    Dword(0);  // state
    Dword(id);
    Word(flags);
    words_.insert(words_.end(), text.begin(), text.end());
    Word(0);
    if (words_.size() % 2 != 0) {
      Word(0);
    }
  }
  // The words two by two, in the order they lie in memory on a little-endian machine.
  std::vector<std::uint32_t> Dwords() const {
    std::vector<std::uint32_t> dwords(words_.size() / 2);
    for (std::size_t i = 0; i < dwords.size(); ++i) {
      dwords[i] = words_[2 * i] | static_cast<std::uint32_t>(words_[2 * i + 1]) << 16;
    }
    return dwords;
  }

 private:
  std::vector<std::uint16_t> words_;
};

std::uint16_t LastIf(bool last) {
  return last ? LastOfItsMenu : 0;
}

}  // namespace

std::vector<std::uint32_t> MainMenuTemplate(const ToUtf16& toUtf16) {
  TemplateWriter writer;
  writer.Word(1);   // the extended template
  writer.Word(4);   // its items after the help id
  writer.Dword(0);  // help id
  for (std::size_t m = 0; m < MainMenu.size(); ++m) {
    const MenuDesign& menu = MainMenu[m];
    writer.Item(menu.atRightEnd ? MftRightJustify : MftString, 0,
                PopUp | LastIf(m + 1 == MainMenu.size()), toUtf16(menu.text));
    writer.Dword(0);  // the pop-up's help id
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
      const MenuItemDesign& item = menu.items[i];
      std::string text(item.text);
      if (item.functionKey != 0) {
        text += '\t';
        text += item.ShortcutText();
      }
      writer.Item(item.IsSeparator() ? MftSeparator : MftString,
                  item.IsSeparator() ? 0 : CommandId(item.command),
                  LastIf(i + 1 == menu.items.size()), toUtf16(text));
    }
  }
  return writer.Dwords();
}

}  // namespace brusko
