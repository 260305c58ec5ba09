// Techniques 88 to 157 that are no weapon shots: their start rows, and the timelines of
// the strikes and jumps (the throws live beside this file).
#include "chara/human_technique_88_157.h"
#include "chara/human.h"
#include "chara/human_action.h"
#include "chara/human_timeline.h"
#include "chara/status.h"
#include "engine/audio.h"

using namespace Technique88to157;

namespace {

// Primes and plays techniques kept as countdowns. The start function copies a row's count into
// Status, and the frame function picks a handler by attackType, which compares that count with
// fixed values to lay guards and hits, change the grip and raise follow-up flags. Opening rows
// match one exact count, so a skipped value loses its event. Types without a handler here go on to
// ThrowFrame.
void takeOff(Status& s) {
  s.movestate = (s.movestate == MoveRun || s.movestate == MoveRunLand) ? MoveRunJump : MoveJump;
}

struct Row {
  short attackType;
  int count;
  int sound;  // -1: none
  bool critical;
};
// Each count must agree with the handler's first row: 195 starts at 30, where slide lays its
// guard, and a start at 29 would leave it out. The sign is part of the key, so 208 and -208 are
// separate rows.
constexpr Row kRows[] = {
    {188, 12, SoundSpecial15, true},
    {193, 0, SoundPunch, false},
    {194, 8, SoundPunch, false},
    {195, 30, SoundSpecial16, false},
    {198, 40, SoundSpecial22, false},
    {200, 62, SoundWeapon06, false},
    {201, 20, -1, true},
    {206, 16, SoundSpecial19, true},
    {208, 20, -1, false},
    {-208, 8, -1, false},
    {209, 6, SoundPunch, false},
    {251, 47, SoundWeapon01, false},
    {252, 17, SoundPunch, false},
    {255, 24, SoundSpecial27, true},
    {256, 8, SoundSpecial08, false},
    {257, 16, SoundPunch, false},
    {-257, 96, -1, false},
};

// Grip and follow-up flags are left alone, so a handler that needs them sets them itself.
void endWith(Human& h) {
  h.status->attackType = AttackNone;
  TimelineClearGuards(h);
  TimelineClearHits(h);
}

// 188: a spinning thrust in a forward leap; it ends only on the landing.
void spinThrust(Human& h, Status& s) {
  if (s.count == 12) {
    TimelineGuard(h, 4);
    s.takeType = 111;
  } else if (s.count == 9)
    s.takeType = 112;
  else if (s.count == 8) {
    if (Airborne(s)) HitIfNone(h);
  } else if (s.count == 6)
    s.takeType = 113;
  else if (s.count == 3)
    s.takeType = 114;
  else if (s.count <= 0)
    s.takeType = 115;
  // Running out of count does not end the leap; it holds grip 115 until this test passes. The
  // start row sets actionStart, which Landed rejects, so the take-off frame is not taken for a
  // landing.
  if (!Landed(s)) return;
  endWith(h);
  s.weaponFollowUp = true;
  s.takeType = TakeCarry;
}

// 195: the sliding kick.
void slide(Human& h, Status& s) {
  if (s.count == 30)
    TimelineGuard(h, 6);
  else if (s.count == 24) {
    s.runTime = 2;
    TimelineHit(h);
  } else if (s.count == 3)
    s.followUpReady = true;
  else if (s.count == 1)
    s.kickFollowUp = true;
  else if (s.count <= 0)
    endWith(h);
}

// 198: the whirling dash; a jump ends it where it meets the ground.
void hurricane(Human& h, Status& s) {
  if (s.count == 40)
    TimelineGuard(h, 4);
  else if (s.count == 36)
    TimelineHit(h);
  else if (s.count == 4)
    s.runTime = 4;
  else if (s.count <= 0)
    endWith(h);
  bool jumping = s.movestate == MoveJump || s.movestate == MoveRunJump;
  // Looks one step ahead: a height of 3 with moveZ -3 gives 0 and ends the dash. If the count
  // ended it just above, the second call finds empty lists.
  if (jumping && s.z - s.topographyZ + s.moveZ == 0) endWith(h);
}

// 200: the long-held kick with its two blows.
void funkyKick(Human& h, Status& s) {
  if (s.count == 62)
    TimelineGuard(h, 6);
  else if (s.count == 56)
    TimelineHit(h);
  else if (s.count == 35) {
    // The first blow's box stands from 56 to here and must go, or it would still be there beside
    // the second one made at 28.
    TimelineClearGuards(h);
    TimelineClearHits(h);
    TimelineGuard(h, 7);
    TimelineSound(h, SoundSpecial13);
  } else if (s.count == 28)
    TimelineHit(h);
  else if (s.count == 16)
    s.runTime = 4;
  else if (s.count == 3)
    s.followUpReady = true;
  else if (s.count <= 0)
    endWith(h);
}

// 201: stand, dash four frames, strike standing.
void stealthStrike(Human& h, Status& s) {
  if (s.count == 20) {
    s.runTime = 4;
    s.takeType = 156;
  } else if (s.count == 16) {
    TimelineGuard(h, 4);
    s.takeType = 157;
  } else if (s.count == 12) {
    TimelineHit(h);
    TimelineSound(h, SoundRemove);
    s.takeType = 158;
  } else if (s.count == 10)
    s.takeType = 159;
  else
    Timeline::CloseWeaponStrike(h, true);
}

// 206 and 255: the heavy blow; 255 winds up eight frames longer.
void heavyBlow(Human& h, Status& s) {
  // Shifts the opening rows together: guard, grip 57 and blow fall at 16, 12 and 8 for 206, and at
  // 24, 20 and 16 for 255. The extra eight counts of 255 therefore lie between the blow and the
  // closing rows.
  int top = s.attackType == AttackTechniqueBase + 155 ? 24 : 16;
  if (s.count == top) {
    if (s.attackType == AttackTechniqueBase + 155) {
      TimelineClearGuards(h);
      TimelineClearHits(h);
    }
    TimelineGuard(h, 8);
    s.takeType = 56;
  } else if (s.count == top - 4)
    s.takeType = 57;
  else if (s.count == top - 8) {
    s.runTime = 4;
    TimelineHit(h);
    s.takeType = 58;
  } else
    Timeline::CloseWeaponStrike(h, true);
}

// 209: the body press hits from count 0 until the landing.
void bodyPress(Human& h, Status& s) {
  if (s.count == 6)
    TimelineGuard(h, 6);
  else if (s.count <= 0 && Airborne(s) && h.hitSpheres.empty() && !h.guardSpheres.empty())
    TimelineHit(h);
  // Tested whatever the count, so a press that lands before 0 ends without having made a box.
  if (!Landed(s)) return;
  endWith(h);
  s.kickFollowUp = true;
}

// 256: the gliding chop; a blow that lands rebounds backward.
void glideChop(Human& h, Status& s) {
  if (s.count == 8)
    TimelineGuard(h, 6);
  else if (s.count == 0) {
    s.runTime = 4;
    HitIfNone(h);
  }
  if (!s.attackConnected && !OnGround(s)) return;
  if (s.attackConnected) {
    // A moveX of 10 becomes -2, and moveZ lifts the fighter off. Reaching the ground without a
    // connection skips this and keeps the speed.
    s.moveX = -0.2 * s.moveX;
    s.moveZ = 2.0;
  }
  endWith(h);
}
}  // namespace

// Does not store attackType, which must be set elsewhere for the frame function to find the
// handler. An unknown type returns false with Status untouched.
bool TechniqueStartRow88to157(Human& h, int attackType) {
  Status& s = *h.status;
  for (const Row& r : kRows) {
    if (r.attackType != attackType) continue;
    if (r.critical) TimelineCriticalRoll(s);
    s.count = r.count;
    if (attackType == AttackTechniqueBase + 88) {
      s.actionStart = true;
      takeOff(s);
    }
    if (attackType == -(AttackTechniqueBase + 157)) Turn(s);
    if (r.sound >= 0) TimelineSound(h, r.sound);
    if (attackType == AttackTechniqueBase + 151) s.actionStart = true;
    // neckDrop only counts this up to 32; a leftover 20 would make it let go on the 12th frame.
    if (attackType == AttackTechniqueBase + 152) s.techniqueCount = 0;  // frames its landing blow has stood
    return true;
  }
  return false;
}

bool TechniqueFrame88to157(Human& h) {
  Status& s = *h.status;
  switch (s.attackType) {
    case AttackTechniqueBase + 88: spinThrust(h, s); return true;
    case AttackTechniqueBase + 95: slide(h, s); return true;
    case AttackTechniqueBase + 98: hurricane(h, s); return true;
    case AttackTechniqueBase + 100: funkyKick(h, s); return true;
    case AttackTechniqueBase + 101: stealthStrike(h, s); return true;
    case AttackTechniqueBase + 106:
    case AttackTechniqueBase + 155: heavyBlow(h, s); return true;
    case AttackTechniqueBase + 109: bodyPress(h, s); return true;
    case AttackTechniqueBase + 156: glideChop(h, s); return true;
    default: return ThrowFrame(h);
  }
}
