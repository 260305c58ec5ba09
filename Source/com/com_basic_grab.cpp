// The basic actions around a downed or held fighter and on slopes: grabs in the three
// take zones, the step in depth, holding up, and pressing down on a slope.
#include <cmath>

#include "chara/status.h"
#include "com/com_action.h"
#include "com/com_basic.h"
#include "com/com_codes.h"
#include "engine/inputconvert.h"

namespace {

// Carries out grabs, depth alignment, holding up and slope presses, one call per tick on the
// action in com.actionId. Each case reads the take offers and state in the fighter's status,
// writes keys to the pad and sets actionDone. Several cases finish only when a later tick shows in
// the status that the press took effect, so the action has to be run again until then.
constexpr short kBasicMoveGrabBoth = 17;  // the move the grab with both buttons starts
constexpr short kBasicMovePressUp = 26;   // the move that holding up starts

bool onOwnGround(const Status& s) { return s.z == s.topographyZ + s.floatZ; }

// Slopes along x need the slope falling away in front: 1-5 facing -x, 6-10 facing +x.
bool offSlope(const Status& self, int id) {
  // A groundSlope of 0 lies outside every range, so it ends all three slope actions.
  const int t = self.groundSlope;
  if (id == ComActionSlopeDepthA) return t < 11 || t > 14;
  if (id == ComActionSlopeDepthB) return t < 15 || t > 18;
  return self.facing == 1 ? (t < 6 || t > 10) : (t < 1 || t > 5);
}

void slope(COMAction& com, const Status& self, const Status& target, Inputconvert& pad) {
  com.actionDone = false;
  // Without this, a planned jump would make FinalAdjust press punch and kick again over the keys
  // set below.
  com.jumpPlan = ComJumpNone;
  const ComBasic::Aim a = ComBasic::TargetAim(self, target, 8, ComBasic::OwnLead::None);
  bool press = false;
  if (com.actionId == ComActionSlopeX) {
    press = std::fabs(a.dy) <= 16;
  } else {
    // One-sided: A accepts any target from 16 on the smaller-y side upward, B the mirror image.
    const bool level = com.actionId == ComActionSlopeDepthA ? a.dy >= -16 : a.dy <= 16;
    // Off a run the target must be within 48 ahead or 20 behind; in a run the limit ahead falls
    // away.
    if (self.movestate != MoveRun)
      press = ComBasic::InWindow(self, a.dx, 48, 20) && level;
    else
      press = (self.facing == 1 ? a.dx >= -20 : a.dx <= 20) && level;
  }
  if (press && ComBasic::Free(self)) {
    pad.punchPush = pad.punchHold = pad.kickPush = pad.kickHold = 0;
    pad.xPush = pad.xHold = 0;
    pad.yPush = pad.yHold = 1;
  }
  // Checked after the press, so the tick that ends the action may still send the key.
  if (self.attackType != AttackNone || self.takeType != TakeNone || self.onBase || offSlope(self, com.actionId))
    com.actionDone = true;
}

}  // namespace

namespace ComBasic {

bool RunGrabAction(COMAction& com, const Status& self, const Status& target, Inputconvert& pad) {
  switch (com.actionId) {
    case ComActionGrabPunch:
      if (self.takeOfferLow != 1) {
        com.actionDone = false;
        return true;
      }
      if (self.takeType == TakeCarry)
        com.actionDone = true;
      else
        PressPunch(pad);
      // A spoken line ends the action too, although punch was pressed on this same tick.
      if (self.takeType == TakeNone && self.hitType == 0 && SpeakBasic(com, 20)) com.actionDone = true;
      return true;
    case ComActionGrabKick:
      if (self.takeOfferMid != 2) {
        com.actionDone = false;
        return true;
      }
      if (self.takeType != TakeLegGrab) PressKick(pad);
      // Done on the tick of the press, without waiting to see whether the grab took hold.
      com.actionDone = true;
      return true;
    case ComActionAlignDepth:
      // At equal depth this still pushes toward smaller y; it ends only when something is held.
      pad.yHold = self.y >= target.y ? -1 : 1;
      com.actionDone = self.takeType != TakeNone;
      return true;
    case ComActionGrabBoth:
      com.actionDone = false;
      if (self.takeOfferHigh == 3) {
        const bool airborne = self.movestate == MoveJump || self.movestate == MoveRunJump;
        pad.punchHold = pad.kickHold = 1;
        // In the air the buttons are only held; the push is sent from the ground alone.
        pad.punchPush = pad.kickPush = airborne ? 0 : 1;
      }
      // Outside the offer test, so the move is still recognised once the offer has gone.
      if (onOwnGround(self) && self.attackType == kBasicMoveGrabBoth) com.actionDone = true;
      return true;
    case ComActionPressUp:
      com.actionDone = false;
      if (self.takeType != TakeNone) {
        com.actionDone = true;
      } else if (Free(self)) {
        pad.yPush = pad.yHold = -1;
      }
      // Recognises the started move even on a tick when the fighter was not free to press.
      if (self.attackType == kBasicMovePressUp) com.actionDone = true;
      return true;
    case ComActionSlopeX:
    case ComActionSlopeDepthA:
    case ComActionSlopeDepthB: slope(com, self, target, pad); return true;
    default: return false;
  }
}

}  // namespace ComBasic
