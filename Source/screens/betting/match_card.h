// The arena's match card as its drawing, the tickets and the match build read it: who an
// entrant is, where the stage lies, the order of the pairs and the odds texts.
#pragma once

#include <string>
#include <vector>

class CScreenStage;

constexpr int ArenaEntrantMax = 8;
constexpr int ArenaOddsFloor = 11;  // odds in tenths: 1.1 times the stake at the least
constexpr int UnderlingCodesPerFamily = 20;

// Bytes of a FAMILYDATA row as the arena reads them.
enum ArenaFamilyByte : int {
  ArenaFamilyBase = 0,
  ArenaFamilyType = 1,
  ArenaFamilyStyle = 2,
  ArenaFamilyMoney = 3,
  ArenaFamilyClothes = 4,
  ArenaFamilyEye = 7,
  ArenaFamilyBytes = 8,
};

// An entrant of the card: a story character shown as `row` (the main characters swapped
// in) with the status base of its own row `baseRow`, or underling `personal` of FAMILYDATA
// row `row`.
struct ArenaEntrant {
  bool story = false;
  int row = 0;
  int baseRow = 0;
  int personal = 0;
  int styleRow = 0;       // COMSTYLEDATA row
  int colorRows[4] = {};  // clothes, skin, line, eye
  int face = 0;           // face cell of the main or the follower sheet
  std::string name;
};

// Entrant `e` of the card; false when the entrant or its table rows are missing.
bool ArenaEntrantAt(const CScreenStage& s, int e, ArenaEntrant& out);

// The story stage and area at position `index` of the story areas, counted stage by stage.
void ArenaStoryArea(const std::vector<int>& areaCounts, int index, int& stage, int& area);

// The pair of entrant indices i < j of pair index `k` among `n` entrants; false past the last.
bool ArenaPairAt(int n, int k, int& i, int& j);
// The pair index of entrant indices i < j among `n` entrants.
int ArenaPairIndex(int n, int i, int j);

// The strength weight of an entrant of status sum `sum` (0 or less counts as 1): the mean
// stat squared on a stage with holes, cubed without.
double ArenaWeight(int sum, bool holes);
// Win odds before the random factor: ten times the reciprocal of the entrant's share.
double ArenaWinBase(double w, double total);
// Quinella odds before the factor: ten times the reciprocal of the chance that the two
// take places 1 and 2 in either order.
double ArenaPairBase(double wi, double wj, double total);
// A base value times a fresh factor from 0.7 up to just under 1.2, at least ArenaOddsFloor.
int ArenaDrawnOdds(double base);

// An odds value in tenths as `cells` blank-padded integer cells, "．" and the tenths digit;
// an integer part wider than the cells shows its lowest digits and sets `tooWide`.
std::string ArenaOddsText(int tenths, int cells, bool& tooWide);
// The digits of a bet amount (CScreenStage::amountDigits, units first): 0 to 999999.
constexpr int BetAmountDigits = 6;
// Six digit cells of an amount, the highest first, leading zeros shown.
std::string ArenaAmountText(const std::vector<unsigned char>& digits);
// The amount of the six digits, units first.
int ArenaAmount(const std::vector<unsigned char>& digits);

// A number of the screen's font `font` right-aligned to `rightX`; nothing without the font.
void ArenaNumber(CScreenStage& s, int font, int value, int rightX, int y);
// The marker of member `member`: "1P" to "4P" for a player, "Co" for a companion.
const char* ArenaMemberMarker(const CScreenStage& s, int member);
// Every person of the party with the money he carries, two rows of panels at the top.
void ArenaPartyMoney(CScreenStage& s);
