// Technique actions among 200-257 that need more than a row of numbers: the follow-ups to
// a kick, a swing or a basic move, the body press, the running and held throws, and the two
// throws of a seized fighter.
#include <initializer_list>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "com/com_codes.h"
#include "com/com_technique.h"
#include "engine/inputconvert.h"

namespace ComTechnique {

namespace {

bool anyOf(int v, std::initializer_list<int> list) {
  for (int x : list)
    if (v == x) return true;
  return false;
}

void pressDone(Step& s, int technique) {
  PushEntry(s, technique);
  ClearButtons(s);
  s.com.actionDone = true;
}

// The standard windows with k = kx frames of prediction and 8 of own lead.
bool inside(Step& s, double k, double behind, double ahead, double low, double high) {
  OwnLead(s, LeadStandard, 8);
  Predict(s, k, k);
  return InFacingWindow(s.f, s.dx, behind, ahead) && Within(s.dy, -16, 16) && Within(s.dz, low, high);
}

// ふぁんきーきっく: kicks, then holds the command so the technique follows the kick.
void funkyKick(Step& s) {
  const Status& f = s.f;
  s.com.actionDone = false;
  if (inside(s, 8, -52, 58, -64, 66)) {
    if (IsFree(f) && !f.kickFollowUp)
      KickOnly(s);
    else if (f.attackType != AttackTechniqueBase + 100) {
      HoldEntry(s, 100);
      ClearButtons(s);
    } else {
      s.com.actionDone = true;
    }
  }
  if (f.takeType != TakeNone) s.com.actionDone = true;
}

// ぼでぃぷれす: the window moves with the fighter's own speed and widens with its depth speed.
void bodyPress(Step& s) {
  const Status& f = s.f;
  OwnLead(s, LeadStandard, 6);
  s.com.actionDone = false;
  JumpInTest(s, {JumpInFull, ComJumpFull, 160, 240}, true);
  Predict(s, 6, 6);
  const double shift = 12 * f.moveX;
  const bool xIn = f.facing == 1 ? Within(s.dx, shift - 20, shift + 48) : Within(s.dx, -shift - 48, 20 - shift);
  const double depth = 16 + 12 * f.moveY;
  if (xIn && Within(s.dy, -depth, depth) && IsAir(f) && IsFree(f)) pressDone(s, 109);
}

// Technique 149: runs, jumps from the run and throws in the running jump.
void runJumpThrow(Step& s) {
  const Status& f = s.f;
  s.com.actionDone = false;
  if (IsFree(f)) {
    if (f.movestate != MoveRun && f.movestate != MoveRunJump) s.com.runMode = 1;
    if (f.movestate == MoveRun) s.com.jumpPlan = ComJumpFull;
  }
  if (!HoldsObject(f)) {
    s.com.actionDone = true;
    return;
  }
  if (f.movestate == MoveRunJump && IsFree(f)) {
    pressDone(s, 149);
    s.com.intentTimer /= 3;
  }
}

// きあいだま: held while its count runs, let go below 8.
void heldThrow(Step& s) {
  const Status& f = s.f;
  s.com.actionDone = false;
  if (f.attackType == AttackTechniqueBase + 150) {
    ClearButtons(s);
    if (f.count < 8) {
      s.com.actionDone = true;
      s.com.intentTimer /= 3;
    } else {
      HoldEntry(s, 150);
    }
    return;
  }
  if (!HoldsObject(f)) {
    s.com.actionDone = true;
    return;
  }
  OwnLead(s, LeadX24, 10);
  Predict(s, 18, 18);
  if (!InFacingWindow(f, s.dx, -32, kNoLimit) || !Within(s.dy, -16, 16) || !Within(s.dz, -64, 64)) return;
  if (!IsFree(f)) {
    s.com.actionDone = true;
    return;
  }
  PushEntry(s, 150);
  HoldEntry(s, 150);
  ClearButtons(s);
}

// ばくてんくびなげ: at once on a stunned fighter, else a hop with a downed one seized.
void backFlipThrow(Step& s) {
  const Status& f = s.f;
  s.com.actionDone = false;
  if (f.takeType == TakeYawaraHold) return pressDone(s, 151);
  if (IsFree(f) && !IsAir(f)) s.com.jumpPlan = ComJumpHop;
  if (f.takeType != TakeStraddle) {
    s.com.actionDone = true;
    return;
  }
  if (IsAir(f) && IsFree(f)) pressDone(s, 151);
}

// くびつかみおとし: runs sideways with the carried person and drops it from the run.
void neckDrop(Step& s) {
  const Status& f = s.f;
  s.com.actionDone = false;
  if (f.takeType == TakeYawaraHold) return pressDone(s, 152);
  s.com.jumpPlan = ComJumpNone;
  if (!HoldsPerson(f)) {
    s.com.actionDone = true;
    return;
  }
  if (!IsFree(f)) return;
  if (f.movestate != MoveRun) s.com.runMode = 1;
  if (s.com.sideStep != 1 && s.com.sideStep != 5) s.com.sideStep = s.com.Draw(2) == 0 ? 1 : 5;
  if (s.com.sideStepTimer == 0) s.com.sideStepTimer = 30 + s.com.Draw(10);
  ClearButtons(s);
  if (f.movestate == MoveRun) pressDone(s, 152);
}

// Whether a basic move of `moves` runs or waits and no blow of it is out yet.
bool betweenMoves(const Step& s, std::initializer_list<int> moves) {
  return (anyOf(s.f.attackType, moves) || anyOf(s.f.commandCode, moves)) && s.fighter.hitSpheres.empty();
}

// きょうだ: swings with what it holds and enters the technique between swings.
void heavySwing(Step& s) {
  const Status& f = s.f;
  s.com.actionDone = false;
  if (inside(s, 24, -16, 2 * (CarryReach(f.carryType) + 19), -48, 60)) {
    if (betweenMoves(s, {5, 18, 24, 25}))
      pressDone(s, 155);
    else if (IsFree(f) || f.followUpReady)
      PunchOnly(s);
  }
  if (f.takeType == TakeNone) s.com.actionDone = true;
}

// せおいすぺしゃる: out of a basic move or from a stunned fighter seized.
void shoulderSpecial(Step& s) {
  const Status& f = s.f;
  s.com.actionDone = false;
  if (!inside(s, 24, -16, 50, -48, 60)) return;
  if (betweenMoves(s, {2, 4, 27}) || f.takeType == TakeYawaraHold)
    pressDone(s, 157);
  else if (IsFree(f) || f.kickFollowUp)
    KickOnly(s);
}

}  // namespace

bool RunDetailed100To157(Step& s, int id) {
  switch (id) {
    case 200: funkyKick(s); return true;
    case 209: bodyPress(s); return true;
    case 249: runJumpThrow(s); return true;
    case 250: heldThrow(s); return true;
    case 251: backFlipThrow(s); return true;
    case 252: neckDrop(s); return true;
    case 255: heavySwing(s); return true;
    case 257: shoulderSpecial(s); return true;
    default: return false;
  }
}

}  // namespace ComTechnique
