// One line of dialogue, or a pair of lines, revealed like a typewriter at the bottom of
// the screen: each reveal call draws what is shown so far and lets a little more appear.
#pragma once

#include <cstdint>
#include <string>

#include "platform/win32.h"

class StringChara;

class SpeakChara {
 public:
  SpeakChara(StringChara* font, std::string text);
  SpeakChara(StringChara* font, std::string line1, std::string line2);
  ~SpeakChara() = default;

  // One frame of the one-line form on the upper row (y 416) or the lower row (y 448),
  // 96 pixels right of x. True when the text was already complete at the call.
  bool RevealLine(HDC dest, int speed, bool lowerRow, int x);
  // One frame of the two-line form. True when both lines were already complete.
  bool RevealTwoLines(HDC dest, int speed, int x);

  StringChara* font;  // borrowed
  std::string text;
  std::string line1;
  std::string line2;
  std::int32_t frameCount = 0;
  std::int32_t shownLength = 0;
  std::int32_t shownLength1 = 0;
  std::int32_t shownLength2 = 0;

 private:
  int Growth(int speed) const;
};
