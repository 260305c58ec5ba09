// The party of a restored game: its characters with their controllers, the player slot of
// each row, and the possessions of the four slots.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "chara/chara.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "play/story_human.h"
#include "screen/screen_stage.h"
#include "screens/save/restore.h"
#include "story/party.h"
#include "story/special_effects.h"

namespace {

// The fighter of one saved row, on no side and of no player until the set-up places it.
Human* restoredHuman(CScreenStage& s, const std::vector<int>& n, const std::string& name,
                     const std::vector<unsigned char>& techniquesOn) {
  // The table row gives what the character is by design (face, colours, style, money), the saved
  // row what has changed in play. n[0] is used unchecked here; charaFault has tested it.
  const std::vector<std::int16_t>& c = s.charaData[static_cast<std::size_t>(n[0])];
  StoryHumanSetup u;
  u.name = name;
  u.comStyle = c[StoryCharaComStyle];
  u.faceRow = c[StoryCharaFace];
  u.storyCharaId = n[0];
  u.money = c[StoryCharaMoney];
  // n[2] to n[9] fill the eight stats.
  for (int k = 0; k < 8; ++k) u.stats[k] = static_cast<short>(n[static_cast<std::size_t>(2 + k)]);
  // These two go into the set-up; the gauges as saved are n[12] and n[13], which restoreStatus
  // writes once the fighter exists.
  u.spirit = static_cast<short>(n[10]);
  u.life = static_cast<short>(n[11]);
  u.techniques = techniquesOn;
  u.clothesRow = c[StoryCharaClothesColor];
  u.skinRow = c[StoryCharaSkinColor];
  u.lineRow = c[StoryCharaLineColor];
  u.eyeRow = c[StoryCharaEyeColor];
  return MakeStoryHuman(s, u);
}

// The gauges as they were saved, the growth points and the techniques switched off.
void restoreStatus(Status& st, const std::vector<int>& n, const std::vector<unsigned char>& techniquesOff) {
  st.spirit = static_cast<short>(n[12]);
  st.life = static_cast<short>(n[13]);
  // n[14] to n[23] fill the ten growth points, each cut to one byte.
  for (std::size_t k = 0; k < 10; ++k) st.statGrowth[k] = static_cast<unsigned char>(n[14 + k]);
  st.experience = n[24];
  for (unsigned char t : techniquesOff) {
    // This runs after the fighter was made with the techniques switched on, so a number in both
    // lists ends switched off. The two lists may differ in length, hence a test for each.
    if (t < st.techniques.size()) st.techniques[t] = ToggleOff;
    if (t < st.learnedTechniques.size()) st.learnedTechniques[t] = ToggleOff;
  }
}

}  // namespace

// Gives row numbers, not characters: for sides 1 to 4 in turn, all rows of that side, or, if it
// has none, the first row of side 0 not yet listed. Sides {2, 0, 0, 1} give {3, 0, 1, 2}: row 3 is
// on side 1, row 0 on side 2, and rows 1 and 2 fill sides 3 and 4. Side 0 rows left after that are
// not listed.
std::vector<int> RestoreNamingList(const std::vector<std::vector<int>>& charaNumbers) {
  std::vector<int> list;
  // A row too short to hold a side counts as side 0 instead of being read past its end.
  auto sideOf = [&](std::size_t r) { return charaNumbers[r].size() > 1 ? charaNumbers[r][1] : 0; };
  for (int side = 1; side <= 4; ++side) {
    bool found = false;
    for (std::size_t r = 0; r < charaNumbers.size(); ++r) {
      if (sideOf(r) != side) continue;
      list.push_back(static_cast<int>(r));
      found = true;
    }
    if (found) continue;
    for (std::size_t r = 0; r < charaNumbers.size(); ++r) {
      // Without the search in the list, two empty sides would both take the same side 0 row.
      if (sideOf(r) != 0 || std::count(list.begin(), list.end(), static_cast<int>(r))) continue;
      list.push_back(static_cast<int>(r));
      break;
    }
  }
  return list;
}

// All or nothing: characters and controllers gather in local lists and reach the caller's lists
// only when every row has been made. On false the caller's lists are unchanged.
bool RestoreCharas(CScreenStage& s, const std::vector<std::vector<int>>& numbers, const std::vector<std::string>& names,
                   const std::vector<std::vector<unsigned char>>& techniquesOn,
                   const std::vector<std::vector<unsigned char>>& techniquesOff, std::vector<Chara*>& charas,
                   std::vector<COMAction*>& actions) {
  std::vector<Chara*> madeCharas;
  std::vector<COMAction*> madeActions;
  for (std::size_t r = 0; r < numbers.size(); ++r) {
    const std::vector<int>& n = numbers[r];
    Human* h = restoredHuman(s, n, names[r], techniquesOn[r]);
    if (!h) {
      // The controllers go before the characters they were made for.
      for (COMAction* a : madeActions) delete a;
      for (Chara* c : madeCharas) delete c;
      return false;
    }
    restoreStatus(*h->status, n, techniquesOff[r]);
    COMAction* a = MakeController(s, h);
    a->tacticTarget = static_cast<unsigned char>(n[26]);
    a->tacticStyle = static_cast<unsigned char>(n[27]);
    a->tacticSpeed = static_cast<unsigned char>(n[28]);
    a->tacticWeapon = static_cast<unsigned char>(n[29]);
    madeCharas.push_back(h);
    madeActions.push_back(a);
  }
  // Both lists grow by the same count in the same order, so the new entries pair up by position;
  // what the lists held before stays.
  charas.insert(charas.end(), madeCharas.begin(), madeCharas.end());
  actions.insert(actions.end(), madeActions.begin(), madeActions.end());
  return true;
}

// Appends one new party per row without clearing s.parties, so row i becomes slot i only if the
// list was empty before.
void RestoreParties(CScreenStage& s) {
  for (std::size_t i = 0; i < static_cast<std::size_t>(PartyCount); ++i) {
    auto* p = new Party();
    s.parties.push_back(p);
    const std::vector<int>& n = s.loadPlayerNumbers[i];
    p->money = n[0];
    p->savedMoney = 0;
    p->deposit = 0;
    p->chips = n[1];
    for (int id : s.loadPlayerItems[i]) {
      p->items.push_back(static_cast<std::int16_t>(id));
      p->equipped.push_back(false);
    }
    // The flags were grown in step with the items, so a position fits both: three items with worn
    // position 2 give false, false, true. A repeated position changes nothing.
    for (int e : s.loadPlayerEquipped[i]) p->equipped[static_cast<std::size_t>(e)] = true;
    // A row of the older layout ends after the worn list: nothing kept at the home base.
    if (s.loadPlayerStoredItems.empty() || n.size() < 3) continue;
    p->deposit = n[2];
    for (int id : s.loadPlayerStoredItems[i]) p->storedItems.push_back(static_cast<std::int16_t>(id));
  }
}
