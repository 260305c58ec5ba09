// The effects the floor and wall hazards share.
#include "stage/stage_hazard_effects.h"

#include "engine/audio.h"
#include "engine/effect_sound.h"
#include "platform/random.h"

namespace StageHazard {

namespace {

// The reactions that end with the fighter lying, where one with nothing left is defeated:
// lying and the defeat; the knock-backs, throws and falls that come down to lying or to a
// stumble; the stumble and the crumple, which end lying. A light hit, a stagger, a stun, a
// get-up roll, a daze and a launch that lands on the feet end standing, and so does a
// fighter carried until it jumps free.
bool endsLying(short hitType) {
  switch (hitType) {
    case HitDown:
    case HitRunOver:
    case HitRolled:
    case HitDefeated:
    case HitDefeatedWait:
    case HitVanish:
    case HitStumble:
    case HitCrumple:
    case HitStrong:
    case HitThrown:
    case HitThrownFar:
    case HitThrownUp:
    case HitSwungThrow:
    case HitPopUp:
    case HitBlownBack:
    case HitBlownUp:
    case HitThrownBack:
    case HitLaunchHigh:
    case HitHurled:
    case HitBlownFar:
    case HitHurledHigh:
    case HitKnockedOff:
    case HitHurledThrough:
    case HitWheelThrown:
    case HitBlownAway:
    case HitCaughtByWeapon:
    case HitFloorBounce:
    case HitYawaraKicked:
    case HitLariat:
    case HitTumbling:
    case HitTumbleStruck:
    case HitPulled:
    case HitHazardSplash:
    case HitFloorLaunch:
    case HitBackFlipThrown:
    case HitTrapSprung:
    case HitNeckDropped:
    case HitSkewered:
    case HitShoulderThrown:
    case HitDropIn:
    case HitSonicThrown: return true;
    default: return false;
  }
}

}  // namespace

void RollDamage(Status* s, int base) {
  const int d = base + plat::Rand() * 6 / 32768;
  s->damage += d;
  s->life = static_cast<short>(s->life - d);
  if (s->life > 0) return;
  const int k = s->life == 0 ? 1 : -s->life;
  if (s->spirit - 4 * k > 0) {
    s->life = static_cast<short>(k);
    s->spirit = static_cast<short>(s->spirit - 4 * k);
  } else if (s->spirit - 2 * k > 0) {
    s->life = static_cast<short>((s->spirit / 2 - k) / 2);
    s->spirit = 0;
  } else {
    s->life = 0;
    s->spirit = 0;
  }
}

void KnockDownReset(Status* s) {
  s->gravity = 0.5;
  s->actionPhase = 0;
  for (int i = 3; i <= 5; ++i) s->throwerStats[i] = 0;
  s->takeType = TakeNone;
  s->carryType = 0;
  s->attackType = AttackNone;
  s->count = 0;
  s->movestate = MoveStand;
}

void FaceScreenSide(Status* s) { s->hitDirection = s->screenX <= 304 ? 0 : 1; }

void Release(Status* s) {
  Status* holder = s->holdStatus;
  if (holder != nullptr) {
    holder->takeType = TakeNone;
    holder->gravity = 0.5;
    holder->takeStatus = nullptr;
  }
  s->holdStatus = nullptr;
  s->holdType = TakeNone;
  s->downCount = static_cast<short>(s->downCount - 60);
  s->inExitZone = 0;
}

bool KnockedOut(const Status* s) {
  return s->charaType == CharaTypeHuman && s->life <= 0 && s->spirit <= 0 && !s->invulnerable && endsLying(s->hitType);
}

void PlaySound(const Status* s, int slot) {
  EffectSound* sound = g_effectSounds[slot];
  if (sound != nullptr) sound->PlayAt(s->screenX + s->boxWidth, s->y, s->z, s->moveX, s->moveY, s->moveZ, false);
}

}  // namespace StageHazard
