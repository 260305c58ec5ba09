// The status screen's pages: the party members on pages 0-3 by side, the enemies from
// page 4 on in the order of the character list, every figure with its pending lowering.
#include <cstddef>
#include <cstdio>
#include <string>

#include "chara/chara.h"
#include "chara/status.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/pause/status.h"
#include "story/item_bonus.h"
#include "story/special_effects.h"
#include "text/speak_chara.h"
#include "text/string_chara.h"

namespace {

// Gives every human character a page 640 pixels wide, shifts it by slideX and draws those in
// sight. DrawStatusPages picks the page number, and drawPage then adds the pending amounts that
// StatusAmounts finds in statusDownPoints, or zeros for an enemy. The stored stats stay untouched
// here: StatusKeepLowerBound corrects just the amounts, and the drawing adds them to the figures
// it shows. Digits go one at a time through StatusDigit, which reuses the screen's numberText
// buffer.
constexpr int kLoweredFont = 5;  // the field font of the lowered figures

struct Label {
  const char* text;
  int x, y;
};

const Label kLabels[] = {
    {"ぱんち", 112, 160},
    {"きっく", 112, 192},
    {"ぶき", 112, 224},
    {"ぶきなげ", 112, 256},
    {"すばやさ", 352, 160},
    {"ばね", 352, 192},
    {"ぼうぎょ", 352, 224},
    {"うたれづよさ", 352, 256},
    {"きりょく", 96, 304},
    {"たいりょく", 96, 336},
    {"／", 240, 304},
    {"／", 240, 336},
    {"そうごうりょく", 352, 304},
    {"ＣＯＭの　りゅうは", 352, 336},
    {"りゅう", 496, 368},
};

// Where stat j's figure ends and where its row's cursor stands, from the page's origin.
struct StatPlace {
  int unitsX, y, cursorX;
};

const StatPlace kStatPlaces[StatCount] = {
    {272, 160, 96},  {272, 192, 96},  {272, 224, 96},  {272, 256, 96}, {512, 160, 336},
    {512, 192, 336}, {512, 224, 336}, {512, 256, 336}, {304, 304, 80}, {304, 336, 80},
};

StringChara* fieldFont(CScreenStage& s, int i) {
  return static_cast<std::size_t>(i) < s.fieldFonts.size() ? s.fieldFonts[static_cast<std::size_t>(i)] : nullptr;
}

bool humanOf(const Chara* c) { return c && c->status && c->status->charaType == CharaTypeHuman; }

// Right-aligned on its units cell; the units digit always, higher ones while left.
void drawNumber(CScreenStage& s, StringChara* font, int value, int unitsX, int y, int maxDigits) {
  // Digits run from right to left: 305 with unitsX 272 puts 5 at 272, 0 at 256 and 3 at 240. The
  // test for 0 follows the draw, so a value of 0 still shows one digit.
  for (int k = 0; k < maxDigits; ++k) {
    StatusDigit(s, font, value % 10, unitsX - 16 * k, y);
    value /= 10;
    if (value <= 0) break;
  }
}

void drawPage(CScreenStage& s, Status& st, int page) {
  const int x0 = page * 640 + s.slideX;
  int zero[StatCount] = {};
  // side counts from 1, pages from 0. The fallback to zeros lets the loop below read StatCount
  // entries without a null test.
  const int* a = st.side > 0 ? StatusAmounts(s, st.side - 1) : nullptr;
  if (!a) a = zero;
  MenuFontText(s, FontWhite, "心　　　　　　の　すてーたす　心", x0 + 192, 96);
  MenuFontText(s, FontWhite, st.name, x0 + 224, 96);
  for (const Label& l : kLabels) MenuFontText(s, FontWhite, l.text, x0 + l.x, l.y);
  const std::size_t style = static_cast<std::size_t>(st.comStyle);
  MenuFontText(s, FontWhite, st.comStyle >= 0 && style < s.comStyleNames.size() ? s.comStyleNames[style] : "ー",
               x0 + 400, 368);

  // The total counts spiritMax and lifeMax by half, so a pending amount on stat 8 or 9 enters it
  // once but moves the shown figure by two: -3 takes 6 off the figure and 3 off the total.
  int total = st.spiritMax / 2 + st.lifeMax / 2;
  for (int j = 0; j < StatCount; ++j) {
    const int field = *ItemStat(st, j);
    if (j < 8) total += field;
    total += a[j];
    const int value = field + (j >= 8 ? 2 * a[j] : a[j]);
    StringChara* font = fieldFont(s, a[j] != 0 ? kLoweredFont : 0);
    drawNumber(s, font, value, x0 + kStatPlaces[j].unitsX, kStatPlaces[j].y, 4);
  }
  drawNumber(s, fieldFont(s, 0), st.spirit, x0 + 224, 304, 4);
  drawNumber(s, fieldFont(s, 0), st.life, x0 + 224, 336, 4);
  drawNumber(s, fieldFont(s, 0), total, x0 + 528, 304, 5);

  const bool rowCursor = s.effects.size() > static_cast<std::size_t>(EffectStatusDown) &&
                         s.effects[EffectStatusDown] == ToggleOn && s.pageNo >= 0 && s.pageNo < StatusPartySize(s);
  if (rowCursor && s.cursor >= 0 && s.cursor < StatCount) {
    const StatPlace& p = kStatPlaces[s.cursor];
    MenuBlinkCursor(s, x0 + p.cursorX, p.y, false);
  }
}

}  // namespace

int StatusPartySize(const CScreenStage& s) { return s.playerNum + s.comNum > 0 ? s.playerNum + s.comNum : 0; }

int* StatusAmounts(CScreenStage& s, int page) {
  if (page < 0 || page >= StatusPartySize(s) || static_cast<std::size_t>(page) >= s.statusDownPoints.size())
    return nullptr;
  std::vector<int>& amounts = s.statusDownPoints[static_cast<std::size_t>(page)];
  return amounts.size() >= static_cast<std::size_t>(StatCount) ? amounts.data() : nullptr;
}

void StatusKeepLowerBound(CScreenStage& s) {
  for (Chara* c : s.charas) {
    if (!humanOf(c) || c->status->side <= 0) continue;
    int* a = StatusAmounts(s, c->status->side - 1);
    if (!a) continue;
    for (int j = 0; j < StatCount; ++j) {
      // Stopping at the first hit makes later stats wait: with a base of 1 and an amount of -3,
      // two calls raise it to -1 before the next stat gets its turn.
      if (c->status->statLevel[j] + a[j] >= 0) continue;
      a[j] += 1;
      break;
    }
  }
}

void DrawStatusPages(CScreenStage& s) {
  int enemies = 0;
  for (Chara* c : s.charas) {
    if (!humanOf(c)) continue;
    // The enemy count rises before the visibility test, so an enemy keeps its page number while
    // the pages slide. The first one gets page 4, whose origin is 2560 + slideX.
    const int page = c->status->side > 0 ? c->status->side - 1 : 4 + enemies++;
    const int x0 = page * 640 + s.slideX;
    if (x0 > -640 && x0 < 640) drawPage(s, *c->status, page);  // a page out of sight draws nothing
  }
}

void DrawStatusQuestion(CScreenStage& s) {
  // talkShown still holds the previous call's result here, so the cursor must be drawn before the
  // reset. Of several lines, the last one drawn decides the new value.
  if (s.step == 1 && s.talkShown) MenuText(s, "＞", 192 + 192 * s.subCursor, 448);
  s.talkShown = 0;
  for (SpeakChara* line : s.talkLines)
    if (line && line->font && s.backBufferDC) s.talkShown = line->RevealTwoLines(s.backBufferDC, s.messageSpeed, 0);
}

void StatusDigit(CScreenStage& s, StringChara* font, int digit, int x, int y) {
  std::snprintf(s.numberText, sizeof s.numberText, "%d0", digit);
  if (font && s.backBufferDC) font->DrawString(s.backBufferDC, s.numberText, x, y);
}
