// The start rows of the basic moves: the frame count, the start sound and the rolls a
// move makes as it begins. The caller stores the attackType afterwards.
#include "chara/human.h"
#include "chara/human_action.h"
#include "chara/human_basic.h"
#include "chara/human_timeline.h"
#include "chara/status.h"
#include "engine/audio.h"

namespace {

// The sitting strikes cycle through three steps, the big punch coming on the fourth.
void nextSitStep(Status& s) {
  s.comboStep += 1;
  if (s.comboStep > 3) s.comboStep = 0;
}

struct Row {
  short attackType;
  int count;
  int sound;  // -1: none
};
constexpr Row kRows[] = {
    {1, 16, SoundPunch},
    {2, 16, SoundKick},
    {3, 28, SoundPunch},
    {4, 24, SoundKick},
    {6, 16, -1},
    {7, 52, -1},
    {8, 52, -1},
    {12, 16, -1},
    {13, 16, -1},
    {14, 16, -1},
    {15, 8, -1},
    {16, 28, -1},
    {17, 0, -1},
    {18, 28, -1},
    {21, 16, -1},
    {22, 10, SoundCatch0},
    {24, 16, SoundPunch},
    {25, 28, SoundPunch},
    {26, 8, SoundSpecial25},
    {27, 14, SoundKick},
    {28, 44, -1},
    {29, 24, SoundWeapon01},
    {30, 32, SoundPunch},
    {-30, 32, SoundPunch},
    {31, 16, SoundPunch},
    {-31, 16, SoundPunch},
    {32, 6, SoundSpecial09},
    {33, 6, SoundSpecial09},
    {34, 6, SoundSpecial09},
};
}  // namespace

bool BasicMoveStartRow(Human& h, int attackType) {
  Status& s = *h.status;
  // 1. The strike with what is carried: its length and sound follow the thing's size.
  if (attackType == AttackWeaponStrike) {
    TimelineCriticalRoll(s, true);
    bool small = s.carryType > 10;
    s.count = small ? 16 : 24;
    TimelineSound(h, small ? BasicMove::WeaponSwingSound(s) : SoundWeapon01);
    return true;
  }
  // 2. A guard started while already guarding keeps quiet until its last two frames.
  if (attackType == AttackGuard) {
    bool guarding = (s.attackType == AttackGuard || s.attackType == -AttackGuard) && s.count > 2;
    if (!guarding) TimelineSound(h, SoundGuard);
    s.count = 8;
    return true;
  }
  // 3. The rest are one row each.
  for (const Row& r : kRows) {
    if (r.attackType != attackType) continue;
    if (attackType >= AttackSitPunch && attackType <= AttackSitFinisher) nextSitStep(s);
    if (attackType == AttackWeaponFinish) TimelineCriticalRoll(s, false);
    if (attackType == AttackKnucklePunch || attackType == AttackKnuckleFinish) TimelineCriticalRoll(s, true);
    s.count = r.count;
    if (r.sound >= 0) TimelineSound(h, r.sound);
    return true;
  }
  return false;
}
