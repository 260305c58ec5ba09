// The companion selection's figures: each slot's chosen member walks in from the right
// while its slot chooses, and off to the left once confirmed or cancelled.
#include <cstddef>

#include "chara/chara.h"
#include "chara/status.h"
#include "screen/screen_stage.h"
#include "screens/facility/home_states.h"
#include "screens/party/party_select.h"
#include "screens/party/selection_frame.h"

namespace {

constexpr int kStandX = 256;
constexpr int kGoneX = -40;
constexpr int kEntryX = 640;

// Standing, then the two steps of the walk; a confirmed figure strides with its arms out.
void drawFigure(CScreenStage& s, Chara& c, int x, int state) {
  const int b = s.blinkCount;
  const int row = 16 * c.status->accessory;
  const bool raised = (b >= 8 && b < 16) || b >= 24;
  if (!raised) {
    SelectionDrawFace(s, c, {0, row, 32, 16, x, 320});
    SelectionDrawBody(s, c, {0, 0, 34, 48, x, 336});
  } else if (state == FigureChoosing) {
    SelectionDrawFace(s, c, {0, row, 32, 16, x, 318});
    SelectionDrawBody(s, c, {b < 16 ? 34 : 68, 0, 34, 48, x, 334});
  } else {
    SelectionDrawFace(s, c, {0, row, 32, 16, x, 318});
    SelectionDrawBody(s, c, {102, 0, 44, 48, x - 6, 334});
  }
}

}  // namespace

void PartyMoveFigures(CScreenStage& s) {
  for (std::size_t k = 0; k < s.slotFigureX.size() && k < s.memberGestures.size(); ++k) {
    int& x = s.slotFigureX[k];
    int& state = s.memberGestures[k];
    if (state == FigureChoosing) {
      if (static_cast<int>(k) == s.operatingPlayer && x > kStandX) x = x - 2 > kStandX ? x - 2 : kStandX;
      if (x <= kGoneX) x = kEntryX;
    } else if (x > kGoneX) {
      x -= 4;
    } else if (state == FigureCancelled) {
      state = FigureChoosing;
      x = kEntryX;
    }
  }
}

void PartyDrawFigures(CScreenStage& s) {
  if (s.memberGestures.empty()) return;
  for (std::size_t k = 0; k < s.slotChoices.size() && k < s.slotFigureX.size() && k < s.memberGestures.size(); ++k) {
    const int v = s.slotChoices[k];
    if (v < 0 || static_cast<std::size_t>(v) >= s.partyCharas.size() || !s.partyCharas[static_cast<std::size_t>(v)])
      continue;
    Chara& c = *s.partyCharas[static_cast<std::size_t>(v)];
    c.Recolor();
    drawFigure(s, c, s.slotFigureX[k], s.memberGestures[k]);
  }
}
