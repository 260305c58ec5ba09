// The settings screen: twelve story settings on three pages of four rows; left and right
// change the row under the cursor at once, in the variable the game reads.
#include <string>

#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/pause/setting_rows.h"

namespace {

// Runs the screen from one constant table that holds each row's texts, positions and limits. Each
// frame RunSettings moves the cursor, lets changeValue write the selected row through
// SetSettingValue, works out the page from the cursor, and draws the rows from the values just
// stored. Since no copy of the values is kept, leaving has nothing to confirm or undo.
enum class RowKind { List, Number, Switch };

// choices is the whole line in grey; words holds the single choices, drawn in white over it at
// steps of cell pixels. Number rows need no words, as they print the value.
struct SettingRow {
  const char* title;
  int titleX;
  const char* choices;
  int choicesX, cell, low, high;
  RowKind kind;
  const char* words[7];
};

// Five of the seven places are filled and the rest are null, so a row using these words must keep
// high - low at 4 or less.
const char* const kBalance[7] = {"うんと↓", "すこし↓", "そのまま", "すこし↑", "うんと↑"};
const char* const kBalanceLine = "うんと↓　　すこし↓　　そのまま　　すこし↑　　うんと↑";

// The order must follow SettingRowNo, since the same index goes to SettingValue. The x positions
// run on from page to page, and slideX shifts them all together.
const SettingRow kSettingRows[12] = {
    {"心　なんいど　心",
     256,
     "ちょやさ　　やさしい　　やややさ　　ふつう　　　ややむず　　むずい　　　ちょむず",
     0,
     96,
     0,
     6,
     RowKind::List,
     {"ちょやさ", "やさしい", "やややさ", "ふつう", "ややむず", "むずい", "ちょむず"}},
    {"心　めっせーじ　すぴーど　心",
     208,
     "ちょおそ　　おそい　　　ふつう　　　はやい　　　ちょはや",
     96,
     96,
     0,
     4,
     RowKind::List,
     {"ちょおそ", "おそい", "ふつう", "はやい", "ちょはや"}},
    {"心　すいりゅう　心",
     240,
     "なし　　　　おそい　　　ふつう　　　はやい　　　ちょはや",
     96,
     96,
     0,
     4,
     RowKind::List,
     {"なし", "おそい", "ふつう", "はやい", "ちょはや"}},
    {"心　すいりゅうの　えいきょう　心",
     192,
     "なし　　　　ややあり　　あり",
     192,
     96,
     0,
     2,
     RowKind::List,
     {"なし", "ややあり", "あり"}},
    {"心　ぶきの　じょうげん　心", 848, "４　　　５　　　６　　　７　　　８", 800, 64, 4, 8, RowKind::Number, {}},
    {"心　てきの　しゅつげん　心", 848, "１　　　２　　　３　　　４", 832, 64, 1, 4, RowKind::Number, {}},
    {"心　てしたの　そうすう　心",
     848,
     "　４　　　　１０　　　　２０",
     832,
     96,
     0,
     2,
     RowKind::List,
     {"　４", "１０", "２０"}},
    {"心　ひっさつわざの　しゅうとく　心",
     816,
     "なし　　　　　　　　　　あり",
     832,
     192,
     0,
     1,
     RowKind::Switch,
     {"なし", "あり"}},
    {"心　こうげきりょくの　ぜんたいばらんす　心",
     1440,
     kBalanceLine,
     1376,
     96,
     0,
     4,
     RowKind::List,
     {kBalance[0], kBalance[1], kBalance[2], kBalance[3], kBalance[4]}},
    {"心　しゅびりょくの　ぜんたいばらんす　心",
     1440,
     kBalanceLine,
     1376,
     96,
     0,
     4,
     RowKind::List,
     {kBalance[0], kBalance[1], kBalance[2], kBalance[3], kBalance[4]}},
    {"心　かたさの　ぜんたいばらんす　心",
     1456,
     kBalanceLine,
     1376,
     96,
     0,
     4,
     RowKind::List,
     {kBalance[0], kBalance[1], kBalance[2], kBalance[3], kBalance[4]}},
    {"心　てきどうしの　あたりはんてい　心",
     1456,
     "ない　　　　　　　　　　ある",
     1472,
     192,
     0,
     1,
     RowKind::Switch,
     {"ない", "ある"}},
};

// One press moves one step; a value outside the row's range comes one step nearer each frame.
void changeValue(CScreenStage& s, int row, int d) {
  const SettingRow& r = kSettingRows[row];
  const int v = SettingValue(s, row);
  if (r.kind == RowKind::Switch) {
    // A press towards the side already set changes nothing and makes no sound.
    if ((d > 0 && v == 0) || (d < 0 && v != 0)) {
      SetSettingValue(s, row, d > 0 ? 1 : 0);
      MenuSelectSound();
    }
    return;
  }
  SetSettingValue(s, row, v + d);
  // Read back because row 5 is stored in a byte: 0 with a left press becomes 255, which is above 4
  // and so is stepped down to 254. At a normal end, 4 plus 1 gives 5 and returns to 4 without a
  // sound.
  const int moved = SettingValue(s, row);
  if (moved > r.high)
    SetSettingValue(s, row, moved - 1);
  else if (moved < r.low)
    SetSettingValue(s, row, moved + 1);
  else if (d != 0)
    MenuSelectSound();
}

void drawRow(CScreenStage& s, int row) {
  const SettingRow& r = kSettingRows[row];
  // Rows a page apart share a height: rows 1 and 5 both stand at 176, and only their x keeps them
  // apart.
  const int y = 96 + 80 * (row % 4);
  MenuFontText(s, FontWhite, r.title, r.titleX + s.slideX, y);
  MenuFontText(s, FontGrey, r.choices, r.choicesX + s.slideX, y + 32);
  int v = SettingValue(s, row);
  if (r.kind == RowKind::Switch) v = v != 0 ? 1 : 0;
  // For row 0 with value 3 this is 0 + 96 * 3 = 288 before the slide, over the fourth choice.
  const int x = r.choicesX + r.cell * (v - r.low) + s.slideX;
  if (r.kind == RowKind::Number)
    MenuFontText(s, FontWhite, std::to_string(v) + "0", x, y + 32);
  else if (v >= r.low && v <= r.high)
    MenuFontText(s, FontWhite, r.words[v - r.low], x, y + 32);
  if (row == s.cursor) MenuBlinkCursor(s, x - 16, y + 32, false);
}

}  // namespace

void CScreenStage::RunSettings() {
  const MenuInput in = MenuReadInput(*this);
  cursor += StepWithRepeat(repeatY, in.yPush, in.yHold);
  MenuClampCursor(cursor, 0, SettingRowCount - 1, 1, in.yPush);
  // Called even without a press, since that is what brings an out-of-range value back; only the
  // row under the cursor is corrected.
  if (cursor >= 0 && cursor < SettingRowCount) changeValue(*this, cursor, in.xPush);
  if (in.confirm || in.back || in.start) MenuLeave(*this);
  // Four rows to a page, so cursor 9 belongs to page 2. pageNo follows by one page a frame, so a
  // jump from row 0 to row 11 takes two frames.
  const int page = cursor / 4;
  if (pageNo < page)
    ++pageNo;
  else if (pageNo > page)
    --pageNo;
  MenuSlidePage(*this, 16);

  MenuFrameBegin(*this);
  for (int row = 0; row < SettingRowCount; ++row) drawRow(*this, row);
  MenuFrameEnd(*this);
}
