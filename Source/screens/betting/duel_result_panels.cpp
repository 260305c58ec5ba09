// The result panels of an arena match and of a series: the arena's places with the
// winning odds, the series' standings by points with its total time.
#include <algorithm>
#include <cstddef>

#include "chara/chara.h"
#include "chara/status.h"
#include "screen/screen_stage.h"
#include "screens/betting/duel_result.h"
#include "screens/menu_frame.h"

namespace {

constexpr int kArenaPlacesShown = 5;

// Minutes, "：" and two-digit seconds, the seconds ending at x 448. Drawn right to left:
// a number's blank cells never cover what stands to its left.
void drawClock(CScreenStage& s, int minutes, int seconds, int y) {
  ResultNumber(s, FontWhite, seconds, 448, y);
  if (seconds < 10) ResultNumber(s, FontWhite, 0, 432, y);
  MenuFontText(s, FontWhite, "：", 400, y);
  ResultNumber(s, FontWhite, minutes, 400, y);
}

// The pair's odds of entrants `a` < `b` (numbers from 1), counted in pair order; -1 if none.
int pairOddsOf(const CScreenStage& s, int a, int b) {
  const int n = static_cast<int>(s.betEntrants.size());
  int k = 0;
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j, ++k) {
      if (i + 1 != a || j + 1 != b) continue;
      return static_cast<std::size_t>(k) < s.pairOdds.size() ? s.pairOdds[static_cast<std::size_t>(k)] : -1;
    }
  }
  return -1;
}

}  // namespace

void ResultDrawArena(CScreenStage& s) {
  ResultPanel(s, 160, 80, 481, 401);
  MenuFontText(s, FontWhite, "心　じゅんい　心", 256, 112);
  MenuFontText(s, FontWhite, "心　れんぷく　心", 256, 336);
  if (s.duelDraw) {
    MenuFontText(s, FontWhite, "ＤＲＡＷ　ＧＡＭＥ", 240, 144);
    MenuFontText(s, FontWhite, "ＤＲＡＷ　ＧＡＭＥ", 240, 368);
    return;
  }

  // Places 1-5: the winner with its odds, the others with the time they went out.
  int first = 0, second = 0;
  for (int p = 1; p <= kArenaPlacesShown; ++p) {
    const int y = 112 + 32 * p;
    const int font = p == 1 ? FontPink : FontWhite;
    for (const Chara* c : s.charas) {
      const Status& st = *c->status;
      if (st.charaType != CharaTypeHuman || st.place != p) continue;
      ResultNumber(s, font, st.side, 224, y);
      MenuFontText(s, font, st.name, 240, y);
      if (p == 1) {
        const std::size_t e = static_cast<std::size_t>(st.side - 1);
        if (st.side >= 1 && e < s.winOdds.size())
          MenuFontText(s, font, ResultOddsText(s.winOdds[e], OddsIntegerCells), 320, y);
        first = st.side;
      } else {
        drawClock(s, st.duelTime, st.duelPoints, y);
        if (p == 2) second = st.side;
      }
    }
  }

  // The quinella: the smaller number first, then the pair's odds.
  const int low = std::min(first, second), high = std::max(first, second);
  ResultNumber(s, FontPink, high, 256, 368);
  MenuFontText(s, FontPink, "ー", 224, 368);
  ResultNumber(s, FontPink, low, 224, 368);
  const int odds = pairOddsOf(s, low, high);
  if (odds >= 0) MenuFontText(s, FontPink, ResultOddsText(odds, PairOddsIntegerCells), 304, 368);
}

void ResultDrawSeries(CScreenStage& s) {
  ResultPanel(s, 160, 80, 481, 433);
  const bool finalResults = s.duelRoundNo >= s.duelMatchNum;
  MenuFontText(s, FontWhite, finalResults ? "心　けっかはっぴょう　心" : "心　とちゅうじゅんい　心", 208, 112);
  ResultNumber(s, FontWhite, s.duelMatchNum, 464, 112);
  MenuFontText(s, FontWhite, "／", 432, 112);
  ResultNumber(s, FontWhite, s.duelRoundNo, 432, 112);

  // Sides by points, the best first, tied sides in side order; the best blink at the end.
  s.scoreRanks.clear();
  s.scoreRanks.insert(s.duelScores.begin(), s.duelScores.end());
  int y = 112;
  for (auto value = s.scoreRanks.rbegin(); value != s.scoreRanks.rend(); ++value) {
    const bool top = value == s.scoreRanks.rbegin();
    const int font = finalResults && top && s.blinkCount < 16 ? FontPink : FontWhite;
    for (std::size_t i = 0; i < s.duelScores.size(); ++i) {
      if (s.duelScores[i] != *value) continue;
      const int side = static_cast<int>(i) + 1;
      for (const Chara* c : s.charas) {
        const Status& st = *c->status;
        if (st.charaType != CharaTypeHuman || st.side != side) continue;
        y += 32;
        ResultNumber(s, font, side, 192, y);
        MenuFontText(s, font, "Ｐ", 192, y);
        MenuFontText(s, font, st.name, 224, y);
      }
      ResultNumber(s, font, *value, 400, y);
      MenuFontText(s, font, "てん", 416, y);
    }
  }

  MenuFontText(s, FontWhite, "ＴＯＴＡＬ　ＴＩＭＥ", 176, 400);
  drawClock(s, s.totalClockMinutes, s.totalClockSeconds, 400);
}
