// One landed hit: the target is listed, turned and credited to the owner, then damaged and
// set reeling; a thrown object or body that did the hitting recoils.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "chara/real_convert.h"
#include "chara/status.h"
#include "chara/weapon_states.h"
#include "screen/game_state.h"
#include "sphere/hit_rules.h"
#include "sphere/hit_sphere.h"

namespace {

constexpr int kAuraPunch = 150;         // learnt by landing technique 27 on enemies ten times
constexpr int kAuraPunchCounter = 6;    // its count in specialPoint
constexpr int kBarrelRollRestart = 76;  // ±171 restarts its count on its first hit

// A short record's counters are left alone.
short* specialPoint(Status& s, std::size_t i) { return i < s.specialPoint.size() ? &s.specialPoint[i] : nullptr; }

}  // namespace

bool HitSphere::HitTarget(Status& t) {
  Status& o = *owner;
  if (InHitList(t)) return false;
  if (t.hitType != HitTumbling && t.hitType != HitTumbleStruck) {
    SetAttackerSide(t, createdAttackType == FlyingBladeAttack ? createdFacing : o.facing);
  }
  if ((o.attackType == AttackTechniqueBase + 71 || o.attackType == -(AttackTechniqueBase + 71)) && !o.attackLanded)
    o.count = kBarrelRollRestart;
  o.attackConnected = true;
  o.attackLanded = true;
  o.hitThisFrame = true;
  // Blows of technique 27 on enemies teach the aura punch.
  if (!g_duelActive && o.side > 0 && o.charaType == 1 && !HitRules::HasLearned(o, kAuraPunch) && t.side < 0) {
    short* count = specialPoint(o, kAuraPunchCounter);
    if (count && o.attackType == AttackTechniqueBase + 27) *count = ClampShort(*count + 1);
    if (count && *count >= 10) HitRules::LearnTechnique(o, kAuraPunch);
  }
  if (o.targetOnHit && t.charaType == 1) {
    o.targetX = t.x;
    o.targetY = t.y;
    o.targetZ = t.z;
    o.targetGroundZ = t.topographyZ;
  }
  if (o.charaType >= 1) t.attacker = &o;
  hitList.push_back(&t);
  ComputeDamage(&t);
  // びっぐばんぐ's caster takes the damage but keeps its stance.
  if (t.attackType != AttackTechniqueBase + 23) ApplyReaction(&t);
  if (o.charaType > 1) {
    WeaponFollowUp(t);
  } else if (o.charaType == CharaTypeHuman && o.hitType == HitYawaraKicked) {
    ThrownBodyFollowUp(t);
  }
  return true;
}

void HitSphere::WeaponFollowUp(Status& t) {
  Status& o = *owner;
  if (o.hitType == WeaponShot66 && !o.attackLanded) o.bindRelease = true;
  // The side the struck one stands on now, after its reaction, sends the object back.
  short recoil = 0;
  if (FrontMeets(t)) {
    recoil = WeaponTumbleBack;
  } else if (BackMeets(t)) {
    recoil = WeaponTumble;
  } else {
    return;
  }
  if (o.objectMark) return;
  if (t.charaType > 1 && o.hitType > 22) {
    // Object against object: a flying one keeps going, slower and weaker.
    for (int& stat : o.throwerStats) stat = RealToInt(stat * 0.8);
    o.moveX *= 0.8;
    o.moveY *= 0.8;
    return;
  }
  bool stoneGuard = t.attackType == AttackTechniqueBase + 51 || t.attackType == -(AttackTechniqueBase + 51);
  bool facingGuard =
      (t.attackType == AttackGuard || t.attackType == AttackGuardDash || t.attackType == AttackTechniqueBase + 8 ||
       t.attackType == -(AttackTechniqueBase + 8) || t.attackType == AttackTechniqueBase + 44 ||
       t.attackType == -(AttackTechniqueBase + 44) || t.attackType == -(AttackTechniqueBase + 53)) &&
      t.hitDirection == t.facing;
  if (stoneGuard || facingGuard) {
    if (t.skillMedusa) {
      o.hitType = WeaponShattered;
      o.reactionCount = 49;
    } else {
      o.hitType = recoil;
    }
    o.count = 5;
  } else if (o.hitType != WeaponShot26 && o.hitType != WeaponShot53 && o.hitType != WeaponShot56 &&
             o.hitType != WeaponShot78) {
    o.hitType = recoil;
    o.count = 5;
  }
}

void HitSphere::ThrownBodyFollowUp(Status& t) {
  Status& o = *owner;
  o.hitType = HitPopUp;
  o.actionStart = true;
  if (FrontMeets(t)) {
    o.hitDirection = o.facing;
  } else if (BackMeets(t)) {
    o.hitDirection = o.facing == 0 ? 1 : 0;
  }
  // The body hurts itself on the one it struck, by its own speed and its thrower's arm.
  double d = (o.speed + o.throwerStats[StatThrow]) * 0.5 + 1.0;
  d = 2 * std::pow(d, 0.1 * (g_attackBalance - 2) + 0.6) /
      std::pow(o.toughness + 1, 0.05 * (g_hardnessBalance - 2) + 0.3);
  o.damage = d < 1.0 || !std::isfinite(d) ? 1.0 : d;
  if (!o.invulnerable && (o.life > 0 || o.spirit > 0))
    o.life = ClampShort(static_cast<long long>(o.life) - RealToInt(o.damage));
  Status* h = o.holdStatus;
  if (o.life <= 0) {
    int k = HitRules::SpiritRule(o);
    if (h && h->skillDrain)
      h->spirit = ClampShort(std::min<long long>(static_cast<long long>(h->spirit) + k, h->spiritMax));
  }
  if (!h || o.life != 0 || o.spirit != 0) return;
  // Defeated by the blow: the thrower takes the credit.
  if (!g_duelActive) {
    if (o.side < 0 && h->side > 0) {
      h->experience += HitRules::DefeatCredit(o);
      HitRules::NoteLowestDifficulty();
      for (std::size_t i : {0u, 4u})
        if (short* p = specialPoint(*h, i)) *p = 0;
    }
  } else {
    h->duelScore = ClampShort(h->duelScore + 10);
    h->duelScoreChange = 10;
    h->duelScoreTimer = 32;
  }
  if (h->skillMaster) HitRules::CopyTechniques(*h, o);
}
