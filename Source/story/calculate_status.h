// The status calculator: turns a character's base value, personal type and family type
// into the value of one stat. The personal type gives a rank 0-9 per stat, the family type
// a level 0-6 per stat, and a growth table turns (level, rank) into a factor in sixteenths
// of the base. The two tables are read once from the data folder.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Which growth table applies (g_statusTendency, chosen on the edit screen, 0 after every
// start, never saved).
constexpr unsigned char StatusTendencyPersonal = 0;
constexpr unsigned char StatusTendencyFamily = 1;

constexpr int PersonalTypeCount = 20;

class CalculateStatus {
 public:
  static constexpr int kStatCount = 10;
  static constexpr int kRankCount = 10;  // personal ranks 0-9
  static constexpr int kLevelCount = 7;  // family levels 0-6
  using Row = std::array<std::int32_t, kStatCount>;

  static constexpr const char* kPersonalPath = "Datas/personalstatus.txt";
  static constexpr const char* kFamilyPath = "Datas/familystatus.txt";

  // Reads the two files of the data folder.
  CalculateStatus();
  // Builds the tables from file contents; nullopt stands for a file that cannot be opened.
  CalculateStatus(const std::optional<std::string>& personalFile, const std::optional<std::string>& familyFile);

  // The value of one stat (0-9) under the current g_statusTendency.
  int GetStatus(int base, int personalType, int familyType, int stat) const;
  int GetStatus(int base, int personalType, int familyType, int stat, unsigned char tendency) const;

  static int GrowPersonal(int base, int rank, int level);
  static int GrowFamily(int base, int rank, int level);

  // Row = personal type, column = stat: the rank.
  std::array<Row, PersonalTypeCount> personalTable{};
  // Row = family type (one per data line of the family file), column = stat: the level.
  std::vector<Row> familyTable;

 private:
  void ReadPersonal(std::string_view bytes);
  void ReadFamily(std::string_view bytes);
};

// The growth steps in sixteenths, [level][rank].
extern const std::int8_t GrowthTablePersonal[CalculateStatus::kLevelCount][CalculateStatus::kRankCount];
extern const std::int8_t GrowthTableFamily[CalculateStatus::kLevelCount][CalculateStatus::kRankCount];
// The personal table used when its file cannot be opened.
extern const std::int8_t DefaultPersonalTable[PersonalTypeCount][CalculateStatus::kStatCount];
