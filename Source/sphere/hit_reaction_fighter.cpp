// Blows on fighters that are seized, stumbling, down, carried or rising, and the way into
// the ordinary hit.
#include "chara/real_convert.h"
#include "chara/status.h"
#include "chara/weapon_states.h"
#include "engine/audio.h"
#include "screen/game_state.h"
#include "sphere/hit_reaction.h"
#include "sphere/hit_rules.h"
#include "sphere/knockback.h"
#include "stage/stage.h"

namespace {
using HitReaction::Hit;
using HitReaction::List;

constexpr short kSeizeAttack = 257;
constexpr int kBlastShoot = 146;  // ばくふーしゅーと: twenty hits of attackType 109
constexpr short kBlastShootAttack = 109;
constexpr int kBlastShootPoint = 2;
constexpr int kBlastShootHits = 20;

// The owner takes the struck one: the links of a hold made by a blow.
void take(Status& t, Status& o) {
  t.keepHoldSphere = true;
  o.takeStatus = &t;
  t.holdStatus = &o;
  HitReaction::Credit(t, o);
  HitReaction::FullDrop(t);
}

// C15: a lying fighter; a swung cart rolls over one that lies on its ground.
void down(const Hit& h) {
  Status& t = h.t;
  Status& o = h.o;
  t.count = 8;
  if (o.attackType == AttackStomp) t.downCount = ClampShort(t.downCount + 16);
  if (o.attackType == AttackTechniqueBase + 5) t.downCount = ClampShort(t.downCount + 8);
  bool rollOver = o.carryType == WeaponCart &&
                  (o.attackType == AttackCarryRushAlt || o.attackType == AttackCarryRush) && t.z - t.topographyZ == 0;
  if (!rollOver) {
    HitReaction::SoundAtTarget(t, HitReaction::ListSound(List::Down, o));
    return;
  }
  bool same = o.facing == t.facing;
  if (t.hitType == HitRunOver) {
    t.count = same ? -48 : 48;
  } else {
    t.hitType = HitRunOver;
    t.downCount = ClampShort(t.downCount + 32);
    t.count = same ? -64 : 64;
  }
  HitReaction::SoundAtTarget(t, SoundWeapon13);
}

// C19: the ordinary hit.
void ordinary(const Hit& h) {
  Status& o = h.o;
  if (!g_duelActive && HitReaction::IsFighter(o) && !HitRules::HasLearned(o, kBlastShoot) &&
      g_techniqueLearnTimer > 0) {
    if (o.attackType == kBlastShootAttack)
      HitReaction::SetPoint(o, kBlastShootPoint, ClampShort(HitReaction::Point(o, kBlastShootPoint) + 1));
    if (HitReaction::Point(o, kBlastShootPoint) >= kBlastShootHits) HitRules::LearnTechnique(o, kBlastShoot);
  }
  HitReaction::CountMood(h.t, o);
  h.t.numbed = o.thrownNumb;
  Knockback::Apply(h);
}

}  // namespace

namespace HitReaction {

bool FighterCases(const Hit& h) {
  Status& t = h.t;
  Status& o = h.o;
  short v = t.hitType;
  // C13. The seizing throw fails on a fighter that is already on the ground or held.
  if (o.attackType == kSeizeAttack) {
    if (v == HitStumble || v == HitDown || v == HitCarried || v == HitRunOver || v == HitTumbling ||
        v == HitTumbleStruck) {
      if (!o.takeStatus) o.attackLanded = false;
      return true;
    }
    take(t, o);
    t.hitType = HitCarried;
    t.downCount = 60;
    o.carryType = t.charaType;
    o.takeType = 143;
    t.holdType = 143;
    t.attackType = AttackNone;
    CountMood(t, o);
    return true;
  }
  // C14 to C18. Fighters that are stumbling, down, seized by a thrown thing, carried, rising.
  if (v == HitStumble || v == HitTumbling || v == HitTumbleStruck) {
    SoundAtTarget(t, ListSound(List::Stumbling, o));
    EnrageCheck(t, o);
    return true;
  }
  if (v == HitDown || v == HitRunOver) {
    down(h);
    EnrageCheck(t, o);
    return true;
  }
  if (o.hitType == WeaponShot56 || o.hitType == WeaponShot78) {
    bool skewer = o.hitType == WeaponShot78;
    take(t, o);
    t.actionStart = true;
    t.keepDown = true;
    o.carryType = t.charaType;
    t.hitType = skewer ? HitSkewered : HitCaughtByWeapon;
    o.takeType = skewer ? 176 : 151;
    t.holdType = o.takeType;
    t.z += 2.0;
    SoundAtTarget(t, SoundHit3);
    CountMood(t, o);
    return true;
  }
  if (v == HitCarried) {
    SoundAtTarget(t, ListSound(List::Carried, o));
    EnrageCheck(t, o);
    return true;
  }
  if (v == HitRolled) {
    SoundAtTarget(t, ListSound(List::Rising, o));
    t.hitType = HitDown;
    t.count = 8;
    t.keepDown = false;
    EnrageCheck(t, o);
    return true;
  }
  ordinary(h);
  return true;
}

}  // namespace HitReaction
