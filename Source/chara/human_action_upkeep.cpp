// The second stage of a fighter's action: speeds and growth, regeneration and boosts,
// falling off ledges, the boxes and takes kept in step with its state, the damage
// number, its staying power and the stumble handicap.
#include <cmath>

#include "chara/human.h"
#include "chara/human_action_stages.h"
#include "chara/human_timeline.h"
#include "chara/status.h"
#include "platform/random.h"
#include "sphere/damage_chara.h"
#include "sphere/finish_sphere.h"
#include "sphere/hold_sphere.h"

namespace {
constexpr double kGroundTolerance = 0.0001;
constexpr int kRegenPeriod = 960;
constexpr int kBoostLoss = 25;
constexpr int kFloatSink = 16;

void setSpecialPoint(Status& s, std::size_t i, short v) {
  if (i < s.specialPoint.size()) s.specialPoint[i] = v;
}

bool boosted(const Status& s, std::size_t k) { return k < s.boostActive.size() && s.boostActive[k]; }

short* boostedStat(Status& s, std::size_t k) {
  short* stats[] = {&s.punch, &s.kick, &s.weapon, &s.weaponThrow, &s.speed, &s.spring, &s.defense, &s.toughness};
  return k < 8 ? stats[k] : nullptr;
}

// 3-4. Regeneration each period; an item boost ends with its timer, its 25 points given back once.
void regenerateAndExpire(Status& s) {
  if (s.skillMagic && s.regenTimer == 0) {
    int life = s.life + 4 + (boosted(s, 8) ? 4 : 0);
    s.life = static_cast<short>(life > s.lifeMax ? s.lifeMax : life);
    s.regenTimer = kRegenPeriod;
  }
  if (s.boostTimer != 0) return;
  for (std::size_t k = 0; k < s.boostActive.size(); ++k) {
    if (!s.boostActive[k]) continue;
    s.boostActive[k] = false;
    if (short* stat = boostedStat(s, k)) *stat = static_cast<short>(*stat - kBoostLoss);
  }
}

// 5-6. The ground dropping away, and the airborne fighter's catch zone.
void fallAndAir(Human& h) {
  Status& s = *h.status;
  bool air = ActionAirborne(s);
  bool heldUp = h.holdSphere && h.holdSphere->taker;
  if (!air && s.z - s.topographyZ - s.floatZ > kGroundTolerance && !s.onBase && !heldUp) {
    h.SetMoveState(s.movestate == MoveRun ? MoveRunJump : MoveJump);
  }
  if (ActionAirborne(s)) {
    if (s.moveZ < 0 && -s.moveZ > s.fallSpeed) s.fallSpeed = -s.moveZ;
    if (!h.holdSphere && s.hitType == 0) h.holdSphere = new HoldSphere(h.status);
  } else {
    s.fallSpeed = 0;
    s.airTechniqueUsed = false;
  }
}

// 9-12. A reaction ends the move; the zones and takes follow the fighter's state.
void boxesAndTakes(Human& h) {
  Status& s = *h.status;
  bool kept = ActionOneOf(s.hitType, HitTumbling, HitTumbleStruck, HitLaunched, HitLaunchedLong);
  if (!s.holdStatus && !kept && (s.hitType != 0 || s.attackType == AttackNone)) {
    ActionClearBoxesButBlade(h);
    if (s.takeType == 38) s.takeType = TakeShoulderRide;
    s.attackType = AttackNone;
  }
  if (s.hitType != HitStun && h.finishSphere) {
    delete h.finishSphere;
    h.finishSphere = nullptr;
  }
  bool holdReaction = ActionOneOf(s.hitType, HitStun, HitDown, HitCarried, HitRunOver, HitRolled, HitCaughtByWeapon);
  if ((s.hitType != 0 || !ActionAirborne(s)) && s.holdType == TakeNone && !holdReaction) {
    delete h.holdSphere;
    h.holdSphere = nullptr;
    s.keepDown = false;
  }
  const Status* taken = s.takeStatus;
  bool gone = !taken && (s.count == 0 || ActionOneOf(s.takeType, TakeCarry, 3, 4, 20, HoldLimp));
  bool beaten = taken && (taken->defeated || taken->hitType == HitDefeated || taken->hitType == HitDefeatedWait);
  if (gone || beaten) {
    s.takeType = TakeNone;
    s.takeStatus = nullptr;
    s.carryType = 0;
    s.comboStep = 0;
  }
}

// 13-19. Per-move flags and the links that outlive neither the move nor the hold.
void moveFlags(Human& h) {
  Status& s = *h.status;
  if (s.movestate != MoveLand && s.movestate != MoveRunLand) s.queuedMove = TakeNone;
  if (s.attackType == AttackNone &&
      !ActionOneOf(s.hitType, HitTumbling, HitTumbleStruck, HitLaunched, HitLaunchedLong)) {
    s.attackConnected = s.attackLanded = s.techniqueOnce = s.techniqueFlag = s.hitMark = false;
    setSpecialPoint(s, 7, 0);
  }
  if (s.attackType == AttackTechniqueBase + 152 && !s.takeStatus && !s.attackConnected) {
    s.attackType = AttackNone;
    s.takeType = TakeNone;
    s.carryType = 0;
    s.comboStep = 0;
  }
  if (s.holdType == TakeShoulderRide && !s.holdStatus) s.holdType = TakeNone;
  if (s.keepHoldSphere) {
    if (!h.holdSphere) h.holdSphere = new HoldSphere(h.status);
    h.holdSphere->taker = s.holdStatus;
  }
  bool landing = s.movestate == MoveLand || s.movestate == MoveRunLand;
  if (s.attackType != AttackTechniqueBase + 27 && !landing) setSpecialPoint(s, 6, 0);
  s.targetOnHit = false;
  s.keepHoldSphere = false;
}

// 20. The damage of the frame shows as one number; numbers that have run their time go.
void damageNumbers(Human& h) {
  Status& s = *h.status;
  if (s.damage != 0) {
    h.damageCharas.push_back(new DamageChara(h.status, h.damageDC, h.damageMaskDC, h.damageInfo));
    s.damage = 0;
  }
  for (std::size_t i = 0; i < h.damageCharas.size();) {
    if (h.damageCharas[i] && !h.damageCharas[i]->expired) {
      ++i;
      continue;
    }
    delete h.damageCharas[i];
    h.damageCharas.erase(h.damageCharas.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// 25. The stumble handicap trips the fighter now and then in the frame it lands.
void stumble(Human& h) {
  Status& s = *h.status;
  if (!s.skillStagger || plat::RandBelow(5) != 0) return;
  bool touching = s.z == s.topographyZ + s.floatZ && ActionAirborne(s);
  if (!touching || s.actionStart || s.hitType != 0 || (s.attackType != AttackNone && s.count != 0)) return;
  h.StartReaction(HitStumble);
  bool back = (s.facing == 0 && s.moveX < 0) || (s.facing > 0 && s.moveX <= 0);
  s.hitDirection = back ? 1 : 0;
}
}  // namespace

void ActionUpkeep(Human& h) {
  Status& s = *h.status;
  h.walkSpeed = s.speed / 60.0 + 1.75;
  h.jumpSpeed = s.spring / 60.0 + 8;
  ActionGrowth(h);
  regenerateAndExpire(s);
  fallAndAir(h);
  if (s.hitType == 0 && s.holdType == TakeNone) {
    s.holdStatus = nullptr;
    s.attacker = nullptr;
    setSpecialPoint(s, 8, 0);
  }
  bool sinking = s.hitType == HitDown || s.hitType == HitDefeated || s.hitType == HitDefeatedWait;
  if ((s.floating && s.floatCount == 0 && sinking) || (s.takeType == 33 && s.floatCount == 0))
    s.floatCount = kFloatSink;
  boxesAndTakes(h);
  moveFlags(h);
  damageNumbers(h);
  // 21. Staying power, or none at all with the tumble handicap.
  if (s.stunRecovery > 0)
    --s.stunRecovery;
  else
    s.stunThreshold = s.life == 0 && s.spirit == 0 ? 0 : s.spirit + s.life / 4 + s.spiritMax / 4;
  if (s.skillTumble) s.stunThreshold = 0;
  // 22-24. Invulnerable fighters only go down; no side stood on without a downed fighter.
  if (s.invulnerable) {
    s.defeated = false;
    if (ActionOneOf(s.hitType, HitDefeated, HitDefeatedWait, HitVanish)) s.hitType = HitDown;
  }
  if (s.takeOfferHigh == 0) s.stepSide[0] = s.stepSide[1] = 0;
  if (s.takeType == TakeYawaraHold) {
    TimelineClearGuards(h);
    TimelineClearHits(h);
  }
  stumble(h);
}
