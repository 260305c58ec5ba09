// The credit windows of the staff roll: a heading centred on x 320 with, in most, a name
// line under it, one window every 224 frames from frame 8256; then "おわり心".
#include "screens/cutscene/staff_roll.h"

const char* const StaffRollStaffName = "せいさくぶ";
const char* const StaffRollThanks[4] = {"てすとはん　さん", "もじかき　さん", "しらべや　さん", "ためしぐみ　さん"};
const char* const StaffRollClosingCredit = "ＴＨＡＮＫ　ＹＯＵ　ＦＯＲ　ＰＬＡＹＩＮＧ　せいさくぶより";

namespace {

struct Credit {
  const char* heading;
  int headingX, headingY;
  const char* name;  // null: one-line window
  int nameX;
};

constexpr int kWindows = 13;
constexpr int kLastWindowEnd = 11807;

const Credit& credit(int window) {
  static const char* const kThanks = "ＳＰＥＣＩＡＬ　ＴＨＡＮＫＳ";
  static const Credit StaffRollCredits[kWindows] = {
      {"ＳＴＡＦＦ", 280, 432, nullptr, 0},
      {"ＰＲＯＧＲＡＭＭＥＤ　ＢＹ", 216, 416, StaffRollStaffName, 280},
      {"ＤＥＳＩＧＮ　ＡＲＲＡＮＧＥＤ　ＢＹ", 176, 416, StaffRollStaffName, 280},
      {"ＭＵＳＩＣ　ＡＲＲＡＮＧＥＤ　ＢＹ", 184, 416, StaffRollStaffName, 280},
      {"Ｓ．Ｅ．　ＡＲＲＡＮＧＥＤ　ＢＹ", 192, 416, StaffRollStaffName, 280},
      {kThanks, 208, 416, StaffRollThanks[0], 248},
      {kThanks, 208, 416, StaffRollThanks[1], 264},
      {kThanks, 208, 416, StaffRollThanks[2], 264},
      {kThanks, 208, 416, StaffRollThanks[3], 248},
      {kThanks, 208, 416, "おうえんしてくれた　みなさん心", 200},
      {"ＴＯＴＡＬ　ＭＡＮＡＧＥＤ　ＢＹ", 192, 416, StaffRollStaffName, 280},
      {StaffRollClosingCredit, 88, 432, nullptr, 0},
      {"おわり心", 288, 432, nullptr, 0},
  };
  return StaffRollCredits[window];
}

}  // namespace

// The heading (role layer) or the name line (cast layer) of the window showing in frame e.
void StaffRollCreditItems(int e, bool castLayer, std::vector<StaffRollItem>& out) {
  if (e < StaffRollCreditStart || e > kLastWindowEnd) return;
  int window = (e - StaffRollCreditStart) / StaffRollCreditPeriod;
  const int offset = (e - StaffRollCreditStart) % StaffRollCreditPeriod;
  if (window >= kWindows - 1) {
    window = kWindows - 1;  // the last one stays to frame 11807
  } else if (offset >= StaffRollPageFrames) {
    return;
  }
  const Credit& c = credit(window);
  if (!castLayer) {
    out.push_back({c.heading, 0, 0, c.headingX, c.headingY});
  } else if (c.name && offset >= 1) {
    out.push_back({c.name, 0, 0, c.nameX, 448});
  }
}
