// Techniques a player fighter learns by defeating enemies in particular ways.
#include "chara/real_convert.h"
#include "chara/status.h"
#include "screen/game_state.h"
#include "sphere/hit_damage.h"
#include "sphere/hit_rules.h"

namespace HitDamage {
namespace {
// The bit each weapon kind sets in the counter of technique 153, by carryType.
int kindBit(int carryType) {
  constexpr int kKinds[] = {1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16, 17};
  for (int k = 0; k < 13; ++k) {
    if (kKinds[k] == carryType) return 1 << k;
  }
  return 0;
}

// Adds the kind's bit once: the counter is worn down bit by bit from the top, and the bit
// goes in when what is left holds none of it.
int withKindBit(int counter, int bit) {
  if (bit == 0) return counter;
  int left = counter;
  for (int b = 4096; b > bit; b /= 2) left %= b;
  return left / bit == 0 ? counter + bit : counter;
}

// One learning counter: `step` moves it, and at `goal` or more the technique is learned.
template <typename Step>
void countToward(Status& o, int technique, int entry, int goal, Step step) {
  short* point = SpecialPoint(o, entry);
  if (!point || HitRules::HasLearned(o, technique)) return;
  *point = ClampShort(step(static_cast<long long>(*point)));
  if (*point >= goal) HitRules::LearnTechnique(o, technique);
}
}  // namespace

short* SpecialPoint(Status& s, int i) {
  if (i < 0 || i >= static_cast<int>(s.specialPoint.size())) return nullptr;
  return &s.specialPoint[static_cast<std::size_t>(i)];
}

void LearnByDefeat(Status& o, const Status& t) {
  if (o.side <= 0) return;
  int a = o.attackType;
  countToward(o, 144, 0, 30, [&](long long n) { return a == 101 ? n + 1 : 0; });
  countToward(o, 145, 2, 10, [&](long long n) { return a == 100 && g_techniqueLearnTimer > 0 ? n + 1 : n; });
  countToward(o, 147, 6, 50, [&](long long n) { return a == 119 ? n + 1 : n; });
  countToward(o, 153, 9, 8191,
              [&](long long n) { return a == 102 ? withKindBit(static_cast<int>(n), kindBit(o.carryType)) : n; });
  countToward(o, 154, 10, 3000, [&](long long n) { return a == 123 ? n + RealToInt(t.damage) : n; });
}
}  // namespace HitDamage
