// Who the entrants of the arena card are, where its stage lies, the order of its pairs and
// the texts of its odds and amounts.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "play/story_human.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "screens/betting/match_card.h"

namespace {

// Bounds-checked access to a table row: a negative index or one past the end gives null, so
// callers test a pointer instead of an index. The pointer leads into the list itself and goes
// stale once that list is resized.
template <typename T>
const T* rowOf(const std::vector<T>& list, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}

// Each digit becomes two characters, itself and a literal 0: 7 gives "70" and 0 gives "00".
std::string digitCell(int d) {
  char text[8];
  std::snprintf(text, sizeof text, "%d0", d);
  return text;
}

bool storyEntrant(const CScreenStage& s, int id, ArenaEntrant& out) {
  const int r = SubstituteMainChara(id, s.mainCharas);
  const auto* base = rowOf(s.charaData, id);
  const auto* row = rowOf(s.charaData, r);
  const auto* name = rowOf(s.charaNames, r);
  // Everything is checked before the first write, so a failed lookup leaves out untouched. The
  // base row is checked too because EntrantStatSum later indexes it through baseRow without a
  // test.
  if (!base || !row || !name || base->size() < StoryCharaColumnCount || row->size() < StoryCharaColumnCount)
    return false;
  const std::vector<std::int16_t>& R = *row;
  out.story = true;
  out.row = r;
  out.baseRow = id;
  out.personal = R[StoryCharaPersonalType];
  out.styleRow = R[StoryCharaComStyle];
  out.colorRows[0] = R[StoryCharaClothesColor];
  out.colorRows[1] = R[StoryCharaSkinColor];
  out.colorRows[2] = R[StoryCharaLineColor];
  out.colorRows[3] = R[StoryCharaEyeColor];
  out.face = R[StoryCharaFace];
  out.name = *name;
  return true;
}

bool underlingEntrant(const CScreenStage& s, int id, ArenaEntrant& out) {
  // Ids from betCandidateNum up encode family and member together: a v of UnderlingCodesPerFamily
  // + 2 is family row 1, member 2.
  const int v = id - s.betCandidateNum;
  if (v < 0) return false;
  const int r = v / UnderlingCodesPerFamily;
  const int p = v % UnderlingCodesPerFamily;
  const auto* bytes = rowOf(s.familyBytes, r);
  if (!bytes || bytes->size() < ArenaFamilyBytes) return false;
  const auto* names = rowOf(s.familyMemberNames, r);
  // A missing name is no failure here, unlike for a story entrant; the entrant just gets an empty
  // one.
  const std::string* name = names ? rowOf(*names, p) : nullptr;
  out.story = false;
  out.row = r;
  out.baseRow = r;
  out.personal = p;
  out.styleRow = (*bytes)[ArenaFamilyStyle];
  for (int k = 0; k < 4; ++k) out.colorRows[k] = (*bytes)[static_cast<std::size_t>(ArenaFamilyClothes + k)];
  out.face = p;
  out.name = name ? *name : std::string();
  return true;
}

}  // namespace

bool ArenaEntrantAt(const CScreenStage& s, int e, ArenaEntrant& out) {
  const auto* id = rowOf(s.betEntrants, e);
  if (!id || static_cast<std::size_t>(e) >= s.betEntrantIsStoryChara.size()) return false;
  return s.betEntrantIsStoryChara[static_cast<std::size_t>(e)] ? storyEntrant(s, *id, out)
                                                               : underlingEntrant(s, *id, out);
}

// The counts are used up one stage at a time. With counts {3, 0, 2} index 4 becomes 1 after the
// first stage, stays 1 past the empty one and ends as stage 2, area 1. An index beyond the total
// leaves both at 0.
void ArenaStoryArea(const std::vector<int>& areaCounts, int index, int& stage, int& area) {
  stage = 0;
  area = 0;
  for (std::size_t k = 0; k < areaCounts.size(); ++k) {
    const int count = areaCounts[k] > 0 ? areaCounts[k] : 0;
    if (index < count) {
      stage = static_cast<int>(k);
      area = index;
      return;
    }
    index -= count;
  }
}

// Pairs run (0,1), (0,2) and so on, each i having n - 1 - i partners. For n = 4 and k = 4 the
// first row takes 3, leaving 1, which falls in the row of i = 1 and gives j = 3. When it returns
// false, j has not been set.
bool ArenaPairAt(int n, int k, int& i, int& j) {
  if (k < 0) return false;
  for (i = 0; i + 1 < n; ++i) {
    const int row = n - 1 - i;
    if (k < row) {
      j = i + 1 + k;
      return true;
    }
    k -= row;
  }
  return false;
}

// The inverse of ArenaPairAt, for 0 <= i < j < n: n = 4, i = 1, j = 3 gives 4 - 1 + 1 = 4.
int ArenaPairIndex(int n, int i, int j) { return i * n - i * (i + 1) / 2 + (j - i - 1); }

// The whole part fills its cells from the right, with blanks in place of leading zeros: 125 tenths
// in 3 cells give a blank, "10", "20", the point and "50". Digits that find no cell are dropped
// and reported through tooWide.
std::string ArenaOddsText(int tenths, int cells, bool& tooWide) {
  if (tenths < 0) tenths = 0;
  int q = tenths / 10;
  std::string text;
  for (int c = 0; c < cells; ++c) {
    text.insert(0, q > 0 ? digitCell(q % 10) : std::string("　"));
    q /= 10;
  }
  tooWide = q > 0;
  return text + "．" + digitCell(tenths % 10);
}

std::string ArenaAmountText(const std::vector<unsigned char>& digits) {
  std::string text;
  // Index 0 holds the ones, so the text is built from the highest index down; digits the list
  // lacks show as zero.
  for (int k = BetAmountDigits - 1; k >= 0; --k)
    text += digitCell(static_cast<std::size_t>(k) < digits.size() ? digits[static_cast<std::size_t>(k)] % 10 : 0);
  return text;
}

int ArenaAmount(const std::vector<unsigned char>& digits) {
  int amount = 0;
  // Also from the highest digit down: {5, 2, 0} runs through 0 and 2 to 25. Entries beyond
  // BetAmountDigits are ignored.
  for (std::size_t k = std::min<std::size_t>(digits.size(), BetAmountDigits); k-- > 0;)
    amount = amount * 10 + digits[k] % 10;
  return amount;
}
