// The undersides of air objects above a body: floor 36 hurts the head, floor 35 catches
// it, and any air object knocks a carried body loose.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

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

// Returns whether the body changed: a body already caught stays as it is.
bool catchBody(Status* s) {
  const auto state = [](const Status* k) {
    return std::make_tuple(k->hitType, k->downCount, k->count, k->reactionCount, k->takeStatus, k->takeType,
                           k->carryType, k->commandCode, k->commandStep, k->inExitZone);
  };
  const auto before = state(s);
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
  return state(s) != before;
}

// Air object i over the columns nL to nR of row r, as the rule meets it; returns whether
// the body changed.
bool meetObject(const Stage& st, Status* s, std::size_t i, std::int32_t nL, std::int32_t nR, std::int32_t r) {
  bool changed = false;
  // The floor under the body's own cell for a body at the object's underside: it matters
  // only while the body touches that underside, and it is the same for every column unless
  // the body has moved to another cell or changed its height.
  struct Asked {
    std::int32_t col, row, bodyHeight, floor;
  };
  std::optional<Asked> asked;
  for (std::int32_t c = nL; c <= nR; ++c) {
    if (!StageAir::Covers(st, i, c, r)) continue;
    const double b = 2.0 * st.airObjectBase[i];
    const double h = 2.0 * s->boxHeight;
    const bool touches = b <= s->z + h + 2.0002 && s->z <= b;
    std::int32_t t = 0;
    if (touches) {
      if (!asked || asked->col != s->areaXOA || asked->row != s->areaYA || asked->bodyHeight != s->boxHeight)
        asked = Asked{s->areaXOA, s->areaYA, s->boxHeight, st.GroundFloor(s->areaXOA, s->areaYA, b, s->boxHeight)};
      t = asked->floor;
    }
    // A knocked-out fighter already knocked back or down is neither hurt nor pushed down:
    // pushed under its ground again every frame, it would never come down to lie and be
    // defeated.
    if (t == 36 && touches && !KnockedOut(s)) {
      hurtHead(s, b, h);
      changed = true;
    } else if (carried(s)) {
      if (s->z < b && b <= s->z + h) {
        s->z = b - h - 0.1;
        knockLoose(s);
        changed = true;
      } else if (b <= s->z &&
                 s->z < b + 2.0 * st.airObjectHeightMaps[i].At(r - st.airObjectRow[i], c - st.airObjectCol[i])) {
        knockLoose(s);
        changed = true;
      }
    } else if (t == 35 && touches && (s->charaType >= 2 || fighterInPlay(s))) {
      changed = catchBody(s) || changed;
    }
  }
  return changed;
}

}  // namespace

// Every air object over the columns, in object order, meets the body. An object that
// covers them only beyond its grid stands at its base there, so it can act only with its
// underside at the head, and it acts as any other of its base would: of those, only the
// first of each base near the head is met until the body changes.
void AirUndersides(const Stage& st, Status* s, std::int32_t nL, std::int32_t nR, std::int32_t r) {
  if (StageAir::Count(st) == 0 || nL > nR) return;
  const StageAir::Over over = StageAir::OverCells(st, nL, nR, r);
  std::int32_t done = -1;
  std::size_t own = 0;
  for (bool changed = true; changed;) {
    // 1. The first object beyond its grid of each base the head touches now.
    std::vector<std::pair<std::int32_t, std::int16_t>> beyond;
    const double h = 2.0 * s->boxHeight;
    const auto bases =
        over.Bases([&](double b) { return s->z <= b; }, [&](double b) { return b <= s->z + h + 2.0002; });
    for (std::int16_t base : bases) {
      const std::int32_t i = over.FirstAfter(base, done);
      if (i >= 0) beyond.emplace_back(i, base);
    }
    std::sort(beyond.begin(), beyond.end());
    // 2. Those and the objects with an own cell here, in object order, until one changes
    // the body.
    changed = false;
    for (std::size_t k = 0; !changed;) {
      const std::int32_t nextOwn = own < over.own.size() ? over.own[own] : INT32_MAX;
      const std::int32_t nextBeyond = k < beyond.size() ? beyond[k].first : INT32_MAX;
      if (nextOwn == INT32_MAX && nextBeyond == INT32_MAX) return;
      done = std::min(nextOwn, nextBeyond);
      if (nextOwn < nextBeyond) {
        ++own;
      } else {
        ++k;
      }
      changed = meetObject(st, s, static_cast<std::size_t>(done), nL, nR, r);
    }
  }
}

}  // namespace StageHazard
