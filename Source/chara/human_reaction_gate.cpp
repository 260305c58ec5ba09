// The inputs a reacting fighter still has: breaking a stun, mashing out of a knock-down,
// shaking off a daze.
#include "chara/human.h"
#include "chara/human_action.h"
#include "chara/human_reaction.h"
#include "chara/status.h"
#include "engine/inputconvert.h"

namespace {
constexpr int kStunBreakTechnique = 23;
constexpr int kMashFrames = 3;
constexpr int kMashLock = 2;

bool buttonPressed(const Inputconvert& pad) { return pad.punchPush > 0 || pad.kickPush > 0; }
}  // namespace

bool ReactionGateStunBreak(Human& h) {
  Status& s = *h.status;
  const Inputconvert* pad = h.inputconvert;
  if (s.hitType != HitStun || !pad) return false;
  // The size test must come first: the entry for technique 23 exists only when the list holds at
  // least 24, and a shorter list simply means no break.
  if (pad->techniquePush.size() <= kStunBreakTechnique || pad->techniquePush[kStunBreakTechnique] < 1) return false;
  h.StartTechnique(AttackTechniqueBase + kStunBreakTechnique);
  s.hitType = 0;
  return true;
}

void ReactionGateMash(Human& h) {
  Status& s = *h.status;
  if (s.hitType != HitDown && s.hitType != HitCarried) return;
  if (!h.inputconvert || h.mashLock != 0 || !buttonPressed(*h.inputconvert)) return;
  // The count may drop below zero, 2 becoming -1, which is why the lying and carried frames test
  // for zero or less; keepDown still holds the body down.
  s.downCount = ReactionShort(s.downCount - kMashFrames);
  h.mashLock = kMashLock;
}

void ReactionGateDaze(Human& h) {
  Status& s = *h.status;
  const Inputconvert* pad = h.inputconvert;
  // A held direction is enough here, while a button needs a fresh push; either ends the daze
  // before its count runs out.
  if (s.hitType != HitDazed || !pad) return;
  if (pad->xHold == 0 && pad->yHold == 0 && !buttonPressed(*pad)) return;
  s.hitType = 0;
  h.SetMoveState(MoveStand);
}
