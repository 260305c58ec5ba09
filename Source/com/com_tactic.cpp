// The tactic choice of a computer fighter: now and then a new intent (attack, keep out,
// fetch), and every frame the movement tactic that intent asks for, with its side steps,
// dodges and jumps.
#include "com/com_tactic.h"

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "com/com_codes.h"
#include "com/com_lists.h"
#include "screen/game_state.h"
#include "screen/tables_codes.h"

namespace {

constexpr short kResistMire = 26;
constexpr unsigned char kTacticWeaponNone = 4;  // "いらない"

// Techniques that want an object in hand; any of them makes fetching likelier.
constexpr int kObjectTechniques[] = {2,   10,  19,  31,  35,  37,  41,  42,  44,  58,  61,  62,  63,  64,  65,  66,
                                     67,  72,  80,  83,  87,  88,  89,  90,  91,  92,  96,  97,  99,  101, 102, 103,
                                     104, 105, 106, 107, 144, 145, 146, 147, 148, 149, 150, 153, 154, 155};

// A held technique runs: no new intent until it is over.
bool committed(const COMAction& com, const Status& self) {
  if (com.actionId == 114 || com.actionId == -114) return true;
  const int a = self.attackType;
  return a == AttackTechniqueBase + 17 || a == AttackTechniqueBase + 24 || a == AttackTechniqueBase + 39 ||
         a == -(AttackTechniqueBase + 39) || self.commandCode == AttackTechniqueBase + 24;
}

void newIntent(COMAction& com, const Status& self) {
  // 1. Everything starts again, the route too.
  com.tacticTimer = com.actionTimer = 0;
  com.intentTimer = 0;
  com.replanTimer = 1;
  // 2. Attack or keep out; story fighters attack more readily.
  const int rate = com.StyleValue(self.takeType >= 1 ? ComStyleAttackRateCarrying : ComStyleAttackRate);
  const bool attack = self.named ? rate + 3 >= com.Draw(10) : rate >= com.Draw(7);
  com.intent = attack ? ComIntentAttack : ComIntentAvoid;
  // 3. Fetch, with empty hands, while an object can still come or lies free.
  if (self.takeType == TakeNone) {
    int objects = 0;
    int free = 0;
    for (const Chara* c : com.candidates) {
      if (c == nullptr || c->status == nullptr || c->status->charaType < 2) continue;
      ++objects;
      const short r = c->status->resistType;
      if (!ComPlan::Taken(c) && r != ResistDeepWater && r != kResistMire) ++free;
    }
    if (objects < g_weaponLimit || free >= 1) {
      int bonus = 0;
      for (int t : kObjectTechniques)
        if (ComLists::Usable(self, t)) bonus = 1;
      const int d = com.Draw(7 + bonus);
      if (!(com.obeyTactics && com.tacticWeapon == kTacticWeaponNone) && d < com.StyleValue(ComStyleWeaponRate) + bonus)
        com.intent = ComIntentFetch;
    }
  }
  // 4. The shout of an attack, unless a called weapon has just come.
  if (com.intent == ComIntentAttack && !com.weaponFetched) {
    if (com.mood == ComMoodAngry)
      com.Speak(8 + com.Draw(4));
    else if (com.mood == ComMoodNormal && com.Draw(2) == 0)
      com.Speak(12 + com.Draw(4));
  }
  // 5. Run or walk.
  com.runMode = com.Draw(6) < com.StyleValue(ComStyleRunRate) ? 1 : 0;
  com.rethink = com.weaponFetched = com.hasWaypoint = com.intermediateWaypoint = false;
}

// Side step away from the nearest opponent: 1 left or far, 2 level, 3 right or near.
void stepAway(COMAction& com) {
  const int x = com.nearestSideX;
  const int y = com.nearestSideY;
  if (x == 2 && y == 2) {
    if (com.sideStep == 0) com.sideStep = 1 + com.Draw(8);
  } else if (x >= 1 && x <= 3 && y >= 1 && y <= 3) {
    // [x - 1][y - 1]; the centre is handled above.
    const int steps[3][3] = {{2, 1, 8}, {3, 0, 7}, {4, 5, 6}};
    com.sideStep = steps[x - 1][y - 1];
  }
  if (com.sideStepTimer == 0) com.sideStepTimer = com.Draw(60);
}

void avoid(COMAction& com, const Status& self) {
  com.actionId = ComActionNone;
  if (com.tacticTimer == 0) {
    if (com.Draw(3) == 0 && !com.opponentClose) {
      com.tactic = ComTacticStand;
    } else if (!com.opponentClose) {
      const int e = com.Draw(9);
      if (e == 8) {
        com.tactic = ComTacticRetreat;
      } else if (com.sideStep == 0) {
        com.sideStep = e + 1;
        if (com.sideStepTimer == 0) com.sideStepTimer = com.Draw(60);
      }
    }
    if (!self.named && com.Draw(24) < com.StyleValue(ComStyleFleeRate)) {
      com.intent = ComIntentFlee;
      com.tactic = ComTacticRetreat;
    }
    com.retreatSide = static_cast<char>(com.Draw(3));
  }
  if (com.opponentClose) stepAway(com);
  ComPlan::StageEdgeRule(com, self);
  if (com.blockedAhead || ((com.sideStep == 3 || com.sideStep == 7) && com.blockedDepth)) com.rethink = true;
}

// The band the attack style keeps to; null for a style without one.
const bool* attackBand(COMAction& com) {
  if (com.obeyTactics && com.tacticStyle >= 1 && com.tacticStyle <= 3) {
    if (com.tacticStyle == 1) return &com.bandNear;
    return com.tacticStyle == 3 ? &com.bandMid : &com.bandFar;
  }
  int style = com.StyleValue(ComStyleAttackStyle);
  if (style == 3) {
    if (com.tacticTimer == 0) com.mixedStyle = static_cast<char>(com.Draw(3));
    style = com.mixedStyle;
  }
  if (style == 0) return &com.bandNear;
  if (style == 1) return &com.bandMid;
  if (style == 2) return &com.bandFar;
  return nullptr;
}

void jump(COMAction& com, const Status& self) {
  const int s = com.StyleValue(ComStyleJumpRate);
  if (s == 0 || !com.inJumpReach || com.jumpPlan != ComJumpNone) return;
  const int d = com.Draw(com.jumpReachEntered ? 40 - 5 * s : 480 - 60 * s);
  if (self.movestate == MoveRun) {
    com.CheckJumpLanding(static_cast<char>(self.facing), com.jumpRise[1], com.jumpReach[1]);
    if (com.unsafeLanding) return;
  }
  if (d == 0) com.jumpPlan = ComJumpHop;
  if (d == 1) com.jumpPlan = ComJumpHeld;
  if (d == 2) com.jumpPlan = ComJumpFull;
}

void attack(COMAction& com, const Status& self, const Status& target) {
  // 1. Ask for the next action when the action timer has run out.
  const int a = self.attackType;
  if (com.actionTimer == 0 && com.actionId != -114 && a != AttackTechniqueBase + 17 && a != AttackTechniqueBase + 24 &&
      a != AttackTechniqueBase + 39 && a != -(AttackTechniqueBase + 39) && self.commandCode != AttackTechniqueBase + 24)
    com.actionDone = true;
  // 2. Approach or back off.
  if (com.tacticTimer == 0) {
    com.sideStep = 0;
    com.tactic = com.Draw(5) >= 2 ? ComTacticApproach : ComTacticRetreat;
    com.retreatSide = static_cast<char>(com.Draw(3));
    com.runMode = com.Draw(6) < com.StyleValue(ComStyleRunRate) ? 1 : 0;
    com.rethink = false;
  }
  // 3. Into the band of the attack style.
  const bool* band = attackBand(com);
  if (band != nullptr && !*band) com.tactic = ComTacticApproach;
  // 4. Out of reach of a target that can hit back.
  const bool opening =
      target.hitType == HitStun && self.skillJujutsu && self.takeType == TakeNone && self.facing != target.facing;
  if (com.inReach && target.hitType != HitDown && !opening) {
    if (com.actionId == ComActionNone) {
      com.tactic = ComTacticRetreat;
    } else if (com.dodgeTimer == 0) {
      com.tactic = com.Draw(5) == 0 ? ComTacticRetreat : ComTacticStand;
      com.dodgeTimer = 60 + com.Draw(60);
    }
  }
  // 5. A jump at it now and then, 6. and away from the grid's outer columns.
  jump(com, self);
  if (target.playerNumber <= 0) ComPlan::StageEdgeRule(com, self);
}

void flee(COMAction& com) {
  com.actionId = ComActionNone;
  com.sideStep = 0;
  if (com.tacticTimer != 0 || com.tactic == ComTacticLeave) return;
  if (com.Draw(4) != 0) return;
  com.tactic = ComTacticLeave;
  com.Speak(16 + com.Draw(4));
}

void wait(COMAction& com, const Status& self, const Status& target) {
  com.tactic = ComTacticApproach;
  com.actionId = ComActionNone;
  com.actionDone = false;
  com.sideStep = 0;
  if (!target.invulnerable) com.rethink = true;
  if (self.side < 0) com.retargetTimer = 0;
}

}  // namespace

void COMAction::ChooseTactic() {
  if (chara == nullptr || chara->status == nullptr || target == nullptr || target->status == nullptr) return;
  Status& self = *chara->status;
  const Status& t = *target->status;
  // 1. Something got into the hands while fetching.
  if (self.takeType >= 1 && intent == ComIntentFetch) rethink = true;
  // 2. A new intent when its time has run out or it was asked for.
  if ((intentTimer == 0 || rethink) && !committed(*this, self)) newIntent(*this, self);
  // 3. A blocked target is waited for.
  if (t.invulnerable) intent = ComIntentWait;
  switch (intent) {
    case ComIntentAvoid: avoid(*this, self); break;
    case ComIntentAttack: attack(*this, self, t); break;
    case ComIntentFetch: ComPlan::RunFetch(*this, self); break;
    case ComIntentFlee: flee(*this); break;
    case ComIntentWait: wait(*this, self, t); break;
    default: break;
  }
  actionLists[3].clear();  // the kind list is scratch of this step only
}
