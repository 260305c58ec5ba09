// The last stages of a fighter's action: landing and the crouch of a pick-up, runs from
// a double tap, walking and stepping back; then the end of the frame.
#include "chara/human.h"
#include "chara/human_action_stages.h"
#include "chara/status.h"
#include "engine/inputconvert.h"

namespace {
constexpr double kLandingTolerance = 0.0001;
// Stored with a sign: -16 remembers a tap toward negative x, 16 one toward positive x.
constexpr int kTapWindow = 16;
constexpr int kRunFrames = 8;
constexpr int kRunSpeedUpMax = 80;
constexpr int kWalkCycle = 24;

// The crouch completes the pick-up its object is still in reach for.
void completePickUp(Status& s) {
  // The queued move counts only while a matching offer stands; otherwise takeType keeps its value.
  int t = s.queuedMove;
  bool lift = s.takeOfferLow != 0 && ActionOneOf(t, TakeCarry, TakeCartPush, 33);
  bool legs = s.takeOfferMid != 0 && t == TakeLegGrab;
  bool foot = s.takeOfferHigh != 0 && ActionOneOf(t, TakeCarry, TakeCartPush, 33);
  if (lift || legs || foot) s.takeType = static_cast<short>(t);
}

void landing(Human& h) {
  Status& s = *h.status;
  // The tolerance absorbs rounding in the height. A jump started this frame or a running attack
  // holds the landing off.
  bool down = s.z - s.topographyZ - s.floatZ <= kLandingTolerance && !s.actionStart && s.attackType == AttackNone;
  if (down && ActionAirborne(s)) {
    h.SetMoveState(s.movestate == MoveJump ? MoveLand : MoveRunLand);
    return;
  }
  if (s.movestate != MoveLand && s.movestate != MoveRunLand) return;
  // The landing ends when count reaches 0. Someone still held through takeStatus keeps the take;
  // any other take is dropped.
  if (s.count == 0) {
    s.movestate = MoveStand;
    if (!s.takeStatus) s.takeType = TakeNone;
    if (s.dazeOnLanding) h.StartReaction(HitDazed);
    s.dazeOnLanding = false;
  } else if (s.count == 8 && s.attackType == AttackNone && s.takeType == TakeNone && !s.guardSignal &&
             !s.strikeSignal) {
    completePickUp(s);
  }
}

void runControl(Status& s, const Inputconvert& pad) {
  // The carry rushes count as idle for keeping up or stopping a run, but starting one needs no
  // attack at all.
  bool idle = s.attackType == AttackNone || s.attackType == AttackCarryRushAlt || s.attackType == AttackCarryRush;
  if (ActionOneOf(s.movestate, MoveStand, MoveWalk, MoveSit) && s.attackType == AttackNone &&
      !(s.takeType >= 142 && s.takeType <= 148)) {
    // The window opens only with a press toward the facing.
    if (s.runWindow == 0) {
      // With facing 0, a push of -1 stores -16 and a second -1 while the window is still negative
      // starts the run; a push of 1 in between flips it to 16. ActionFacing has usually turned the
      // fighter already, so a tap the other way can open a window too.
      if (s.facing == 0 && pad.xPush == -1)
        s.runWindow = -kTapWindow;
      else if (s.facing > 0 && pad.xPush == 1)
        s.runWindow = kTapWindow;
    } else if ((s.runWindow < 0 && pad.xPush == -1) || (s.runWindow > 0 && pad.xPush == 1)) {
      s.movestate = MoveRun;
      s.runWindow = 0;
      s.count = kRunFrames;
    } else if (s.runWindow < 0 && pad.xPush == 1) {
      s.runWindow = kTapWindow;
    } else if (s.runWindow > 0 && pad.xPush == -1) {
      s.runWindow = -kTapWindow;
    }
  } else if (s.movestate == MoveRun && s.runTime == 0) {
    if (s.runSpeedUp < kRunSpeedUpMax) ++s.runSpeedUp;
    if (s.count == 0 && idle) s.count = kRunFrames;
    // ActionFacing does not turn a plain run, so facing still shows the run's direction here and a
    // press against it can be recognised.
    bool against = (s.facing == 0 && (pad.xPush == 1 || pad.backXPush == 1)) ||
                   (s.facing > 0 && (pad.xPush == -1 || pad.backXPush == -1));
    // Once runTime is set, later frames skip this whole branch, so a further press cannot restart
    // the stop.
    if (against && idle) {
      s.runTime = ActionRunStopFrames(s);
      s.footingCount = 0;
    }
  } else if (s.movestate != MoveRun) {
    s.runTime = 0;
    s.runStopPending = false;
  }
}

void walking(Status& s, const Inputconvert& pad) {
  bool still = pad.xHold == 0 && pad.yHold == 0 && pad.backXHold == 0 && pad.backYHold == 0;
  if ((s.movestate == MoveWalk || s.movestate == MoveDepthWalk) && still && s.attackType == AttackNone) {
    s.movestate = MoveStand;
    s.count = 0;
    s.airJumpUsed = false;
  } else if (s.movestate == MoveWalk && (pad.backXHold != 0 || pad.backYHold != 0) && s.attackType == AttackNone) {
    // Switching between the two walks leaves count alone, so the walk cycle continues without a
    // jump.
    s.movestate = MoveDepthWalk;
  } else if (s.movestate == MoveDepthWalk && pad.xHold != 0 && s.attackType == AttackNone) {
    s.movestate = MoveWalk;
  }
  // Tested apart from the chain above, so a fighter whom landing() has just put back to standing
  // can walk off in the same frame.
  if (s.movestate == MoveStand && s.attackType == AttackNone) {
    s.airJumpUsed = false;
    if (pad.backXHold == 1 || pad.backXHold == -1) {
      s.movestate = MoveDepthWalk;
      s.count = kWalkCycle;
    } else if (pad.xHold == 1 || pad.xHold == -1 || pad.yHold == 1 || pad.yHold == -1) {
      s.movestate = MoveWalk;
      s.count = kWalkCycle;
    }
  }
  // Reloading at 0 loops the cycle for as long as the state lasts.
  if (ActionOneOf(s.movestate, MoveWalk, MoveDepthWalk, MoveSit) && s.count == 0) s.count = kWalkCycle;
}
}  // namespace

// Landing comes first so that a fighter standing again can open a run window or walk at once, and
// runs precede walking so that a second tap is not taken for a step.
void ActionMovement(Human& h) {
  Status& s = *h.status;
  const Inputconvert& pad = *h.inputconvert;
  landing(h);
  runControl(s, pad);
  walking(s, pad);
  if (ActionAirborne(s))
    ++s.airTime;
  else
    s.airTime = 0;
}

void ActionEndOfFrame(Human& h) {
  Status& s = *h.status;
  const Inputconvert& pad = *h.inputconvert;
  // A run jump keeps the built-up speed, while a stop in progress loses it.
  bool running = (s.movestate == MoveRun || s.movestate == MoveRunJump) && s.runTime == 0;
  if (!running) s.runSpeedUp = 0;
  // Set at the end of the frame, so the double-press tests in the choice stage compare a push with
  // an earlier one and not with itself. Without a push the old window stays.
  if (pad.xPush > 0)
    s.tapWindowX = kTapWindow;
  else if (pad.xPush < 0)
    s.tapWindowX = -kTapWindow;
  if (pad.yPush > 0)
    s.tapWindowY = kTapWindow;
  else if (pad.yPush < 0)
    s.tapWindowY = -kTapWindow;
  s.autoGuard = false;
}
