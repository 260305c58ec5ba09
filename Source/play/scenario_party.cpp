// The scenario kinds that act on the party: a companion leaves or comes back (the same
// objects move between the party lists and the lists of those who left), an item is
// given, a technique is taught.
#include <cstddef>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "play/scenario.h"
#include "play/story_human.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "story/party.h"

namespace {

bool isChara(const Chara* c, int id) { return c && c->status && c->status->storyCharaId == id; }
bool controls(const COMAction* a, int id) { return a && isChara(a->chara, id); }

// Moves every entry that matches from one list to the end of another, both in list order.
template <class T, class Match>
void moveMatching(std::vector<T*>& from, std::vector<T*>& to, Match match) {
  std::vector<T*> kept;
  for (T* p : from) (match(p) ? to : kept).push_back(p);
  from.swap(kept);
}

// Moves a companion and its controllers between two pairs of lists.
void moveCompanion(std::vector<Chara*>& fromCharas, std::vector<COMAction*>& fromActions, std::vector<Chara*>& toCharas,
                   std::vector<COMAction*>& toActions, int id) {
  moveMatching(fromCharas, toCharas, [id](const Chara* c) { return isChara(c, id); });
  moveMatching(fromActions, toActions, [id](const COMAction* a) { return controls(a, id); });
}

int sideOf(const Chara* c) { return c && c->status ? c->status->side : 0; }

}  // namespace

namespace Scenario {

bool PartyLeave(CScreenStage& s, int process) {
  // Read as written: no main-character substitution here.
  const int id = s.partyLeaveCharas[static_cast<std::size_t>(Param(s, process))];
  for (const Chara* c : s.charas)
    if (sideOf(c) >= 1 && isChara(c, id)) return false;
  moveCompanion(s.partyCharas, s.partyComActions, s.outCharas, s.outComActions, id);
  return true;
}

void PartyComeBack(CScreenStage& s, int process) {
  const int id = s.partyComeBackCharas[static_cast<std::size_t>(Param(s, process))];
  moveCompanion(s.outCharas, s.outComActions, s.partyCharas, s.partyComActions, id);
}

bool ItemGift(CScreenStage& s, int process) {
  const std::int16_t item = s.itemEventItems[static_cast<std::size_t>(Param(s, process))];
  // The first party on the stage, by side, with room in its bag takes it.
  const int lastSide = s.playerNum + s.comNum;
  for (int side = 1; side <= lastSide; ++side) {
    for (std::size_t i = 0; i < s.charas.size(); ++i) {
      if (sideOf(s.charas[i]) != side) continue;
      Party* party = PartyOf(s, *s.charas[i]->status);
      if (party && party->AddItem(item)) return true;
    }
  }
  // Every bag full: it goes to the home-base store of the first player's party; with no such
  // party the gift waits rather than being lost.
  for (const Chara* c : s.charas) {
    if (sideOf(c) != 1) continue;
    Party* party = PartyOf(s, *c->status);
    if (!party) return false;
    party->storedItems.push_back(item);
    return true;
  }
  return false;
}

void TeachTechnique(CScreenStage& s, int process) {
  const int technique = s.specialEventTechniques[static_cast<std::size_t>(Param(s, process))];
  if (technique >= LearnableTechniqueCount) return;
  const std::size_t t = static_cast<std::size_t>(technique);
  const int lastSide = s.playerNum + s.comNum;
  for (Chara* c : s.charas) {
    const int side = sideOf(c);
    if (side < 1 || side > lastSide) continue;
    Status& st = *c->status;
    if (st.techniques.size() <= t || st.learnedTechniques.size() <= t || st.learnedTechniques[t] != 0) continue;
    st.techniques[t] = 1;
    st.learnedTechniques[t] = 1;
  }
}

}  // namespace Scenario
