// The stat helpers and the number text of the item code.
#include "story/item_bonus.h"

#include <algorithm>
#include <limits>

#include "chara/status.h"

namespace {

// Indexed by the same stat number as ItemStat, so the order must follow its cases.
constexpr const char* kStatWords[] = {
    "ぱんち", "きっく",   "ぶき",         "ぶきなげ",       "すばやさ",
    "ばね",   "ぼうぎょ", "うたれづよさ", "きりょくＭＡＸ", "たいりょくＭＡＸ",
};
constexpr int kMaxDigits = 8;

}  // namespace

// The pointer leads into s itself, so callers change the stat in place and must not keep it longer
// than s.
short* ItemStat(Status& s, int index) {
  switch (index) {
    case 0: return &s.punch;
    case 1: return &s.kick;
    case 2: return &s.weapon;
    case 3: return &s.weaponThrow;
    case 4: return &s.speed;
    case 5: return &s.spring;
    case 6: return &s.defense;
    case 7: return &s.toughness;
    case 8: return &s.spiritMax;
    case 9: return &s.lifeMax;
    default: return nullptr;
  }
}

void ItemAddToStat(short& stat, int amount) {
  // Widened before adding so the sum cannot overflow: 32760 + 40 is 32800, which is then held at
  // 32767.
  const long long sum = static_cast<long long>(stat) + amount;
  stat = static_cast<short>(
      std::clamp<long long>(sum, std::numeric_limits<short>::min(), std::numeric_limits<short>::max()));
}

const char* ItemStatWord(int index) { return index >= 0 && index < 10 ? kStatWords[index] : ""; }

std::string ItemNumberText(int amount) {
  // A negative amount is written as 0.
  unsigned value = static_cast<unsigned>(std::max(amount, 0));
  std::string text;
  int digits = 0;
  // The test comes last so that 0 still writes one digit. For 25 the first pass gives "50", and
  // the second puts "20" in front, making "2050".
  do {
    text.insert(0, {static_cast<char>('0' + value % 10), '0'});
    value /= 10;
  } while (value > 0 && ++digits < kMaxDigits);
  return text;
}
