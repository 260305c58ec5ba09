// Floor and wall hazards: walls that hurt or bounce a body the last move stopped, floors
// that hurt or throw a body standing on them, deep water, and undersides of air objects.
#include <algorithm>

#include "chara/weapon_states.h"
#include "engine/audio.h"
#include "stage/stage.h"
#include "stage/stage_cells.h"
#include "stage/stage_hazard_effects.h"

namespace {

using namespace StageHazard;

bool jumping(const Status* s) { return s->movestate == MoveJump || s->movestate == MoveRunJump; }

// Deep water: a fighter loses a quarter of its life and jumps out, or goes down.
void deepWater(Status* s) {
  if (s->charaType == CharaTypeHuman && s->hitType == 0) {
    if (s->life > 0 && !s->skillCooler) s->damage = s->life * 0.25 + 0.75;
    s->life = static_cast<short>(s->life - static_cast<int>(s->damage));
    if (s->life > 0) {
      s->hitType = 0;
      s->attackType = AttackNone;
      s->count = 0;
      s->movestate = MoveJump;
      s->actionStart = 1;
      s->moveZ = 0;
      PlaySound(s, SoundJump);
      return;
    }
    if (s->downCount == 0) {
      const int down = (432 - (s->spirit + s->life / 4 + s->spiritMax / 4)) / 3;
      s->downCount = static_cast<short>(down > 432 ? 0 : down);
    }
    KnockDownReset(s);
    s->hitDirection = s->facing;
    s->hitType = HitDown;
    PlaySound(s, SoundDown0);
    s->life = static_cast<short>(s->spirit / 8);
    s->spirit = static_cast<short>(s->spirit / 2);
  } else if (s->charaType == WeaponFirework) {
    // A firework that has touched deep water is marked through its fuse flag.
    if (!s->fuseLit()) {
      s->regenTimer = 224;
      s->fuseLit() = true;
    }
    s->regenTimer -= 1;
  }
}

void hazardFloor(Status* s, std::int32_t f) {
  KnockDownReset(s);
  s->actionStart = 1;
  s->downCount = 0;
  FaceScreenSide(s);
  PlaySound(s, SoundDown0);
  if (s->charaType == 0 || s->charaType == CharaTypeHuman) {
    s->hitType = static_cast<short>(f == 26   ? HitFloorBounce
                                    : f == 27 ? HitTumbling
                                    : f == 28 ? HitStrong
                                              : HitFloorLaunch);
    RollDamage(s, f == 27 ? 7 : 5);
    return;
  }
  if (f == 33) {
    s->hitType = WeaponShot88;
    s->moveY = 2;
  } else {
    s->hitType = WeaponBatted;
    s->moveX = s->hitDirection == 0 ? 4 : -4;
  }
  s->takeStatus = s->holdStatus = nullptr;
  s->takeType = TakeNone;
  s->holdType = TakeNone;
}

}  // namespace

void Stage::ApplyFloorHazards(Status* s) {
  using StageCells::Column;
  // 1. Cells of the body box, the wall columns and the columns ahead.
  const double w = s->boxWidth;
  const std::int32_t cL = Column(s->x, outsideLeft);
  const std::int32_t cM = Column(s->x + w, outsideLeft);
  const std::int32_t cR = Column(s->x + 2 * w, outsideLeft);
  const bool backward = (s->charaType == CharaTypeHuman && s->facing == 0) || (s->charaType >= 2 && s->facing == 1);
  const std::int32_t step = backward ? -1 : 1;
  const WallCells k{Column(s->x - 0.01, outsideLeft) - 1,
                    Column(s->x + 2 * w + 0.01, outsideLeft) + 1,
                    cL + step,
                    cM + step,
                    cR + step,
                    StageCells::RowUnguarded(s->y, mapDepth)};
  verticalSlack = 0;
  s->areaA = Column(s->x - 0.01, outsideLeft);
  bool nextInside = k.nL >= 0 && k.nR < mapWidth;
  if (nextInside) {
    const std::int32_t top =
        std::max({GroundHeightFor(k.nL, k.r, s), GroundHeightFor(k.nM, k.r, s), GroundHeightFor(k.nR, k.r, s)});
    nextInside = 2 * top != 2000;
  }
  // 2. Walls.
  if (s->blockedX && nextInside && !s->defeated && !s->fellOut && !s->suspended) Walls(*this, s, k);
  // 3-4. Floors under a body on its ground, and an object resting in deep water. A
  // knocked-out fighter already thrown or down is left to lie: a floor that threw it again
  // every time it came down would keep it from its defeat for good.
  const std::int32_t f = GroundFloorFor(s->areaXOA, k.r, s);
  if (s->holdType == TakeNone && s->z <= s->topographyZ + s->floatZ && !s->onBase) {
    if (f == 22 && !jumping(s)) {
      deepWater(s);
    } else if ((f == 26 || f == 27 || f == 28 || f == 33) && (!jumping(s) || s->hitType == 0) && !KnockedOut(s)) {
      hazardFloor(s, f);
    }
  }
  s->unreachable = f == 22 && s->charaType >= 2 && s->z - s->topographyZ - s->floatZ == 0 && s->holdType == TakeNone &&
                   s->moveX == 0 && s->moveY == 0 && s->moveZ == 0;
  // 5. Undersides of the air objects over the columns ahead.
  AirUndersides(*this, s, k.nL, k.nR, k.r);
}
