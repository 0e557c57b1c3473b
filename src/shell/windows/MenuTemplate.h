// The main menu as the extended menu template that Windows builds a menu bar from in one
// call (LoadMenuIndirectW), written without Windows.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brusko {

// The design's UTF-8 text as UTF-16.
using ToUtf16 = std::function<std::u16string(std::string_view utf8)>;

// MainMenu as a MENUEX template: its menus left to right, the last at the right end of the
// bar where it is designed so; each item with its command's CommandId, its shortcut key
// written after a tab, and a separator as a separator. Words, so that the template starts on
// the DWORD boundary its items are aligned to.
std::vector<std::uint32_t> MainMenuTemplate(const ToUtf16& toUtf16);

}  // namespace brusko
