// The set-up's rules: companion counts, the page-3 cursor walk, and the picks of page 3
// with their undoing.
#include <algorithm>
#include <cstddef>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "engine/inputconvert.h"
#include "screen/screen_stage.h"
#include "screens/setup/game_mode_setup.h"
#include "story/party.h"
#include "story/special_effects.h"

namespace {

constexpr int kColumns = 4;

bool effectOn(const std::vector<std::uint8_t>& effects, int e) {
  return static_cast<std::size_t>(e) < effects.size() && effects[static_cast<std::size_t>(e)] == ToggleOn;
}

bool picked(const std::vector<int>& picks, int column) {
  return std::find(picks.begin(), picks.end(), column) != picks.end();
}

int walk(int cursor, int step, const std::vector<int>& picks) {
  while (picked(picks, cursor)) cursor += step;
  return cursor;
}

// The party character a column shows, or null when the column names none.
Chara* columnChara(const CScreenStage& s, int column) {
  if (column < 0 || column >= SetupColumns(s)) return nullptr;
  const int index = s.namingList[static_cast<std::size_t>(column)];
  if (index < 0 || static_cast<std::size_t>(index) >= s.partyCharas.size()) return nullptr;
  return s.partyCharas[static_cast<std::size_t>(index)];
}

bool isPlayerPad(const CScreenStage& s, const Inputconvert* pad) {
  return std::find(s.inputs.begin(), s.inputs.end(), pad) != s.inputs.end();
}

// The character waits unpicked again: a fresh pad of its own (its own old one freed, a
// player's left to the screen), no purse, no player number, side or panel.
void unpick(CScreenStage& s, Chara* c) {
  if (!c) return;
  if (!isPlayerPad(s, c->inputconvert)) delete c->inputconvert;
  c->inputconvert = new Inputconvert();
  Status& st = *c->status;
  st.purse = nullptr;
  st.playerNumber = st.side = st.panelIndex = 0;
}

}  // namespace

int SetupColumns(const CScreenStage& s) { return std::min(static_cast<int>(s.namingList.size()), kColumns); }

int SetupCompanionMax(const std::vector<std::uint8_t>& effects, int playerNum, int columns) {
  int max = 1;
  if (playerNum >= 4) {
    max = 0;
  } else if (!effectOn(effects, EffectTwoComs) || playerNum == 3) {
    max = 1;
  } else if (!effectOn(effects, EffectThreeComs) || playerNum == 2) {
    max = 2;
  } else {
    max = 3;
  }
  return std::clamp(std::min(max, columns - playerNum), 0, 3);
}

int SetupCompanionOptions(const std::vector<std::uint8_t>& effects) {
  if (!effectOn(effects, EffectTwoComs)) return 2;
  return effectOn(effects, EffectThreeComs) ? 4 : 3;
}

int SetupWalkCursor(int cursor, int press, const std::vector<int>& picks, int columns) {
  if (columns <= 0) return 0;
  if (press > 0) {
    cursor = walk(cursor + 1, 1, picks);
  } else if (press < 0) {
    cursor = walk(cursor - 1, -1, picks);
  } else {
    cursor = walk(cursor, 1, picks);
  }
  if (cursor < 0) {
    cursor = walk(cursor + 1, 1, picks);
  } else if (cursor >= columns) {
    cursor = walk(cursor - 1, -1, picks);
  }
  return std::clamp(cursor, 0, columns - 1);
}

bool SetupPickColumn(CScreenStage& s) {
  const int column = s.subCursor;
  Chara* c = columnChara(s, column);
  if (!c || picked(s.wizardPicks, column)) return false;
  const auto n = s.wizardPicks.size();
  Status& st = *c->status;
  if (static_cast<int>(n) < s.playerNum) {
    // A player's pad belongs to the screen: only the character's own one goes.
    Inputconvert* pad = n < s.inputs.size() ? s.inputs[n] : nullptr;
    if (pad && c->inputconvert != pad) {
      if (!isPlayerPad(s, c->inputconvert)) delete c->inputconvert;
      c->inputconvert = pad;
    }
    st.playerNumber = static_cast<short>(n + 1);
  } else {
    const auto index = static_cast<std::size_t>(s.namingList[static_cast<std::size_t>(column)]);
    if (index < s.partyComActions.size() && s.partyComActions[index]) s.comActions.push_back(s.partyComActions[index]);
  }
  st.purse = n < s.parties.size() && s.parties[n] ? &s.parties[n]->money : nullptr;
  st.side = static_cast<short>(n + 1);
  st.panelIndex = static_cast<short>(n);
  s.charas.push_back(c);
  s.wizardPicks.push_back(column);
  s.subCursor = 0;
  return true;
}

void SetupUndoPick(CScreenStage& s) {
  if (s.wizardPicks.empty()) return;
  const int n = static_cast<int>(s.wizardPicks.size()) - 1;
  s.subCursor = s.wizardPicks.back();
  s.wizardPicks.pop_back();
  if (s.charas.empty()) return;
  // Only a companion's pick brought a controller; it stays with the party.
  if (n >= s.playerNum && !s.comActions.empty() && s.comActions.back()->chara == s.charas.back())
    s.comActions.pop_back();
  unpick(s, s.charas.back());
  s.charas.pop_back();
}

void SetupDropPicks(CScreenStage& s) {
  s.wizardPicks.clear();
  s.comActions.clear();
  for (Chara* c : s.charas) unpick(s, c);
  s.charas.clear();
}
