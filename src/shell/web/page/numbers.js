// What the numbers in the program's records and calls stand for, as its C++ enums number
// them: PageWindow and PageScreen (src/shell/page/PageRecords.h), ElementKind and ElementRole
// (src/shell/Design.h), Key (src/shell/Key.h) and MessageIcon (src/game/Display.h).
// tests/shell/PageNumbersTest.cpp holds each table to its enum.
export const Window = {
  Main: 0,
  AboutBox: 1,
  Message: 2,
};

export const Kind = {
  Panel: 0,
  Picture: 1,
  Canvas: 2,
  Label: 3,
  EtchedLine: 4,
  Button: 5,
};

export const Role = {
  None: 0,
  Canvas: 1,
  GameLabel: 2,
  CloseButton: 3,
  Frame: 4,
  Caption: 5,
  CaptionIcon: 6,
  CaptionText: 7,
  CloseBox: 8,
  PauseBox: 9,
};

export const Key = {
  Pause: 0,
  Space: 1,
  Left: 2,
  Up: 3,
  Right: 4,
  Down: 5,
  Other: 6,
};

export const Screen = {
  Desktop: 0,
  Touch: 1,
};

export const Icon = {
  Information: 0,
  Question: 1,
};
