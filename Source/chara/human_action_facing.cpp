// The sixth stage of a fighter's action: turning toward the pad and the jump press.
#include "chara/human.h"
#include "chara/human_action_stages.h"
#include "chara/status.h"
#include "engine/inputconvert.h"

namespace {
bool mayTurn(const Status& s) {
  bool free = s.attackType == 0 && s.commandCode == 0 && !ActionOneOf(s.movestate, MoveRun, MoveLand, MoveRunLand) &&
              s.takeType != 142;
  return free || ActionOneOf(s.attackType, 124, 136, -136, 139, -139);
}

// A back step keeps the face turned away from the step.
void turn(Status& s, const Inputconvert& pad) {
  if (s.facing == 0 && (pad.xHold == 1 || pad.xPush == 1))
    s.facing = 1;
  else if (s.facing > 0 && (pad.xHold == -1 || pad.xPush == -1))
    s.facing = 0;
  else if (s.facing == 0 && (pad.backXHold == -1 || pad.backXPush == -1))
    s.facing = 1;
  else if (s.facing > 0 && (pad.backXHold == 1 || pad.backXPush == 1))
    s.facing = 0;
}

bool mayJump(const Status& s, const Inputconvert& pad) {
  bool ground = !ActionAirborne(s) || (s.skillTengu && !s.airJumpUsed) || s.attackType == 256;
  bool held = s.takeType >= 142 && s.takeType <= 148;
  bool grabbing = ActionOneOf(s.attackType, 7, 8, 104, -104) && s.count < 44;
  bool locked = ActionOneOf(s.attackType, 112, 114, -114, 117, 124, 136, -136, 143, 169, 176);
  bool press = pad.punchHold == 1 && pad.kickHold == 1 && (pad.punchPush == 1 || pad.kickPush == 1);
  return ground && !held && !grabbing && !locked && press;
}
}  // namespace

void ActionFacing(Human& h) {
  Status& s = *h.status;
  const Inputconvert& pad = *h.inputconvert;
  if (mayTurn(s)) turn(s, pad);
  if (mayJump(s, pad)) {
    const std::vector<short>& push = pad.techniquePush;
    short jumping = ActionFlag(push, 17) ? 117 : ActionFlag(push, 6) ? 106 : ActionFlag(push, 59) ? 159 : 0;
    if (jumping != 0) {
      ActionQueue(s, 0, 0);
      h.StartTechnique(jumping);
    }
    if (s.takeType == 33)
      s.takeType = 34;
    else if (s.takeType == 38)
      s.takeType = 36;
    h.SetMoveState(s.movestate == MoveRun || s.movestate == MoveRunJump ? MoveRunJump : MoveJump);
    s.actionStart = true;
    if (s.takeOfferHigh == 3 && s.takeType == 0) {
      if (ActionFlag(push, 5))
        h.StartTechnique(105);
      else
        h.StartTechnique(17);
    }
  }
  s.punchFollowUp = false;
  s.kickFollowUp = false;
  s.weaponFollowUp = false;
}
