// The effects screen: the party's special effects in two columns of nine, each owned one
// switched on and off with Confirm; leaving hands the enemy-status switch to the flag the
// character screens and the overlay read.
#include <cstddef>

#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "story/special_effects.h"

namespace {

constexpr int kColumnLines = 9;

// Labels by effect number; effects without one are never drawn, though the cursor reaches them.
constexpr const char* kEffectLabels[EffectSlotCount] = {
    "まっぷのかーそる", "てきのすてーたす", "ＣＯＭがふたり", "ＣＯＭがさんにん", "いっかふっかつ", nullptr, nullptr,
    "げんていかいじょ", "すてーたすだうん"};

// A state missing from a short list counts as not owned.
unsigned char effectState(const CScreenStage& s, int e) {
  if (e < 0 || static_cast<std::size_t>(e) >= s.effects.size()) return ToggleNone;
  return s.effects[static_cast<std::size_t>(e)];
}

void toggleEffect(CScreenStage& s, int e) {
  const unsigned char from = effectState(s, e);
  if (from != ToggleOn && from != ToggleOff) return;
  s.effects[static_cast<std::size_t>(e)] = from == ToggleOn ? ToggleOff : ToggleOn;
  MenuSelectSound();
}

}  // namespace

void CScreenStage::RunEffects() {
  // 1. The first player with any input drives the screen.
  const MenuInput in = MenuReadInput(*this);
  // 2. Leaving: the enemy-status switch, when owned, becomes the flag the other screens read.
  if (in.back || in.start) {
    const unsigned char enemyStatus = effectState(*this, EffectEnemyStatus);
    if (enemyStatus == ToggleOn) enemyStatusOn = 1;
    if (enemyStatus == ToggleOff) enemyStatusOn = 0;
    MenuLeave(*this);
  }
  // 3. Up and down run through both columns as one list, with the held-key repeat.
  cursor += StepWithRepeat(repeatY, in.yPush, in.yHold);
  MenuClampCursor(cursor, 0, EffectSlotCount - 1, 1, in.yPush);
  // 4. Left and right jump to the same line of the other column; no repeat.
  cursor += kColumnLines * in.xPush;
  MenuClampCursor(cursor, 0, EffectSlotCount - 1, kColumnLines, in.xPush);
  // 5. Confirm switches the effect the moves reached.
  if (in.confirm) toggleEffect(*this, cursor);
  // 6. The picture: owned effects white when on, grey when off.
  MenuFrameBegin(*this);
  MenuTitle(*this, "心　とくしゅこうか　りすと　心", 192);
  for (int e = 0; e < EffectSlotCount; ++e) {
    const unsigned char state = effectState(*this, e);
    if (!kEffectLabels[e] || (state != ToggleOn && state != ToggleOff)) continue;
    MenuFontText(*this, state == ToggleOn ? FontWhite : FontGrey, kEffectLabels[e], 160, 128 + 32 * e);
  }
  const bool left = cursor < kColumnLines;
  MenuBlinkCursor(*this, left ? 144 : 336, 128 + 32 * (left ? cursor : cursor - kColumnLines), true);
  MenuFrameEnd(*this);
}
