// A loose object: the entry of its own states and the upkeep of its boxes.
#include "chara/weapon.h"

#include "chara/chara_sound.h"
#include "chara/status.h"
#include "chara/weapon_rules.h"
#include "engine/audio.h"
#include "sphere/guard_sphere.h"
#include "sphere/hit_sphere.h"
#include "sphere/hold_sphere.h"
#include "stage/stage.h"

// The state is stored first, then its entry values; a state without a case changes hitType alone.
// Entering the same state again repeats the entry, so the count is refilled and the sound played
// again.
void Weapon::SetState(short state) {
  Status& s = *status;
  const short kind = s.charaType;
  s.hitType = state;
  switch (state) {
    case WeaponBounce:
      WeaponLandTakeType(s);
      // The physics uses this up in the first frame of the bounce, where most kinds get a fixed
      // push instead of friction.
      s.objectBounced = true;
      if (kind == WeaponStump)
        s.count = s.stumpFlag ? 120 : 5;
      else
        s.count = kind == WeaponBomb ? 120 : 4;
      if (kind == WeaponDoorPlank || kind == WeaponPebble || kind == WeaponIronDart) WeaponLoseSpin(s);
      break;
    case WeaponLying:
      s.count = 15;
      s.objectFree = true;
      // The bomber's mark stays: a bomb keeps the thrower's blast.
      s.thrownNumb = s.thrownBlowAway = s.thrownWrath = s.thrownPoison = s.thrownEndure = false;
      s.takeStatus = nullptr;
      KeepHoldSphere();
      if (kind == WeaponStump || kind == WeaponBomb) WeaponLoseSpin(s);
      // Only the picture is reset here; stumpFlag stays, unlike with WeaponLoseSpin.
      if (kind == WeaponChainWeight || kind == WeaponFirework) s.objectFrame = 0;
      break;
    case WeaponHop:
    case WeaponHopInPlace:
      // Makes the next physics step a launch, which gives the hop its upward speed.
      s.actionStart = true;
      s.objectFree = false;
      break;
    case WeaponSlide:
      WeaponLandTakeType(s);
      s.objectBounced = true;
      s.count = 16;
      if (kind == WeaponStump) {
        // With this flag set, slopeRoll also pushes the stump downhill.
        s.stumpFlag = true;
        s.count = 120;
      }
      if (kind == WeaponBomb) s.count = 120;
      if (kind == WeaponFirework) WeaponLoseSpin(s);
      break;
    case WeaponBroken:
      s.objectMark = true;
      s.count = 12;
      CharaPlaySound(s, SoundExplosion);
      DropGuards();
      DropHits();
      break;
    default: break;
  }
}

// An existing guard stays as it is and `lead` is ignored; RenewGuard is the way to change it.
void Weapon::KeepGuard(int lead) {
  if (guardSpheres.empty()) guardSpheres.push_back(new GuardSphere(status, lead));
}

void Weapon::KeepHit() {
  if (hitSpheres.empty()) hitSpheres.push_back(new HitSphere(status));
}

void Weapon::RenewGuard(int lead) {
  DropGuards();
  guardSpheres.push_back(new GuardSphere(status, lead));
}

// The list owns its spheres. Each pointer leaves the list before its sphere is deleted, so the
// list never holds a dead one.
void Weapon::DropGuards() {
  while (!guardSpheres.empty()) {
    GuardSphere* g = guardSpheres.back();
    guardSpheres.pop_back();
    delete g;
  }
}

void Weapon::DropHits() {
  while (!hitSpheres.empty()) {
    HitSphere* h = hitSpheres.back();
    hitSpheres.pop_back();
    delete h;
  }
}

void Weapon::Seek() {
  Status& s = *status;
  s.aimLinkRequest = true;
  // All zeros read as no aim in WeaponNoAim, so the old target is forgotten.
  s.targetX = s.targetY = s.targetZ = 0;
}

void Weapon::KeepHoldSphere() {
  if (!holdSphere) holdSphere = new HoldSphere(status);
}
