// A loose object's own frame: pickable, the fuse, landings, the turn of a flight, the
// spin, the state's rule and the clean-up of the resting states.
#include "chara/chara_sound.h"
#include "chara/status.h"
#include "chara/weapon.h"
#include "chara/weapon_rules.h"
#include "engine/audio.h"
#include "platform/random.h"
#include "stage/stage.h"

namespace {

bool ownLandingRule(const Status& s) {
  switch (s.hitType) {
    case WeaponCarried:
    case WeaponShot27:
    case WeaponShot29:
    case WeaponShot79:
    case WeaponShot81:
    case WeaponCut:
    case WeaponCutAlt: return true;
    case WeaponShot59: return s.reactionCount > 0;
    default: return false;
  }
}

bool restingState(short state) {
  return state < 10 || state == WeaponLying || state == WeaponCarried ||
         (state >= WeaponShot14 && state <= WeaponTumbleBack) || state == WeaponHopInPlace || state == WeaponShot48;
}

// One turn every fifth frame, in the direction of travel.
void spin(Status& s, unsigned char& tick) {
  tick = tick >= 4 ? 0 : static_cast<unsigned char>(tick + 1);
  if (tick != 0) return;
  const bool forward = (s.facing == 0 && s.moveX > 0) || (s.facing == 1 && s.moveX < 0);
  if (forward)
    s.objectFrame = s.objectFrame == 3 ? 0 : static_cast<unsigned char>(s.objectFrame + 1);
  else
    s.objectFrame = s.objectFrame == 0 ? 3 : static_cast<unsigned char>(s.objectFrame - 1);
}

}  // namespace

void Weapon::Action() {
  Status& s = *status;
  // 1. Always ready to be taken; the take code reads this frame's draw.
  KeepHoldSphere();
  s.objectRoll = plat::Rand();
  // 2. A hop's push was given last frame.
  if (s.hitType == WeaponHop || s.hitType == WeaponHopInPlace) s.actionStart = false;
  // 3. A burnt-down fuse bursts wherever the object is, in a holder's hands too.
  const double h = WeaponHeight(s);
  if (s.fuseLit() && s.regenTimer <= 0) {
    if (s.hitType != WeaponBroken && !s.objectMark) SetState(WeaponBroken);
    KeepGuard(8);
    KeepHit();
    if (s.count <= 1) s.removed = true;
    s.holdStatus = nullptr;
  } else if ((h == 0 || s.onBase) && !s.actionStart) {
    // 4. Down on its ground or on somebody.
    Land();
    s.flying = false;
  } else if (h > 0 && !s.onBase) {
    // 5. In flight.
    s.flying = true;
    TurnInAir();
  }
  // 6. Two shots keep their own frame.
  if (s.hitType == WeaponShot79 || s.hitType == WeaponShot81) {
    s.objectFrame = 0;
    if (s.count < 1) s.count = s.hitType == WeaponShot79 ? 16 : 8;
    if (s.hitType == WeaponShot79) spinTick = 1;
  }
  // 7. A resting object bobs on the water.
  if (s.floatZ >= 0 && !s.flying && s.floatCount == 0 && s.hitType != WeaponCarried) s.floatCount = 16;
  // 8. Spin.
  if (s.stumpFlag && s.hitType != WeaponCut && s.hitType != WeaponCutAlt && s.hitType != WeaponShattered) {
    spin(s, spinTick);
  }
  // 9. The rule of the state it is in now.
  if (!StateRule()) ShotRule();
  // 10. The resting states keep no boxes.
  if (restingState(s.hitType)) {
    WeaponLandTakeType(s);
    DropGuards();
    DropHits();
    s.objectCount = 0;
  }
}

void Weapon::Land() {
  Status& s = *status;
  const short state = s.hitType;
  if (state == WeaponShot40) {
    CharaPlaySound(s, SoundDown0);
    return;
  }
  if (!s.flying || ownLandingRule(s)) {
    if (s.count == 0 && (state == WeaponThrown || state == WeaponTumble || state == WeaponTumbleBack)) {
      SetState(WeaponBounce);
    }
    return;
  }
  if (s.floatZ > 0 && !s.onBase) {
    SetState(WeaponSlide);
    return;
  }
  // Came down on the ground or on somebody: the kind's sound and next state.
  const bool keeps = state == WeaponShot53 || state == WeaponShot58;
  const bool armed = s.objectFree;
  switch (s.charaType) {
    case WeaponBucket:
      CharaPlaySound(s, SoundDown0);
      SetState(state == WeaponSetDown ? WeaponLying : WeaponBounce);
      break;
    case WeaponStump:
      CharaPlaySound(s, SoundDown0);
      if (!keeps) SetState(WeaponBounce);
      break;
    case WeaponPebble:
    case WeaponLongSword:
      CharaPlaySound(s, SoundWeapon07);
      SetState(WeaponBounce);
      break;
    case WeaponBambooSpear:
      CharaPlaySound(s, SoundWeapon09);
      SetState(WeaponBounce);
      break;
    case WeaponIronDart:
    case WeaponChainWeight:
      CharaPlaySound(s, SoundWeapon07);
      SetState(armed ? WeaponHop : WeaponBounce);
      break;
    case WeaponBomb:
    case WeaponFirework:
      if (s.charaType == WeaponBomb) CharaPlaySound(s, SoundWeapon11);
      if (s.charaType == WeaponBomb && keeps) break;
      if (armed)
        SetState(hitSpheres.empty() ? WeaponHopInPlace : WeaponHop);
      else
        SetState(state == WeaponHopInPlace ? WeaponLying : WeaponBounce);
      break;
    case WeaponDoorPlank:
    case WeaponRock:
    case WeaponCart:
      CharaPlaySound(s, SoundDown0);
      SetState(WeaponBounce);
      break;
    default: break;
  }
}
