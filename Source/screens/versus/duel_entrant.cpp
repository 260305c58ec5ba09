// The combined entrant list of a versus match, decoded from an entrant number.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "screen/screen_stage.h"
#include "screens/versus/duel_setup.h"

namespace {

int ImportedCount(const CScreenStage& s) {
  int n = 0;
  for (const auto& slot : s.importCharaNumbers) n += static_cast<int>(slot.size());
  return n;
}

int CountOn(const std::vector<bool>& flags, std::size_t size) {
  int n = 0;
  for (std::size_t i = 0; i < size && i < flags.size(); ++i) n += flags[i] ? 1 : 0;
  return n;
}

// The position in `values` of the k-th entry whose flag is set, or -1.
int NthOn(const std::vector<int>& values, const std::vector<bool>& flags, int k) {
  for (std::size_t i = 0; i < values.size() && i < flags.size(); ++i)
    if (flags[i] && k-- == 0) return static_cast<int>(i);
  return -1;
}

}  // namespace

int DuelUnderlingsPerFamily(const CScreenStage& s) { return 10 + 10 * (s.duelUnderlingNum ? 1 : 0); }

int DuelEntrantCount(const CScreenStage& s) {
  return ImportedCount(s) + CountOn(s.duelMainCharaOn, s.duelMainCharas.size()) +
         CountOn(s.duelFamilyOn, s.duelFamilies.size()) * DuelUnderlingsPerFamily(s);
}

int DuelEntrantPool(const CScreenStage& s) {
  constexpr int kFamilyEntrants = 20;
  const auto on = [](const std::vector<bool>& flags) {
    return static_cast<int>(std::count(flags.begin(), flags.end(), true));
  };
  return ImportedCount(s) + on(s.duelMainCharaOn) + kFamilyEntrants * on(s.duelFamilyOn);
}

// A number past the list decodes as the last entrant; with no entrant at all, as an empty
// import (its readers find no list there and show nothing).
DuelEntrant CScreenStage::ResolveDuelEntrant(int e) {
  DuelEntrant d;
  const int total = DuelEntrantCount(*this);
  if (total <= 0) return d;
  if (e >= total) e = total - 1;
  if (e < 0) e = 0;
  const int imported = ImportedCount(*this);
  if (e < imported) {
    for (std::size_t slot = 0; slot < importCharaNumbers.size(); ++slot) {
      const int n = static_cast<int>(importCharaNumbers[slot].size());
      if (e < n) {
        d.slot = static_cast<int>(slot);
        d.position = e;
        return d;
      }
      e -= n;
    }
    return d;
  }
  e -= imported;
  const int versus = CountOn(duelMainCharaOn, duelMainCharas.size());
  if (e < versus) {
    const int p = NthOn(duelMainCharas, duelMainCharaOn, e);
    d.row = duelMainCharas[static_cast<std::size_t>(p)];
    const int firstOfSecond = static_cast<int>(duelMainCharas.size()) - static_cast<int>(duelCharaData2.size());
    d.source = p >= firstOfSecond ? DuelEntrantVersus2 : DuelEntrantVersus;
    return d;
  }
  e -= versus;
  const int u = DuelUnderlingsPerFamily(*this);
  d.source = DuelEntrantUnderling;
  const int p = NthOn(duelFamilies, duelFamilyOn, e / u);
  d.family = p < 0 ? 0 : duelFamilies[static_cast<std::size_t>(p)];
  d.underling = e % u;
  return d;
}

// The last cell holds value mod 10; each cell to its left the next digit, or "　" once the
// number has run out. A longer number shows its last digits.
std::string CScreenStage::FormatDigitCells(int value, int cells) {
  std::string text;
  char digit[8];
  std::snprintf(digit, sizeof digit, "%d0", ((value % 10) + 10) % 10);
  text = digit;
  int q = value / 10;
  for (int i = 1; i < cells; ++i) {
    if (q < 1) {
      text.insert(0, "　");
    } else {
      std::snprintf(digit, sizeof digit, "%d0", q % 10);
      text.insert(0, digit);
      q /= 10;
    }
  }
  return text;
}
