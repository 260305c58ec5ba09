// The gambling house's shared pieces: its steps (house, cho-han, oicho-kabu, prizes), the
// members it serves, the host's lines, the bet menu both games use, and each game's steps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CScreenStage;
class Chara;
class Party;
struct FacilityPad;

enum GambleState : int {
  GambleStateGreeting = 0,
  GambleStateMenu = 1,
  GambleStateLeave = 2,
  GambleStateJoinConfirm = 3,
  GambleStateBuyChips = 4,
  GambleStateNoMoney = 5,
  GambleStateBuyConfirm = 6,
  GambleStateBought = 7,
  GambleStateMenuAgain = 8,
  GambleStateJoined = 9,
  GambleStateGameChoice = 10,
  GambleStateChoHan = 11,
  GambleStateBetConfirm = 12,
  GambleStateNoChips = 13,
  GambleStateRoll = 14,
  GambleStateCall = 15,
  GambleStateDiceShown = 16,
  GambleStatePayout = 17,
  GambleStateBetAgain = 18,
  GambleStateOichoKabu = 19,
  GambleStateOichoBet = 20,
  GambleStateOichoBetConfirm = 21,
  GambleStateOichoNoChips = 22,
  GambleStateOichoPickCard = 23,
  GambleStateOichoPickConfirm = 24,
  GambleStateOichoSecondCard = 25,
  GambleStateOichoDrawChoice = 26,
  GambleStateOichoDrawn = 27,
  GambleStateOichoBetAgain = 28,
  GambleStateOichoShiroku = 29,
  GambleStateOichoDealerTurn = 30,
  GambleStateOichoDealerDraw = 31,
  GambleStateOichoReveal = 32,
  GambleStateOichoDealerHand = 33,
  GambleStateOichoPayout = 34,
  GambleStatePrizes = 35,
  GambleStatePrizeConfirm = 36,
  GambleStatePrizeThanks = 37,
  GambleStatePrizeNoChips = 38,
  GambleStatePrizeReceive = 39,
  GambleStatePrizeBagFull = 40,
};

// The table card of a member without a bet.
constexpr std::uint8_t OichoSpotNone = 11;

// The second row of every yes/no question.
inline constexpr const char* GambleYesNoRow = "　　　　　　　はい　　　　　　　　　　いいえ";

// ---- members ----
// Players plus companions.
int GambleMemberCount(const CScreenStage& s);
// The member's character (the last one on its side), or null.
Chara* GambleMemberChara(const CScreenStage& s, int member);
// The member's party record (money, chips, bag), or null.
Party* GambleMemberParty(const CScreenStage& s, int member);
// "１Ｐ".."４Ｐ" for a player, "１Ｃ".."４Ｃ" for a companion: the member in the host's lines.
std::string GambleLabel(const CScreenStage& s, int member);
// "1P".."4P" for a player, "Co" for a companion: the member's pointer on the tables.
const char* GambleTag(const CScreenStage& s, int member);
// The member's figure makes a gesture for `frames` frames.
void GambleGesture(CScreenStage& s, int member, int gesture, int frames);

// ---- steps and lines ----
// A new step; its line comes next frame.
void GambleEnter(CScreenStage& s, int step);
// A talk step moves on: any press, or the line's time has run out.
bool GambleKey(const CScreenStage& s, const FacilityPad& pad);
// Any press; the line's time does not count.
bool GamblePress(const FacilityPad& pad);
// Line `line` of the shop lines; an empty text for a line the table lacks.
std::string GambleShopLine(const CScreenStage& s, int line);
// "おもん「" + `text` formatted with the host's name and token; `second` (when given) replaces
// the second row. A prompt goes into the bottom box, anything else into a bubble.
void GambleHostLine(CScreenStage& s, const std::string& text, const char* second = nullptr, bool prompt = false);
// Shop line `line` said by the host in a bubble; asked, it goes into the bottom box with
// the yes/no row under it.
void GambleSay(CScreenStage& s, int line);
void GambleAsk(CScreenStage& s, int line);
// A number in the font's full-width digits ("%d0" per digit), without leading zeros.
std::string GambleDigits(int value);
// The whole house state of a visit goes; the party leaves.
void GambleLeaveHouse(CScreenStage& s, bool emptyState);

// ---- the bet menu of both games ----
// Chips a row stakes: 100, 10, 400, half, all; none for "とばす" and "やらない".
int GambleStake(int row, int chips);
// Rows 0-4 need the stake and at least one chip; "とばす" is always taken.
bool GambleStakeAccepted(int row, int chips);
// One frame of a gambler's bet menu: the row cursor (presses and held repeats within the
// seven rows); B goes to "とばす"; A on "やらない" calls `quit`; A on a row, or B on
// "とばす", leads to `confirmStep` when the row is taken, else to `refusedStep`.
void GambleBetMenu(CScreenStage& s, const FacilityPad& pad, int confirmStep, int refusedStep,
                   void (*quit)(CScreenStage&));
// A horizontal press moves the yes/no answer, silently.
void GambleMoveAnswer(CScreenStage& s, const FacilityPad& pad);
void GambleDrawBetRows(CScreenStage& s);
// The host's call for bets (line `line`) over the gambler's own row.
void GambleCallForBets(CScreenStage& s, int line);
// "＞" before the chosen answer of the bottom box, once its question is fully shown.
void GambleDrawAnswerMark(CScreenStage& s);

// ---- the house and the games ----
// What n chips cost the operating member: 10 each, a tenth more while its prices are up.
int ChipPrice(CScreenStage& s, int n);
// The prize exchange, steps 35-40.
void MakePrizeLine(CScreenStage& s);
void UpdatePrizes(CScreenStage& s, const FacilityPad& pad);
void DrawPrizeList(CScreenStage& s);
// Steps 0-10: the greeting, the menu, the chip purchase, joining and the game choice.
void MakeGamblingMenuLine(CScreenStage& s);
void UpdateGamblingMenu(CScreenStage& s, const FacilityPad& pad);
// The chips entered: the six digits, units first.
int GambleEnteredChips(const CScreenStage& s);
void UpdateChipPurchase(CScreenStage& s, const FacilityPad& pad);
void DrawChipPurchase(CScreenStage& s);
void MakeChoHanLine(CScreenStage& s);
void UpdateChoHan(CScreenStage& s, const FacilityPad& pad);
void DrawChoHan(CScreenStage& s);
void MakeOichoLine(CScreenStage& s);
void UpdateOichoKabu(CScreenStage& s, const FacilityPad& pad);
void DrawOichoTable(CScreenStage& s);
// Steps 25-34: the bettors' cards, the dealer's turn and the settlement.
void UpdateOichoDrawing(CScreenStage& s, const FacilityPad& pad);
// The first gambler above `member`, else the lowest (maybe `member` itself); the member
// count when nobody gambles.
int OichoNextGambler(const CScreenStage& s, int member);
// The first bettor from `member` on, else from 0; the member count when nobody bets.
int OichoFirstBettorFrom(const CScreenStage& s, int member);
// The bets are in: the drawing round starts, or the dealer's turn when nobody bets.
void OichoEndBetting(CScreenStage& s);

// ---- oicho-kabu's cards ----
using OichoPile = std::vector<std::uint8_t>;
// The pack shuffled by insertion (40 draws), then one card to the dealer and to each of
// the four table cards.
void OichoShuffle(CScreenStage& s);
void OichoDeal(CScreenStage& s);
// The deck's last card onto `pile`; nothing from an empty deck.
void OichoTakeCard(CScreenStage& s, OichoPile& pile);
int OichoTotal(const OichoPile& pile);
bool OichoArashi(const OichoPile& pile);              // three equal cards
bool OichoPinbasami(const OichoPile& pile);           // 1, x, 1 with x not 1
bool OichoPair(const OichoPile& pile, int a, int b);  // exactly two cards, a and b in either order
// The dealer's third card by its two-card total (never on 9 and 1).
bool OichoDealerDraws(CScreenStage& s);
// What a bettor's pile brings against the dealer's: the stake times `multiplier` is paid
// back, and `word` is told.
struct OichoOutcome {
  int multiplier;
  const char* word;
};
OichoOutcome OichoSettle(const OichoPile& bettor, const OichoPile& dealer);
