// Technique actions among 140-199 that need more than a row of numbers: the held strike,
// the tornado from a running jump, the jumping uppercut, the swallow cut and the teleport.
#include <cmath>

#include "chara/status.h"
#include "com/com_action.h"
#include "com/com_codes.h"
#include "com/com_technique.h"
#include "engine/inputconvert.h"

namespace ComTechnique {

namespace {

// きあいだ: strikes with what it holds and holds the command while the strike runs.
void heldStrike(Step& s) {
  const Status& f = s.f;
  OwnLead(s, LeadStandard, 8);
  s.com.actionDone = false;
  Predict(s, 24, 24);
  const bool inside = InFacingWindow(f, s.dx, -16, 2 * (CarryReach(f.carryType) + 19)) && Within(s.dy, -16, 16) &&
                      Within(s.dz, -48, 60);
  const bool free = IsFree(f);
  if (inside && free && !f.followUpReady) PunchOnly(s);
  if (!free || f.followUpReady) {
    if (f.attackType != AttackTechniqueBase + 42) {
      HoldEntry(s, 42);
      ClearButtons(s);
    } else {
      s.com.actionDone = true;
    }
  }
  if (f.takeType == TakeNone) s.com.actionDone = true;
}

// とるねどあたっく: runs at the target, hops from the run, kicks in the running jump and
// enters the technique once one of its openers has hit.
void tornado(Step& s) {
  const Status& f = s.f;
  const bool runJump = f.movestate == MoveRunJump;
  const bool kungFu = runJump && f.skillKungFu;
  OwnLead(s, LeadStandard, kungFu ? 8 : 10);
  s.com.actionDone = false;
  Predict(s, 10, 10);
  const int a = f.attackType;
  if (runJump && (a == 2 || a == 4 || a == 27 || a == 109 || a == 156)) {
    if (f.attackConnected) {
      PushEntry(s, 49);
      ClearButtons(s);
      s.com.actionDone = true;
    }
    return;
  }
  if (kungFu && InFacingWindow(f, s.dx, -28, 54) && Within(s.dy, -16, 16) && Within(s.dz, -72, 34)) {
    if (IsFree(f) || a == 26) {
      ClearButtons(s);
      s.pad.kickPush = s.pad.kickHold = 1;
    }
    return;
  }
  if (runJump) {
    if (InFacingWindow(f, s.dx, -16, 58) && Within(s.dy, -16, 16) && Within(s.dz, -64, 42) && IsFree(f)) KickOnly(s);
    return;
  }
  if (f.movestate == MoveRun && std::fabs(s.t.x - f.x - s.lx) <= s.com.jumpReach[1] + 60 &&
      std::fabs(s.t.y - f.y - s.ly) <= 240) {
    s.com.jumpPlan = ComJumpHop;
    return;
  }
  s.com.tactic = ComTacticApproach;
  s.com.runMode = 1;
}

// じゃんぷあっぱー: a held jump inside the windows, the uppercut early in the jump; the
// jump reach counts ahead whatever the direction of the jump.
void jumpUpper(Step& s) {
  const Status& f = s.f;
  s.lx = s.ly = s.lz = 0;
  if (f.movestate == MoveRun) s.lx = 10 * f.moveX;
  if (IsAir(f)) {
    s.lx = 10 * f.moveX + 2 * s.com.jumpReach[f.movestate == MoveRunJump ? 1 : 0];
    s.ly = 10 * f.moveY;
  }
  s.com.actionDone = false;
  Predict(s, 10, 10);
  if (!Within(s.dx, -60, 60) || !Within(s.dy, -48, 48) || !IsFree(f)) return;
  if (!IsAir(f)) {
    s.com.jumpPlan = ComJumpHeld;
  } else if (Within(f.airTime, 4, 8)) {
    PushEntry(s, 54);
    ClearButtons(s);
    s.com.actionDone = true;
  }
}

// つばめがえし: entered while the fighter still rises after its jump.
void swallowCut(Step& s) {
  const Status& f = s.f;
  OwnLead(s, LeadStandard, 32);
  s.com.actionDone = false;
  JumpInTest(s, {JumpInFull, ComJumpHeld, 160, 240}, true);
  const bool air = IsAir(f);
  if (air && f.moveZ > 2 && IsFree(f)) {
    PushEntry(s, 55);
    HoldEntry(s, 55);
    ClearButtons(s);
  }
  if (f.attackType == AttackTechniqueBase + 55 || (air && f.moveZ < 3)) s.com.actionDone = true;
}

// てれぽーと: hops and enters the technique on landing, until it stands close behind the target.
void teleport(Step& s) {
  const Status& f = s.f;
  const short m = f.movestate;
  const bool landing = m == MoveLand || m == MoveRunLand;
  s.com.actionDone = false;
  if (IsFree(f) && !IsAir(f) && !landing) s.com.jumpPlan = ComJumpHop;
  s.lx = s.ly = s.lz = 0;
  Predict(s, 6, 6);
  const bool behindX = s.t.facing == 1 ? Within(s.dx, 0, 64) : Within(s.dx, -64, 0);
  if (behindX && std::fabs(s.dy) <= 16 && Within(s.dz, -128, 128)) {
    s.com.actionDone = true;
    return;
  }
  if (landing && IsFree(f)) {
    PushEntry(s, 76);
    ClearButtons(s);
    s.com.actionDone = true;
  }
}

}  // namespace

bool RunDetailed40To99(Step& s, int id) {
  switch (id) {
    case 142: heldStrike(s); return true;
    case 149: tornado(s); return true;
    case 154: jumpUpper(s); return true;
    case 155: swallowCut(s); return true;
    case 176: teleport(s); return true;
    default: return false;
  }
}

}  // namespace ComTechnique
