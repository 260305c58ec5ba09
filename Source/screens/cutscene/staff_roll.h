// The staff roll of the three endings: the cast part in vertical text, the credits in the
// bitmap font, and the list of what one roll frame draws, for the roll and its tests.
#pragma once

#include <string>
#include <vector>

constexpr int StaffRollEntries = 70;
constexpr int StaffRollPageFrames = 192;
constexpr int StaffRollCreditStart = 8256;
constexpr int StaffRollCreditPeriod = 224;
constexpr int StaffRollTipFirst = 10497, StaffRollTipLast = 10687;
constexpr int StaffRollClosingFrame = 12032;
constexpr int StaffRollCountCap = 200000000;
constexpr int StaffRollSceneAlpha = 191;

extern const char* const StaffRollRoles[StaffRollEntries];  // entry i is paired with cast entry i
extern const char* const StaffRollCast[StaffRollEntries];
extern const char* const StaffRollStaffName;
extern const char* const StaffRollThanks[4];
extern const char* const StaffRollClosingCredit;

// One text of a roll frame: vertical text in a font of (height, width), or a credit line
// in the bitmap font (height 0).
struct StaffRollItem {
  std::string text;
  int height = 0;
  int width = 0;
  int x = 0;
  int y = 0;
};

// The credit window's heading (role layer) or name line (cast layer) in frame e.
void StaffRollCreditItems(int e, bool castLayer, std::vector<StaffRollItem>& out);

// What roll frame `e` draws in its role layer (`castLayer` false) or its cast layer.
std::vector<StaffRollItem> StaffRollLayer(int e, bool castLayer);
