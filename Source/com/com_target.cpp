// Whom a computer fighter fights: the opponents among its candidates, the target policy
// of its style (or of the tactics screen), and the distance bands around the target.
#include <algorithm>
#include <string>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "com/com_target_rules.h"
#include "platform/files.h"
#include "screen/game_state.h"
#include "screen/tables_codes.h"

namespace {

// A committed technique keeps its target until it is through.
bool committed(const COMAction& com, const Status& st) {
  if (com.actionId == -114 && st.attackType != -(AttackTechniqueBase + 14)) return true;
  if (st.attackType == AttackTechniqueBase + 17 || st.attackType == AttackTechniqueBase + 24 ||
      st.attackType == AttackTechniqueBase + 39 || st.attackType == -(AttackTechniqueBase + 39))
    return true;
  return st.commandCode == AttackTechniqueBase + 24;
}

bool stillThere(const COMAction& com) {
  if (com.target == nullptr || com.target->status == nullptr) return false;
  if (std::find(com.candidates.begin(), com.candidates.end(), com.target) == com.candidates.end()) return false;
  return !com.target->status->defeated && !com.target->status->fellOut;
}

Chara* at(const COMAction& com, int index) { return com.candidates[static_cast<std::size_t>(index)]; }

// The opponent of `list` nearest to (or farthest from) `ref`; the first wins a tie.
Chara* closest(const COMAction& com, const std::vector<int>& list, const Status& ref, bool farthest) {
  Chara* best = nullptr;
  double bestGap = 0;
  for (int i : list) {
    const double gap = ComCloseness(*at(com, i)->status, ref);
    if (best == nullptr || (farthest ? gap > bestGap : gap < bestGap)) {
      best = at(com, i);
      bestGap = gap;
    }
  }
  return best;
}

// The weakest (or strongest) by life + spirit; a later equal one takes the place on a coin.
Chara* byStrength(COMAction& com, const std::vector<int>& list, bool strongest) {
  Chara* best = nullptr;
  int bestSum = 0;
  for (int i : list) {
    const Status& s = *at(com, i)->status;
    const int sum = s.life + s.spirit;
    if (best == nullptr || (strongest ? sum > bestSum : sum < bestSum) || (sum == bestSum && com.Draw(2) == 0)) {
      best = at(com, i);
      bestSum = sum;
    }
  }
  return best;
}

Chara* randomOf(COMAction& com, std::vector<int>& picks, const std::vector<int>& from) {
  picks = from;
  if (picks.empty()) return nullptr;
  return at(com, picks[static_cast<std::size_t>(com.Draw(static_cast<int>(picks.size())))]);
}

// Policies 2 and 4 measure from a team mate: a random ally, when there is a crowd to pick from.
const Status* allyAnchor(COMAction& com, short side, const std::vector<int>& opponents,
                         const std::vector<int>& allies) {
  if (side == 0 || opponents.size() < 2 || allies.empty()) return nullptr;
  return at(com, allies[static_cast<std::size_t>(com.Draw(static_cast<int>(allies.size())))])->status;
}

Chara* revenge(COMAction& com, const Status& self, const std::vector<int>& opponents) {
  const Status* by = self.hitBy;
  if (by != nullptr && by->charaType == CharaTypeHuman && !by->defeated && !by->fellOut &&
      ComOpponentSide(self.side, by->side, com.obeyTactics))
    for (Chara* c : com.candidates)
      if (c != nullptr && c->status == by) return c;
  if (com.target != nullptr) return com.target;
  return closest(com, opponents, self, false);
}

Chara* byPolicy(COMAction& com, int policy, const Status& self) {
  std::vector<int>& opponents = com.actionLists[0];
  std::vector<int>& allies = com.actionLists[1];
  std::vector<int>& picks = com.actionLists[2];
  switch (policy) {
    case 0: return closest(com, opponents, self, false);
    case 1: return byStrength(com, opponents, false);
    case 2: {
      const Status* anchor = allyAnchor(com, self.side, opponents, allies);
      return anchor ? closest(com, opponents, *anchor, false) : randomOf(com, picks, opponents);
    }
    case 3: return byStrength(com, opponents, true);
    case 4: {
      const Status* anchor = allyAnchor(com, self.side, opponents, allies);
      return closest(com, opponents, anchor ? *anchor : self, anchor != nullptr);
    }
    case 5: return revenge(com, self, opponents);
    case 6: return randomOf(com, picks, opponents);
    default: return nullptr;
  }
}

// Continuous duels: half the time the fighter goes for the nearest of the challengers.
bool continuousPick(COMAction& com, const Status& self, bool dovuAllowed) {
  if (com.Draw(2) != 0 || !g_duelActive || g_duelKind != DuelKindContinuous || self.side < 0) return false;
  Chara* best = nullptr;
  double bestGap = 0;
  for (Chara* c : com.candidates) {
    if (c == nullptr || c->status == nullptr) continue;
    const Status& s = *c->status;
    if (s.side >= 0 || !ComFighting(s) || (s.skillDovu && !dovuAllowed)) continue;
    const double gap = ComCloseness(s, self);
    if (best == nullptr || gap < bestGap) {
      best = c;
      bestGap = gap;
    }
  }
  if (best != nullptr) com.target = best;
  return true;
}

}  // namespace

void COMAction::ChooseTarget() {
  Status& self = *chara->status;
  if (!stillThere(*this)) target = nullptr;

  // Fighters with とらきちすきる are left alone while anybody else is there to fight.
  std::vector<int>& opponents = actionLists[0];
  std::vector<int>& allies = actionLists[1];
  opponents.clear();
  allies.clear();
  actionLists[2].clear();
  int eligible = 0, withoutDovu = 0;
  for (const Chara* c : candidates) {
    if (c == nullptr || c->status == nullptr || !ComFighting(*c->status)) continue;
    if (!ComOpponentSide(self.side, c->status->side, obeyTactics)) continue;
    ++eligible;
    if (!c->status->skillDovu) ++withoutDovu;
  }
  const bool dovuAllowed = eligible > 0 && withoutDovu == 0;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const Chara* c = candidates[i];
    if (c == nullptr || c->status == nullptr || !ComFighting(*c->status)) continue;
    if (c->status->skillDovu && !dovuAllowed) continue;
    if (ComOpponentSide(self.side, c->status->side, obeyTactics)) opponents.push_back(static_cast<int>(i));
    if (ComAllySide(self.side, c->status->side)) allies.push_back(static_cast<int>(i));
  }

  if ((retargetTimer == 0 || self.hitBy != nullptr || target == nullptr) && !committed(*this, self)) {
    if (!continuousPick(*this, self, dovuAllowed)) {
      const int policy =
          obeyTactics && tacticTarget >= 1 && tacticTarget <= 5 ? tacticTarget - 1 : StyleValue(ComStyleTargetPolicy);
      if (Chara* pick = byPolicy(*this, policy, self)) target = pick;
    }
    const int rate = StyleValue(ComStyleRetargetRate);
    retargetTimer = 150 * rate + 60 + Draw(150 * rate);  // 60 for a rate of 0
  }

  // A target that is no fighter would be a fault of ours; say so once and go on.
  if (target != nullptr && target->status != nullptr && (target->status->charaType >= 2 || target->status->defeated))
    plat::LogOnce("computer fighter: target is not a fighter (kind " + std::to_string(target->status->charaType) + ")");
  if (retargetTimer > 0) --retargetTimer;
  if (dodgeTimer > 0) --dodgeTimer;
  jumpAhead = false;
}
