// The rules a hit shares with a throw.
#include "sphere/hit_rules.h"

#include <algorithm>
#include <cstddef>

#include "chara/chara_sound.h"
#include "chara/real_convert.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "screen/game_state.h"

namespace {
constexpr int kCopiedTechniques = 144;  // techniques 0 to 143
constexpr int kDefeatPoints = 10;
constexpr unsigned char kScoreFrames = 32;

bool inTable(const std::vector<unsigned char>& table, int n) { return n >= 0 && n < static_cast<int>(table.size()); }
}  // namespace

namespace HitRules {
// A number outside the table counts as not learned.
bool HasLearned(const Status& c, int n) {
  return inTable(c.learnedTechniques, n) && c.learnedTechniques[static_cast<std::size_t>(n)] != 0;
}

void LearnTechnique(Status& c, int n) {
  // The two tables are checked separately because their lengths may differ; newTechnique and the
  // sound follow even when neither has room.
  if (inTable(c.techniques, n)) c.techniques[static_cast<std::size_t>(n)] = 2;
  if (inTable(c.learnedTechniques, n)) c.learnedTechniques[static_cast<std::size_t>(n)] = 2;
  c.newTechnique = ClampShort(n);
  CharaPlaySound(c, SoundUp);
}

// Spirit buys back life that has fallen to 0 or below, and the life bought is returned. At life
// -10, spirit 100 pays 40 for life 10 and leaves 60. Spirit 30 covers only the second test: (15 -
// 10) / 2 gives life 2 and no spirit. Spirit 20 buys nothing.
int SpiritRule(Status& c) {
  int lost = c.life == 0 ? 1 : -c.life;
  int spirit = c.spirit;
  int bought = 0;
  if (spirit - 4 * lost > 0) {
    c.life = ClampShort(lost);
    c.spirit = ClampShort(spirit - 4 * lost);
    bought = lost;
  } else if (spirit - 2 * lost > 0) {
    bought = (spirit / 2 - lost) / 2;
    c.life = ClampShort(bought);
    c.spirit = 0;
  } else {
    c.life = 0;
    c.spirit = 0;
  }
  return bought;
}

int DefeatCredit(const Status& d) {
  int levels = 0;
  for (short level : d.statLevel) levels += level;
  // Integer division rounds up from a remainder of 6: levels adding to 15 give 1, 16 give 2.
  return (levels + 4) / 10;
}

void NoteLowestDifficulty() { g_lowestDifficulty = std::min(g_lowestDifficulty, g_difficulty); }

void AwardDuelDefeat(Status& c) {
  c.duelScore = ClampShort(c.duelScore + kDefeatPoints);
  c.duelScoreChange = kDefeatPoints;
  c.duelScoreTimer = kScoreFrames;
}

void CopyTechniques(Status& c, const Status& d) {
  // Outside a duel a copy is marked 1, unlike the 2 that LearnTechnique writes; HasLearned accepts
  // either.
  unsigned char value = g_duelActive ? 2 : 1;
  for (int i = 0; i < kCopiedTechniques; ++i) {
    // Skipping what `c` already knows keeps a 2 from being lowered to 1.
    if (!HasLearned(d, i) || HasLearned(c, i) || !inTable(c.learnedTechniques, i)) continue;
    if (inTable(c.techniques, i)) c.techniques[static_cast<std::size_t>(i)] = value;
    c.learnedTechniques[static_cast<std::size_t>(i)] = value;
  }
}
}  // namespace HitRules
