// The ordinary hit on a fighter: the power, the endurance stun or the reaction ladder,
// and the mood correction of multi-hit techniques.
#include "sphere/knockback.h"

#include "chara/status.h"
#include "engine/audio.h"
#include "sphere/attack_records.h"
#include "sphere/hit_sphere.h"

namespace {
using HitReaction::Hit;

// がまんすきる: the blow stuns for a time that grows as the target's spirit falls.
void enduranceStun(const Hit& h) {
  Status& t = h.t;
  HitReaction::Credit(t, h.o);
  if (!HitReaction::LightState(t)) {
    t.hitType = HitPopUp;
  } else if (!t.skillTumble && t.stunThreshold != 0) {
    t.hitType = HitStun;
  } else {
    t.hitType = HitPopUp;
    t.actionStart = true;
  }
  if (t.hitType == HitPopUp || !t.skillSticky) HitReaction::PlainDrop(t);
  t.stunThreshold = 0;
  HitReaction::ChainReset(t);
  int d = (320 - (t.spirit + t.spiritMax / 4)) / 5;
  if (d < 0) d = 0;
  t.count = d + 40;
  t.stunRecovery = d + 40;
  t.runTime = 4;
  HitReaction::SoundAtTarget(t, t.hitType == HitPopUp ? SoundHit3 : ListSound(HitReaction::List::Stunned, h.o));
}

// The later hits of a multi-hit technique count once toward the computer fighters' moods.
bool laterHit(short a, int count) {
  switch (a) {
    case 100:
    case -100:
    case 101:
    case 102:
    case 103:
    case 104:
    case -104:
    case 134: return count > 2;
    case 108:
    case -108:
    case 116: return count > 6;
    case 115:
    case -115: return count > 8;
    case 141: return count > 12;
    case 171:
    case -171: return count > 26;
    case 160:
    case -160: return count > 30;
    case 131: return count <= 8;
    case 118: return count <= 16;
    case 119: return count <= 18;
    case 172: return count <= 24;
    case 111: return count <= 30;
    case 158:
    case 173: return count <= 44;
    default: return false;
  }
}

}  // namespace

namespace Knockback {

void Apply(const Hit& h) {
  const WeaponStatus* w = h.box.weaponStatus;
  PowerInput in{h.o, w ? w->swingPower : 1.0, w ? w->throwPower : 1.0};
  int power = Power(in);
  if ((h.o.skillEndure || h.o.thrownEndure) && h.t.hitType != HitStun)
    enduranceStun(h);
  else if (!Ladder(h))
    Stagger(h, power);
  if (laterHit(h.o.attackType, h.o.count)) {
    h.t.angryCount -= 1;
    h.t.pressCount -= 1;
  }
}

}  // namespace Knockback
