// The weapon shots: the fighter winds up, opens a threat zone and at the release frame
// writes a release value into its grip; the hold code lets the thing fly from there.
#include "chara/human.h"
#include "chara/human_action.h"
#include "chara/human_timeline.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "engine/inputconvert.h"
#include "stage/stage.h"

namespace {
constexpr short kTakeWindUp = 3;
constexpr short kTakeDrawnBack = 20;
constexpr short kTakeJumpWindUp = 80;
constexpr short kTakeJumpDrawnBack = 81;
constexpr short kTakeChargedRelease = 166;
constexpr int kChargeTechnique = 150;

// Full: the target's place four frames ahead; Ground: the same in x and y at its present height.
enum class Aim { None, Full, Ground };

struct Shot {
  short attackType;
  int sound;
  Aim aim;
  short release;
  bool jumpShot;  // one branch for every carried thing, its own wind-up
};
constexpr Shot kShots[] = {
    {189, SoundSpecial07, Aim::Full, 109, false},   {190, SoundSpecial07, Aim::None, 110, false},
    {191, SoundSpecial07, Aim::Ground, 90, false},  {192, SoundSpecial07, Aim::Full, 132, false},
    {196, SoundSpecial07, Aim::None, 140, false},   {197, SoundSpecial07, Aim::Full, 139, false},
    {199, SoundSpecial26, Aim::None, 141, false},   {202, SoundSpecial07, Aim::None, 178, true},
    {203, SoundSpecial07, Aim::None, 179, true},    {204, SoundSpecial07, Aim::Full, 180, true},
    {205, SoundSpecial07, Aim::Full, 181, true},    {207, SoundSpecial26, Aim::None, 183, false},
    {244, SoundSpecial07, Aim::Ground, 149, false}, {245, SoundSpecial07, Aim::None, 150, false},
    {246, SoundSpecial07, Aim::None, 153, false},   {247, SoundSpecial07, Aim::Ground, 154, false},
    {248, SoundSpecial07, Aim::None, 155, false},   {249, SoundSpecial07, Aim::Ground, 165, false},
    {253, SoundSpecial26, Aim::None, 174, false},   {254, SoundSpecial07, Aim::None, 175, false},
};

const Shot* findShot(int attackType) {
  for (const Shot& shot : kShots)
    if (shot.attackType == attackType) return &shot;
  return nullptr;
}

// Asks the play tick for the target's place; the old aim point is forgotten first.
void requestAim(Status& s, Aim aim) {
  if (aim == Aim::None) return;
  if (aim == Aim::Full)
    s.aimLinkRequest = true;
  else
    s.aimRequest = true;
  s.targetX = s.targetY = s.targetZ = 0;
}

void release(Status& s, short value) {
  s.runTime = 4;
  s.takeType = value;
}

void shotFrame(Human& h, const Shot& shot) {
  Status& s = *h.status;
  if (s.count == 16) requestAim(s, shot.aim);
  if (shot.jumpShot) {
    if (s.count == 16) {
      TimelineGuard(h, 8);
      s.takeType = kTakeJumpWindUp;
    } else if (s.count == 12) {
      s.takeType = kTakeJumpDrawnBack;
    } else if (s.count == 8) {
      release(s, shot.release);
    } else if (s.count <= 0) {
      s.attackType = AttackNone;
      TimelineClearGuards(h);
    }
    return;
  }
  if (s.count == 16)
    s.takeType = kTakeWindUp;
  else if (s.count == 15)
    TimelineGuard(h, 8);
  else if (s.count == 12) {
    if (s.carryType > 10) s.takeType = kTakeDrawnBack;
  } else if (s.count == 8)
    release(s, shot.release);
  else if (s.count <= 0) {
    s.attackType = AttackNone;
    TimelineClearGuards(h);
  }
}

// A charged shot let go too early becomes the plain throw of what is held.
void chargeFrame(Human& h) {
  Status& s = *h.status;
  bool held = h.inputconvert && h.inputconvert->techniqueHold.size() > kChargeTechnique &&
              h.inputconvert->techniqueHold[kChargeTechnique] != 0;
  if (s.count >= 8 && !held) {
    s.attackType = AttackThrow;
    if (s.count > 17)
      s.count = 17;
    else
      TimelineSound(h, s.carryType == WeaponPebble ? SoundWeapon06 : SoundWeapon01);
  }
  if (s.count == 24)
    s.takeType = kTakeWindUp;
  else if (s.count == 16)
    TimelineGuard(h, 8);
  else if (s.count == 12) {
    if (s.carryType > 10) s.takeType = kTakeDrawnBack;
  } else if (s.count == 8) {
    release(s, kTakeChargedRelease);
    TimelineSound(h, SoundSpecial26);
  } else if (s.count <= 0) {
    s.attackType = AttackNone;
    TimelineClearGuards(h);
  }
}
}  // namespace

bool WeaponShotStartRow(Human& h, int attackType) {
  if (attackType == AttackTechniqueBase + 150) {
    h.status->count = 24;
    TimelineSound(h, SoundSpecial04);
    return true;
  }
  const Shot* shot = findShot(attackType);
  if (!shot) return false;
  h.status->count = 16;
  TimelineSound(h, shot->sound);
  return true;
}

bool WeaponShotFrame(Human& h) {
  if (h.status->attackType == AttackTechniqueBase + 150) {
    chargeFrame(h);
    return true;
  }
  const Shot* shot = findShot(h.status->attackType);
  if (!shot) return false;
  shotFrame(h, *shot);
  return true;
}
