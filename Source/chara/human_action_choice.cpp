// The fifth stage of a fighter's action: guards against threats, the busy branch, the
// choice among the commands and the start of a queued move.
#include "chara/human.h"
#include "chara/human_action_stages.h"
#include "chara/human_timeline.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "engine/inputconvert.h"

namespace {
// ActionFlag answers false for a number outside the list, so a short or empty list reads as not
// pushed.
bool pushed(const Human& h, int n) { return ActionFlag(h.inputconvert->techniquePush, n); }
bool held(const Human& h, int n) { return ActionFlag(h.inputconvert->techniqueHold, n); }

// The queue must be emptied along with the presses: ActionQueuedStart runs later in the same frame
// and would start a waiting move over this one.
void consumeAndStart(Human& h, short attackType) {
  ActionConsume(h);
  h.StartTechnique(attackType);
}

// The guards a threatened fighter may answer with; true when one started.
bool threatGuards(Human& h) {
  // The first match wins, so 53 and 108 come before 8 and 51, which ask for nothing but their
  // flag. The attack code is the technique number plus 100, negated for the first two: 53 starts
  // -153, 8 starts 108.
  Status& s = *h.status;
  if (pushed(h, 53) && s.guardSignal2 && !ActionAirborne(s))
    consumeAndStart(h, -153);
  else if (pushed(h, 108) && s.rushThreat)
    consumeAndStart(h, -208);
  else if (pushed(h, 8))
    consumeAndStart(h, 108);
  else if (pushed(h, 51))
    consumeAndStart(h, 151);
  else
    return false;
  return true;
}

// 5a. Guards answer a threat even in the middle of a move.
void guardReactions(Human& h) {
  Status& s = *h.status;
  Inputconvert& pad = *h.inputconvert;
  bool a = pad.punchPush > 0, b = pad.kickPush > 0;
  // A fighter already in one of these moves is left alone; otherwise a lasting signal could start
  // its guard afresh.
  bool guarded = ActionOneOf(s.attackType, AttackTechniqueBase + 8, -(AttackTechniqueBase + 8),
                             AttackTechniqueBase + 55, AttackTechniqueBase + 76);
  if (s.guardSignal && !guarded) {
    if (s.takeType == TakeNone) {
      if (s.takeOfferLow == 1) {
        // A pick-up already under way keeps its queuedMove, and a second one must not overwrite
        // it.
        if (a && s.queuedMove == TakeNone) {
          s.takeType = TakeCarry;
          pad.punchPush = 0;
        }
      } else if (s.takeOfferLow == 4 || s.takeOfferLow == 5 || s.takeOfferHigh == 4) {
        // Exactly one button counts here; both pressed together take nothing.
        if (a != b && s.queuedMove == TakeNone) {
          s.takeType = TakeCarry;
          pad.punchPush = pad.kickPush = 0;
          h.StartTechnique(AttackCatch);
        }
      } else if (!threatGuards(h) && (a != b || s.autoGuard)) {
        consumeAndStart(h, 10);
      }
    } else if (s.takeType > 0 && pushed(h, 44)) {
      consumeAndStart(h, 144);
    }
  } else if (s.strikeSignal && !guarded && s.takeType == TakeNone && pushed(h, 51)) {
    consumeAndStart(h, 151);
  }
}

// 5b. A busy fighter may still chain the follow-ups its move allows.
void busyBranch(Human& h) {
  Status& s = *h.status;
  Inputconvert& pad = *h.inputconvert;
  bool noBox = h.hitSpheres.empty();
  if (s.attackType == AttackTechniqueBase + 24) {
    // attackConnected doubles as a latch: once set, a further punch cannot put count back to 16.
    if (pad.punchPush > 0 && !s.attackConnected && s.count <= 4) {
      s.attackConnected = true;
      s.aimAheadRequest = true;
      s.count = 16;
      TimelineSound(h, SoundSpecial21);
    }
  } else if ((ActionOneOf(s.commandCode, AttackWeaponStrike, AttackWeaponFinish, AttackKnucklePunch,
                          AttackKnuckleFinish) ||
              ActionOneOf(s.attackType, AttackWeaponStrike, AttackWeaponFinish, AttackKnucklePunch,
                          AttackKnuckleFinish)) &&
             noBox) {
    if (pushed(h, 155)) {
      // Emptied first, or the queued strike would replace the follow-up in ActionQueuedStart.
      ActionQueue(s, 0, 0);
      h.StartTechnique(AttackTechniqueBase + 155);
    }
  } else if ((ActionOneOf(s.commandCode, AttackKick, AttackFinishKick, AttackFlyingKick) ||
              ActionOneOf(s.attackType, AttackKick, AttackFinishKick, AttackFlyingKick)) &&
             noBox && pushed(h, 157)) {
    ActionQueue(s, 0, 0);
    h.StartTechnique(AttackTechniqueBase + 157);
  }
}

// 5c. The choice of a free fighter: the first rung that matches acts.
void choose(Human& h) {
  Status& s = *h.status;
  Inputconvert& pad = *h.inputconvert;
  bool a = pad.punchPush > 0, b = pad.kickPush > 0;
  if (pushed(h, 22)) {
    // This rung reads the held flag, so it can match on later frames of a press; the last test
    // keeps a running move from being restarted.
    h.StartTechnique(AttackTechniqueBase + 22);
  } else if (held(h, 55) && s.z > s.topographyZ && s.moveZ <= 5 && s.takeType != TakeLegGrab &&
             s.takeType != TakeShoulderRide && s.attackType != AttackTechniqueBase + 55) {
    h.StartTechnique(AttackTechniqueBase + 55);
  } else if (s.takeType != TakeNone) {
    ActionTakeLadder(h);
  } else if (s.guardSignal || s.strikeSignal) {
    // Only the queue is cleared for the plain guard; the button presses stay set for the stages
    // that follow.
    if (!threatGuards(h) && (a != b || s.autoGuard)) {
      ActionQueue(s, 0, 0);
      h.StartTechnique(AttackGuard);
    }
  } else if (!ActionPickUpLadder(h)) {
    ActionFreeLadder(h);
  }
}
}  // namespace

void ActionChoice(Human& h) {
  Status& s = *h.status;
  // Runs before busy is worked out, so a guard started here counts: attackType 10 with
  // followUpReady cleared gives busy, and choose cannot start a second move in the same frame.
  guardReactions(h);
  bool busy = (s.attackType != AttackNone && !s.followUpReady && s.attackType != AttackCarryRushAlt &&
               s.attackType != AttackCarryRush) ||
              s.commandCode != AttackNone;
  // skillCancel lets a fighter choose freely in mid-move or with a move queued, except during
  // technique 24, which keeps its own follow-up.
  if (busy && !(s.skillCancel && s.attackType != AttackTechniqueBase + 24))
    busyBranch(h);
  else
    choose(h);
}

void ActionQueuedStart(Human& h) {
  Status& s = *h.status;
  // Stands outside the choice, so technique 49 breaks into a busy fighter's move too.
  if (pushed(h, 49)) h.StartTechnique(AttackTechniqueBase + 49);
  if (s.count == 0) s.followUpReady = false;
  // A queued code waits here until its delay in commandStep has reached 0.
  if (s.commandCode == AttackNone || s.commandStep != 0) return;
  short code = s.commandCode;
  ActionClearBoxesButBlade(h);
  // Codes -1 to -5 are pick-ups, not attacks. -1, -3 and -4 note the take in queuedMove and enter
  // MoveLand, which sets count to 10; -2 and -5 take hold at once and stand. Other negative codes
  // are moves and go to StartTechnique.
  switch (code) {
    case -1:
      s.queuedMove = TakeCarry;
      h.SetMoveState(MoveLand);
      break;
    case -2:
      s.takeType = TakeCarry;
      h.SetMoveState(MoveStand);
      break;
    case -3:
      s.queuedMove = TakeLegGrab;
      h.SetMoveState(MoveLand);
      break;
    case -4:
      s.queuedMove = TakeCartPush;
      h.SetMoveState(MoveLand);
      break;
    case -5:
      s.takeType = TakeCartPush;
      h.SetMoveState(MoveStand);
      break;
    default: h.StartTechnique(code); break;
  }
  // A run that ended under the move stops now, save under the charges and holds.
  if (!ActionOneOf(code, AttackTechniqueBase + 36, -(AttackTechniqueBase + 36), AttackTechniqueBase + 39,
                   -(AttackTechniqueBase + 39), AttackTechniqueBase + 42, AttackTechniqueBase + 100) &&
      s.movestate == MoveRun && s.runStopPending) {
    s.movestate = MoveStand;
  }
  // Cleared last so the move starts once; a code queued during the start above is dropped as well.
  s.commandCode = AttackNone;
}
