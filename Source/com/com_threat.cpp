// The reflex layer after the action of the frame: the guard against an attack already
// upon the fighter, the scan of what comes, the chosen reaction, and walking a cart.
#include "com/com_threat.h"

#include <cstddef>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "com/com_codes.h"
#include "com/com_move.h"
#include "engine/inputconvert.h"

namespace {

constexpr short kCartPushed = 31;  // pushing the cart: a punch lets it run
constexpr short kCartRunning = 32;

void press(Inputconvert& pad, int technique) {
  if (technique >= 0 && static_cast<std::size_t>(technique) < pad.techniquePush.size())
    pad.techniquePush[static_cast<std::size_t>(technique)] = 1;
}

short againstFacing(const Status& st) { return st.facing == 1 ? -1 : 1; }
short towardFacing(const Status& st) { return st.facing == 1 ? 1 : -1; }

// Step 1: inside an attack's threat zone the fighter stone-guards or counters.
void guardFlag(COMAction& com, const Status& st, Inputconvert& pad) {
  const bool freeHands = st.takeType == TakeNone;
  const int odds = st.named ? 3 : 5;
  if (st.underThreat == 2) {
    if (ComThreatUsable(st, 51) && freeHands) {
      if (com.Draw(odds) == 0) press(pad, 51);
    } else {
      pad.xPush = againstFacing(st);
    }
  } else if (st.underThreat == 1) {
    pad.xPush = 0;
    if (com.Draw(odds) != 0) return;
    if (ComThreatUsable(st, 51) && freeHands) press(pad, 51);
    if (st.takeType == TakeCarry && ComThreatUsable(st, 44))
      press(pad, 44);
    else if (ComThreatUsable(st, 53) && st.guardSignal2 && !ComMove::Airborne(st) && freeHands)
      press(pad, 53);
    else if (ComThreatUsable(st, 108) && st.rushThreat && freeHands)
      press(pad, 108);
    else if (ComThreatUsable(st, 8) && freeHands)
      press(pad, 8);
    else if (freeHands)
      pad.punchPush = 1, pad.kickPush = 0;
    com.jumpPlan = ComJumpNone;
    com.sideStepTimer = 0;
  }
}

// A side step of 30..39 frames unless one already runs.
void sideStepTimer(COMAction& com) {
  if (com.sideStepTimer == 0) com.sideStepTimer = 30 + com.Draw(10);
}

// Step 3: the reaction in force presses its buttons and plans its jump or side step.
void react(COMAction& com, const Status& st, Inputconvert& pad) {
  static const int kAwaySteps[] = {2, 3, 4, 6, 7, 8};
  const bool idle = st.attackType == AttackNone;
  switch (com.threatReaction) {
    case ComThreatPunch:
      pad.punchPush = idle ? 1 : 0;
      pad.kickPush = 0;
      break;
    case ComThreatKick:
      pad.kickPush = idle ? 1 : 0;
      pad.punchPush = 0;
      break;
    case ComThreatJumpAttack:
      if (com.Draw(8) == 0) pad.punchPush = 1, pad.kickPush = 0;
      if (com.draw == 1) pad.punchPush = 0, pad.kickPush = 1;
      if (com.jumpPlan == ComJumpNone) com.jumpPlan = com.Draw(2) == 0 ? ComJumpHeld : ComJumpFull;
      break;
    case ComThreatSidestep:
      if (ComMove::Running(st)) com.jumpPlan = ComJumpHop + com.Draw(3);
      if (com.sideStep == 0) {
        com.sideStep = com.Draw(2) == 0 ? 3 : 7;
        sideStepTimer(com);
      }
      break;
    case ComThreatJumpAway:
      if (com.jumpPlan == ComJumpNone) com.jumpPlan = ComJumpHop + com.Draw(3);
      if (com.sideStep == 0) {
        com.sideStep = kAwaySteps[com.Draw(6)];
        sideStepTimer(com);
      }
      break;
    default: break;
  }
}

// Step 4: pushing a cart, the fighter lets it run and walks it ahead, away from hazards.
void carry(COMAction& com, const Status& st, Inputconvert& pad) {
  if (st.takeType == kCartPushed) {
    pad.punchPush = 1;
    pad.kickPush = 0;
    return;
  }
  if (st.takeType != kCartRunning) return;
  pad.punchPush = 0;
  pad.kickPush = com.Draw(3000) == 0 ? 1 : 0;
  if (com.backOff != 0) {
    ComMove::StopX(pad);
    if (ComMove::Running(st)) pad.xPush = againstFacing(st);
  }
  if (com.hazardAhead) {
    com.backOff = 0;
    pad.xHold = pad.xPush = againstFacing(st);
  } else {
    if (com.backOff != 0) {
      ComMove::BackOffHold(com, pad);
    } else {
      pad.xPush = towardFacing(st);
      com.ProbeTargetX(com.objectTarget, st.facing == 1 ? 1 : 0, com.jumpRise[1], com.jumpReach[1]);
      if (com.blockedAhead) pad.xPush = static_cast<short>(-pad.xPush);
      pad.backXPush = pad.backXHold = 0;
    }
    // The cart's kick comes out only on the run.
    if (!ComMove::InAnyRun(st)) ComMove::ReleaseButtons(pad);
  }
  ComThreatScreenEdges(st, pad);
  com.jumpPlan = ComJumpNone;
  com.sideStep = 0;
}

}  // namespace

void ComThreatScreenEdges(const Status& st, Inputconvert& pad) {
  if (st.screenX - 0.01 <= -32.0)
    pad.xPush = 1;
  else if (st.screenX + 0.01 >= 640.0)
    pad.xPush = -1;
}

void COMAction::ReactToThreats() {
  if (chara == nullptr || chara->status == nullptr || chara->inputconvert == nullptr) return;
  const Status& st = *chara->status;
  Inputconvert& pad = *chara->inputconvert;
  guardFlag(*this, st, pad);
  ComThreatScan(*this);
  react(*this, st, pad);
  carry(*this, st, pad);
}
