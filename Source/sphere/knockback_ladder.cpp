// The reaction ladder of an ordinary blow, from the launching blows to the blows of flying
// fighters, and the blast that some of them end in.
#include "chara/real_convert.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "screen/game_state.h"
#include "sphere/hit_rules.h"
#include "sphere/hit_sphere.h"
#include "sphere/knockback.h"
#include "stage/stage.h"

namespace {
using HitReaction::Hit;

constexpr int kNeckThrow = 151;  // ばくてんくびなげ: four full-charge blasts on enemies
constexpr int kNeckThrowPoint = 7;
constexpr int kNeckThrowBlasts = 4;

template <typename... T>
bool oneOf(int v, T... values) {
  // The fold is true when v equals at least one value. Mirrored kinds are negative and match only
  // where they are listed themselves.
  return ((v == values) || ...);
}

// B. The blast: blown back whatever the state.
void blast(const Hit& h) {
  Status& o = h.o;
  // With keep false even a kept state is replaced.
  Knockback::Knock(h, HitBlownBack, false);
  int sound = SoundHit3;
  if (o.thrownBlowAway || o.objectMark)
    sound = SoundHit6;
  else if (o.attackType == AttackTechniqueBase + 39 || o.attackType == -(AttackTechniqueBase + 39))
    sound = SoundHit5;
  HitReaction::SoundAtTarget(h.t, sound);
  // What follows only counts toward learning the technique, and needs a fighter on a positive
  // side, outside a duel, striking a target on a negative side.
  if (g_duelActive || o.side <= 0 || !HitReaction::IsFighter(o) || HitRules::HasLearned(o, kNeckThrow)) return;
  if (h.t.side >= 0) return;
  // The mirrored punch adds no point. The test below runs after the increment, so a count of 3
  // becomes 4 and teaches the technique on that same blow.
  if (o.attackType == AttackTechniqueBase + 39)
    HitReaction::SetPoint(o, kNeckThrowPoint, ClampShort(HitReaction::Point(o, kNeckThrowPoint) + 1));
  if (HitReaction::Point(o, kNeckThrowPoint) >= kNeckThrowBlasts) HitRules::LearnTechnique(o, kNeckThrow);
}

// Rows 6 to 8: a throw that sends the victim flying with the thrower's stats.
void hurl(const Hit& h, short reaction, bool turnAway) {
  Status& t = h.t;
  Status& o = h.o;
  // Compares with the old hitType, so it has to come before the new reaction is stored.
  if (t.hitType != reaction) t.actionStart = true;
  HitReaction::Credit(t, o);
  // With turnAway the victim faces the same way as the attacker, otherwise the opposite way, and
  // hitDirection follows the facing chosen.
  t.facing = turnAway ? o.facing : (o.facing == 0 ? 1 : 0);
  t.hitDirection = t.facing;
  HitReaction::PlainDrop(t);
  t.hitType = reaction;
  HitReaction::ChainReset(t);
  t.count = 0;
  // Together with the stats below, this lets the victim's own body strike with the attacker's
  // movement bonus, as MovingPower looks at actionPhase first.
  t.actionPhase = o.movestate;
  t.throwerStats[StatThrow] = o.weaponThrow;
  t.throwerStats[StatSpeed] = o.speed;
  t.throwerStats[StatSpring] = o.spring;
  if (turnAway) t.throwerStats[StatPunch] = o.punch;
  // A plain pointer to the attacker, who must outlive its use.
  t.holdStatus = &o;
  HitReaction::SoundAtTarget(t, SoundHit3);
}

// Here a is the attacker's attackType and hh its hitType. Kinds 111 and 118 count only up to their
// frame limit, and hitType 23 only on an object.
bool strongBlow(short a, short hh, int count, bool object) {
  return oneOf(a, 19, 107) || (a == 111 && count <= 24) || hh == 44 || (a == 118 && count <= 16) ||
         oneOf(a, 119, 123, 128) || (hh == 23 && object) ||
         oneOf(a, 131, 147, 148, 150, 156, 157, 158, 159, 160, -160, 169, 170) || hh == 49 || oneOf(a, 201, 209) ||
         oneOf(hh, 74, 83);
}

bool heavyKnock(const Hit& h, short a, short hh, bool object) {
  // Some hitTypes given by kThrows, such as 24 from take 30, count only when the striker is an
  // object; others, such as 51 from take 135, count for fighters too.
  return oneOf(hh, 70, 72) || a == 109 || (hh == 24 && object) || oneOf(a, 114, -114, 120, 125, 149) || hh == 51 ||
         (hh == 27 && object) || hh == 50 || h.box.createdAttackType == 167 || a == 184 ||
         (oneOf(hh, 28, 29) && object) || oneOf(hh, 39, 46, 47, 59, 60, 66, 73, 79, 80, 81, 82) || a == 255;
}

}  // namespace

namespace Knockback {

void Knock(const Hit& h, short reaction, bool keep) {
  Status& t = h.t;
  // LightState is asked before hitType changes below, since the answer concerns the state the blow
  // interrupts.
  if (HitReaction::LightState(t)) t.actionStart = true;
  HitReaction::Credit(t, h.o);
  HitReaction::PlainDrop(t);
  // A kept state saves only the hitType: the credit, the drop, the chain reset and the zeroed
  // count still happen.
  if (!(keep && HitReaction::KeptState(t))) t.hitType = reaction;
  HitReaction::ChainReset(t);
  t.count = 0;
}

int KnockSound(const Status& o) {
  // Attack kinds are tested before the weapon type, so a bomb with attackType 134 gives SoundHit4,
  // not SoundHit6.
  short a = o.attackType;
  if (a == 118) return SoundWeapon02;
  if (a == 134) return SoundHit4;
  if (a == 139 || a == -139) return SoundHit5;
  if (a == 146) return SoundHit4;
  if (o.charaType == WeaponBomb || o.charaType == WeaponFirework) return SoundHit6;
  return SoundHit3;
}

// The margin moves the threshold. Ladder asks for 0.1 above the level to blast and Stagger accepts
// 0.1 below it, so a charge in between can still knock the target over.
bool FullCharge(const Status& o, double margin) {
  if (o.attackType == AttackTechniqueBase + 39) return o.chargePower >= ChargeLevel(o, false) + margin;
  if (o.attackType == -(AttackTechniqueBase + 39)) return o.chargePower >= ChargeLevel(o, true) + margin;
  return false;
}

// The first matching row wins, so the order of the tests is part of the rules. A false return
// leaves the target untouched for Stagger to handle.
bool Ladder(const Hit& h) {
  Status& t = h.t;
  Status& o = h.o;
  short a = o.attackType;
  short hh = o.hitType;
  int n = o.count;
  bool object = HitReaction::IsObject(o);
  // 1. Launching blows.
  if (hh == 62 || (oneOf(a, 100, 101, 102, 134) && n <= 2) || (oneOf(a, 115, 116) && n <= 8) || oneOf(a, 132, 141) ||
      hh == 77 || a == 256) {
    Knock(h, HitPopUp, true);
    HitReaction::SoundAtTarget(t, oneOf(a, 134, 256) ? SoundHit4 : SoundHit3);
    return true;
  }
  // 2 to 4. Bursts, blast throws, full charges and the blasting techniques.
  bool gate = (!o.objectMark || o.thrownBomber) && !o.thrownBlowAway && !oneOf(a, 31, -31, 126, 127, -127, 136, -136);
  // A closed gate means a blast. A marked object without thrownBomber ends here, while one with it
  // passes the gate and can reach the blown far row.
  if (!gate || FullCharge(o, 0.1) || oneOf(a, 142, 177, 178, 180, 182, 198) || oneOf(hh, 53, 58)) {
    blast(h);
    return true;
  }
  // 5. The high launch.
  if (oneOf(a, 130, -130, 165, 186) || (a == 200 && n <= 30)) {
    // Written out instead of calling Knock because the action restarts unless the target is
    // already launched high, and kept states aren't spared.
    if (t.hitType != HitLaunchHigh) t.actionStart = true;
    HitReaction::Credit(t, o);
    HitReaction::PlainDrop(t);
    t.hitType = HitLaunchHigh;
    HitReaction::ChainReset(t);
    t.count = 0;
    HitReaction::SoundAtTarget(t, SoundHit3);
    return true;
  }
  // 6 to 8. Throws that hurl the victim.
  if (a == 179 || a == 185 || a == 168) {
    // Only kind 179 turns the victim to face against the attacker; 185 and 168 send it off facing
    // the same way and also record punch.
    hurl(h, a == 179 ? HitHurled : a == 185 ? HitHurledHigh : HitHurledThrough, a != 179);
    return true;
  }
  // 9 and 10. Blown far, blown away.
  if ((o.objectMark && o.thrownBomber) || a == 129 || hh == 55) {
    Knock(h, HitBlownFar, false);
    // An object mark at this point implies thrownBomber, as marked objects without it were blasted
    // above.
    HitReaction::SoundAtTarget(t, o.objectMark ? SoundHit6 : SoundHit3);
    return true;
  }
  if (a == 140 || oneOf(hh, 42, 52)) {
    Knock(h, HitBlownAway, false);
    HitReaction::SoundAtTarget(t, SoundHit3);
    return true;
  }
  // 11. Strong blows.
  if (strongBlow(a, hh, n, object)) {
    Knock(h, HitStrong, true);
    int sound = a == 128 ? SoundHit4 : a == 118 ? SoundWeapon02 : a == 123 ? -1 : SoundHit3;
    HitReaction::SoundAtTarget(t, sound);
    return true;
  }
  // 12 and 13. Heavy knocks and the lariat.
  if (heavyKnock(h, a, hh, object)) {
    Knock(h, HitBlownUp, false);
    HitReaction::SoundAtTarget(t, a == 128 ? SoundHit4 : SoundHit3);
    return true;
  }
  if (a == 152) {
    Knock(h, HitLariat, false);
    HitReaction::SoundAtTarget(t, SoundHit3);
    return true;
  }
  // No row applied, and Apply goes on to Stagger with the power, which none of these rows use.
  return false;
}

}  // namespace Knockback
