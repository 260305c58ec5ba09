// The stage select page: "らんだむ" and then every stage a match can be fought on, the
// story areas first and the duel stages after them, nine to a screen.
#include <algorithm>
#include <cstddef>

#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/versus/duel_setup.h"

namespace {

constexpr int kStageListRows = 9;
constexpr int kListY = 128;
constexpr int kRowHeight = 32;

}  // namespace

// Up and down move one entry, left and right a screen of nine; one wrap after both, so a
// step of nine past either end lands on "らんだむ" or on the last stage.
void CScreenStage::UpdateDuelStageSelect(const MenuInput& in) {
  const int last = static_cast<int>(countryNames.size());
  duelStageCursor += StepWithRepeat(repeatY, in.yPush, in.yHold);
  if (in.yPush != 0) MenuSelectSound();
  duelStageCursor += StepWithRepeat(repeatX, in.xPush, in.xHold, kStageListRows);
  if (in.xPush != 0) MenuSelectSound();
  if (duelStageCursor < 0)
    duelStageCursor = last;
  else if (duelStageCursor > last)
    duelStageCursor = 0;
  // The match music starts with the countdown: the confirm itself is silent.
  if (in.confirm || in.start) BuildDuelMatch();
}

void CScreenStage::DrawDuelStageSelect() {
  const int entries = static_cast<int>(countryNames.size()) + 1;
  const int first = duelStageCursor / kStageListRows * kStageListRows;
  const int end = std::min(first + kStageListRows, entries);
  for (int e = first; e < end; ++e) {
    const int y = kListY + kRowHeight * (e - first);
    if (e == 0) {
      MenuText(*this, "らんだむ", 32, y);
      MenuText(*this, "すてーじを　らんだむでけっていします心", 176, y);
      continue;
    }
    const auto i = static_cast<std::size_t>(e - 1);
    MenuText(*this, countryNames[i].c_str(), 32, y);
    if (i < introductions.size()) MenuText(*this, introductions[i].c_str(), 176, y);
  }
  MenuBlinkCursor(*this, 16, kListY + kRowHeight * (duelStageCursor % kStageListRows), true);
}
