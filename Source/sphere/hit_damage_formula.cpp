// A blow's power through the modifiers of state, skills and posture, then through the
// balance formula of the settings screen.
#include <cmath>
#include <initializer_list>

#include "chara/status.h"
#include "platform/random.h"
#include "screen/game_state.h"
#include "sphere/hit_damage.h"

namespace HitDamage {
namespace {
// The crisis of かじばすきる: spirit at half or less and life at a quarter or less.
bool inCrisis(const Status& s) { return s.skillFireScene && s.spirit <= s.spiritMax / 2 && s.life <= s.lifeMax / 4; }

// The run or jump a blow carries, by the movestate of the one who made it; false for a
// movestate that adds nothing.
bool movementFactor(int movestate, double speed, double spring, double& factor) {
  switch (movestate) {
    case MoveRun: factor = speed * 0.01 + 1.5; return true;
    case MoveJump:
    case MoveLand: factor = spring * 0.01 + 1.3; return true;
    case MoveRunJump:
    case MoveRunLand: factor = spring * 0.01 + 1.8 + speed * 0.01; return true;
    default: return false;
  }
}

// The exponents of the formula, from the first line the owner matches; a static hazard
// has no formula but a roll of its own.
struct Exponents {
  double a;
  bool byDefense;  // R is the target's defense rather than its toughness
  double d;
  bool hazard;
};

Exponents exponentsFor(const Status& o) {
  constexpr short kStaticHazard = 2;
  if (AnyOf(o.attackType, {AttackDemonPunch, AttackTechniqueBase + 23})) return {0.7, false, 0.4, false};
  if (AnyOf(o.attackType,
            {-AttackStunThrow, AttackTechniqueBase + 12, -(AttackTechniqueBase + 33), AttackTechniqueBase + 45,
             AttackTechniqueBase + 53, AttackTechniqueBase + 93, AttackTechniqueBase + 94, AttackTechniqueBase + 108,
             AttackTechniqueBase + 152, -(AttackTechniqueBase + 157)}))
    return {0.7, true, 0.4, false};
  if (o.attackType == AttackTechniqueBase + 81) return {0.6, false, 0.3, false};
  if (o.objectMark) return {0.6, false, 0.2, false};
  if (o.backKind == kStaticHazard) return {0, false, 0, true};
  return {0.6, false, 0.45, false};
}
}  // namespace

double Modify(double power, const Status& o, const Status& t) {
  const Status* h = o.holdStatus;
  // 1-3. One added; doubled in the owner's (or its thrower's) crisis; halved after a counter.
  double p = power + 1.0;
  if (inCrisis(o) || (h && inCrisis(*h))) p *= 2;
  if (o.hitMark) p *= 0.5;
  // 4. A run or a jump adds its speed; a thrown thing carries its thrower's.
  double move = 1;
  if (movementFactor(o.movestate, o.speed, o.spring, move) ||
      movementFactor(o.actionPhase, o.throwerStats[StatSpeed], o.throwerStats[StatSpring], move)) {
    p *= move;
  }
  // 5-8. The target's crisis, a critical blow, a fighter already down, a fighter being held.
  if (inCrisis(t)) p *= 0.5;
  if (o.techniqueFlag) p *= 1.5;
  if ((t.hitType == HitDown || t.hitType == HitStumble) &&
      !AnyOf(o.attackType, {AttackSitPunch, AttackSitKick, AttackSitFinisher, AttackStomp, AttackTechniqueBase + 3,
                            AttackTechniqueBase + 5, AttackTechniqueBase + 21})) {
    p = p / (t.defense * 0.02 + 2.0);
  }
  if (t.takeType == 33 || t.takeType == TakeWearBucket) p *= 0.5;
  return p;
}

double Formula(double power, const Status& o, const Status& t) {
  Exponents e = exponentsFor(o);
  double p = 0;
  if (e.hazard) {
    p = 12 + plat::RandBelow(8);
  } else {
    double r = e.byDefense ? t.defense : t.toughness;
    p = 2 * std::pow(power, 0.1 * (g_attackBalance - 2) + e.a) / std::pow(r + 1, 0.05 * (g_hardnessBalance - 2) + e.d);
  }
  if (o.hitType == HitTumbling || o.hitType == HitTumbleStruck) p = 1 + plat::RandBelow(4);
  // A negative base or a zero divisor gives no number; the least damage stands then.
  if (!(p >= 1.0) || !std::isfinite(p)) p = 1.0;
  return p;
}
}  // namespace HitDamage
