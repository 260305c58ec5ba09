// The techniques screen: a character's techniques switched on and off with Confirm. A
// player's own pad drives its character's page, any player's pad a companion's; other
// pages can only be browsed.
#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "chara/chara.h"
#include "chara/status.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/pause/techniques.h"
#include "screens/text_convert.h"
#include "story/special_effects.h"

namespace {

int slotUnderCursor(const CScreenStage& s) {
  return s.cursor + TechniqueLines * s.subCursor + TechniquePageSlots * s.pageCursor;
}

unsigned char stateOf(const Status& st, int slot) {
  if (slot < 0 || static_cast<std::size_t>(slot) >= st.techniques.size()) return ToggleNone;
  return st.techniques[static_cast<std::size_t>(slot)];
}

// Both tables switch together, so a technique switched off stays learnt. Gives false for a
// slot that is not learnt (or lies beyond a short table).
bool toggleTechnique(Status& st, int slot) {
  const unsigned char from = stateOf(st, slot);
  if (from != ToggleOn && from != ToggleOff) return false;
  const unsigned char to = from == ToggleOn ? ToggleOff : ToggleOn;
  st.techniques[static_cast<std::size_t>(slot)] = to;
  if (static_cast<std::size_t>(slot) < st.learnedTechniques.size()) {
    unsigned char& learned = st.learnedTechniques[static_cast<std::size_t>(slot)];
    if (learned == from) learned = to;
  }
  MenuSelectSound();
  return true;
}

// The pad of a player's page; nothing when the page names no pad.
MenuInput ownPad(const CScreenStage& s) {
  if (s.pageNo < 0 || static_cast<std::size_t>(s.pageNo) >= s.inputs.size()) return MenuInput();
  return MenuReadPad(s.inputs[static_cast<std::size_t>(s.pageNo)]);
}

// A player's own page: the toggle hits the technique under the cursor before it moves;
// both directions move in one frame.
void playerMoves(CScreenStage& s, Status& st, const MenuInput& q) {
  if (q.confirm) toggleTechnique(st, slotUnderCursor(s));
  s.subCursor += q.xPush;
  s.cursor += q.yPush;
  if (q.xPush || q.yPush) MenuSelectSound();
  s.subCursor += StepWithRepeat(s.repeatX, 0, q.xHold);
  s.cursor += StepWithRepeat(s.repeatY, 0, q.yHold);
}

// A companion's page: the first player's pad that does something acts, with one move at most;
// the repeat follows the holds of the chosen record. Gives what should rebuild the command line.
MenuInput companionMoves(CScreenStage& s, Status& st, const MenuInput& r) {
  MenuInput acted;
  for (int p = 0; p < MenuPlayerPads(s); ++p) {
    const MenuInput in = MenuReadPad(s.inputs[static_cast<std::size_t>(p)]);
    if (in.confirm && toggleTechnique(st, slotUnderCursor(s))) break;
    if (!in.xPush && !in.yPush) continue;
    MenuSelectSound();
    if (in.xPush) {
      s.subCursor += in.xPush;
      acted.xPush = in.xPush;
    } else {
      s.cursor += in.yPush;
      acted.yPush = in.yPush;
    }
    break;
  }
  s.subCursor += StepWithRepeat(s.repeatX, 0, r.xHold);
  s.cursor += StepWithRepeat(s.repeatY, 0, r.yHold);
  acted.xHold = r.xHold;
  acted.yHold = r.yHold;
  return acted;
}

// Technique pages stop at the first line of the first page and the last line of the last.
void keepTechniquePage(CScreenStage& s) {
  if (s.pageCursor < 0) {
    s.pageCursor = 0;
    s.cursor = 0;
  } else if (s.pageCursor >= TechniquePages) {
    s.pageCursor = TechniquePages - 1;
    s.cursor = TechniqueLines - 1;
  }
}

// Columns stop at the sides; lines run on into the same column of the neighbouring page.
void keepInside(CScreenStage& s) {
  s.subCursor = std::clamp(s.subCursor, 0, TechniqueColumns - 1);
  if (s.cursor < 0) {
    s.cursor = TechniqueLines - 1;
    --s.pageCursor;
  } else if (s.cursor >= TechniqueLines) {
    s.cursor = 0;
    ++s.pageCursor;
  }
  keepTechniquePage(s);
}

// A move, or a hold at the counter's 28, types the command of a learnt technique afresh.
void showCommand(CScreenStage& s, const Status& st, const MenuInput& in) {
  const bool moved =
      in.xPush || in.yPush || (in.xHold && std::abs(s.repeatX) == 28) || (in.yHold && std::abs(s.repeatY) == 28);
  const int slot = slotUnderCursor(s);
  if (!moved || !s.textConvert || stateOf(st, slot) == ToggleNone) return;
  MenuShowMessage(s, s.textConvert->GetTechniqueCommand(slot).c_str(), "");
}

void partyPage(CScreenStage& s, const MenuInput& r) {
  const MenuInput q = ownPad(s);
  MenuInput companion;
  const Status* companionShown = nullptr;
  for (Chara* c : s.charas) {
    if (!TechniquesShown(c, s.pageNo)) continue;
    if (c->status->playerNumber > 0) {
      playerMoves(s, *c->status, q);
    } else if (c->status->playerNumber == 0) {
      companion = companionMoves(s, *c->status, r);
      companionShown = c->status;
    }
  }
  keepInside(s);
  for (const Chara* c : s.charas)
    if (TechniquesShown(c, s.pageNo) && c->status->playerNumber > 0) showCommand(s, *c->status, q);
  if (companionShown) showCommand(s, *companionShown, companion);
}

// Any other page: the first pad with a vertical press turns the technique page.
void browsePage(CScreenStage& s) {
  for (int p = 0; p < MenuPlayerPads(s); ++p) {
    const MenuInput in = MenuReadPad(s.inputs[static_cast<std::size_t>(p)]);
    if (!in.yPush) continue;
    s.pageCursor += in.yPush;
    MenuSelectSound();
    break;
  }
  keepTechniquePage(s);
}

}  // namespace

void CScreenStage::RunTechniques() {
  // 1. The first player with any input leaves, turns the character and drives a companion's repeat.
  const MenuInput r = MenuReadInput(*this);
  // 2. Leaving takes the command line along.
  if (r.back || r.start) {
    MenuLeave(*this);
    MenuDeleteWindows(messageWindows);
  }
  // 3. The next character, from its first technique; four pages, or eight with the enemies'.
  if (r.select) {
    ++pageNo;
    pageCursor = subCursor = cursor = 0;
    MenuPageSound();
    if (pageNo >= (enemyStatusOn ? 8 : 4)) pageNo = 0;
  }
  // 4-7. A party member's page takes moves and toggles; any other is only browsed.
  if (pageNo < playerNum + comNum)
    partyPage(*this, r);
  else
    browsePage(*this);
  // 8-9. The blink runs before the picture; the pages slide toward the shown one.
  MenuBlinkAdvance(*this);
  MenuSlidePage(*this);
  // 10. The picture, with the command line in place of the message line.
  MenuFrameBegin(*this);
  DrawTechniques(*this);
  MenuCloseFrame(*this, false);
}
