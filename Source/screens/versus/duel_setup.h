// The versus set-up screen: its pages, the decoded entrant of a fighter slot and the digit
// cells of its numbers.
#pragma once

#include <string>

class CScreenStage;

// The pages of the screen, the values of `step` while it runs.
enum DuelPage : int {
  DuelPageKind = 0,
  DuelPageSource = 1,
  DuelPageMainCharas = 2,
  DuelPageFamilies = 3,
  DuelPageImportSlot = 4,
  DuelPageImportCharas = 5,
  DuelPageFighterNum = 6,
  DuelPagePlayerNum = 7,
  DuelPageTeamNum = 8,
  DuelPageTeamAssign = 9,
  DuelPageHub = 10,
  DuelPageSettings = 11,
  DuelPageCharaSelect = 12,
  DuelPageStageSelect = 13,
  DuelPageHandicap = 14,
  DuelPageMatchNum = 15,
  DuelPagePlayerAssign = 16,
};

// The 64 handicap flags, of which 0-39 are the skills.
constexpr int HandicapFlagCount = 64;

enum DuelEntrantSource : int {
  DuelEntrantImported = 0,
  DuelEntrantVersus = 1,
  DuelEntrantVersus2 = 2,
  DuelEntrantUnderling = 3,
};

// One entrant of the combined list: imported characters of save slots 0-7, then the
// versus characters switched on, then the underlings of each family switched on.
struct DuelEntrant {
  int source = DuelEntrantImported;
  int slot = 0;       // imported: the save slot
  int position = 0;   // imported: the place in that slot's list
  int row = 0;        // versus: the row of its table
  int family = 0;     // underling: the family row
  int underling = 0;  // underling: 0 .. U - 1
};

// Underlings each family switched on brings: 10, or 20 with the larger setting.
int DuelUnderlingsPerFamily(const CScreenStage& s);
// Entrants in the combined list.
int DuelEntrantCount(const CScreenStage& s);
// The entrant pool the hub and the match result count: the imported characters, the versus
// characters switched on and twenty for every family switched on.
int DuelEntrantPool(const CScreenStage& s);
