// The texts of play over the picture: the match clock, the message line with the computer
// fighters' bubbles and the notices, the learned-move windows and the talk lines.
#include <string>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "play/family_line.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/text_convert.h"
#include "text/speak_chara.h"
#include "text/string_chara.h"

namespace {

// Minutes, colon and two-digit seconds around x 304 at the top of the play band.
void drawClock(CScreenStage& s, StringChara* font) {
  s.token = "：";
  font->DrawString(s.backBufferDC, s.token, 304, 80);
  font->DrawNumber(s.backBufferDC, s.matchClockMinutes, 304, 80);
  if (s.matchClockSeconds < 10) font->DrawNumber(s.backBufferDC, 0, 336, 80);
  font->DrawNumber(s.backBufferDC, s.matchClockSeconds, 352, 80);
}

// Puts `line` into speech slot `slot` for the display time; the old line goes.
void putInSlot(CScreenStage& s, int slot, SpeakChara* line) {
  delete s.speechSlots[static_cast<std::size_t>(slot)];
  s.speechSlots[static_cast<std::size_t>(slot)] = line;
  s.countdowns[static_cast<std::size_t>(slot)] = MessageFrames(s.messageSpeed);
}

// New bubbles fill the empty slots first, then displace the one with less time left
// (slot 0 on a tie); a defeat or an item boost running out takes slot 0.
void routeLines(CScreenStage& s, StringChara* font) {
  for (COMAction* a : s.comActions) {
    if (!a || !a->bubble) continue;
    int slot = 0;
    if (s.speechSlots[0]) slot = !s.speechSlots[1] || s.countdowns[0] > s.countdowns[1] ? 1 : 0;
    putInSlot(s, slot, a->bubble);
    a->bubble = nullptr;
  }
  for (Chara* c : s.charas) {
    Status& st = *c->status;
    if (st.defeatNotice) {
      putInSlot(s, 0, new SpeakChara(font, st.name + "は　ちからつきた…"));
      st.defeatNotice = false;
    } else if (st.boostTimer == 1) {
      putInSlot(s, 0, new SpeakChara(font, "ふしぎなくすりの　こうかがきれた…"));
    }
  }
}

// A window for every move learned this frame; all share countdown 0.
void announceMoves(CScreenStage& s, StringChara* font) {
  for (Chara* c : s.charas) {
    Status& st = *c->status;
    if (st.newTechnique < 0) continue;
    const std::string name = s.textConvert ? s.textConvert->GetTechniqueName(st.newTechnique) : std::string();
    st.newTechnique = -1;
    s.messageWindows.push_back(new SpeakChara(font, st.name + "は　" + name + "を　おぼえた！！", ""));
    s.countdowns[0] = MessageFrames(s.messageSpeed);
  }
}

}  // namespace

void CScreenStage::DrawOverlayMessages() {
  if (speechSlots.size() < 2) speechSlots.resize(2, nullptr);
  if (countdowns.size() < 2) countdowns.resize(2, 0);
  StringChara* font = StageFieldFont(*this);
  if (font && (g_duelKind == DuelKindContinuous || g_arenaMatch)) drawClock(*this, font);
  if (messageWindows.empty()) routeLines(*this, font);
  announceMoves(*this, font);

  // The message line slides out with the pause panel; a line whose time is up goes.
  for (std::size_t k = 0; k < 2; ++k) {
    SpeakChara* line = speechSlots[k];
    if (!line) continue;
    if (line->font) line->RevealLine(backBufferDC, messageSpeed, k == 1, panelX);
    if (countdowns[k] == 0) {
      delete line;
      speechSlots[k] = nullptr;
    }
  }
  MenuDrawMessageWindows(*this, panelX);

  // Talk lines stay where they are; talkShown tells whether the last one is complete.
  talkShown = 0;
  for (SpeakChara* line : talkLines)
    if (line && line->font) talkShown = line->RevealTwoLines(backBufferDC, messageSpeed, 0);
}

void CScreenStage::DrawChoiceCursor() {
  if (g_duelActive || screenMode != ScreenModeEventChoice || !talkShown) return;
  StringChara* font = StageFieldFont(*this);
  if (font) font->DrawString(backBufferDC, "＞", 192 + 192 * subCursor, 448);
}
