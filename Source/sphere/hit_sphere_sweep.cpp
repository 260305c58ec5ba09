// はりけーん's whirlwind: loose objects fly off away from the attacker, fighters lose
// their footing and whatever they hold.
#include "chara/status.h"
#include "chara/weapon_states.h"
#include "sphere/hit_sphere.h"
#include "stage/stage.h"

namespace {

bool sweptKind(int kind) {
  return (kind >= WeaponDoorPlank && kind <= WeaponCart) || (kind >= WeaponPebble && kind <= WeaponFirework);
}

}  // namespace

void HitSphere::SweepAside(Status* target) {
  if (!owner || !target) return;
  Status& o = *owner;
  Status& t = *target;
  t.dazeOnLanding = false;
  if (t.charaType >= 2) {
    o.attackLanded = false;
    if (!sweptKind(t.charaType)) return;
    // Faster the harder this box last struck; a rock or a bomb at half the speed.
    bool heavy = t.charaType == WeaponRock || t.charaType == WeaponBomb;
    double v = heavy ? attackPower * 0.125 + 4.0 : attackPower * 0.25 + 8.0;
    t.hitType = WeaponKnockedAway;
    t.moveX = t.hitDirection == 1 ? -v : v;
    t.holdStatus = &o;
    if (t.charaType == WeaponStump) {
      t.stumpFlag = false;
      t.objectFrame = 0;
    } else if (t.charaType == WeaponRock) {
      t.count = 6;
    } else if (t.charaType == WeaponFirework) {
      t.stumpFlag = true;
    }
    return;
  }
  if (t.hitType == HitDown || t.hitType == HitRunOver) {
    t.count = 8;
  } else if (t.hitType == HitCarried) {
    return;
  } else if (t.hitType == HitRolled) {
    t.hitType = HitDown;
    t.count = 8;
    t.keepDown = false;
  } else {
    if (t.hitType == 0 || t.hitType == HitLight || t.hitType == HitStun || t.hitType == HitStagger ||
        t.hitType == HitDazed) {
      t.actionStart = true;
    }
    // Blown off its feet: drops what it holds and falls.
    t.takeStatus = nullptr;
    t.takeType = TakeNone;
    t.carryType = 0;
    t.hitType = HitBlownBack;
    t.attackType = AttackNone;
    t.commandCode = AttackNone;
    t.commandStep = 0;
    t.count = 0;
    t.movestate = MoveStand;
  }
}
