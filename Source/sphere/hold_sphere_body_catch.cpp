// The catch of a body thrown by a team-mate: the catcher seizes it in the air and the
// body takes damage by the catcher's strength and the thrower's run-up.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "chara/chara_sound.h"
#include "chara/real_convert.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "screen/game_state.h"
#include "sphere/hit_rules.h"
#include "sphere/hold_sphere.h"
#include "sphere/hold_sphere_rules.h"
#include "sphere/hold_sphere_take.h"

namespace {
constexpr int kShoulderThrowTechnique = 157;
constexpr int kShoulderThrowPoint = 13;

double catchDamage(const Status& o, const Status& t) {
  double d = t.punch * 1.6 + t.toughness * 1.6 + 1.0;
  const int* thrower = o.throwerStats;
  if (o.actionPhase == MoveRun) d *= 0.01 * thrower[4] + 2;
  if (o.actionPhase == MoveJump) d *= 0.01 * thrower[5] + 1.3;
  if (o.actionPhase == MoveRunJump) d *= 0.01 * thrower[5] + 0.01 * thrower[4] + 3;
  double damage = 2 * std::pow(d, 0.1 * (g_attackBalance - 2) + 0.6) /
                  std::pow(o.toughness + 1, 0.05 * (g_hardnessBalance - 2) + 0.3);
  return damage >= 1.0 ? damage : 1.0;
}

// The catcher of a body that is out: spirit drained, credit or duel points, techniques.
void defeatedBody(Status& o, Status& t, int bought) {
  if (t.skillDrain) t.spirit = std::min(ClampShort(static_cast<long long>(t.spirit) + bought), t.spiritMax);
  if (o.life != 0 || o.spirit != 0) return;
  if (g_duelActive) {
    t.duelScore = ClampShort(static_cast<long long>(t.duelScore) + 10);
    t.duelScoreChange = 10;
    t.duelScoreTimer = 32;
    return;
  }
  if (o.side >= 0) return;
  if (t.side > 0) t.experience += HitRules::DefeatCredit(o);
  if (!t.skillMaster) return;
  std::size_t n = std::min({o.learnedTechniques.size(), t.learnedTechniques.size(), t.techniques.size()});
  for (std::size_t i = 0; i < n; ++i) {
    if (o.learnedTechniques[i] != 0 && t.learnedTechniques[i] == 0) t.techniques[i] = t.learnedTechniques[i] = 1;
  }
}

// Catching bodies on the ground teaches the shoulder throw special.
void learnByCatching(Status& o, Status& t) {
  if (g_duelActive || t.side <= 0 || o.side >= 0 || g_techniqueLearnTimer <= 0) return;
  if (static_cast<int>(t.learnedTechniques.size()) <= kShoulderThrowTechnique) return;
  if (t.learnedTechniques[kShoulderThrowTechnique] != 0) return;
  if (static_cast<int>(t.specialPoint.size()) <= kShoulderThrowPoint) return;
  short& points = t.specialPoint[kShoulderThrowPoint];
  if (t.z - t.topographyZ <= 0.001) points = ClampShort(points + 1);
  if (points >= 5) HitRules::LearnTechnique(t, kShoulderThrowTechnique);
}
}  // namespace

void HoldBodyCatch(HoldSphere& zone, Status& o, Status& t) {
  // 1. The catch.
  o.downCount = ClampShort(static_cast<long long>(o.downCount) + 30);
  HoldLink(zone, t, o);
  t.carryType = o.charaType;
  t.takeType = 94;
  t.attackType = -(AttackTechniqueBase + 14);
  t.count = o.count = 0;
  o.hitType = HitCarried;
  // 2-3. The damage; an invulnerable body or one already out keeps its life.
  o.damage = catchDamage(o, t);
  if (!o.invulnerable && (o.life > 0 || o.spirit > 0)) {
    o.life = ClampShort(static_cast<long long>(o.life) - RealToInt(o.damage));
  }
  // 4-5. Spirit buys life back, or the catcher learns by catching.
  if (o.life <= 0) {
    defeatedBody(o, t, HitRules::SpiritRule(o));
  } else {
    learnByCatching(o, t);
  }
  CharaPlaySound(t, SoundDown0);
}
