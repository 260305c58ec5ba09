// The allot screen's pages: the eleven rows and "のこり" of every party member, each share
// written as ten per cent a point, and the player tag beside the row under the cursor.
#include <cstddef>

#include "chara/chara.h"
#include "chara/status.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/pause/allot.h"
#include "screens/pause/status.h"

namespace {

struct AllotRow {
  const char* label;
  int x, y, valueX, stat;
};

// Cursor rows 0-10, then "のこり", which shows the points left and takes no cursor.
const AllotRow kRows[] = {
    {"ぱんち", 112, 160, 256, 0},       {"きっく", 112, 192, 256, 1},   {"ぶき", 112, 224, 256, 2},
    {"ぶきなげ", 112, 256, 256, 3},     {"きりょく", 112, 304, 256, 8}, {"たいりょく", 112, 336, 256, 9},
    {"すばやさ", 352, 160, 496, 4},     {"ばね", 352, 192, 496, 5},     {"ぼうぎょ", 352, 224, 496, 6},
    {"うたれづよさ", 352, 256, 496, 7}, {"おわる", 352, 368, 0, -1},    {"のこり", 352, 336, 496, -1},
};
constexpr int kRemainingRow = AllotLeaveRow + 1;

const char* const kTags[4] = {"1P", "2P", "3P", "4P"};

// "00％" on the value's place, its units digit left of it once above 0, its tens further left.
void drawShare(CScreenStage& s, int v, int x, int y) {
  MenuText(s, "00％", x, y);
  if (v > 0) StatusDigit(s, MenuWhiteFont(s), v % 10, x - 16, y);
  if (v >= 10) StatusDigit(s, MenuWhiteFont(s), v / 10 % 10, x - 32, y);
}

void drawTag(CScreenStage& s, int page, int x0) {
  if (page != s.pageNo || s.blinkCount < 16 || s.cursor < 0 || s.cursor > AllotLeaveRow) return;
  const int r = s.cursor;
  const int x = x0 + (r <= 5 ? 96 : 336);
  const int y = r <= 3 ? 160 + 32 * r : r <= 5 ? 176 + 32 * r : r <= 9 ? 32 * r - 32 : 368;
  MenuText(s, page < s.playerNum && page < 4 ? kTags[page] : "Co", x, y);
}

void drawPage(CScreenStage& s, const Status& st, int page) {
  const int x0 = page * 640 + s.slideX;
  MenuText(s, "心　　　　　　の　すてーたすＵＰ　わりふり　心", x0 + 128, 96);
  MenuText(s, st.name.c_str(), x0 + 160, 96);
  for (const AllotRow& row : kRows) MenuText(s, row.label, x0 + row.x, row.y);
  for (int r = 0; r < AllotLeaveRow; ++r) drawShare(s, st.statGrowth[kRows[r].stat], x0 + kRows[r].valueX, kRows[r].y);
  drawShare(s, AllotRemaining(st), x0 + kRows[kRemainingRow].valueX, kRows[kRemainingRow].y);
  drawTag(s, page, x0);
}

}  // namespace

int AllotRowStat(int row) { return row >= 0 && row < AllotLeaveRow ? kRows[row].stat : -1; }

int AllotRemaining(const Status& st) {
  int given = 0;
  for (unsigned char share : st.statGrowth) given += share;
  return AllotPoints - given;
}

void DrawAllotPages(CScreenStage& s) {
  for (Chara* c : s.charas)
    if (c && c->status && c->status->charaType == CharaTypeHuman && c->status->side >= 1)
      drawPage(s, *c->status, c->status->side - 1);
}
