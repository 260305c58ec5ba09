// The rules of a loose object's ordinary states: resting, carried, thrown, tumbling,
// knocked about, vanishing, cut and shattered.
#include <cmath>

#include "chara/status.h"
#include "chara/weapon.h"
#include "chara/weapon_rules.h"
#include "sphere/base_sphere.h"
#include "sphere/hold_sphere.h"
#include "stage/stage.h"

namespace {

// These two kinds settle into HopInPlace where others go to Lying or Bounce.
bool hopsInPlace(short kind) { return kind == WeaponBomb || kind == WeaponFirework; }

// Lying free again: the holder and the thrower's numbers go (toughness stays), unless the
// fuse burns.
void lieFree(Status& s) {
  s.gravity = 0.5;
  s.attackConnected = false;
  s.attackLanded = false;
  // With a lit fuse the holder link and the thrower's numbers survive lying down, so they are
  // still there when the fuse runs out.
  if (!s.fuseLit()) {
    s.holdStatus = nullptr;
    s.holdType = TakeNone;
    s.actionPhase = 0;
    // Index 7 is the one left out of the list, so it alone keeps its value among the first ten.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 8, 9}) s.throwerStats[i] = 0;
  }
  if (WeaponLosesSpinOnLanding(s.charaType) || s.charaType == WeaponFirework) WeaponLoseSpin(s);
  // A bomb set down on a slope rolls off.
  const bool moving = s.moveX != 0 || s.moveY != 0;
  // Each condition must hold: on the ground within a small tolerance, not on a base, still moving
  // and on a slope. A bomb at rest stays in Lying, since Bounce with no speed would only send it
  // on to HopInPlace.
  if (s.charaType == WeaponBomb && std::fabs(WeaponHeight(s)) <= 0.0001 && !s.onBase && moving && s.groundSlope != 0) {
    s.hitType = WeaponBounce;
    s.stumpFlag = true;
  }
}

}  // namespace

// Applies one pass of an ordinary state and returns true if hitType was one of them, even when
// nothing changed. False tells the caller that the state belongs to other rules.
bool Weapon::StateRule() {
  Status& s = *status;
  const short kind = s.charaType;
  const bool grounded = WeaponHeight(s) == 0;
  switch (s.hitType) {
    case WeaponBounce:
      if (s.moveX == 0 && s.moveY == 0) SetState(hopsInPlace(kind) ? WeaponHopInPlace : WeaponLying);
      return true;
    case WeaponLying: lieFree(s); return true;
    case WeaponCarried:
      // Either a holder or an objectMark is enough to keep the object carried; it falls to Lying
      // only when both are gone.
      if (!s.holdStatus && !s.objectMark) s.hitType = WeaponLying;
      s.attackConnected = false;
      s.objectFree = true;
      return true;
    case WeaponThrown:
      KeepGuard(12);
      KeepHit();
      return true;
    case WeaponTumble:
    case WeaponTumbleBack:
    case WeaponShot48:
      if (WeaponLosesSpinOnLanding(kind)) WeaponLoseSpin(s);
      if (s.hitType == WeaponShot48) s.objectFree = true;
      // Most kinds pass through Bounce first, and that state sends them on to Lying once both
      // ground speeds are 0.
      if (grounded && s.count == 0) SetState(hopsInPlace(kind) ? WeaponHopInPlace : WeaponBounce);
      return true;
    case WeaponKnockedAway:
      KeepGuard(4);
      KeepHit();
      // The rock turns on odd counts only: at 5, 3 and 1 but not at 4 or 2, so it rolls at half
      // the frame rate.
      if (kind == WeaponRock && s.count > 0 && s.count % 2 == 1) WeaponStepRotation(s, 3);
      if (std::fabs(s.moveX) <= 0.1 && std::fabs(s.moveY) <= 0.1) SetState(WeaponLying);
      return true;
    case WeaponSlide:
      // The order matters: with no float and no speed left, Lying overrides the Bounce just set.
      if (s.floatZ == 0) s.hitType = WeaponBounce;
      if (s.moveX == 0) SetState(WeaponLying);
      return true;
    case WeaponSetDown:
      if (grounded) SetState(WeaponLying);
      return true;
    case WeaponBatted:
      KeepGuard(4);
      KeepHit();
      if (grounded && s.moveX == 0) SetState(WeaponLying);
      return true;
    case WeaponShot88:
      KeepGuard(4);
      KeepHit();
      if (grounded && s.moveY == 0) SetState(WeaponLying);
      return true;
    case WeaponVanishing:
      if (s.reactionCount < 1) s.removed = true;
      return true;
    case WeaponCut:
    case WeaponCutAlt:
      DropGuards();
      DropHits();
      if (s.reactionCount == 0) s.removed = true;
      return true;
    case WeaponShattered:
      DropGuards();
      DropHits();
      // The timer is used twice: at 24 the pieces become a pebble, and at 0 that pebble lies down
      // as an ordinary object.
      if (s.reactionCount == 24)
        BecomePebble();
      else if (s.reactionCount == 0)
        SetState(WeaponLying);
      return true;
    default: return false;
  }
}

// Turns the object into a pebble in place, on the same Status, so position and links to it stay
// valid. The new kind and box are written before the zones are rebuilt from that Status.
void Weapon::BecomePebble() {
  Status& s = *status;
  s.charaType = WeaponPebble;
  s.objectFrame = 0;
  s.stumpFlag = false;
  s.regenTimer = 0;
  s.fuseLit() = false;
  s.boxX = 0;
  s.boxWidth = s.footWidth = 8;
  s.boxDepth = 4;
  s.boxHeight = 8;
  // Fresh zones sized for a pebble.
  if (holdSphere) {
    // A zone that never existed stays null. The old one is deleted first, so a pointer to it kept
    // elsewhere dangles after this call.
    delete holdSphere;
    holdSphere = new HoldSphere(status);
  }
  if (baseSphere) {
    delete baseSphere;
    baseSphere = new BaseSphere(status);
  }
}
