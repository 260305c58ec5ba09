// A fighter's action frame, the one entry by which a technique starts and the one by
// which its movement state changes.
#include "chara/human_action.h"

#include <vector>

#include "chara/chara_sound.h"
#include "chara/human.h"
#include "chara/human_action_stages.h"
#include "chara/human_timeline.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "engine/inputconvert.h"
#include "sphere/guard_sphere.h"
#include "sphere/hit_sphere.h"
#include "sphere/sphere.h"

namespace {
// The floors that slow a fighter down, each cancelled by its own ability; slimy doubles.
int byFloor(const Status& s, int current, int ice, int snow, int sand, int other) {
  int frames = other;
  if (s.resistType >= 1 && s.resistType <= 20 && !s.skillKappa)
    frames = current;
  else if (s.resistType == ResistIce && !s.skillSpike)
    frames = ice;
  else if (s.resistType == ResistSnow && !s.skillSnow)
    frames = snow;
  else if (s.resistType == ResistSand && !s.skillCamel)
    frames = sand;
  return s.skillSlimy ? 2 * frames : frames;
}

// A jump takes a held thing into the carry or leg-hold state.
short takeOnJump(short t) {
  if (t == 167 || t == 172) return t;
  bool carry = (t >= 1 && t <= 5) || (t >= 20 && t <= 30) || (t >= 39 && t <= 71) || (t >= 77 && t <= 82) ||
               (t >= 84 && t <= 155) || t >= 160;
  if (carry) return 2;
  if ((t >= 6 && t <= 11) || t == 83) return 6;
  return t;
}

template <typename S>
bool bladeInFlight(const std::vector<S*>& list) {
  return !list.empty() && list[0] && list[0]->createdAttackType == FlyingBladeAttack && list[0]->flightTime > 0;
}

void runTimeline(Human& h) {
  if (h.status->attackType == AttackNone) return;
  bool ran = BasicMoveFrame(h) || TechniqueFrame0to25(h) || TechniqueFrame26to57(h) || TechniqueFrame58to87(h) ||
             WeaponShotFrame(h) || TechniqueFrame88to157(h);
  (void)ran;
}
}  // namespace

bool ActionFlag(const std::vector<short>& list, int technique) {
  return technique >= 0 && technique < static_cast<int>(list.size()) && list[technique] >= 1;
}

void ActionSetFlag(std::vector<short>& list, int technique) {
  if (technique >= 0 && technique < static_cast<int>(list.size())) list[technique] = 1;
}

void ActionQueue(Status& s, int code, int delay) {
  s.commandCode = static_cast<short>(code);
  s.commandStep = static_cast<short>(delay);
}

void ActionConsume(Human& h) {
  h.inputconvert->punchPush = 0;
  h.inputconvert->kickPush = 0;
  ActionQueue(*h.status, 0, 0);
}

bool ActionUpUp(const Status& s, const Inputconvert& pad) {
  return pad.yPush < 0 && s.tapWindowY >= -15 && s.tapWindowY <= -1;
}

bool ActionDownDown(const Status& s, const Inputconvert& pad) {
  return pad.yPush > 0 && s.tapWindowY >= 1 && s.tapWindowY <= 15;
}

bool ActionAirborne(const Status& s) { return s.movestate == MoveJump || s.movestate == MoveRunJump; }

bool ActionHoldingPerson(const Status& s) { return ActionOneOf(s.takeType, TakeCarry, 63, 80) && s.carryType == 1; }

void ActionClearBoxesButBlade(Human& h) {
  if (!bladeInFlight(h.guardSpheres)) TimelineClearGuards(h);
  if (!bladeInFlight(h.hitSpheres)) TimelineClearHits(h);
}

void Human::Action() {
  if (!status || !inputconvert) return;
  Status& s = *status;
  // 1-2. Commands from the pad, then growth and upkeep.
  ActionCommands(*this);
  ActionUpkeep(*this);
  // 3. The reaction under way runs its frame.
  if (!ReactionFrameI(*this)) ReactionFrameII(*this);
  // 4. A reacting fighter answers only its reaction and goes straight to the frame's end.
  ReactionGateStunBreak(*this);
  ReactionGateMash(*this);
  ReactionGateDaze(*this);
  if (s.hitType == 0) {
    s.numbed = false;
    s.poisoned = false;
    // 5-8. Guards and the choice, facing and jump, the move's timeline, the movement.
    ActionChoice(*this);
    ActionQueuedStart(*this);
    ActionFacing(*this);
    runTimeline(*this);
    ActionMovement(*this);
  }
  // 9. The end of the frame.
  ActionEndOfFrame(*this);
}

void Human::StartTechnique(short attackType) {
  Status& s = *status;
  s.techniqueFlag = false;
  s.followUpReady = false;
  if (s.movestate == MoveWalk || s.movestate == MoveDepthWalk) s.movestate = MoveStand;
  // Each group answers for its own moves: count, speeds, flags and the start sound.
  if (attackType != AttackClear) {
    bool started = BasicMoveStartRow(*this, attackType) || TechniqueStartRow0to25(*this, attackType) ||
                   TechniqueStartRow26to57(*this, attackType) || TechniqueStartRow58to87(*this, attackType) ||
                   WeaponShotStartRow(*this, attackType) || TechniqueStartRow88to157(*this, attackType);
    (void)started;
  }
  s.attackType = attackType == AttackClear ? AttackNone : attackType;
}

void Human::SetMoveState(short movestate) {
  Status& s = *status;
  s.movestate = movestate;
  if (movestate == MoveJump || movestate == MoveRunJump) {
    if (s.hitType == 0 &&
        !ActionOneOf(s.attackType, AttackTechniqueBase + 6, AttackTechniqueBase + 17, AttackTechniqueBase + 33,
                     AttackTechniqueBase + 59, AttackTechniqueBase + 151, AttackTechniqueBase + 152))
      CharaPlaySound(s, SoundJump);
    s.takeType = takeOnJump(s.takeType);
    s.jumpFacing = s.facing > 0 ? 1 : 0;
    if (s.attackType == AttackTechniqueBase + 7) s.moveX = TimelineForward(s, 2 * (s.speed / 60.0 + 1.75));
    // A jump ends the move under way, save those that jump by themselves.
    if (s.hitType == 0 && !ActionOneOf(s.attackType, AttackTechniqueBase + 6, AttackTechniqueBase + 7,
                                       AttackTechniqueBase + 14, -(AttackTechniqueBase + 14), AttackTechniqueBase + 17,
                                       AttackTechniqueBase + 33, AttackTechniqueBase + 59, AttackTechniqueBase + 101,
                                       AttackTechniqueBase + 151, AttackTechniqueBase + 152)) {
      s.attackType = AttackNone;
      s.commandCode = AttackNone;
      s.commandStep = 0;
      s.count = 0;
      ActionClearBoxesButBlade(*this);
    }
    if (s.z - s.topographyZ - s.floatZ > 0) s.airJumpUsed = true;
    if (s.hitType == 0) s.moveY = 0;
  } else if (movestate == MoveLand) {
    s.count = 10;
    s.airJumpUsed = false;
  } else if (movestate == MoveRunLand) {
    s.count = byFloor(s, 18, 10, 24, 18, 12);
    s.airJumpUsed = false;
  }
}

// The run's stop is as long as the floor makes it.
int ActionRunStopFrames(const Status& s) { return byFloor(s, 16, 6, 20, 16, 10); }
