// The settings page's three panels: each row's title, all its words in grey, the current
// one in white over them, and the row's mark.
#include <vector>

#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/versus/duel_settings.h"

namespace {

struct PlacedText {
  const char* text;
  int x, y;
};

const PlacedText kTitles[DuelSettingRows] = {
    {"心　なんいど　心", 256, 96},
    {"心　めっせーじ　すぴーど　心", 208, 176},
    {"心　すいりゅう　心", 240, 256},
    {"心　すいりゅうの　えいきょう　心", 192, 336},
    {"心　ぶきの　じょうげん　心", 848, 96},
    {"心　てしたきゃらの　さんかすう　心", 816, 176},
    {"心　みかたどうしの　あたりはんてい　心", 800, 256},
    {"心　どうきゃらたいせん　心", 848, 336},
    {"心　こうげきりょくの　ぜんたいばらんす　心", 1440, 96},
    {"心　しゅびりょくの　ぜんたいばらんす　心", 1440, 176},
    {"心　かたさの　ぜんたいばらんす　心", 1456, 256},
    {"心　あなおちの　まけはんてい　心", 1456, 336},
};

// Every word of a row, in grey; the word of value v stands kWordStep * v right of its start.
const char* const kBalanceLine = "うんと↓　　すこし↓　　そのまま　　すこし↑　　うんと↑";
const PlacedText kLines[DuelSettingRows] = {
    {"ちょやさ　　やさしい　　やややさ　　ふつう　　　ややむず　　むずい　　　ちょむず", 0, 128},
    {"ちょおそ　　おそい　　　ふつう　　　はやい　　　ちょはや", 96, 208},
    {"なし　　　　おそい　　　ふつう　　　はやい　　　ちょはや", 96, 288},
    {"なし　　　　ややあり　　あり", 192, 368},
    {"０　　１　　２　　３　　４　　５　　６　　７　　８", 752, 128},
    {"１０　　　　　　　　　　２０", 832, 208},
    {"ない　　　　　　　　　　ある", 832, 288},
    {"ない　　　　　　　　　　ある", 832, 368},
    {kBalanceLine, 1376, 128},
    {kBalanceLine, 1376, 208},
    {kBalanceLine, 1376, 288},
    {"なし　　　　　　　　　　あり", 1472, 368},
};
constexpr int kWordStep[DuelSettingRows] = {96, 96, 96, 96, 48, 192, 192, 192, 96, 96, 96, 192};

const std::vector<const char*> kBalanceWords = {"うんと↓", "すこし↓", "そのまま", "すこし↑", "うんと↑"};
const std::vector<const char*> kWords[DuelSettingRows] = {
    {"ちょやさ", "やさしい", "やややさ", "ふつう", "ややむず", "むずい", "ちょむず"},
    {"ちょおそ", "おそい", "ふつう", "はやい", "ちょはや"},
    {"なし", "おそい", "ふつう", "はやい", "ちょはや"},
    {"なし", "ややあり", "あり"},
    {},  // the weapon limit shows its digit
    {"１０", "２０"},
    {"ない", "ある"},
    {"ない", "ある"},
    kBalanceWords,
    kBalanceWords,
    kBalanceWords,
    {"なし", "あり"},
};

constexpr int kWeaponRow = 4;

}  // namespace

void CScreenStage::DrawDuelSettings() {
  for (int row = 0; row < DuelSettingRows; ++row) {
    const PlacedText& line = kLines[row];
    const std::vector<const char*>& words = kWords[row];
    const DuelSettingField field = DuelSettingFieldOf(*this, row);
    // A flag shows its second word for any value but 0.
    const int value = field.flag ? (field.Get() != 0 ? 1 : 0) : field.Get();
    const int wordX = slideX + line.x + kWordStep[row] * value;
    MenuText(*this, kTitles[row].text, slideX + kTitles[row].x, kTitles[row].y);
    MenuFontText(*this, FontGrey, line.text, slideX + line.x, line.y);
    if (row == kWeaponRow)
      MenuText(*this, FormatDigitCells(value, 1).c_str(), wordX, line.y);
    else if (value >= 0 && static_cast<std::size_t>(value) < words.size())
      MenuText(*this, words[static_cast<std::size_t>(value)], wordX, line.y);
    // This page's mark shows in the other half of the blink.
    if (row == cursor) MenuBlinkCursor(*this, wordX - 16, line.y, false);
  }
}
