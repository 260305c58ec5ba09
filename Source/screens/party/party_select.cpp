// The home base's companion selection: which member stands in each party slot.
#include "screens/party/party_select.h"

#include <cstddef>
#include <string>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "engine/inputconvert.h"
#include "platform/files.h"
#include "screen/screen_stage.h"
#include "screens/facility/home_states.h"
#include "screens/menu_frame.h"
#include "screens/party/party_grid.h"
#include "screens/party/selection_frame.h"

namespace {

constexpr int kFigureGone = -40;

// The six values of a frame: the operating player's own pad, or for a companion slot the
// first player with any press; kick from anyone.
MenuInput readInput(const CScreenStage& s) {
  MenuInput in;
  const bool player = s.operatingPlayer < s.playerNum && static_cast<std::size_t>(s.operatingPlayer) < s.inputs.size();
  in = player ? MenuReadPad(s.inputs[static_cast<std::size_t>(s.operatingPlayer)]) : MenuReadInput(s);
  for (int p = 0; p < s.playerNum && static_cast<std::size_t>(p) < s.inputs.size(); ++p)
    if (s.inputs[static_cast<std::size_t>(p)] && s.inputs[static_cast<std::size_t>(p)]->kickPush > 0) in.back = 1;
  return in;
}

void openScreen(CScreenStage& s) {
  SelectionOpenLine(s, "いっしょにいく　なかまを　えらんでください心");
  s.justOpened = 0;
  s.subCursor = 0;
  s.cursor = 0;
  const auto slots = static_cast<std::size_t>(SelectionSlotCount(s));
  s.slotChoices.assign(slots, 0);
  for (std::size_t i = 0; i < s.partyCharas.size(); ++i) {
    const Chara* c = s.partyCharas[i];
    if (c && c->status->side > 0 && static_cast<std::size_t>(c->status->side) <= slots)
      s.slotChoices[static_cast<std::size_t>(c->status->side - 1)] = static_cast<int>(i);
  }
  s.slotFigureX.assign(slots, 640);
  s.memberGestures.assign(slots, FigureChoosing);
  s.step = 0;
  s.operatingPlayer = 0;
  s.pageNo = 0;
}

// A held direction repeats on its 32nd frame and then every 4 frames.
int heldRepeat(int& counter, int hold) {
  if (hold > 0 && counter < 32)
    ++counter;
  else if (hold < 0 && counter > -32)
    --counter;
  else if (hold == 0)
    counter = 0;
  if (counter == 32) {
    counter -= 4;
    return 1;
  }
  if (counter == -32) {
    counter += 4;
    return -1;
  }
  return 0;
}

void cursorMoves(CScreenStage& s, const MenuInput& in) {
  std::vector<int>& choices = s.slotChoices;
  const int slot = s.operatingPlayer, n = static_cast<int>(s.partyCharas.size());
  // Every move that changes the choice sounds; a refused one is silent.
  auto sound = [](bool moved) {
    if (moved) MenuSelectSound();
  };
  if (in.yPush > 0) sound(PartyGridDown(choices, slot, n));
  if (in.yPush < 0) sound(PartyGridUp(choices, slot));
  const int repeat = heldRepeat(s.repeatY, in.yHold);
  if (repeat > 0) sound(PartyGridDown(choices, slot, n));
  if (repeat < 0) sound(PartyGridUp(choices, slot));
  if (in.xPush > 0) sound(PartyGridRight(choices, slot, n));
  if (in.xPush < 0) sound(PartyGridLeft(choices, slot, n));
}

void buttons(CScreenStage& s, const MenuInput& in) {
  const int slots = SelectionSlotCount(s);
  int& op = s.operatingPlayer;
  auto gesture = [&](int slot) -> int& { return s.memberGestures[static_cast<std::size_t>(slot)]; };
  if (in.confirm) {
    gesture(op) = FigureConfirmed;
    if (++op >= slots) {
      op = 0;
      s.step = 1;
    } else {
      PartyGridResolve(s.slotChoices, op);
    }
  } else if (in.back) {
    gesture(op) = FigureCancelled;
    if (op == 0) {
      // Out of the first slot: nothing changes.
      SelectionReturnHome(s);
      return;
    }
    gesture(--op) = FigureCancelled;
  } else if (in.start) {
    for (int slot = op; slot < slots; ++slot) PartyGridResolve(s.slotChoices, slot);
    s.memberGestures.assign(static_cast<std::size_t>(slots), FigureConfirmed);
    s.step = 1;
  }
}

bool figuresGone(const CScreenStage& s) {
  for (int x : s.slotFigureX)
    if (x > kFigureGone) return false;
  return true;
}

// The page of the operating slot's choice, and the labels of the slots so far on it.
void drawList(CScreenStage& s) {
  const int n = static_cast<int>(s.partyCharas.size());
  const int choice = s.slotChoices.empty() ? 0 : s.slotChoices[static_cast<std::size_t>(s.operatingPlayer)];
  const int base = PartyGridPerPage * (choice / PartyGridPerPage);
  auto place = [&](int i, int& x, int& y) {
    x = i % 2 == 0 ? 176 : 384;
    y = 144 + 32 * ((i - base) / 2);
  };
  for (int i = base; i < base + PartyGridPerPage && i < n; ++i) {
    const Chara* c = s.partyCharas[static_cast<std::size_t>(i)];
    int x, y;
    place(i, x, y);
    if (c) MenuText(s, c->status->name.c_str(), x, y);
  }
  if (s.step != 0) return;
  static const char* const kLabels[] = {"1P", "2P", "3P", "4P"};
  for (int l = 0; l <= s.operatingPlayer && static_cast<std::size_t>(l) < s.slotChoices.size(); ++l) {
    const int v = s.slotChoices[static_cast<std::size_t>(l)];
    if (v < base || v >= base + PartyGridPerPage) continue;
    if (l == s.operatingPlayer && s.blinkCount < 16) continue;
    int x, y;
    place(v, x, y);
    MenuText(s, l < s.playerNum && l < 4 ? kLabels[l] : "Co", x - 16, y);
  }
}

}  // namespace

void CScreenStage::RunPartySelect() {
  // 1. First frame: the opening line, and every slot on its present member.
  if (justOpened) openScreen(*this);
  const int slots = SelectionSlotCount(*this);
  const auto sized = [&](const std::vector<int>& list) { return static_cast<int>(list.size()) == slots; };
  if (!sized(slotChoices) || !sized(slotFigureX) || !sized(memberGestures) ||
      static_cast<int>(partyCharas.size()) < slots) {
    // A party with fewer members than slots cannot be chosen from; nothing changes.
    plat::LogOnce("companion selection: the party has fewer members than slots");
    SelectionReturnHome(*this);
  }
  // 2. The pads, and the member whose panel shows.
  const MenuInput in = readInput(*this);
  currentChara = SelectionPageChara(*this);
  // 3. Choosing, or once all have confirmed, the rebuild after the figures have walked off.
  if (screenMode == ScreenModePartySelect && step == 0) {
    cursorMoves(*this, in);
    buttons(*this, in);
  } else if (screenMode == ScreenModePartySelect && figuresGone(*this)) {
    PartyRebuild(*this);
  }
  // 4. The frame: title, list and labels, lines, figures; only the title on the way out.
  MenuSlidePage(*this);
  MenuFrameBegin(*this);
  MenuTitle(*this, "心　なかま　りすと　心", 224);
  if (screenMode == ScreenModePartySelect) {
    drawList(*this);
    MenuMessageLine(*this);
    MenuDrawMessageWindows(*this);
    PartyMoveFigures(*this);
    PartyDrawFigures(*this);
  }
  MenuFrameEnd(*this, false);
}
