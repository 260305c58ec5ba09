// The gambling house's drawing: the members' chips in place of the party panel, the menu,
// the chip entry, the game choice, and the bet rows both games share.
#include <algorithm>
#include <cstddef>
#include <string>

#include "chara/chara.h"
#include "chara/status.h"
#include "play/story_human.h"
#include "screen/screen_stage.h"
#include "screens/facility/facility_pad.h"
#include "screens/facility/gambling_house.h"
#include "screens/menu_frame.h"
#include "story/party.h"

namespace {

constexpr const char* kMenuRows[] = {"しょうぶさんか", "ふだをかう", "けいひんこうかん", "やらない"};
constexpr const char* kBetRows[] = {"かんぎ　　　　　　　　　１００まい",
                                    "びたこま　　　　　　　　　１０まい",
                                    "きんこま　　　　　　　　４００まい",
                                    "はんぶんかける",
                                    "ぜんぶかける",
                                    "とばす",
                                    "やらない"};
constexpr int kBetRowCount = 7;
constexpr int kRowSkip = 5;
constexpr int kRowQuit = 6;

void drawMenu(CScreenStage& s) {
  for (int r = 0; r < 4; ++r) MenuText(s, kMenuRows[r], 288, 144 + 32 * r);
  MenuText(s, GambleTag(s, s.operatingPlayer), 272, 144 + 32 * s.cursor);
  if (s.step == GambleStateJoinConfirm && s.talkShown) GambleDrawAnswerMark(s);
}

void drawGameChoice(CScreenStage& s) {
  MenuText(s, "ちょうはん", 288, 144);
  MenuText(s, "おいちょかぶ", 288, 176);
  MenuText(s, "＞", 272, 144 + 32 * s.cursor);
}

}  // namespace

// The chip panel stands where the party panel would, while the house is open, outside the
// chip purchase; panel slots 4 and up lie beyond the right edge.
void CScreenStage::DrawChipPanel() {
  if (!gamblingSwitch || (step >= GambleStateBuyChips && step < GambleStateMenuAgain)) return;
  for (Chara* c : charas) {
    if (!c || !c->status) continue;
    const Status& st = *c->status;
    if (st.charaType != CharaTypeHuman || st.side < 0) continue;
    const int p = st.panelIndex;
    if (p < 0 && p % 2 != 0) continue;
    const int x = (p / 2) * 320;
    const int y = p % 2 == 0 ? 16 : 56;
    MenuText(*this, st.name.c_str(), x + 8, y);
    const Party* party = PartyOf(*this, st);
    MenuText(*this, (FormatDigitCells(party ? party->chips : 0, 7) + "まい").c_str(), x + 88, y);
  }
}

void CScreenStage::DrawGamblingHouse() {
  if (!gamblingSwitch) return;
  if (step <= GambleStateJoinConfirm || step == GambleStateMenuAgain || step == GambleStateJoined)
    drawMenu(*this);
  else if (step <= GambleStateBought)
    DrawChipPurchase(*this);
  else if (step == GambleStateGameChoice)
    drawGameChoice(*this);
  else if (step <= GambleStateBetAgain)
    DrawChoHan(*this);
  else if (step <= GambleStateOichoPayout)
    DrawOichoTable(*this);
  else
    DrawPrizeList(*this);
}

void GambleDrawAnswerMark(CScreenStage& s) { MenuText(s, "＞", 192 + 192 * s.subCursor, 448); }

void GambleDrawBetRows(CScreenStage& s) {
  for (int r = 0; r < kBetRowCount; ++r) MenuText(s, kBetRows[r], 288, 144 + 32 * r);
}

int GambleStake(int row, int chips) {
  switch (row) {
    case 0: return 100;
    case 1: return 10;
    case 2: return 400;
    case 3: return chips / 2;
    case 4: return chips;
    default: return 0;
  }
}

bool GambleStakeAccepted(int row, int chips) {
  if (row == 5) return true;
  return row >= 0 && row <= 4 && chips != 0 && chips >= GambleStake(row, chips);
}

// A press moves one row (down +1), a held direction repeats; the cursor stops at the first
// and last rows, and only a press that stays inside sounds.
void GambleBetMenu(CScreenStage& s, const FacilityPad& pad, int confirmStep, int refusedStep,
                   void (*quit)(CScreenStage&)) {
  const int moved = s.cursor + StepWithRepeat(s.repeatY, pad.pushY, pad.holdY);
  const bool inside = moved >= 0 && moved < kBetRowCount;
  s.cursor = moved < 0 ? 0 : moved >= kBetRowCount ? kBetRowCount - 1 : moved;
  if (pad.pushY && inside) MenuSelectSound();
  if (pad.buttonB >= 1 && s.cursor != kRowSkip) {
    s.cursor = kRowSkip;
    MenuSelectSound();
    return;
  }
  if (pad.buttonA >= 1 && s.cursor == kRowQuit) {
    quit(s);
    return;
  }
  if (pad.buttonA < 1 && pad.buttonB < 1) return;
  const Party* party = GambleMemberParty(s, s.operatingPlayer);
  GambleEnter(s, GambleStakeAccepted(s.cursor, party ? party->chips : 0) ? confirmStep : refusedStep);
  MenuSelectSound();
  GambleGesture(s, s.operatingPlayer, 1, 40);
}

void GambleMoveAnswer(CScreenStage& s, const FacilityPad& pad) {
  if (pad.pushX) s.subCursor = std::clamp(s.subCursor + (pad.pushX > 0 ? 1 : -1), 0, 1);
}
