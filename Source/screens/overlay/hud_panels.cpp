// The players' panels in the top band: names and gauges on page 0, money or the latest
// change of points on page 1, and in a duel the team bars and finishing places.
#include <algorithm>
#include <string>

#include "chara/chara.h"
#include "chara/status.h"
#include "engine/inputconvert.h"
#include "play/family_line.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "text/string_chara.h"

namespace {

// Team colours of duel sides 1 to 8 (0x00BBGGRR).
constexpr COLORREF kTeamColours[8] = {0xFFFFFF, 0xEF3B23, 0x002BDB, 0x3B9300, 0x666666, 0x8B8300, 0x77008F, 0x00738B};

// Where a panel slot stands: its column, and the y of its text line.
struct Slot {
  int column;
  int y;
};

// A negative odd index has no slot.
bool slotOf(const Status& s, Slot& out) {
  if (s.panelIndex % 2 < 0) return false;
  out = {s.panelIndex / 2, 16 + 40 * (s.panelIndex % 2)};
  return true;
}

void drawPlace(CScreenStage& screen, const Status& s) {
  Slot slot{};
  if (!slotOf(s, slot) || screen.fonts.size() <= static_cast<std::size_t>(FontGrey)) return;
  StringChara* grey = screen.fonts[FontGrey];
  const int x = 160 * slot.column + 116 + screen.hudPageX;
  grey->DrawNumber(screen.backBufferDC, s.place, x, slot.y);
  grey->DrawString(screen.backBufferDC, g_arenaMatch ? "ちゃく" : "とう", x, slot.y);
}

// An 80 x 2 bar under the name; a side without a team colour has none.
void drawTeamBar(CScreenStage& screen, const Status& s, const Slot& slot) {
  if (s.side < 1 || s.side > 8) return;
  if (screen.brush) DeleteObject(reinterpret_cast<HGDIOBJ>(screen.brush));
  screen.brush = CreateSolidBrush(kTeamColours[s.side - 1]);
  if (!screen.backBufferDC) return;
  SelectObject(screen.backBufferDC, reinterpret_cast<HGDIOBJ>(screen.brush));
  SelectObject(screen.backBufferDC, GetStockObject(NULL_PEN));
  const int x = 160 * slot.column + screen.hudPageX;
  Rectangle(screen.backBufferDC, x + 8, slot.y + 16, x + 89, slot.y + 19);
}

// The texts of one person's slot on both pages.
void drawTexts(CScreenStage& screen, const Status& s, const Slot& slot, StringChara* font) {
  HDC dc = screen.backBufferDC;
  const int page0 = 160 * slot.column + screen.hudPageX;
  if (s.side < 0 && !screen.enemyStatusOn) return;
  font->DrawString(dc, s.name, page0 + 8, slot.y);
  if (s.side < 0) return;
  if (!g_duelActive) {
    const int page1 = 640 + 320 * slot.column + screen.hudPageX;
    font->DrawString(dc, s.name, page1 + 8, slot.y);
    if (s.purse) font->DrawNumber(dc, *s.purse, page1 + 216, slot.y);
    font->DrawString(dc, "文", page1 + 216, slot.y);
  } else if (!screen.enemyStatusOn && g_duelKind == DuelKindContinuous) {
    const int page1 = 640 + 160 * slot.column + screen.hudPageX;
    font->DrawString(dc, s.name, page1 + 8, slot.y);
    if (s.duelScoreTimer > 0) font->DrawNumber(dc, s.duelScoreChange, page1 + 120, slot.y);
    font->DrawString(dc, "てん", page1 + 120, slot.y);
  }
}

}  // namespace

void CScreenStage::DrawPanelPage() {
  // Select from any pad in a duel, else from the players' own; one turn a frame.
  std::size_t pads = inputs.size();
  if (!g_duelActive) pads = std::min(pads, static_cast<std::size_t>(std::max(playerNum, 0)));
  for (std::size_t i = 0; i < pads; ++i) {
    if (inputs[i] && inputs[i]->selectPush > 0) {
      if (++hudPage > 1) hudPage = 0;
      break;
    }
  }
  if (hudPageX > -640 * hudPage) {
    hudPageX -= 16;
  } else if (hudPageX < -640 * hudPage) {
    hudPageX += 16;
  }
}

void CScreenStage::DrawPlayerPanels() {
  // Gauges, or the finishing place of a fighter who is out or won.
  const bool battle = g_duelKind == DuelKindBattle;
  for (Chara* c : charas) {
    Status& s = *c->status;
    const bool person = s.charaType == CharaTypeHuman;
    if (g_duelActive && s.defeated) {
      if (battle && person) drawPlace(*this, s);
    } else if (screenMode == ScreenModeDuelResult && !duelDraw && battle && person) {
      s.place = 1;
      drawPlace(*this, s);
    } else if (enemyStatusOn || s.side >= 0) {
      c->DrawGauges(backBufferDC, hudPageX);
    }
  }

  // Names, money or points, and the team bars of a duel.
  StringChara* font = StageFieldFont(*this);
  for (Chara* c : charas) {
    const Status& s = *c->status;
    Slot slot{};
    if (s.charaType != CharaTypeHuman || !slotOf(s, slot)) continue;
    if (font) drawTexts(*this, s, slot, font);
    if (g_duelActive) drawTeamBar(*this, s, slot);
  }
}
