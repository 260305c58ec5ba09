#include "text/speak_chara.h"

#include <algorithm>

#include "text/string_chara.h"

namespace {

constexpr int kUpperRow = 416;
constexpr int kLowerRow = 448;
constexpr int kIndent = 96;

bool Complete(std::int32_t shown, const std::string& line) { return static_cast<std::uint32_t>(shown) >= line.size(); }

// The first shown + 2 bytes of the line, or all of it when it is shorter.
std::string Shown(std::int32_t shown, const std::string& line) {
  std::size_t n = static_cast<std::size_t>(std::max<std::int64_t>(0, static_cast<std::int64_t>(shown) + 2));
  return line.substr(0, std::min(n, line.size()));
}

}  // namespace

SpeakChara::SpeakChara(StringChara* f, std::string t) : font(f), text(std::move(t)) {}

SpeakChara::SpeakChara(StringChara* f, std::string l1, std::string l2)
    : font(f), line1(std::move(l1)), line2(std::move(l2)) {}

// Bytes the counter grows by on this call. A speed outside 0..4 (a damaged setting) is
// held at the nearest of them, so the line still completes.
int SpeakChara::Growth(int speed) const {
  speed = std::clamp(speed, 0, 4);
  switch (speed) {
    case 0: return frameCount % 8 == 0 ? 2 : 0;
    case 1: return frameCount % 4 == 0 ? 2 : 0;
    case 2: return frameCount % 2 == 0 ? 2 : 0;
    case 3: return 2;
    default: return 4;
  }
}

bool SpeakChara::RevealLine(HDC dest, int speed, bool lowerRow, int x) {
  int y = lowerRow ? kLowerRow : kUpperRow;
  if (Complete(shownLength, text)) {
    font->DrawString(dest, text, x + kIndent, y);
    return true;
  }
  font->DrawString(dest, Shown(shownLength, text), x + kIndent, y);
  shownLength += Growth(speed);
  ++frameCount;
  return false;
}

bool SpeakChara::RevealTwoLines(HDC dest, int speed, int x) {
  bool done1 = Complete(shownLength1, line1);
  if (done1 && Complete(shownLength2, line2)) {
    font->DrawString(dest, line1, x + kIndent, kUpperRow);
    font->DrawString(dest, line2, x + kIndent, kLowerRow);
    return true;
  }
  font->DrawString(dest, Shown(shownLength1, line1), x + kIndent, kUpperRow);
  if (done1) font->DrawString(dest, Shown(shownLength2, line2), x + kIndent, kLowerRow);
  if (!done1)
    shownLength1 += Growth(speed);
  else
    shownLength2 += Growth(speed);
  ++frameCount;
  return false;
}
