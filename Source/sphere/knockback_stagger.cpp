// The end of the reaction ladder: light knocks of thrown things, the spinning cut, blows
// on flying fighters, and the moving and staggering blows that wear the balance down.
#include "chara/status.h"
#include "engine/audio.h"
#include "sphere/knockback.h"

namespace {
using HitReaction::Hit;
using HitReaction::List;

constexpr int kBalanceFrames = 720;
constexpr int kStunFrames = 40;
constexpr short kBlastShootAttack = 146;

// Techniques that keep going through a light blow, and holds that keep the holder.
bool armoured(const Status& t) {
  return t.attackType == AttackTechniqueBase + 11 || t.attackType == AttackTechniqueBase + 23 ||
         t.attackType == AttackTechniqueBase + 32 || (t.takeType >= 142 && t.takeType <= 148);
}

void wear(Status& t, int impact) {
  t.stunThreshold -= impact;
  t.lastImpact = impact;
  t.stunRecovery = kBalanceFrames;
}

void knockOver(const Hit& h, short plain, int impact, int heavyFrom) {
  Knockback::Knock(h, h.o.techniqueFlag ? HitBlownUp : plain, true);
  if (impact >= heavyFrom) h.t.heavyHit = true;
  HitReaction::SoundAtTarget(h.t, Knockback::KnockSound(h.o));
}

// A blow that staggers (count 10) or jolts (count 8) without knocking down.
void jolt(const Hit& h, short reaction, int count, List list) {
  Status& t = h.t;
  if (!armoured(t)) {
    if (!HitReaction::KeptState(t)) t.hitType = HitReaction::LightState(t) ? reaction : HitPopUp;
    HitReaction::ChainReset(t);
    t.count = count;
    if (t.skillCareless) HitReaction::PlainDrop(t);
  }
  HitReaction::SoundAtTarget(t, HitReaction::ListSound(list, h.o));
}

bool movingBlow(const Status& o) {
  short a = o.attackType;
  short hh = o.hitType;
  bool thrown = hh == 13 || hh == 10 || hh == 20 || hh > 41;
  return o.movestate == MoveRun || o.movestate == MoveRunJump || o.actionPhase == MoveRunJump || hh == 14 || hh == 15 ||
         hh == 16 || (thrown && !HitReaction::IsFighter(o)) || (o.movestate == MoveRunJump && a == kBlastShootAttack) ||
         a == 106 || a == 117 || a == 154;
}

// 20. The staggering blow: light blows wear the balance until one stuns; an empty balance
// (or a full charge) knocks the target over.
void stagger(const Hit& h, int power) {
  Status& t = h.t;
  Status& o = h.o;
  int impact = Knockback::Impact(Knockback::JumpingPower(power, o), t.toughness);
  if (t.stunThreshold <= 0 || Knockback::FullCharge(o, -0.1)) {
    knockOver(h, HitPopUp, impact, 80);
    return;
  }
  wear(t, impact);
  if (t.stunThreshold >= 1 && o.attackType != kBlastShootAttack) {
    jolt(h, HitLight, 8, List::Light);
    return;
  }
  HitReaction::Credit(t, o);
  t.hitType = HitReaction::LightState(t) ? HitStun : HitPopUp;
  if (t.hitType == HitPopUp || !t.skillSticky) HitReaction::PlainDrop(t);
  HitReaction::ChainReset(t);
  t.count = kStunFrames;
  t.stunRecovery = kStunFrames;
  t.runTime = 4;
  HitReaction::SoundAtTarget(t, HitReaction::ListSound(List::Stunned, o));
  if (o.attackType == kBlastShootAttack) t.stunThreshold = 0;
}

}  // namespace

namespace Knockback {

void Stagger(const Hit& h, int power) {
  Status& t = h.t;
  Status& o = h.o;
  short a = o.attackType;
  short hh = o.hitType;
  // 14. The light knock of a thrown thing.
  if (hh == 26 && HitReaction::IsObject(o)) {
    HitReaction::Credit(t, o);
    if (!HitReaction::KeptState(t)) t.hitType = HitLight;
    if (t.skillCareless) HitReaction::PlainDrop(t);
    HitReaction::ChainReset(t);
    t.count = 8;
    HitReaction::SoundAtTarget(t, SoundHit1);
    return;
  }
  // 15 and 16. The spinning cut pounds, or crumples in the middle of its turn.
  if (a == 171 || a == -171) {
    if (o.count > 26 || o.count <= 16) {
      if (!HitReaction::KeptState(t)) t.hitType = HitPounded;
      if (t.skillCareless) HitReaction::PlainDrop(t);
      HitReaction::ChainReset(t);
      t.count = 40;
      t.moveX = t.moveY = t.moveZ = 0;
      HitReaction::SoundAtTarget(t, SoundHit1);
    } else {
      HitReaction::Credit(t, o);
      HitReaction::PlainDrop(t);
      if (!HitReaction::KeptState(t)) t.hitType = HitCrumple;
      t.count = 8;
      HitReaction::ChainReset(t);
      HitReaction::SoundAtTarget(t, SoundHit3);
    }
    return;
  }
  // 17. A flying fighter strikes.
  if ((hh == 13 || hh == 10 || hh == 20 || hh == 34 || hh == 45 || hh == 68) && HitReaction::IsFighter(o)) {
    Knock(h, o.techniqueFlag ? HitBlownUp : HitStrong, true);
    HitReaction::SoundAtTarget(t, a == 146 ? SoundHit3 : KnockSound(o));
    return;
  }
  // 18. Moving blows.
  if (movingBlow(o)) {
    int impact = Impact(MovingPower(power, o), t.toughness);
    wear(t, impact);
    if (FullCharge(o, -0.1)) t.stunThreshold = 0;
    if (t.stunThreshold < 1) {
      knockOver(h, HitStrong, impact, 150);
      return;
    }
    HitReaction::Credit(t, o);
    jolt(h, HitStagger, 10, List::Moving);
    if (a == kBlastShootAttack) t.stunThreshold = 0;
    return;
  }
  // 19. A fighter already flying only hears the blow.
  short v = t.hitType;
  if (v == 2 || v == 15 || v == 16 || v == 22 || v == 23 || v == 24 || (v >= 28 && v <= 31)) {
    HitReaction::SoundAtTarget(t, HitReaction::ListSound(List::Flying, o));
    return;
  }
  stagger(h, power);
}

}  // namespace Knockback
