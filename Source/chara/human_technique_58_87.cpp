// Techniques 58 to 87: what starting each one sets, the events their timelines share and
// the choice of the family that runs the current frame.
#include "chara/human_technique_58_87.h"

#include "chara/human.h"
#include "chara/human_action.h"
#include "chara/human_timeline.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "engine/inputconvert.h"

namespace {
// Starts a technique and then picks the code that runs its frames. TechniqueStartRow58to87 finds
// the row for the signed attackType, loads its count and sound, and adds the state a few
// techniques need. It has to come before TechniqueFrame58to87, whose families act as that count
// falls. The small helpers in between are shared with those families.
struct StartRow {
  short attackType;
  int count;
  int sound;  // -1 for none
  bool critical;
};
// A count must not be below the first one its frame function tests: 184 starts at 24, where
// risingKickFrame makes the guard zone. 170 and 173 are silent here because their frame functions
// play sounds themselves.
constexpr StartRow kStartRows[] = {
    {158, 60, SoundSpecial03, true},  {159, 20, SoundSpecial07, false},
    {160, 57, SoundSpecial03, false}, {-160, 57, SoundSpecial03, false},
    {161, 16, SoundSpecial07, false}, {162, 16, SoundSpecial07, false},
    {163, 16, SoundSpecial07, false}, {164, 16, SoundSpecial07, false},
    {165, 16, SoundSpecial01, true},  {166, 16, SoundSpecial07, false},
    {167, 16, SoundSpecial07, false}, {168, 12, SoundPunch, false},
    {169, 72, SoundSpecial03, false}, {170, 56, -1, false},
    {171, 8, SoundPunch, false},      {-171, 8, SoundPunch, true},
    {172, 40, SoundSpecial14, false}, {173, 60, -1, false},
    {174, 18, SoundSpecial15, false}, {175, 4, -1, false},
    {176, 36, SoundSpecial17, false}, {177, 18, SoundSpecial17, false},
    {178, 18, SoundSpecial16, false}, {179, 12, SoundSpecial16, false},
    {180, 60, SoundSpecial15, false}, {181, 12, SoundSpecial14, false},
    {182, 18, SoundSpecial18, false}, {183, 16, SoundSpecial07, false},
    {184, 24, SoundSpecial18, false}, {185, 14, SoundSpecial19, false},
    {186, 34, SoundKick, false},      {187, 4, SoundPunch, true},
};

const StartRow* findStartRow(int attackType) {
  for (const StartRow& r : kStartRows) {
    // The sign is part of the key, so 171 and -171 are separate rows and only the second rolls for
    // a critical.
    if (r.attackType == attackType) return &r;
  }
  return nullptr;
}
}  // namespace

namespace Technique58to87 {
void Turn(Status& s) { s.facing = static_cast<short>(1 - s.facing); }

void ClearAim(Status& s) {
  s.targetX = 0;
  s.targetY = 0;
  s.targetZ = 0;
}

bool AimEmpty(const Status& s) { return s.targetX == 0 && s.targetY == 0 && s.targetZ == 0; }

void TakeOff(Status& s) { s.movestate = s.movestate == MoveRun || s.movestate == MoveRunLand ? MoveRunJump : MoveJump; }

void FacePad(Human& h) {
  const Inputconvert* pad = h.inputconvert;
  if (!pad) return;
  Status& s = *h.status;
  // Hold and push are tested apart, so one is enough: facing 1 with hold 1 and push -1 still turns
  // to 0. The else keeps a turn from being undone in the same call.
  if (s.facing == 0 && (pad->xHold == 1 || pad->xPush == 1)) {
    s.facing = 1;
  } else if (s.facing == 1 && (pad->xHold == -1 || pad->xPush == -1)) {
    s.facing = 0;
  }
}
}  // namespace Technique58to87

bool TechniqueStartRow58to87(Human& h, int attackType) {
  const StartRow* row = findStartRow(attackType);
  if (!row) return false;
  Status& s = *h.status;
  if (row->critical) TimelineCriticalRoll(s);
  s.count = row->count;
  switch (attackType) {
    case AttackTechniqueBase + 60:
    case -(AttackTechniqueBase + 60): Technique58to87::TakeOff(s); break;
    case AttackTechniqueBase + 70:
      s.preserveCount = 16;
      s.actionStart = true;
      break;
    case AttackTechniqueBase + 73: s.airTechniqueUsed = true; break;
    case AttackTechniqueBase + 74:
      s.actionStart = true;
      Technique58to87::FacePad(h);
      Technique58to87::TakeOff(s);
      break;
    case AttackTechniqueBase + 75:
      // flyingFishFrame takes one off per landing: 2 and 1 bounce, 0 ends.
      s.techniqueCount = 3;  // landings left
      break;
    case AttackTechniqueBase + 84:
    case AttackTechniqueBase + 86:
      s.actionStart = true;
      s.hitType = 0;
      Technique58to87::TakeOff(s);
      break;
    default: break;
  }
  if (row->sound >= 0) TimelineSound(h, row->sound);
  return true;
}

bool TechniqueFrame58to87(Human& h) {
  using namespace Technique58to87;
  // Stops at the first family that answers true, so an attackType must belong to just one of them.
  return CarryFrame(h) || BladeFrame(h) || StrikeFrame(h) || AirFrame(h) || LeapFrame(h);
}
