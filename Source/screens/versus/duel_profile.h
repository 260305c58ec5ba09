// What the character select shows of one entrant, read afresh from its source's records:
// name, face and colours, fighting style, stat values, strength, techniques and gear.
#pragma once

#include <string>
#include <vector>

#include "chara/status.h"

class CScreenStage;

// The pages of the character card, turned with A and B together.
enum DuelCardPage : int {
  DuelCardPageStatus = 0,
  DuelCardPageTechniques = 1,
  DuelCardPageGear = 2,
  DuelCardPageStyle = 3,
  DuelCardPageCount = 4,
};

// Face sheets a profile's head comes from: the main sheet, or the followers' one.
constexpr int DuelFaceSheetMain = 0;
constexpr int DuelFaceSheetFollower = 4;

struct DuelProfile {
  int source = 0;     // DuelEntrantSource
  std::string label;  // source word at the head of the card's status page
  std::string name;
  int faceSheet = DuelFaceSheetMain;
  int faceRow = 0;
  int colors[4] = {-1, -1, -1, -1};  // clothes, skin, outline, eye rows; -1 leaves the entry
  int style = -1;                    // row of comStyles; -1 for none
  int base[StatCount] = {};
  int strength = 0;
  std::vector<int> techniques;
  std::vector<int> gear;  // item ids, in the order the card lists them
  int importSlot = -1;    // imported: the save slot and the party side (0 none) the gear is read from
  int importSide = 0;
};

// The profile of entrant number `entrant` of the combined list. Records that fall short
// leave the value at its empty default.
DuelProfile ReadDuelProfile(CScreenStage& s, int entrant);

// The card's ten stat values: the base, spirit and stamina doubled to their maxima, and an
// imported character's worn items put on the scratch record and added on top.
void DuelCardValues(CScreenStage& s, const DuelProfile& p, int values[StatCount]);

// Column `column` of mood 0 of fighting style `style`; 0 for a style without a row.
int DuelStyleValue(const CScreenStage& s, int style, int column);
// The weapon (1-6) an entrant of style `style` carries: a draw of 0-6 below the style's
// weapon rate gives one of the weapons of its mask (any mask of 32 or more holds weapon 6); 0 none.
int DuelDrawnWeapon(const CScreenStage& s, int style);
// The words of a style's personality (0-7) and trust (0-2); empty outside them.
const char* DuelPersonalityWord(int personality);
const char* DuelTrustWord(int obey);
