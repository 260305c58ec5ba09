#include "story/calculate_status.h"

#include <algorithm>
#include <limits>

#include "platform/files.h"
#include "screen/game_state.h"
#include "screen/section_file.h"
#include "screen/tables_load.h"

const std::int8_t GrowthTablePersonal[CalculateStatus::kLevelCount][CalculateStatus::kRankCount] = {
    {-13, -10, -8, -6, -5, -4, -3, -1, 1, 9}, {-11, -8, -6, -4, -3, -2, -1, 1, 3, 11},
    {-10, -7, -5, -3, -2, -1, 0, 2, 4, 12},   {-9, -6, -4, -2, -1, 0, 1, 3, 5, 13},
    {-8, -5, -3, -1, 0, 1, 2, 4, 6, 14},      {-7, -4, -2, 0, 1, 2, 3, 5, 7, 15},
    {-5, -2, 0, 2, 3, 4, 5, 7, 9, 17},
};

const std::int8_t GrowthTableFamily[CalculateStatus::kLevelCount][CalculateStatus::kRankCount] = {
    {-13, -11, -9, -8, -7, -6, -5, -4, -2, 5}, {-11, -9, -7, -6, -5, -4, -3, -2, 0, 7},
    {-9, -7, -5, -4, -3, -2, -1, 0, 2, 9},     {-7, -5, -3, -2, -1, 0, 1, 2, 4, 11},
    {-5, -3, -1, 0, 1, 2, 3, 4, 6, 13},        {-3, -1, 1, 2, 3, 4, 5, 6, 8, 15},
    {-1, 1, 3, 4, 5, 6, 7, 8, 10, 17},
};

const std::int8_t DefaultPersonalTable[PersonalTypeCount][CalculateStatus::kStatCount] = {
    {9, 7, 3, 6, 4, 0, 2, 5, 1, 8}, {3, 9, 0, 2, 8, 6, 7, 1, 5, 4}, {1, 5, 9, 4, 7, 3, 0, 6, 8, 2},
    {6, 1, 4, 9, 0, 5, 8, 3, 2, 7}, {2, 3, 5, 7, 9, 1, 4, 8, 6, 0}, {5, 8, 2, 0, 6, 9, 1, 4, 7, 3},
    {8, 4, 1, 3, 5, 2, 9, 7, 0, 6}, {0, 6, 8, 5, 2, 7, 3, 9, 4, 1}, {4, 0, 7, 1, 3, 8, 6, 2, 9, 5},
    {7, 2, 6, 8, 1, 4, 5, 0, 3, 9}, {9, 8, 3, 7, 5, 1, 4, 0, 6, 2}, {5, 9, 4, 3, 7, 8, 0, 6, 2, 1},
    {6, 1, 9, 8, 4, 2, 7, 3, 5, 0}, {8, 4, 7, 9, 6, 5, 1, 2, 0, 3}, {4, 2, 8, 0, 9, 6, 3, 5, 1, 7},
    {0, 7, 6, 5, 8, 9, 2, 1, 3, 4}, {7, 6, 0, 1, 2, 3, 9, 4, 8, 5}, {3, 0, 2, 6, 1, 7, 5, 9, 4, 8},
    {1, 3, 5, 2, 0, 4, 8, 7, 9, 6}, {2, 5, 1, 4, 3, 0, 6, 8, 7, 9},
};

namespace {

// The middle of each scale: rank 5 with level 3 leaves the base unchanged. Used for a
// type the tables have no row for.
constexpr int kNeutralRank = 5;
constexpr int kNeutralLevel = 3;

// The longest line taken; a longer line ends the reading of its file.
constexpr std::size_t kMaxLineLength = 254;

std::vector<std::string> ReadLines(std::string_view bytes) {
  return SectionFile::SplitTextLines(bytes, kMaxLineLength);
}

// Numbers of a line's closed fields from index `first` on; fields the line lacks read as 0.
CalculateStatus::Row RowFrom(std::string_view line, std::size_t first) {
  std::vector<std::int32_t> values = SectionFile::CommaValues(line);
  CalculateStatus::Row row{};
  for (std::size_t k = 0; k < row.size(); ++k)
    if (first + k < values.size()) row[k] = values[first + k];
  return row;
}

int Grow(const std::int8_t (&table)[CalculateStatus::kLevelCount][CalculateStatus::kRankCount], int base, int rank,
         int level) {
  rank = std::clamp(rank, 0, CalculateStatus::kRankCount - 1);
  level = std::clamp(level, 0, CalculateStatus::kLevelCount - 1);
  // (16 + g) / 16 of the base, halves rounded up for a base of 0 or more and the fraction
  // dropped below 0.
  std::int64_t scaled = static_cast<std::int64_t>(16 + table[level][rank]) * base;
  std::int64_t value = scaled >= 0 ? (scaled + 8) / 16 : -((-scaled) / 16);
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

CalculateStatus::CalculateStatus()
    : CalculateStatus(plat::ReadFileBytes(kPersonalPath, Tables::TableFileMaxBytes),
                      plat::ReadFileBytes(kFamilyPath, Tables::TableFileMaxBytes)) {}

CalculateStatus::CalculateStatus(const std::optional<std::string>& personalFile,
                                 const std::optional<std::string>& familyFile) {
  for (int t = 0; t < PersonalTypeCount; ++t)
    for (int s = 0; s < kStatCount; ++s) personalTable[t][s] = DefaultPersonalTable[t][s];
  if (personalFile) ReadPersonal(*personalFile);
  if (familyFile) ReadFamily(*familyFile);
}

void CalculateStatus::ReadPersonal(std::string_view bytes) {
  std::vector<std::string> lines = ReadLines(bytes);
  // Line 1 is a header; data row r describes personal type r. Rows the file does not
  // reach keep the built-in ranks, rows past the table are not taken.
  for (std::size_t r = 0; r + 1 < lines.size() && r < personalTable.size(); ++r)
    personalTable[r] = RowFrom(lines[r + 1], 0);
}

void CalculateStatus::ReadFamily(std::string_view bytes) {
  std::vector<std::string> lines = ReadLines(bytes);
  // Line 1 is a header; each later line is one family type: a name, then ten levels.
  for (std::size_t i = 1; i < lines.size(); ++i) familyTable.push_back(RowFrom(lines[i], 1));
}

int CalculateStatus::GetStatus(int base, int personalType, int familyType, int stat) const {
  return GetStatus(base, personalType, familyType, stat,
                   g_statusTendency == StatusTendencyPersonal ? StatusTendencyPersonal : StatusTendencyFamily);
}

int CalculateStatus::GetStatus(int base, int personalType, int familyType, int stat, unsigned char tendency) const {
  if (stat < 0 || stat >= kStatCount) return base;
  int rank = kNeutralRank;
  if (personalType >= 0 && personalType < PersonalTypeCount) rank = personalTable[personalType][stat];
  int level = kNeutralLevel;
  if (familyType >= 0 && familyType < static_cast<int>(familyTable.size())) level = familyTable[familyType][stat];
  return tendency == StatusTendencyPersonal ? GrowPersonal(base, rank, level) : GrowFamily(base, rank, level);
}

int CalculateStatus::GrowPersonal(int base, int rank, int level) {
  return Grow(GrowthTablePersonal, base, rank, level);
}

int CalculateStatus::GrowFamily(int base, int rank, int level) { return Grow(GrowthTableFamily, base, rank, level); }
