// The picture of the betting house: the band, the money panels, the menu with the member's
// marker, the house with its hostess and the party, and the message boxes at the frame end.
#include <cstddef>
#include <string>

#include "chara/chara.h"
#include "chara/status.h"
#include "screen/screen_stage.h"
#include "screens/betting/betting_house.h"
#include "screens/betting/betting_steps.h"
#include "screens/betting/match_card.h"
#include "screens/menu_frame.h"
#include "story/shop_list.h"
#include "text/speak_chara.h"
#include "text/string_chara.h"

namespace {

// Draws one frame of the betting house in four parts, with the current step choosing what the band
// and the menu show. DrawBettingBackground opens the frame and paints over the whole picture, so
// it has to run before the menu and the scene; FinishBettingFrame lays the speech on top and
// closes the frame, so it has to run last. The animation timers are shared: the scene picks its
// cells by them and the finish counts them down. talkShown goes the other way, set at one frame's
// end and read by the menu of the next.
const char* const kMenuEntries[BetMenuEntries] = {"たんしょう", "れんしょうふくしき", "よそうをきく",
                                                  "かくにん",   "しあいみる",         "やらない"};
const char* const kPlayerMarks[4] = {"1P", "2P", "3P", "4P"};

// A cell of a double-size sheet, given in half-size units, at (dx, dy) from the house's corner:
// the mask lit first, then the picture.
void blitCell(HDC dest, HDC mask, HDC picture, int x, int y, int w, int h, int dx, int dy) {
  if (!dest || !mask || !picture) return;
  // SRCPAINT whitens the lit mask area and SRCAND then puts the picture's colours into it; in the
  // other order the mask would whiten the picture just drawn. The hostess, 39 by 37 at offset (17,
  // 1), lands at (130, 146) as 78 by 74 pixels.
  BitBlt(dest, 96 + 2 * dx, 144 + 2 * dy, 2 * w, 2 * h, mask, 2 * x, 2 * y, SRCPAINT);
  BitBlt(dest, 96 + 2 * dx, 144 + 2 * dy, 2 * w, 2 * h, picture, 2 * x, 2 * y, SRCAND);
}

struct Cell {
  int x, y, w, h, dx, dy;
};

// The member's figure by his motion and its frames left; an unknown motion stands at rest.
Cell memberCell(int motion, int t) {
  // In each cell of this function h + dy is 77, so the feet stay on one line while the height
  // changes.
  const Cell rest{0, 448, 23, 32, 4, 45};
  if (motion == 1) {
    if (t <= 0) return rest;
    // With 33 or more frames left, or 17 to 24, the cell at x 23 shows; otherwise the one at x 48.
    const bool raised = t > 32 || (t >= 17 && t <= 24);
    return raised ? Cell{23, 448, 25, 32, 4, 45} : Cell{48, 448, 25, 32, 4, 45};
  }
  if (motion == 2) {
    if (t <= 0) return rest;
    // Counting down from 20, the cell changes every four frames: (73, 481), (50, 480), (73, 453),
    // (50, 480), (73, 481), then rest.
    if (t > 16 || t <= 4) return Cell{73, 481, 23, 31, 4, 46};
    if (t >= 9 && t <= 12) return Cell{73, 453, 23, 28, 4, 49};
    return Cell{50, 480, 23, 30, 4, 47};
  }
  return rest;
}

// The hostess's cell (x, y); her timer restarts here.
void hostessCell(CScreenStage& s, int& x, int& y) {
  x = 24;
  y = 232;
  if (s.animStep == 1) {
    // Four frames in eight show the other cell; the last 16 frames stay on the default one before
    // step 0 takes over.
    if (s.animTimer > 16 && s.animTimer % 8 >= 1 && s.animTimer % 8 <= 4) x = 63;
    if (s.animTimer <= 0) {
      s.animStep = 0;
      s.animTimer = 116;
    }
  } else if (s.animStep == 2) {
    if (s.animTimer > 16) {
      x = 78;
      y = 269;
    }
    // Step 2 repeats itself until other code changes animStep; the default cell shows while the
    // timer is 16 or less.
    if (s.animTimer <= 0) s.animTimer = 32;
  } else {
    if (s.animTimer > 114) {
      x = 0;
      y = 269;
    } else if (s.animTimer >= 113) {
      x = 39;
      y = 269;
    }
    if (s.animTimer <= 0) s.animTimer = 116;
  }
}

}  // namespace

void CScreenStage::DrawBettingBackground() {
  MenuOpenFrame(*this, 0xFFC80000u, false);
  const bool cardBand =
      step == BetStateGreeting || (step >= BetStateWinPick && step <= BetStateWinFull) || step == BetStateTipster;
  const COLORREF colors[2] = {0x050505, 0x5F3F1B};
  // Outside the card steps the second area starts at y 80, leaving a dark strip for the money
  // panels. The far edges are one past 640 by 480 because Rectangle with a null pen fills one
  // pixel less.
  const RECT areas[2] = {{0, 0, 641, 481}, {0, cardBand ? 0 : 80, 641, 401}};
  for (int i = 0; i < 2; ++i) {
    if (brush) DeleteObject(reinterpret_cast<HGDIOBJ>(brush));
    brush = CreateSolidBrush(colors[i]);
    if (!backBufferDC) continue;
    SelectObject(backBufferDC, reinterpret_cast<HGDIOBJ>(brush));
    SelectObject(backBufferDC, GetStockObject(NULL_PEN));
    Rectangle(backBufferDC, areas[i].left, areas[i].top, areas[i].right, areas[i].bottom);
  }
}

void CScreenStage::DrawBettingMenu() {
  StringChara* white = MenuWhiteFont(*this);
  if (!white || !backBufferDC) return;
  // Comes before the menu test, so the money shows in steps without the menu too.
  ArenaPartyMoney(*this);  // one panel per member character
  const bool menu = step == BetStateMenu || (step >= BetStateWatchConfirm && step <= BetStateBuildMatch) ||
                    step == BetStateQuitConfirm || step == BetStateFarewell;
  if (!menu) return;
  white->DrawString(backBufferDC, "心　めにゅー　心", 256, 96);
  for (int i = 0; i < BetMenuEntries; ++i) white->DrawString(backBufferDC, kMenuEntries[i], 288, 144 + 32 * i);
  const bool player = operatingPlayer >= 0 && operatingPlayer < playerNum && operatingPlayer < 4;
  white->DrawString(backBufferDC, player ? kPlayerMarks[operatingPlayer] : "Co", 272, 144 + 32 * cursor);
  // The answer mark waits until the question was reported shown at the last frame's end; subCursor
  // 0 puts it at x 192, 1 at x 384.
  if ((step == BetStateWatchConfirm || step == BetStateQuitConfirm) && talkShown)
    white->DrawString(backBufferDC, "＞", 192 + 192 * subCursor, 448);
}

void CScreenStage::DrawBettingScene() {
  if (!backBufferDC) return;
  if (shopList && facilityId >= 0 && static_cast<std::size_t>(facilityId) < shopList->names.size())
    MenuText(*this, shopList->names[static_cast<std::size_t>(facilityId)].c_str(), 96, 336);
  if (indoorDC) BitBlt(backBufferDC, 96, 144, 128, indoorInfo.bmHeight, indoorDC, 256, 0, SRCCOPY);
  int hx = 0, hy = 0;
  hostessCell(*this, hx, hy);
  blitCell(backBufferDC, subCharacterMaskDC, subCharacterDC, hx, hy, 39, 37, 17, 1);

  // The members stand two by two; a fifth or later member stands in the first one's place.
  if (memberGestures.empty()) return;
  const int party = BettingPartySize(*this);
  for (int k = 1; k <= party; ++k) {
    const std::size_t i = static_cast<std::size_t>(k - 1);
    // A member without an entry in either list gets 0 and so stands at rest.
    const int motion = i < memberGestures.size() ? memberGestures[i] : 0;
    const int t = i < memberGestureTimers.size() ? memberGestureTimers[i] : 0;
    Cell cell = memberCell(motion, t);
    // Offsets are in half-size units: the fourth member at rest has dx 36 and dy 65, which is
    // pixel (168, 274).
    if (k == 2 || k == 4) cell.dx += 32;
    if (k == 3 || k == 4) cell.dy += 20;
    for (Chara* c : savedCharas) {
      if (!c || !c->status || c->status->side != k) continue;
      c->Recolor();
      blitCell(backBufferDC, c->actionMaskDC, c->actionDC, cell.x, cell.y, cell.w, cell.h, cell.dx, cell.dy);
    }
  }
}

void CScreenStage::FinishBettingFrame() {
  // A missing countdown counts as run out, so a line without a clock is drawn once and then freed
  // below.
  const bool timeUp = countdowns.empty() || countdowns[0] == 0;
  if (!speechSlots.empty() && speechSlots[0]) {
    SpeakChara* line = speechSlots[0];
    if (line->font && backBufferDC) line->RevealLine(backBufferDC, messageSpeed, false, 0);
    if (timeUp) {
      delete line;
      speechSlots[0] = nullptr;
    }
  }
  MenuDrawMessageWindows(*this);
  talkShown = 0;
  // Each drawn line overwrites the flag, so the last one decides it.
  for (SpeakChara* t : talkLines)
    if (t && t->font && backBufferDC) talkShown = t->RevealTwoLines(backBufferDC, messageSpeed, 0) ? 1 : 0;
  if (animTimer > 0) --animTimer;
  // Counting down after the drawing lets a freshly set timer show its full value for one frame.
  for (int& t : memberGestureTimers)
    if (t > 0) --t;
  MenuBlinkAdvance(*this);
  MenuCloseFrame(*this, false);
}
