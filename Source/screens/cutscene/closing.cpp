// The closing lines under the finished roll, and the tip drawn while its last credit stands.
#include "screens/cutscene/closing.h"

#include "platform/random.h"
#include "play/family_line.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/text_convert.h"
#include "text/string_chara.h"

namespace {

// The hidden characters in the order of their coming, number 1 first.
constexpr const char* kHidden[6] = {"かげまる", "しらぬい", "おぼろ", "てんぐ", "やしゃ", "あすら"};

// Indexed by the challenge number that EndingFirstLine receives; the array size is
// EndingChallengeCount, which is also its range check.
constexpr const char* EndingChallengeTips[EndingChallengeCount] = {
    "まっはきっくで　れんぞく３０にんたおせ！",
    "まっはぱんちで　１ぷんいないに１０にんたおせ！",
    "せんぷうきゃくを　１ぷんいないに２０ぱつあてろ！",
    "どすすぺしゃるで　５０にんたおせ！",
    "ずつきすぺしゃるを　ぼうぎょされずに３０ぱつあてろ！",
    "１ぷんいないに　ぶきなしで　かすみのじゅつ５０かい！",
    "ばくだんぱんちを　とぎれず１０ぱつあてろ！",
    "おーらぱんちを　ＭＡＸでどうじに４にんにあてろ！",
    "だぶるちょっぷを　おきあがるまでに５はつあてろ！",
    "まっはたたきで　すべてのぶきをつかっててきをたおせ！",
    "びっぐばんぐで　とーたる３０００だめーじ！",
    "にんげんどりるで　１ぷんいないに５００だめーじ！",
    "はいぱーがーどを　くうちゅうで　れんぞく２０かい！",
    "だぶるぎょらいを　ちじょうで　１ぷんいないに５かい！",
};

// The first line's praise and advice, in the order of their tests: a solo clear of
// difficulty 5, 4 and 3, a clear of 6, 5, 4 and 3, and any other clear.
constexpr const char* EndingAdviceLines[8] = {
    "おみごと！　このいきおいでちょむずもひとりでくりあだ！",
    "さすが…！　だがまだうえがある…きみならきっとやれる！",
    "よくぞひとりで！　つぎはもっとむずかしくしてみよう！",
    "すばらしい…！　さらにもっとうえをめざしてみてくれ！",
    "なかまをつれずに　ひとりだけでくりあしてみよう！",
    "なかなかやるね！",
    "なまえに　ぜんぶくれ　といれてみよう！",
    "なまえに　おかねもち　といれてみよう！",
};

// Indexed by the same stat number as the rows of kTipTechniques, so the order of both tables must
// change together.
constexpr const char* kStatSuffixes[10] = {
    "は　ぱんちわりふりがたかいと　おぼえやすい！",   "は　きっくわりふりがたかいと　おぼえやすい！",
    "は　ぶきわりふりがたかいと　おぼえやすい！",     "は　ぶきなげわりふりがたかいと　おぼえやすい！",
    "は　すばやさわりふりがたかいと　おぼえやすい！", "は　ばねわりふりがたかいと　おぼえやすい！",
    "は　ぼうぎょわりふりがたかいと　おぼえやすい！", "は　うたれづよさわりふりがたかいと　おぼえやすい！",
    "は　きりょくわりふりがたかいと　おぼえやすい！", "は　たいりょくわりふりがたかいと　おぼえやすい！",
};

// Technique numbers for GetTechniqueName, eight for each stat. The 10 x 8 entries fill tips 3-82,
// so another size would also need new bounds in EndingTip and a new EndingTipCount.
constexpr int kTipTechniques[10][8] = {
    {0, 27, 47, 54, 60, 71, 74, 81},    {1, 21, 40, 48, 56, 62, 95, 102}, {2, 19, 41, 46, 58, 72, 87, 106},
    {10, 13, 43, 66, 97, 99, 104, 107}, {7, 37, 55, 57, 68, 78, 96, 101}, {5, 9, 49, 53, 59, 63, 86, 105},
    {8, 12, 20, 44, 51, 79, 90, 93},    {3, 6, 35, 50, 73, 80, 88, 103},  {28, 38, 39, 76, 77, 82, 84, 92},
    {11, 18, 42, 45, 61, 75, 89, 94},
};

}  // namespace

// The solo tests come first, so a solo clear of 3-6 never reaches the shared lines below; a solo
// clear under 3 falls through to the last line. A solo clear of 6 with a challenge outside the
// table gives an empty line.
std::string EndingFirstLine(bool solo, int d, int challenge) {
  if (solo && d == 6) {
    return challenge >= 0 && challenge < EndingChallengeCount ? EndingChallengeTips[challenge] : std::string();
  }
  if (solo && d == 5) return EndingAdviceLines[0];
  if (solo && d == 4) return EndingAdviceLines[1];
  if (solo && d == 3) return EndingAdviceLines[2];
  if (d == 6) return EndingAdviceLines[3];
  if (d == 5) return EndingAdviceLines[4];
  if (d == 4) return EndingAdviceLines[5];
  if (d == 3) return EndingAdviceLines[6];
  return EndingAdviceLines[7];
}

// Names hidden characters d down to p + 1; a best or difficulty outside 0-6 names nobody.
std::string EndingUnlockMessage(int p, int d) {
  // These bounds keep n - 1 within the six entries of kHidden in the loop below.
  if (p < 0 || d > 6 || p >= d) return {};
  if (p == 0 && d == 6) return "かくしきゃら　ぜんいんがとうじょうするぞ！";
  std::string line;
  // Counts down with "・" before every name but the first: p = 2 and d = 4 give "てんぐ・おぼろ".
  for (int n = d; n > p; --n) line += std::string(n < d ? "・" : "") + kHidden[n - 1];
  return line + "が　とうじょうするぞ！";
}

std::string EndingTip(int t, const TextConvert* names) {
  if (t == 0) return "ふしぎなくすりのこうか１　すてーたすじょうしょう";
  if (t == 1) return "ふしぎなくすりのこうか２　きりょくまたはたいりょくかいふく";
  if (t == 2) return "ふしぎなくすりのこうか３　そうびのらんだむはつどうを１００％に";
  if (t == 83) return "わりふりが０のときに　おぼえやすいわざがある！";
  if (t < 3 || t > 82) return {};
  // Tip 20 gives 17, so stat 2 and entry 1: technique 19 with the weapon suffix.
  const int stat = (t - 3) / 8, j = (t - 3) % 8;
  // Without a name table the suffix stands alone.
  return (names ? names->GetTechniqueName(kTipTechniques[stat][j]) : std::string()) + kStatSuffixes[stat];
}

// Kept in randomIndex, so that DrawClosingMessages shows the same tip on every frame until the
// next draw.
void CScreenStage::PickEndingTip() { randomIndex = plat::RandBelow(EndingTipCount); }

// Builds both lines anew at each call, through the shared token, and places them relative to
// panelX.
void CScreenStage::DrawClosingMessages() {
  StringChara* font = StageFieldFont(*this);
  if (!font || !backBufferDC) return;
  token = EndingFirstLine(g_soloPlay, g_lowestDifficulty, endingChallengeTip);
  font->DrawString(backBufferDC, token, panelX + 96, 416);
  // Only a clear above the earlier best announces characters: best 3 and difficulty 5 name numbers
  // 5 and 4, while an equal or lower clear shows the tip.
  token = endingPrevBest < g_lowestDifficulty ? EndingUnlockMessage(endingPrevBest, g_lowestDifficulty)
                                              : EndingTip(randomIndex, textConvert);
  font->DrawString(backBufferDC, token, panelX + 96, 448);
}
