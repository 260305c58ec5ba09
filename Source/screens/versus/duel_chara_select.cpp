// The character select page: a character and a weapon for every fighter slot, chosen slot
// by slot, with a roulette and a random pick of the remaining slots.
#include <cstddef>

#include "engine/inputconvert.h"
#include "platform/random.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "screens/menu_frame.h"
#include "screens/versus/duel_profile.h"
#include "screens/versus/duel_setup.h"
#include "text/speak_chara.h"

namespace {

constexpr int kWeaponChoices = 7;  // 0 none, 1-6 the carried weapons

int& choiceOf(CScreenStage& s, int slot) { return s.duelCharaChoice[static_cast<std::size_t>(slot)]; }

bool takenBelow(const CScreenStage& s, int value, int below) {
  for (int i = 0; i < below && static_cast<std::size_t>(i) < s.duelCharaChoice.size(); ++i)
    if (s.duelCharaChoice[static_cast<std::size_t>(i)] == value) return true;
  return false;
}

// Whether slot `slot` must skip what the slots below it hold. Only while some entrant is
// still free, so a list the earlier slots have used up cannot hang the page.
bool mustSkip(const CScreenStage& s, int slot, int total) {
  if (s.duelSameChara) return false;
  for (int e = 0; e < total; ++e)
    if (!takenBelow(s, e, slot)) return true;
  return false;
}

// One step of slot `slot`'s character, wrapping round the list, past entrants held below it.
void stepChoice(CScreenStage& s, int slot, int dir, int total) {
  if (total <= 0) return;
  int& c = choiceOf(s, slot);
  const bool skip = mustSkip(s, slot, total);
  do {
    c += dir;
    if (c >= total) c = 0;
    if (c < 0) c = total - 1;
  } while (skip && takenBelow(s, c, slot));
}

// A random entrant for slot `slot`, drawn again while a slot below holds it.
void drawChoice(CScreenStage& s, int slot, int total) {
  if (total <= 0) return;
  const bool skip = mustSkip(s, slot, total);
  int& c = choiceOf(s, slot);
  do c = plat::RandBelow(total);
  while (skip && takenBelow(s, c, slot));
}

int entrantStyle(CScreenStage& s, int entrant) { return ReadDuelProfile(s, entrant).style; }

// Start's pick of one slot: a character, then a weapon from its style's mask when the
// rate draw passes (bits 5 down to 0 standing for weapons 6 down to 1).
void pickAtRandom(CScreenStage& s, int slot, int total) {
  drawChoice(s, slot, total);
  const int weapon = DuelDrawnWeapon(s, entrantStyle(s, choiceOf(s, slot)));
  if (weapon != 0) s.duelWeaponChoice[static_cast<std::size_t>(slot)] = weapon;
}

// A player's slot is steered by that player's own pad alone; the held vertical stays the frame's.
MenuInput slotInput(const CScreenStage& s, int slot, const MenuInput& in) {
  const int player = s.duelFighterPlayers.size() > static_cast<std::size_t>(slot)
                         ? s.duelFighterPlayers[static_cast<std::size_t>(slot)]
                         : 0;
  if (player < 1 || static_cast<std::size_t>(player) > s.inputs.size()) return in;
  MenuInput own = MenuReadPad(s.inputs[static_cast<std::size_t>(player - 1)]);
  own.yHold = in.yHold;
  return own;
}

bool isPlayerSlot(const CScreenStage& s, int slot) {
  return s.duelFighterPlayers.size() > static_cast<std::size_t>(slot) &&
         s.duelFighterPlayers[static_cast<std::size_t>(slot)] >= 1;
}

}  // namespace

void CScreenStage::UpdateDuelCharaSelect(const MenuInput& frameInput) {
  // 1. The entrants on offer, counted afresh.
  const int total = DuelEntrantCount(*this);
  const int n = static_cast<int>(duelCharaChoice.size());
  if (duelWeaponChoice.size() != duelCharaChoice.size()) duelWeaponChoice.resize(duelCharaChoice.size(), 0);
  int& cur = operatingPlayer;
  if (cur < 0) cur = 0;

  if (cur < n) {
    // 2. The slot's own player, or anyone for a computer slot.
    const MenuInput in = slotInput(*this, cur, frameInput);
    // 3.-4. The character by press and by held repeat, each move wrapping and skipping.
    if (in.xPush != 0) {
      stepChoice(*this, cur, in.xPush > 0 ? 1 : -1, total);
      MenuSelectSound();
    }
    const int repeat = StepWithRepeat(repeatX, 0, in.xHold);
    if (repeat != 0) stepChoice(*this, cur, repeat > 0 ? 1 : -1, total);
    // 5. The weapon, on a player's slot only, round 0-6.
    if (isPlayerSlot(*this, cur) && in.yPush != 0) {
      int& weapon = duelWeaponChoice[static_cast<std::size_t>(cur)];
      weapon += in.yPush > 0 ? 1 : -1;
      if (weapon >= kWeaponChoices) weapon = 0;
      if (weapon < 0) weapon = kWeaponChoices - 1;
      MenuSelectSound();
    }
    // 6. Buttons: A and B together turn the card; B back a slot; A confirms a free entrant.
    if (in.confirm && in.back) {
      if (++pageCursor >= DuelCardPageCount) pageCursor = 0;
      MenuSelectSound();
    } else if (in.back) {
      if (cur >= 1) {
        --cur;
        MenuSelectSound();
      }
      duelCharaRoulette = 0;
    } else if (in.confirm) {
      if (duelSameChara || !takenBelow(*this, choiceOf(*this, cur), cur)) {
        ++cur;
        MenuSelectSound();
      }
      duelCharaRoulette = 0;
    } else if (in.select) {
      duelCharaRoulette = duelCharaRoulette ? 0 : 1;
      MenuSelectSound();
    } else if (in.start) {
      for (int slot = cur; slot < n; ++slot) pickAtRandom(*this, slot, total);
      cur = n;
      duelCharaRoulette = 0;
      MenuSelectSound();
    }
    // 7. The roulette draws the slot's entrant every frame; A takes the one on screen.
    if (duelCharaRoulette == 1 && cur < n) drawChoice(*this, cur, total);
  }

  // 8. Every slot chosen: on to the stage select.
  if (cur < n) return;
  ClearTalkLines();
  step = DuelPageStageSelect;
  pageCursor = 0;
  operatingPlayer = 0;
  duelCharaRoulette = 0;
  duelStageCursor = 0;
  messageWindows.push_back(new SpeakChara(MenuWhiteFont(*this), "すてーじを　えらんでください心", ""));
  if (countdowns.empty()) countdowns.resize(1, 0);
  countdowns[0] = MessageFrames(messageSpeed);
}
