// The sixth stage of a fighter's action: turning toward the pad and the jump press.
#include "chara/human.h"
#include "chara/human_action_stages.h"
#include "chara/status.h"
#include "engine/inputconvert.h"

namespace {
// An attack or a pending command locks the facing, and so do a run, a landing and the yawara hold.
// The techniques listed in the return are exceptions that may turn even then.
bool mayTurn(const Status& s) {
  bool free = s.attackType == AttackNone && s.commandCode == AttackNone &&
              !ActionOneOf(s.movestate, MoveRun, MoveLand, MoveRunLand) && s.takeType != TakeYawaraHold;
  return free || ActionOneOf(s.attackType, AttackTechniqueBase + 24, AttackTechniqueBase + 36,
                             -(AttackTechniqueBase + 36), AttackTechniqueBase + 39, -(AttackTechniqueBase + 39));
}

// A back step keeps the face turned away from the step.
void turn(Status& s, const Inputconvert& pad) {
  // Facing 0 looks toward negative x. The branches form one chain, so a frame flips the facing at
  // most once, and the back-step tests count only when the forward ones did not flip it.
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
  // With the tengu ability an airborne fighter passes until airJumpUsed is set; standing or ending
  // a walk in ActionMovement clears it.
  bool ground = !ActionAirborne(s) || (s.skillTengu && !s.airJumpUsed) || s.attackType == AttackTechniqueBase + 156;
  bool held = s.takeType >= 142 && s.takeType <= 148;
  // These grabs block the jump only while count is below 44.
  bool grabbing = ActionOneOf(s.attackType, AttackGiantSwing, AttackGiantSwingThrow, AttackTechniqueBase + 4,
                              -(AttackTechniqueBase + 4)) &&
                  s.count < 44;
  bool locked = ActionOneOf(s.attackType, AttackTechniqueBase + 12, AttackTechniqueBase + 14,
                            -(AttackTechniqueBase + 14), AttackTechniqueBase + 17, AttackTechniqueBase + 24,
                            AttackTechniqueBase + 36, -(AttackTechniqueBase + 36), AttackTechniqueBase + 43,
                            AttackTechniqueBase + 69, AttackTechniqueBase + 76);
  // Both buttons must be down and at least one newly pushed, so punch may be held first and kick
  // added later, while merely keeping both down does not jump again.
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
    // Technique 17 wins over 6, and 6 over 59; 0 leaves a plain jump.
    short jumping = ActionFlag(push, 17) ? 117 : ActionFlag(push, 6) ? 106 : ActionFlag(push, 59) ? 159 : 0;
    if (jumping != 0) {
      ActionQueue(s, 0, 0);
      h.StartTechnique(jumping);
    }
    if (s.takeType == 33)
      s.takeType = 34;
    else if (s.takeType == 38)
      s.takeType = TakeShoulderRide;
    h.SetMoveState(s.movestate == MoveRun || s.movestate == MoveRunJump ? MoveRunJump : MoveJump);
    // Height has not changed yet, so without this flag landing() could take the jump for a
    // touchdown.
    s.actionStart = true;
    if (s.takeOfferHigh == 3 && s.takeType == TakeNone) {
      if (ActionFlag(push, 5))
        h.StartTechnique(AttackTechniqueBase + 5);
      else
        h.StartTechnique(AttackStomp);
    }
  }
  // The ladders of the choice stage read these flags earlier, so clearing them here ends their
  // chance to follow up.
  s.punchFollowUp = false;
  s.kickFollowUp = false;
  s.weaponFollowUp = false;
}
