// Cho-han's host lines (the bet call, the roll, the call, the dice and each bettor's result)
// and its table: the bet rows with the gambler's pointer.
#include <cstddef>
#include <string>

#include "screen/screen_stage.h"
#include "screens/facility/gambling_house.h"
#include "screens/menu_frame.h"
#include "text/speak_chara.h"

namespace {

// Line numbers handed to GambleShopLine. The texts of kLineResult and kLineResultEnd stand on
// either side of the won or lost word, so both have to read on from it.
constexpr int kLineConfirm = 8;
constexpr int kLineBetAgain = 14;
constexpr int kLineBet = 24;
constexpr int kLineBetWho = 25;
constexpr int kLineNoChips = 26;
constexpr int kLineRoll = 27;
constexpr int kLineCall = 28;
constexpr int kLineDice = 29;
constexpr int kLineResult = 30;
constexpr int kLineResultEnd = 31;
constexpr const char* kCallRow = "　　　　　　　ちょう　　　　　　　　　はん";

// Odd is はん, even is ちょう: dice 3 and 4 make 7, so this is true.
bool oddSum(const CScreenStage& s) { return (s.dice[0] + s.dice[1]) % 2 != 0; }

// A gambler without an entry in guessOdd counts as having lost. The sign test comes before m is
// used, since a negative number turns into a huge index.
bool calledRight(const CScreenStage& s) {
  const auto m = static_cast<std::size_t>(s.operatingPlayer);
  return s.operatingPlayer >= 0 && m < s.guessOdd.size() && s.guessOdd[m] == oddSum(s);
}

void announceDice(CScreenStage& s) {
  s.token = GambleDigits(s.dice[1]);
  const std::string text = GambleDigits(s.dice[0]) + "　" + s.token + "の　" + (oddSum(s) ? "はん" : "ちょう");
  GambleHostLine(s, text + GambleShopLine(s, kLineDice), nullptr, true);
  // Step 1 is the host speaking. drawHost reads it with the timer: the mouth moves from 56 down to
  // 17, and at 0 the host goes back to idling.
  s.animStep = 1;
  s.animTimer = 56;
}

}  // namespace

// The host's call for bets over the gambler's own row; neither row is formatted.
void GambleCallForBets(CScreenStage& s, int line) {
  const std::string line1 = "おもん「" + GambleShopLine(s, line);
  // Four wide spaces match the four characters of the name and bracket above, so both rows start
  // at the same column.
  const std::string line2 = "　　　　" + GambleLabel(s, s.operatingPlayer) + GambleShopLine(s, kLineBetWho);
  s.messageWindows.push_back(new SpeakChara(MenuWhiteFont(s), line1, line2));
}

void MakeChoHanLine(CScreenStage& s) {
  switch (s.step) {
    case GambleStateChoHan: GambleCallForBets(s, kLineBet); break;
    case GambleStateBetConfirm:
      GambleAsk(s, kLineConfirm);
      s.subCursor = 0;
      break;
    case GambleStateNoChips: GambleHostLine(s, GambleShopLine(s, kLineNoChips)); break;
    case GambleStateRoll:
      GambleHostLine(s, GambleShopLine(s, kLineRoll));
      // The roll: the host sits still from 140 to 57, shakes the cup from 52 and has it down at 2.
      s.animStep = 2;
      s.animTimer = 140;
      break;
    case GambleStateCall:
      GambleHostLine(s, GambleShopLine(s, kLineCall), kCallRow, true);
      s.subCursor = 0;
      // The bubbles are drawn after the menus, so a 1 left from an earlier line would show the
      // answer mark before this call is written out.
      s.talkShown = 0;
      break;
    case GambleStateDiceShown: announceDice(s); break;
    case GambleStatePayout:
      GambleHostLine(s,
                     GambleLabel(s, s.operatingPlayer) + GambleShopLine(s, kLineResult) +
                         (calledRight(s) ? "かち" : "まけ") + GambleShopLine(s, kLineResultEnd),
                     "", true);
      break;
    case GambleStateBetAgain: GambleHostLine(s, GambleShopLine(s, kLineBetAgain)); break;
    default: break;
  }
}

void DrawChoHan(CScreenStage& s) {
  GambleDrawBetRows(s);
  const bool hostTurn = s.step == GambleStateRoll || s.step == GambleStateDiceShown;
  // Rows are 32 pixels apart, so cursor 2 puts the pointer at y 208. On the host's turns a plain
  // arrow replaces the gambler's tag.
  MenuText(s, hostTurn ? "＞" : GambleTag(s, s.operatingPlayer), 272, 144 + 32 * s.cursor);
  if ((s.step == GambleStateBetConfirm || s.step == GambleStateCall) && s.talkShown) GambleDrawAnswerMark(s);
}
