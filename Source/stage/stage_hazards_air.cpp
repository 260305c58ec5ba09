// The undersides of air objects above a body: floor 36 hurts the head, floor 35 catches
// it, and any air object knocks a carried body loose.
#include <cstddef>

#include "chara/weapon_states.h"
#include "engine/audio.h"
#include "stage/stage.h"
#include "stage/stage_air.h"
#include "stage/stage_hazard_effects.h"

namespace StageHazard {

namespace {

bool fighterInPlay(const Status* s) {
  return s->charaType == CharaTypeHuman && s->hitType != HitDefeated && s->hitType != HitDefeatedWait &&
         s->hitType != HitVanish && !s->defeated && !s->fellOut && !s->suspended;
}

bool carried(const Status* s) { return s->charaType == CharaTypeHuman && s->holdType > 0 && s->holdStatus != nullptr; }

void hurtHead(Status* s, double b, double h) {
  s->z = b - h - 2.0003;
  s->moveZ = -2;
  if (fighterInPlay(s)) {
    s->hitType = HitPopUp;
    KnockDownReset(s);
    s->downCount = 0;
    FaceScreenSide(s);
    PlaySound(s, SoundDown0);
    RollDamage(s, 5);
    if (s->holdType > 0 && s->holdStatus != nullptr) Release(s);
  } else if (s->charaType >= 2 && s->holdType == TakeNone) {
    s->hitType = WeaponBatted;
  }
  s->inExitZone = 0;
}

void knockLoose(Status* s) {
  s->holdStatus->takeType = TakeNone;
  if (s->hitType != HitDefeated && s->hitType != HitDefeatedWait && !s->defeated) {
    s->hitType = HitPopUp;
    s->actionStart = 1;
  }
  Release(s);
}

void catchBody(Status* s) {
  if (s->charaType == 0 || s->charaType == CharaTypeHuman) {
    if (s->hitType != HitRunOver) PlaySound(s, SoundWeapon13);
    s->hitType = HitRunOver;
    s->downCount = 120;
    s->count = 48;
  } else {
    if (s->hitType != WeaponVanishing) s->reactionCount = 64;
    s->hitType = WeaponVanishing;
  }
  s->takeStatus = nullptr;
  s->takeType = TakeNone;
  s->carryType = 0;
  s->commandCode = AttackNone;
  s->commandStep = 0;
  s->inExitZone = 0;
}

}  // namespace

void AirUndersides(const Stage& st, Status* s, std::int32_t nL, std::int32_t nR, std::int32_t r) {
  const std::size_t n = StageAir::Count(st);
  for (std::size_t i = 0; i < n; ++i) {
    for (std::int32_t c = nL; c <= nR; ++c) {
      if (!StageAir::Covers(st, i, c, r)) continue;
      const double b = 2.0 * st.airObjectBase[i];
      const double h = 2.0 * s->boxHeight;
      const std::int32_t t = st.GroundFloor(s->areaXOA, s->areaYA, b, s->boxHeight);
      const bool touches = b <= s->z + h + 2.0002 && s->z <= b;
      if (t == 36 && touches) {
        hurtHead(s, b, h);
      } else if (carried(s)) {
        if (s->z < b && b <= s->z + h) {
          s->z = b - h - 0.1;
          knockLoose(s);
        } else if (b <= s->z &&
                   s->z < b + 2.0 * st.airObjectHeightMaps[i].At(r - st.airObjectRow[i], c - st.airObjectCol[i])) {
          knockLoose(s);
        }
      } else if (t == 35 && touches && (s->charaType >= 2 || fighterInPlay(s))) {
        catchBody(s);
      }
    }
  }
}

}  // namespace StageHazard
