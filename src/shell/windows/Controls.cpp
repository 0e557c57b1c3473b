// The window classes, styles, box types and answers of the Windows headers the program uses.
#include "shell/windows/Controls.h"

namespace brusko {

namespace {
constexpr std::uint32_t WsTabStop = 0x00010000;
constexpr std::uint32_t BsPushButton = 0x0;
constexpr std::uint32_t SsLeft = 0x0;
constexpr std::uint32_t SsCenter = 0x1;
constexpr std::uint32_t SsLeftNoWordWrap = 0xC;
constexpr std::uint32_t SsNoPrefix = 0x80;
constexpr std::uint32_t MbOk = 0x0;
constexpr std::uint32_t MbYesNo = 0x4;
constexpr std::uint32_t MbIconQuestion = 0x20;
constexpr std::uint32_t MbIconInformation = 0x40;
constexpr int IdYes = 6;
constexpr int IdNo = 7;
}  // namespace

std::optional<ControlClass> ControlOf(const ElementDesign& element) {
  switch (element.kind) {
    case ElementKind::Button:
      return ControlClass{L"BUTTON", WsTabStop | BsPushButton};
    case ElementKind::Label:
      return ControlClass{L"STATIC", SsNoPrefix | (element.align == TextAlign::Centre ? SsCenter
                                                   : element.wordWrap                 ? SsLeft
                                                                      : SsLeftNoWordWrap)};
    default:
      return std::nullopt;
  }
}

std::uint32_t MessageBoxType(MessageIcon icon, MessageButtons buttons) {
  return (icon == MessageIcon::Question ? MbIconQuestion : MbIconInformation) |
         (buttons == MessageButtons::YesNo ? MbYesNo : MbOk);
}

MessageResult MessageResultOf(int pressed) {
  return pressed == IdYes  ? MessageResult::Yes
         : pressed == IdNo ? MessageResult::No
                           : MessageResult::Ok;
}

}  // namespace brusko
