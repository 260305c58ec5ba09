// The damage a thrown fighter takes where it lands, and what the throw earns its thrower.
#include <algorithm>
#include <cmath>

#include "chara/human.h"
#include "chara/human_action.h"
#include "chara/human_reaction.h"
#include "chara/status.h"
#include "platform/random.h"
#include "screen/game_state.h"
#include "sphere/hit_rules.h"

namespace {
constexpr double kMostDamage = 32767;  // more than any life a fighter can have

double moverFactor(const Status& s, double damage) {
  const int* t = s.throwerStats;
  switch (s.actionPhase) {
    case MoveRun: return damage * (t[4] * 0.01 + 2);
    case MoveJump: return damage * (t[5] * 0.01 + 1.3);
    case MoveRunJump: return damage * (t[5] * 0.01 + 3 + t[4] * 0.01);
    default: return damage;
  }
}

// The thrower of a fatal throw: experience or duel points, and an expert learns what the
// victim knew.
void creditThrowKill(const Status& victim, Status& thrower) {
  if (!g_duelActive) {
    if (victim.side < 0 && thrower.side > 0) {
      thrower.experience += HitRules::DefeatCredit(victim);
      HitRules::NoteLowestDifficulty();
      for (std::size_t i : {0u, 4u}) {
        if (i < thrower.specialPoint.size()) thrower.specialPoint[i] = 0;
      }
    }
  } else {
    HitRules::AwardDuelDefeat(thrower);
  }
  if (thrower.skillMaster) HitRules::CopyTechniques(thrower, victim);
}
}  // namespace

void ThrowLandingDamage(Human& h, double base, bool mover, bool softApplies, double exponent) {
  Status& s = *h.status;
  Status* thrower = s.holdStatus;
  // 1-5. The damage, at least 1 and never more than a life can hold.
  double damage = mover ? moverFactor(s, base) : base;
  if (softApplies && s.skillFluffy) damage *= 0.75;
  double attack = 0.1 * (g_attackBalance - 2) + 0.6;
  double defence = 0.05 * (g_defenceBalance - 2) + exponent;
  damage = 2 * std::pow(damage, attack) / std::pow(s.defense + 1, defence);
  if (!(damage >= 1)) damage = 1;
  damage = std::min(damage, kMostDamage);
  // 6. A poisoner's throw may poison.
  if (s.thrownPoison && plat::RandBelow(8) == 0) {
    s.poisoned = true;
    s.spirit = static_cast<short>(s.spirit * 0.9);
  }
  // 7-9. Life, then spirit for the overflow; a drainer drinks what spirit paid.
  if (!s.invulnerable && (s.life > 0 || s.spirit > 0)) s.life = ReactionShort(s.life - static_cast<long long>(damage));
  if (s.life <= 0) {
    int drained = HitRules::SpiritRule(s);
    if (thrower && thrower->skillDrain) {
      thrower->spirit = ReactionShort(std::min(thrower->spirit + drained, static_cast<int>(thrower->spiritMax)));
    }
    if (thrower && s.life == 0 && s.spirit == 0) creditThrowKill(s, *thrower);
  }
  s.damage = damage;
}
