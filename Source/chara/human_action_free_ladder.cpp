// The choice of a fighter with empty hands and no threat: the pick-ups within reach,
// then the ladder of commands from the rarest technique down to the plain punch and kick.
#include "chara/human.h"
#include "chara/human_action_stages.h"
#include "chara/human_timeline.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "engine/inputconvert.h"
#include "platform/random.h"

namespace {
bool pushed(const Human& h, int n) { return ActionFlag(h.inputconvert->techniquePush, n); }
bool held(const Human& h, int n) { return ActionFlag(h.inputconvert->techniqueHold, n); }

// A pick-up queued for this frame; a threat from the front also starts the wary stance.
void pickUp(Human& h, int code, bool wary) {
  Status& s = *h.status;
  if (s.queuedMove != TakeNone) return;
  ActionQueue(s, code, 0);
  if (wary && s.underThreat == 1) h.StartTechnique(AttackCatch);
}

// Rungs a to f: the first whose reach and press hold acts.
void reachRungs(Human& h) {
  Status& s = *h.status;
  const Inputconvert& pad = *h.inputconvert;
  bool a = pad.punchPush > 0, b = pad.kickPush > 0, one = a != b;
  if (s.takeOfferLow == 1 && a && !b) {
    pickUp(h, -1, false);
  } else if (s.takeOfferLow == 4 && one) {
    pickUp(h, -2, true);
  } else if (s.takeOfferHigh == 4 && one) {
    pickUp(h, -1, true);
  } else if (s.takeOfferLow == 5) {
    if (b && !a)
      pickUp(h, -2, true);
    else if (a && !b)
      pickUp(h, -5, true);
  } else if (s.takeOfferHigh == 5) {
    if (b && !a)
      pickUp(h, -1, true);
    else if (a && !b)
      pickUp(h, -4, true);
  } else if (s.takeOfferHigh == 6) {
    // A bucket dropped onto from above is caught at the landing.
    if (s.z <= s.topographyZ && s.moveZ <= 0 && ActionAirborne(s) && s.queuedMove == TakeNone) {
      s.queuedMove = 33;
      TimelineSound(h, SoundWeapon05);
      h.SetMoveState(MoveLand);
    } else if (one) {
      pickUp(h, -1, true);
    }
  }
}

void jumpOnto(Human& h, short attackType) {
  Status& s = *h.status;
  h.SetMoveState(s.movestate == MoveRun ? MoveRunJump : MoveJump);
  h.StartTechnique(attackType);
  s.actionStart = true;
}

struct Rung {
  short technique;
  short attackType;
  bool queued;  // queued with delay 2, else started at once
};
constexpr Rung kRareRungs[] = {
    {29, 129, true},  {30, 130, true},  {25, 125, true},  {26, 126, true},  {27, 127, true},  {32, 132, true},
    {84, 184, true},  {40, 140, true},  {86, 186, true},  {74, 174, true},  {76, 176, true},  {98, 198, false},
    {38, 138, false}, {156, 256, true}, {56, 156, true},  {54, 154, true},  {9, 109, true},   {28, 128, false},
    {47, 147, false}, {48, 148, false}, {14, 114, true},  {71, 171, false}, {46, 146, false}, {73, 173, true},
    {109, 209, true}, {75, 175, false}, {50, 150, false}, {70, 170, false}, {52, 152, true},  {68, 168, true},
    {77, 177, true},  {82, 182, true},  {18, 118, true},  {78, 178, true},  {60, 160, true},  {20, 120, true},
    {57, 157, true},  {79, 179, true},
};

// Strikes that finish a stunned opponent with the basic finishers 3 (punch) or 4 (kick).
struct StrikeRung {
  short technique;
  short finisher;  // 0: no finishing form
  short attackType;
};
constexpr StrikeRung kStrikeRungs[] = {
    {24, 0, 124}, {11, 0, 111}, {15, 3, 115}, {16, 4, 116}, {0, 3, 100}, {1, 4, 101},
    {34, 3, 134}, {85, 0, 185}, {81, 3, 181}, {95, 4, 195}, {7, 0, 107},
};

void start(Human& h, short attackType, bool queued) {
  if (queued)
    ActionQueue(*h.status, attackType);
  else
    h.StartTechnique(attackType);
}

// The slope-fitting rolls of the elbow ability; false when the slope fits none.
bool elbowRoll(Human& h) {
  Status& s = *h.status;
  short slope = s.groundSlope;
  if ((s.facing == 0 && slope >= 1 && slope <= 5) || (s.facing > 0 && slope >= 6 && slope <= 10)) {
    ActionQueue(s, 32);
  } else if (slope >= 11 && slope <= 14) {
    ActionQueue(s, 33);
  } else if (slope >= 15 && slope <= 18) {
    ActionQueue(s, 34);
  } else {
    return false;
  }
  return true;
}
}  // namespace

void ActionDemonBlow(Status& s, short first, short second) {
  if (!s.skillDemon) return;
  int r = plat::RandBelow(5);
  if (s.boostActive.size() > 8 && s.boostActive[8]) r = 1;
  if (r == 0)
    ActionQueue(s, first);
  else if (r == 1)
    ActionQueue(s, second);
}

bool ActionPickUpLadder(Human& h) {
  Status& s = *h.status;
  const Inputconvert& pad = *h.inputconvert;
  bool a = pad.punchPush > 0, b = pad.kickPush > 0;
  reachRungs(h);
  // g-h. Legs to grab, a downed fighter to jump onto.
  if (s.takeOfferMid == 2 && b && !a && s.queuedMove == TakeNone) ActionQueue(s, -3, 0);
  if (s.takeOfferHigh == 3 && !ActionAirborne(s)) {
    if (pushed(h, 5))
      jumpOnto(h, 105);
    else if (pad.punchHold == 1 && pad.kickHold == 1 && (pad.punchPush == 1 || pad.kickPush == 1))
      jumpOnto(h, 17);
  }
  // i. Anything in reach, or both buttons, ends the choice.
  return s.takeOfferLow != 0 || s.takeOfferMid != 0 || s.takeOfferHigh != 0 || (a && b);
}

void ActionFreeLadder(Human& h) {
  Status& s = *h.status;
  const Inputconvert& pad = *h.inputconvert;
  // 1. A stored charge goes off on the next punch command.
  if (pushed(h, 36) && pad.kickHold == 0 && s.chargeStored && !s.chargeReleased) {
    s.attackType = AttackTechniqueBase + 36;
    s.count = 24;
    s.chargeReleased = true;
    return;
  }
  for (const Rung& r : kRareRungs) {
    if (!pushed(h, r.technique)) continue;
    start(h, r.attackType, r.queued);
    return;
  }
  if (s.skillVuv && ActionUpUp(s, pad)) {
    h.StartTechnique(AttackCancel);
    return;
  }
  if (s.skillElbow && ActionDownDown(s, pad) && s.z == s.topographyZ + s.floatZ && !s.onBase && elbowRoll(h)) return;
  for (const StrikeRung& r : kStrikeRungs) {
    if (!pushed(h, r.technique)) continue;
    ActionQueue(s, r.finisher != 0 && s.finishable ? r.finisher : r.attackType);
    return;
  }
  if (pad.punchPush > 0) {
    ActionQueue(s, s.finishable ? 3 : AttackPunch);
    ActionDemonBlow(s, 30, 31);
  } else if (pad.kickPush > 0) {
    if (!s.finishable && s.movestate == MoveRunJump && s.skillKungFu)
      ActionQueue(s, 27);
    else
      ActionQueue(s, s.finishable ? 4 : AttackKick);
  } else if (held(h, 39) && pad.kickHold == 0 && s.punchFollowUp) {
    ActionQueue(s, 139, 0);
  } else if (held(h, 36) && pad.kickHold == 0 && s.punchFollowUp) {
    ActionQueue(s, 136, 0);
  } else if (held(h, 100) && pad.punchHold == 0 && s.kickFollowUp) {
    ActionQueue(s, 200, 0);
  }
}
