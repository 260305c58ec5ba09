// A fighter's growth: a level at a time once its experience is enough, with the stats
// raised by their growth and now and then a technique learned.
#include <cmath>
#include <initializer_list>

#include "chara/human.h"
#include "chara/human_action_stages.h"
#include "chara/human_timeline.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "platform/random.h"
#include "screen/game_state.h"

namespace {
constexpr int kLearnable = 110;  // techniques 0 to 109 may be learned by levelling
constexpr int kLearnChance = 6;

// The techniques each stat's growth favours, in stat-index order.
constexpr int kGroups[StatCount][8] = {
    {0, 27, 47, 54, 60, 71, 74, 81},    {1, 21, 40, 48, 56, 62, 95, 102}, {2, 19, 41, 46, 58, 72, 87, 106},
    {10, 13, 43, 66, 97, 99, 104, 107}, {7, 37, 55, 57, 68, 78, 96, 101}, {5, 9, 49, 53, 59, 63, 86, 105},
    {8, 12, 20, 44, 51, 79, 90, 93},    {3, 6, 35, 50, 73, 80, 88, 103},  {28, 38, 39, 76, 77, 82, 84, 92},
    {11, 18, 42, 45, 61, 75, 89, 94},
};

short* statOf(Status& s, int k) {
  short* stats[StatCount] = {&s.punch,  &s.kick,    &s.weapon,    &s.weaponThrow, &s.speed,
                             &s.spring, &s.defense, &s.toughness, &s.spiritMax,   &s.lifeMax};
  return stats[k];
}

// Raises stat k by its growth; a gauge maximum moves twice as far as its level.
void grow(Status& s, int k, int cap, int m) {
  if (s.statLevel[k] >= cap) return;
  int step = s.statGrowth[k] * m;
  int factor = k >= 8 ? 2 : 1;
  short* stat = statOf(s, k);
  int value = *stat + factor * step;
  int level = s.statLevel[k] + step;
  if (level > cap) {
    value -= factor * (level - cap);
    level = cap;
  }
  *stat = static_cast<short>(value);
  s.statLevel[k] = static_cast<short>(level);
}

void learn(Human& h) {
  Status& s = *h.status;
  h.techniqueCandidates.clear();
  for (int n = 0; n < kLearnable; ++n) {
    int times = 1;
    for (int k = 0; k < StatCount; ++k) {
      for (int t : kGroups[k]) {
        if (t == n) times = s.statGrowth[k] * 2;
      }
    }
    for (int i = 0; i < times; ++i) h.techniqueCandidates.push_back(static_cast<unsigned char>(n));
  }
  if (h.techniqueCandidates.empty()) return;
  int n = h.techniqueCandidates[plat::RandBelow(static_cast<int>(h.techniqueCandidates.size()))];
  if (n >= static_cast<int>(s.techniques.size()) || n >= static_cast<int>(s.learnedTechniques.size())) return;
  if (s.learnedTechniques[n] != 0) return;
  s.techniques[n] = 2;
  s.learnedTechniques[n] = 2;
  s.newTechnique = static_cast<short>(n);
}
}  // namespace

// Experience for the next level: 1.2 q^1.5 for q the mean stat level, at least 1 so that
// a fighter of no levels does not level up every frame.
int ActionNextLevelExp(const Status& s) {
  int sum = 0;
  for (short level : s.statLevel) sum += level;
  int q = (sum + 4) / 10;
  int exp = static_cast<int>(1.2 * std::pow(q > 0 ? q : 0, 1.5));
  return exp < 1 ? 1 : exp;
}

void ActionGrowth(Human& h) {
  Status& s = *h.status;
  if (g_duelActive || s.side < 0 || s.experience < h.nextLevelExp) return;
  TimelineSound(h, SoundUp);
  int cap = g_limitRelease ? 255 : 127;
  int m = s.doubleGrowth ? 2 : 1;
  for (int k = 0; k < StatCount; ++k) grow(s, k, cap, m);
  if (g_techniqueAcquisition && plat::RandBelow(kLearnChance) == 0) learn(h);
  s.experience -= h.nextLevelExp;
  h.nextLevelExp = ActionNextLevelExp(s);
}
