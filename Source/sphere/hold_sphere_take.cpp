// The take test of one zone against one candidate: hints of what it could take, the
// takes it asked for, and the takes that need no command.
#include <algorithm>

#include "chara/chara_sound.h"
#include "chara/real_convert.h"
#include "chara/status.h"
#include "chara/weapon_states.h"
#include "engine/audio.h"
#include "sphere/base_sphere.h"
#include "sphere/hold_sphere.h"
#include "sphere/hold_sphere_rules.h"
#include "sphere/hold_sphere_take.h"
#include "stage/stage.h"

namespace {
bool handsFree(const Status& t) { return !t.takeStatus && t.hitType == 0; }
bool idleFighter(const Status& t) {
  return t.charaType == CharaTypeHuman && t.takeType == TakeNone && t.hitType == 0 && t.attackType == AttackNone;
}
void addDown(Status& o, int n) { o.downCount = ClampShort(static_cast<long long>(o.downCount) + n); }

// The object's hint: it carries no attack box or does not move away from the candidate's front.
unsigned char objectHint(const Status& o, const Status& t, bool noHitSpheres, bool high) {
  if (!noHitSpheres && !(t.facing == 0 && o.moveX >= 0) && !(t.facing == 1 && o.moveX <= 0)) return 0;
  if (o.charaType == WeaponCart) return 5;
  if (high && o.charaType == WeaponBucket && o.objectFrame == 0) return 6;
  return 4;
}

// Lift (band 0) and grab (band 1) of a downed fighter.
void lift(HoldSphere& z, Status& o, Status& t, bool weigh) {
  addDown(o, 30);
  HoldLink(z, t, o);
  t.commandCode = AttackClear;
  t.commandStep = 2;
  t.carryType = o.charaType;
  o.hitType = HitCarried;
  if (weigh) t.loadWeight = o.riderWeight;
  HoldDuelPoint(t);
}

void downedFighter(HoldSphere& z, Status& o, Status& t) {
  if (HoldInBand(z, t, 0)) {
    t.takeOfferLow = 1;
    if (t.takeType == TakeCarry && handsFree(t)) lift(z, o, t, true);
  }
  if (HoldInBand(z, t, 1)) {
    t.takeOfferMid = 2;
    if (t.takeType == TakeLegGrab && handsFree(t)) lift(z, o, t, false);
  }
  if (!HoldInBand(z, t, 2)) return;
  // The straddle: a step from one side of the body's depth centre to the other.
  t.takeOfferHigh = 3;
  t.stepSide[0] = t.y >= z.zoneY ? 1 : 2;
  if (t.stepSide[0] && t.stepSide[1] && t.stepSide[0] != t.stepSide[1] && !t.takeStatus &&
      t.z - t.topographyZ - t.floatZ == 0 && idleFighter(t) && !t.defeated && !t.fellOut) {
    addDown(o, 45);
    HoldLink(z, t, o);
    t.takeType = TakeStraddle;
    HoldDuelPoint(t);
  }
  t.stepSide[1] = t.stepSide[0];
}

bool wantsObject(const Status& o, const Status& t, bool high) {
  if (!handsFree(t)) return false;
  if (t.takeType == TakeCarry) return true;
  if (t.takeType == TakeCartPush) return o.charaType == WeaponCart;
  return high && t.takeType == 33 && o.charaType == WeaponBucket;
}

void pickUp(HoldSphere& z, Status& o, Status& t) {
  HoldLink(z, t, o);
  t.carryType = o.charaType;
  t.commandCode = AttackNone;
  t.commandStep = 2;
  if (o.hitType == WeaponShot66) o.bindRelease = true;
  o.stumpFlag = false;
  t.loadWeight = o.riderWeight;
  if (o.hitType != WeaponLying) {
    bool flying = o.hitType >= WeaponShot23 && o.hitType != WeaponBatted && o.hitType != WeaponShot48;
    if (o.actionPhase == MoveRun || o.actionPhase == MoveRunJump || flying) {
      t.attackType = AttackCatchFlying;
      t.count = flying ? 23 : 17;
    } else {
      t.count = 11;
    }
  }
  o.hitType = WeaponCarried;
  HoldDuelPoint(t);
}

// Band 3: a bucket comes down over a head, or a falling fighter lands on shoulders.
void fromAbove(HoldSphere& z, Status& o, Status& t) {
  if (o.charaType == WeaponBucket && HoldAirborne(o) && idleFighter(t)) {
    t.takeType = TakeWearBucket;
    HoldLink(z, t, o);
    t.carryType = o.charaType;
    if (o.hitType == WeaponShot66) o.bindRelease = true;
    o.hitType = WeaponCarried;
    o.stumpFlag = false;
    t.loadWeight = o.riderWeight;
    CharaPlaySound(t, SoundWeapon05);
    return;
  }
  bool rider = o.charaType == CharaTypeHuman && o.hitType == 0 && o.attackType == AttackNone && HoldAirborne(o) &&
               o.moveZ < 0 && !o.defeated && !o.fellOut;
  if (!rider || !idleFighter(t) || t.defeated || t.fellOut) return;
  t.takeType = TakeShoulderRide;
  o.holdType = TakeShoulderRide;
  t.commandCode = AttackNone;
  HoldLink(z, t, o);
  t.carryType = o.charaType;
  o.movestate = MoveLand;
  o.count = 12;
  t.loadWeight = o.riderWeight;
}

void inZone(HoldSphere& z, Status& o, Status& t, HoldSphere* heldZone, bool noHitSpheres) {
  bool fighter = o.charaType == CharaTypeHuman;
  if (fighter && o.hitType == HitDown) {
    downedFighter(z, o, t);
  } else if (fighter && o.hitType == HitRolled) {
    if (HoldInBand(z, t, 2) && t.attackType == AttackTechniqueBase + 14 && !t.takeStatus) HoldBodyCatch(z, o, t);
  } else if (o.charaType >= 2 && HoldInBand(z, t, 2)) {
    if (unsigned char hint = objectHint(o, t, noHitSpheres, true)) t.takeOfferHigh = hint;
    if (wantsObject(o, t, true)) pickUp(z, o, t);
  } else if (o.charaType >= 2 && HoldInBand(z, t, 0)) {
    if (unsigned char hint = objectHint(o, t, noHitSpheres, false)) t.takeOfferLow = hint;
    if (o.hitType == WeaponShot26 && HoldCanCatch(o, t)) {
      HoldCatch(z, o, t, heldZone);
    } else if (wantsObject(o, t, false)) {
      pickUp(z, o, t);
    }
  } else if (HoldInBand(z, t, 3)) {
    fromAbove(z, o, t);
  }
}
}  // namespace

bool HoldInBand(const HoldSphere& z, const Status& t, int band) {
  return t.z > z.bandBottom[band] && t.z < z.bandBottom[band] + 2 * z.bandHalfHeight[band];
}

void HoldSphere::TryTake(HoldSphere* zone, Status* candidate, HoldSphere* heldZone,
                         const std::vector<HitSphere*>& ownerHitSpheres, BaseSphere* ownerBase) {
  if (!zone || !zone->owner || !candidate) return;
  Status& o = *zone->owner;
  Status& t = *candidate;
  // 1. A stale link from a hold that ended.
  if (!o.holdStatus && t.takeStatus == &o) t.takeStatus = nullptr;
  // 2. Standing on the owner.
  zone->takerOnOwner =
      ownerBase && std::find(ownerBase->riders.begin(), ownerBase->riders.end(), &t) != ownerBase->riders.end();
  // 3. Who may take at all; a lit fuse that has burnt down is not taken.
  if (&t == &o || zone->taker || zone->takerOnOwner) return;
  if (t.takeStatus && o.hitType != WeaponShot26) return;
  if (o.hitType == WeaponCut || o.hitType == WeaponCutAlt || o.hitType == WeaponShattered) return;
  if (o.charaType != CharaTypeHuman && o.fuseLit() && o.regenTimer <= 0) return;
  // 4-5. Inside the zone's width and depth.
  double px = t.x + t.footWidth;
  if (px >= zone->zoneX && px <= zone->zoneX + 2 * zone->halfX && t.y >= zone->zoneY - 2 * zone->halfY &&
      t.y <= zone->zoneY + 2 * zone->halfY) {
    inZone(*zone, o, t, heldZone, ownerHitSpheres.empty());
  }
  // 6. The counter catch of a stunned attacker.
  HoldCounterCatch(*zone, o, t);
}
