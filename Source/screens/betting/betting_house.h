// What the steps of the betting house share: the menu entries, the hostess's and tipsters'
// lines of the shop table, the member turns and the presses that move a step on.
#pragma once

#include <string>

#include "screens/facility/facility_pad.h"

class CScreenStage;

// The entries of the betting house's menu, top to bottom.
enum BetMenuEntry : int {
  BetMenuWin = 0,
  BetMenuPair = 1,
  BetMenuTipster = 2,
  BetMenuList = 3,
  BetMenuWatch = 4,
  BetMenuQuit = 5,
  BetMenuEntries = 6,
};

// The second row of a yes/no question: "はい" at x 208, "いいえ" at x 400.
constexpr const char* BetYesNoRow = "　　　　　　　はい　　　　　　　　　　いいえ";

// Line `line` of the shop table; empty past its end.
std::string BettingShopLine(const CScreenStage& s, int line);

// The hostess says line `line`: a remark into the message windows, or with `question` the
// line over the yes/no row into the talk lines.
void BettingHostessLine(CScreenStage& s, int line, bool question);

// One of the six presses (the held directions never count).
bool BettingAnyButton(const FacilityPad& pad);

// Players and computer companions together.
int BettingPartySize(const CScreenStage& s);

// The first member after `member` who takes part; the party size when none is left.
int BettingNextMember(const CScreenStage& s, int member);

// The step is entered: its entry work runs next frame.
void BettingEnter(CScreenStage& s, int step);

// The six picture handles and two size records of the story's stage move aside into the
// saved fields (`aside`) or back; the handles left behind are nulled, the records kept.
void BettingMoveStagePictures(CScreenStage& s, bool aside);
