// The choice of a computer fighter's next action: the entry test and the speed gate, the
// down list against a stumbling or downed target, the main list, and the plain strike or
// throw the style row gives when no list names anything.
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "com/com_codes.h"
#include "com/com_lists.h"
#include "screen/tables_codes.h"

namespace {

constexpr short kTacticSpeedOwn = 0;
constexpr short kTacticSpeedQuick = 1;   // "そっこう"
constexpr short kTacticSpeedSlow = 2;    // "じっくり"
constexpr short kTacticSpeedNormal = 3;  // "のーまる"
constexpr short kTacticSpeedToy = 4;     // "もてあそび"
constexpr short kTacticWeaponThrow = 1;  // "なげまくり"
constexpr short kTacticWeaponUse = 2;    // "つかう"
constexpr short kTacticWeaponNormal = 3;

// The techniques during which no new action is taken even when the last one is done.
bool committed(const Status& s) {
  switch (s.attackType) {
    case AttackTechniqueBase + 17:
    case AttackTechniqueBase + 23:
    case AttackTechniqueBase + 24:
    case AttackTechniqueBase + 36:
    case -(AttackTechniqueBase + 36):
    case AttackTechniqueBase + 39:
    case -(AttackTechniqueBase + 39): return true;
    default: return s.commandCode == AttackTechniqueBase + 24;
  }
}

// A stunned target facing away from a fighter with the jujutsu skill invites a throw.
bool stunnedOpening(const Status& self, const Status& target) {
  return target.hitType == HitStun && self.skillJujutsu && self.takeType == TakeNone && self.facing != target.facing;
}

// Past the speed gate of the style or of the obeyed speed tactic.
bool passesSpeedGate(COMAction& com, const Status& self) {
  const int d = com.Draw(com.inReach && self.takeType != TakeNone ? 11 : 13);
  const int speed = com.tacticSpeed;
  if ((!com.obeyTactics || speed == kTacticSpeedOwn || speed == kTacticSpeedToy) &&
      d >= com.StyleValue(ComStyleSpeed) + 7)
    return false;
  if (com.obeyTactics && ((speed == kTacticSpeedQuick && d >= 12) || (speed == kTacticSpeedSlow && d >= 8) ||
                          (speed == kTacticSpeedNormal && d >= 10)))
    return false;
  return true;
}

// The mask of grab actions, highest first; truncating division keeps the sign of the mask.
void addDownMask(int m, std::vector<int>& list) {
  const int actions[] = {ComActionPressUp, ComActionGrabBoth, ComActionAlignDepth, ComActionGrabKick};
  int power = 16;
  for (int action : actions) {
    if (m / power != 0) {
      list.push_back(action);
      m %= power;
    }
    power /= 2;
  }
  if (m != 0) list.push_back(ComActionGrabPunch);
}

int drawFrom(COMAction& com, std::vector<int>& list) {
  const int id = list[static_cast<std::size_t>(com.Draw(static_cast<int>(list.size())))];
  list.clear();
  return id;
}

void chooseFromDownList(COMAction& com, const Status& self, const Status& target) {
  if (target.hitType != HitStumble && target.hitType != HitDown) return;
  const bool toy = com.obeyTactics && com.tacticSpeed == kTacticSpeedToy;
  const int style = com.StyleValue(ComStyleDownActions);
  if (!(style >= 1 || toy) || self.takeType != TakeNone) return;
  com.tactic = ComTacticApproach;
  com.jumpPlan = ComJumpNone;
  std::vector<int>& list = com.actionLists[ComActionDownList];
  list.clear();
  addDownMask(toy ? 31 : style, list);
  ComLists::AddDownTechniques(self, list);
  com.actionId = list.empty() ? ComActionNone : drawFrom(com, list);
}

int throwChoice(COMAction& com) {
  return com.Draw(4) < com.StyleValue(ComStyleThrowChoice) ? ComActionThrow : ComActionThrowAhead;
}

int basicChoice(COMAction& com, const Status& self) {
  if (ComLists::HandsFree(self)) return com.Draw(6) < com.StyleValue(ComStyleKickRate) ? ComActionKick : ComActionPunch;
  const int d = com.Draw(72);
  const int w = com.tacticWeapon;
  if (com.obeyTactics && w == kTacticWeaponThrow && d >= 21) return throwChoice(com);
  if (com.obeyTactics && w == kTacticWeaponNormal && d >= 51) return throwChoice(com);
  if (com.obeyTactics && (w == kTacticWeaponThrow || w == kTacticWeaponUse || w == kTacticWeaponNormal))
    return ComActionWeaponStrike;
  if (d <= 10 * com.StyleValue(ComStyleWeaponUse) + 20) return ComActionWeaponStrike;
  return throwChoice(com);
}

}  // namespace

void COMAction::ChooseAction() {
  if (chara == nullptr || chara->status == nullptr || target == nullptr || target->status == nullptr) return;
  const Status& self = *chara->status;
  const Status& t = *target->status;
  // 1. Entry: the last action is done, or a stunned target's back is turned.
  if (!(actionDone && !committed(self)) && !stunnedOpening(self, t)) return;
  // 2. The speed gate.
  actionTimer = 0;
  if (!passesSpeedGate(*this, self)) {
    actionId = ComActionNone;
    return;
  }
  // 3. The down list; a downed target keeps that pick unless it is holding up.
  chooseFromDownList(*this, self, t);
  if (t.hitType == HitDown && self.takeType == TakeNone && actionId != ComActionPressUp) return;
  // 4. The main list by the technique rate, else 5. the basic choice.
  const int d = Draw(self.takeType != TakeNone ? 6 : 8);
  bool chosen = false;
  std::vector<int>& list = actionLists[ComActionMainList];
  if (d <= StyleValue(ComStyleTechniqueRate)) {
    list.clear();
    ComLists::FillMain(*this, self, t, list);
    chosen = !list.empty();
    if (chosen) actionId = drawFrom(*this, list);
    list.clear();
  }
  if (!chosen) actionId = basicChoice(*this, self);
  // 6. The last word: the jujutsu opening, or the held state's one button.
  if (stunnedOpening(self, t)) {
    if (Draw(3) != 0) {
      tactic = ComTacticApproach;
      jumpPlan = ComJumpNone;
      actionId = ComActionNone;
    }
  } else if (self.takeType == TakeYawaraHold && actionId > -100 && actionId < 100) {
    actionId = ComActionRandomButton;
  }
}
