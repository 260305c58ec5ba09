// The tactics screen: for every party member the four tactics its controller follows,
// edited on a working copy of all pages and written back only on a confirm.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "screens/menu_frame.h"

namespace {

// Lets the player edit four tactics for each party member in four vectors, one per row, indexed by
// page. RunTactics fills them from the controllers when the screen has just opened, changes one
// entry at a time through changeChoice, and copies them back on confirm or start; back drops the
// edits. The vectors, kTacticRows, kTacticWords and tacticByte share one row order, so a new or
// moved row has to change in all of them.
constexpr int kRows = 4;
constexpr int kCell = 112;  // seven full-width cells a choice

// list is one string drawn in a single call, so its words must be padded to kCell pixels each;
// otherwise the white word and the cursor, placed by multiples of kCell, miss the grey one
// beneath.
struct TacticRow {
  const char* heading;
  int headingX, headingY;
  const char* list;
  int listX, listY;
  int choices;  // the last one is "まかせる"
};

const TacticRow kTacticRows[kRows] = {
    {"心　ねらい　心", 256, 160, "ちかいやつ　　よわいやつ　　おなじやつ　　つよいやつ　　ちがうやつ　　まかせる", 16,
     192, 6},
    {"心　こうげき　すたいる　心", 208, 224, "ちかよる　　　はなれる　　　のーまる　　　まかせる", 112, 256, 4},
    {"心　すぴーど　心", 256, 288, "そっこう　　　じっくり　　　のーまる　　　もてあそび　　まかせる", 64, 320, 5},
    {"心　ぶき　心", 272, 352, "なげまくり　　つかう　　　　のーまる　　　いらない　　　まかせる", 64, 384, 5},
};

// Rows with fewer than six words end in null pointers, so an index must be checked against choices
// before it is used here.
const char* const kTacticWords[kRows][6] = {
    {"ちかいやつ", "よわいやつ", "おなじやつ", "つよいやつ", "ちがうやつ", "まかせる"},
    {"ちかよる", "はなれる", "のーまる", "まかせる"},
    {"そっこう", "じっくり", "のーまる", "もてあそび", "まかせる"},
    {"なげまくり", "つかう", "のーまる", "いらない", "まかせる"},
};

const char* const kPersonalities[8] = {"じぶんかって",   "わがまま",       "きぶんや",       "やるときはやる",
                                       "がらすのはーと", "よくわからない", "おこるときけん", "きょうりょくてき"};

std::array<std::vector<std::uint8_t>*, kRows> workingCopy(CScreenStage& s) {
  return {&s.targetChoices, &s.styleChoices, &s.speedChoices, &s.weaponChoices};
}

unsigned char& tacticByte(COMAction& a, int row) {
  switch (row) {
    case 0: return a.tacticTarget;
    case 1: return a.tacticStyle;
    case 2: return a.tacticSpeed;
    default: return a.tacticWeapon;
  }
}

int partySize(const CScreenStage& s) { return std::max(s.playerNum + s.comNum, 0); }

// The page of a party controller, or -1 for one without a page within the party.
int pageOf(const CScreenStage& s, const COMAction* a) {
  if (!a || !a->chara || !a->chara->status) return -1;
  const int side = a->chara->status->side;
  return side >= 1 && side <= partySize(s) ? side - 1 : -1;
}

// Controller byte 0 is "まかせる", the last choice; any other byte b is choice b - 1.
void loadWorkingCopy(CScreenStage& s) {
  // Sized for the whole party first, so a page without a controller holds choice 0 and later
  // indexing by page stays in range.
  for (std::vector<std::uint8_t>* v : workingCopy(s)) v->assign(static_cast<std::size_t>(partySize(s)), 0);
  for (COMAction* a : s.partyComActions) {
    const int page = pageOf(s, a);
    if (page < 0) continue;
    for (int row = 0; row < kRows; ++row) {
      const int b = tacticByte(*a, row);
      // With six choices last is 5: byte 0 becomes 5, byte 3 becomes 2, and a byte of 9 is cut to
      // 5, which writeWorkingCopy turns into 0.
      const int last = kTacticRows[row].choices - 1;
      (*workingCopy(s)[row])[static_cast<std::size_t>(page)] =
          static_cast<std::uint8_t>(b == 0 ? last : std::min(b - 1, last));
    }
  }
}

void writeWorkingCopy(CScreenStage& s) {
  for (COMAction* a : s.partyComActions) {
    const int page = pageOf(s, a);
    if (page < 0) continue;
    for (int row = 0; row < kRows; ++row) {
      const std::vector<std::uint8_t>& v = *workingCopy(s)[row];
      if (static_cast<std::size_t>(page) >= v.size()) continue;
      const int c = v[static_cast<std::size_t>(page)];
      // Reverses the load: of six choices, 5 goes back to byte 0 and 2 to byte 3.
      tacticByte(*a, row) = static_cast<unsigned char>(c == kTacticRows[row].choices - 1 ? 0 : c + 1);
    }
  }
}

// One step of the shown page's choice on the cursor's row; silent at either end.
void changeChoice(CScreenStage& s, int d) {
  if (s.cursor < 0 || s.cursor >= kRows || s.pageNo < 0) return;
  std::vector<std::uint8_t>& v = *workingCopy(s)[s.cursor];
  if (static_cast<std::size_t>(s.pageNo) >= v.size()) return;
  std::uint8_t& entry = v[static_cast<std::size_t>(s.pageNo)];
  // Computed as int so that 0 - 1 is seen as -1 instead of wrapping. Past the end, value - 1 gives
  // the last choice because a step is one: of four choices, 3 + 1 = 4 is stored as 3.
  const int value = entry + d;
  if (value < 0)
    entry = 0;
  else if (value > kTacticRows[s.cursor].choices - 1)
    entry = static_cast<std::uint8_t>(value - 1);
  else {
    entry = static_cast<std::uint8_t>(value);
    if (d != 0) MenuSelectSound();
  }
}

void drawPage(CScreenStage& s, const COMAction& a, int page) {
  const Status& st = *a.chara->status;
  const int x0 = page * 640 + s.slideX;
  MenuFontText(s, FontWhite, "心　　　　　　の　さくせん　心", x0 + 192, 96);
  MenuFontText(s, FontWhite, st.name, x0 + 224, 96);
  std::string personality = "せいかく　…　";
  const int kind = a.style.size() > ComStylePersonality ? a.style[ComStylePersonality] : -1;
  if (kind >= 0 && kind < 8) personality += kPersonalities[kind];
  MenuFontText(s, FontWhite, personality, x0 + 64, 128);
  MenuFontText(s, FontWhite,
               std::string("じょうたい　…　") + (st.playerNumber > 0 ? "ぷれいやー　です" : "ＣＯＭ　です"), x0 + 336,
               128);
  for (int row = 0; row < kRows; ++row) {
    const TacticRow& r = kTacticRows[row];
    MenuFontText(s, FontWhite, r.heading, x0 + r.headingX, r.headingY);
    MenuFontText(s, FontGrey, r.list, x0 + r.listX, r.listY);
    const std::vector<std::uint8_t>& v = *workingCopy(s)[row];
    if (static_cast<std::size_t>(page) >= v.size() || v[static_cast<std::size_t>(page)] >= r.choices) continue;
    const int choice = v[static_cast<std::size_t>(page)];
    // Drawn over the grey list: choice 2 of the first row lands at x0 + 16 + 224 = x0 + 240, with
    // its cursor one cell to the left at x0 + 224.
    MenuFontText(s, FontWhite, kTacticWords[row][choice], x0 + r.listX + kCell * choice, r.listY);
    if (row == s.cursor) MenuBlinkCursor(s, x0 + r.listX - 16 + kCell * choice, r.listY, false);
  }
}

}  // namespace

void CScreenStage::RunTactics() {
  const MenuInput in = MenuReadInput(*this);
  currentChara = nullptr;
  for (Chara* c : charas)
    if (c && c->status && c->status->side == pageNo + 1) currentChara = c;
  // The copy must be filled before changeChoice runs below, which ignores a page its vector
  // doesn't hold.
  if (justOpened) {
    loadWorkingCopy(*this);
    justOpened = 0;
  }
  cursor += StepWithRepeat(repeatY, in.yPush, in.yHold);
  MenuClampCursor(cursor, 0, kRows - 1, 1, in.yPush);
  // Runs after the cursor move and before the page turn, so a diagonal press changes the newly
  // reached row, still on the page shown so far.
  changeChoice(*this, in.xPush);
  const bool left = in.confirm || in.back || in.start;
  if (left) {
    MenuLeave(*this);
    // Must come before the clearing below, as writeWorkingCopy skips pages missing from the
    // vectors.
    if (in.confirm || in.start) writeWorkingCopy(*this);
    for (std::vector<std::uint8_t>* v : workingCopy(*this)) v->clear();
  }
  if (in.select) {
    // Edits on the page being left survive the turn, since the copy covers the whole party until
    // the screen is left.
    if (++pageNo >= partySize(*this)) pageNo = 0;
    cursor = 0;
    MenuPageSound();
  }
  MenuSlidePage(*this);

  MenuFrameBegin(*this);
  // After leaving, the vectors are empty and no choice could be highlighted, so the pages are
  // skipped while the frame is still begun and ended.
  if (!left)
    for (COMAction* a : partyComActions) {
      const int page = pageOf(*this, a);
      if (page >= 0) drawPage(*this, *a, page);
    }
  MenuFrameEnd(*this);
}
