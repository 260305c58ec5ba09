// Technique actions 136 and 139, the punches charged by holding their command and let go
// at the target, and -114: throwing a carried person and flying after it.
#include "chara/status.h"
#include "com/com_action.h"
#include "com/com_codes.h"
#include "com/com_technique.h"
#include "engine/inputconvert.h"

namespace ComTechnique {

namespace {

constexpr short kHitThrownFlight = HitRolled;  // 44: a person flying out of a hold

bool charging(const Status& f, int attack) { return f.attackType == attack || f.attackType == -attack; }
// The one frame in which a held charge command chains into the charged punch.
bool chainReady(const Status& f) { return f.punchFollowUp || f.weaponFollowUp; }

void release(Step& s, int technique) {
  ReleaseEntry(s, technique);
  ClearButtons(s);
  s.com.actionDone = true;
}

void holdOn(Step& s, int technique) {
  HoldEntry(s, technique);
  ClearButtons(s);
}

// ためぱんち: punches to open the chain, holds the charge and lets go at a target on either side.
void chargedPunch(Step& s) {
  const Status& f = s.f;
  OwnLead(s, LeadStandard, 8);
  s.com.actionDone = false;
  Predict(s, 8, 8);
  const bool inDepth = Within(s.dy, -16, 16) && Within(s.dz, -48, 60);
  if (f.takeType != TakeNone && !IsBare(f)) {
    KickOnly(s);
  } else if (f.chargeStored) {
    if (InFacingWindow(f, s.dx, -16, 56) && inDepth && IsFree(f)) {
      PushEntry(s, 36);
      ClearButtons(s);
      s.com.actionDone = true;
    }
  } else if (IsFree(f) && !chainReady(f) && !f.followUpReady) {
    PunchOnly(s);
  } else if (!charging(f, 136) || f.count >= 29 || f.count <= 2) {
    HoldEntry(s, 36);
    ClearButtons(s);
    s.pad.kickPush = charging(f, 136) && f.count == 2 ? 1 : 0;
  } else if (!inDepth) {
    holdOn(s, 36);
  } else if (Within(s.dx, -16, 56)) {
    release(s, 36);
    if (f.facing == 0) s.pad.xPush = 1;
  } else if (s.dx >= -56 && s.dx < -16) {
    release(s, 36);
    if (f.facing == 1) s.pad.xPush = -1;
  } else {
    holdOn(s, 36);
  }
}

// おーらぱんち: charges while the target is out of reach; the longer it lasts, the likelier it lets go.
void auraPunch(Step& s) {
  const Status& f = s.f;
  OwnLead(s, LeadStandard, 8);
  s.com.actionDone = false;
  Predict(s, 8, 8);
  const double dy10 = s.t.y + 10 * s.t.moveY - f.y - s.ly;
  const bool inDepth = Within(dy10, -24, 24);
  if (f.takeType != TakeNone && !IsBare(f)) {
    KickOnly(s);
  } else if (IsFree(f) && !chainReady(f) && !f.followUpReady) {
    if (inDepth) PunchOnly(s);
  } else if (charging(f, 139) && Within(f.count, 3, 78)) {
    if (s.dx >= -16 && f.facing == 0) s.pad.xPush = 1;
    if (s.dx < -16 && f.facing == 1) s.pad.xPush = -1;
    if (f.count <= 10 || s.com.opponentClose) return release(s, 39);
    const int r = inDepth && f.count <= 40 ? s.com.Draw(40) : s.com.Draw(90);
    if (r != 0)
      holdOn(s, 39);
    else
      release(s, 39);
  } else if (charging(f, 139) || chainReady(f) || f.followUpReady) {
    holdOn(s, 39);
  }
}

// -114: throws the carried person, then jumps after it and flies into it as a torpedo.
void chaseThrown(Step& s) {
  const Status& f = s.f;
  const Status& t = s.t;
  Inputconvert& pad = s.pad;
  s.com.actionDone = false;
  if (HoldsPerson(f)) {
    if (IsFree(f)) {
      PushEntry(s, 13);
      ClearButtons(s);
      pad.yHold = -1;
      SpeakThrow(s);
    }
  } else if (t.hitType == kHitThrownFlight) {
    s.com.jumpPlan = ComJumpNone;
    s.com.sideStep = 0;
    const short jump = IsAir(f) ? 0 : 1;
    pad.punchPush = pad.kickPush = jump;
    pad.punchHold = pad.kickHold = 1;
    const double ax = t.x - f.x, ay = t.y - f.y;
    const short sx = ax > 4 ? 1 : (ax >= 0 ? 0 : -1);
    pad.xHold = pad.backXHold = sx;
    if (sx == 0) pad.xPush = 0;
    const short sy = ay > 20 ? 1 : (ay >= -20 ? 0 : -1);
    pad.yHold = pad.yPush = sy;
    if ((t.z + 2 * t.moveZ) - (f.z + 2 * f.moveZ) <= 40 && IsAir(f)) {
      if (IsFree(f)) PushEntry(s, 14);
      s.com.specialCooldown = 120 + TimerDraw(s.com, 240);
    }
  }
  if (t.hitType != HitCarried && t.hitType != kHitThrownFlight) {
    s.com.actionDone = true;
    s.com.specialCooldown = 0;
  } else if (f.attackType == -(AttackTechniqueBase + 14) && s.com.specialCooldown <= 0) {
    PressAll(s);
    if (f.z - f.topographyZ > 0) s.com.actionDone = true;
  }
}

}  // namespace

bool RunCharged0To39(Step& s, int id) {
  switch (id) {
    case 136: chargedPunch(s); return true;
    case 139: auraPunch(s); return true;
    case -114: chaseThrown(s); return true;
    default: return false;
  }
}

}  // namespace ComTechnique
