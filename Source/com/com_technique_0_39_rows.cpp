// Technique actions among 100-139 that need more than a row of numbers: the swing, the
// stomp, the self torpedo, the long screw, the transformation and the held technique 24.
#include <cmath>

#include "chara/status.h"
#include "com/com_action.h"
#include "com/com_codes.h"
#include "com/com_technique.h"
#include "engine/inputconvert.h"

namespace ComTechnique {

namespace {

// まっはすいんぐ: pressed at once with punch or kick, one of the two.
void swing(Step& s) {
  PushEntry(s, 4);
  const bool kick = s.com.Draw(2) == 1;
  s.pad.punchPush = kick ? 0 : 1;
  s.pad.kickPush = kick ? 1 : 0;
  s.pad.punchHold = s.pad.kickHold = 0;
  s.com.actionDone = true;
}

// まっはふみふみ: stomps from the third take zone of a downed fighter until the bounces run out.
void stomp(Step& s) {
  const Status& f = s.f;
  s.com.actionDone = false;
  if (f.takeOfferHigh == 3) {
    if (!IsAir(f))
      PushEntry(s, 5);
    else if (f.attackType == AttackTechniqueBase + 5)
      ClearButtons(s);
  }
  if (f.z - f.topographyZ - f.floatZ == 0 && f.attackType == AttackTechniqueBase + 5 && f.techniqueCount == 0)
    s.com.actionDone = true;
}

// Whether a fighter moving along x has gone past the target by more than `margin`.
bool passed(const Status& f, double dx, double margin) {
  return (f.moveX >= 0 && dx < -margin) || (f.moveX <= 0 && dx > margin);
}

// じぶんぎょらい: flies along its travel, not its facing, until it hits or passes the target.
void torpedo(Step& s) {
  const Status& f = s.f;
  const short m = f.movestate;
  s.lx = m >= MoveStand && m <= MoveRunJump ? 6 * f.moveX : 0;
  s.ly = IsAir(f) ? 6 * f.moveY : 0;
  s.com.actionDone = false;
  JumpInTest(s, {JumpInFull, ComJumpFull, 32, 32}, true);
  const double dx = s.t.x + 6 * s.t.moveX - f.x - s.lx;
  const bool inLine = (f.moveX >= 0 && dx >= -50) || (f.moveX <= 0 && dx <= 50);
  if (inLine && IsAir(f) && IsFree(f)) {
    PushEntry(s, 14);
    ClearButtons(s);
    s.com.actionTimer = static_cast<short>(30 + TimerDraw(s.com, 60));
  }
  if (f.attackType == AttackTechniqueBase + 14 && (f.attackLanded || passed(f, dx, 50))) s.com.actionDone = true;
  if (f.takeType != TakeNone) s.com.actionDone = true;
}

// すくりゅうⅡ: started on the ground with a full jump, ended by all four buttons past the target.
void longScrew(Step& s) {
  const Status& f = s.f;
  OwnLead(s, LeadStandard, 8);
  s.com.actionDone = false;
  Predict(s, 8, 8);
  if (!IsAir(f) && IsFree(f) && InFacingWindow(f, s.dx, -40, kNoLimit)) {
    PushEntry(s, 17);
    s.com.jumpPlan = ComJumpFull;
  }
  if (f.attackType == AttackTechniqueBase + 17 && passed(f, s.dx, 40)) {
    PressAll(s);
    if (f.z - f.topographyZ > 0) s.com.actionDone = true;
  }
  if (f.takeType != TakeNone) s.com.actionDone = true;
}

// へんしんわざ: hops, then transforms in the air; the next one waits a while.
void transform(Step& s) {
  s.com.actionDone = false;
  if (!IsFree(s.f)) return;
  if (!IsAir(s.f)) {
    s.com.jumpPlan = ComJumpHop;
    return;
  }
  PushEntry(s, 22);
  ClearButtons(s);
  s.com.actionDone = true;
  s.com.specialCooldown = 120 + TimerDraw(s.com, 480);
}

// Technique 24: started when nothing else waits, then punched on while its counter allows.
void technique24(Step& s) {
  const Status& f = s.f;
  const int next = f.commandCode;
  s.com.actionDone = false;
  if ((f.attackType == AttackNone && next == AttackNone) ||
      (f.skillCancel && f.attackType != AttackTechniqueBase + 24 && next != AttackTechniqueBase + 24)) {
    PushEntry(s, 24);
    ClearButtons(s);
  } else if (f.attackType == AttackTechniqueBase + 24) {
    ReleaseEntry(s, 24);
    const bool punch = f.preserveCount < 1 || (f.preserveCount < 29 && s.com.opponentClose);
    ClearButtons(s);
    s.pad.punchPush = punch ? 1 : 0;
    if (f.attackConnected && f.count < 10) s.com.actionDone = true;
  }
  if (f.takeType != TakeNone) s.com.actionDone = true;
}

}  // namespace

bool RunDetailed0To39(Step& s, int id) {
  switch (id) {
    case 104: swing(s); return true;
    case 105: stomp(s); return true;
    case 114: torpedo(s); return true;
    case 117: longScrew(s); return true;
    case 122: transform(s); return true;
    case 124: technique24(s); return true;
    default: return false;
  }
}

}  // namespace ComTechnique
