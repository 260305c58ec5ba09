// Versus mode's own tables: its two character tables, and the match settings and
// handicap skills that the versus set-up saved the last time the program ran.
#include "screen/screen_stage.h"
#include "screen/tables_load.h"
#include "screen/tables_rows.h"
#include "screens/versus/duel_settings.h"

namespace Tables {

namespace {

constexpr std::size_t kDuelNumberColumns = 12;   // columns 1 to 12 of the first table
constexpr std::size_t kDuel2NumberColumns = 17;  // columns 1 to 17 of the second table
constexpr std::size_t kHandicapFlags = 64;
constexpr std::size_t kSettingFields = DuelSettingRows;

// One CHARADATA section: names, number rows and the texts of the two list columns.
struct CharaSection {
  std::vector<std::string> names;
  std::vector<std::vector<std::int16_t>> numbers;
  std::vector<std::string> listA, listB;
};

CharaSection ReadCharaSection(const std::vector<std::string>& lines, std::size_t columnA, std::size_t columnB,
                              std::size_t numberColumns, const char* table) {
  CharaSection out;
  for (const std::string& row : SectionFile::Rows(lines, "CHARADATA")) {
    std::vector<std::string> fields = SectionFile::SplitRow(row);
    CheckColumns(fields, columnB + 1, table, out.names.size());
    std::vector<std::int16_t> numbers;
    for (std::size_t k = 1; k < fields.size(); ++k) {
      if (k != columnA && k != columnB) numbers.push_back(Decimal16(fields[k]));
    }
    if (!numbers.empty()) numbers.pop_back();  // the empty field after the closing comma
    PadRow<std::int16_t>(numbers, numberColumns);
    out.names.push_back(fields[0]);
    out.numbers.push_back(std::move(numbers));
    out.listA.push_back(FieldOr(fields, columnA));
    out.listB.push_back(FieldOr(fields, columnB));
  }
  return out;
}

template <class T>
std::vector<std::vector<T>> SkipEmptyLists(const std::vector<std::string>& texts) {
  std::vector<std::vector<T>> out;
  for (const std::string& text : texts) out.push_back(Narrowed<T>(SectionFile::SkipEmptyList(text)));
  return out;
}

int Clamp(int value, int low, int high) { return value < low ? low : value > high ? high : value; }

}  // namespace

void LoadDuelCharaTables(CScreenStage& s) {
  s.duelCharaData.clear();
  s.duelCharaNames.clear();
  s.duelCharaListA.clear();
  s.duelCharaListB.clear();
  s.duelCharaData2.clear();
  s.duelCharaNames2.clear();
  s.duelCharaListA2.clear();
  s.duelCharaListB2.clear();

  // The first table: like the story characters, with an unlock list at column 14.
  if (ReadTableLines(s, "Datas/duelcharadata.txt")) {
    CharaSection table = ReadCharaSection(s.lines, 13, 14, kDuelNumberColumns, "duel CHARADATA");
    s.duelCharaNames = std::move(table.names);
    s.duelCharaData = std::move(table.numbers);
    s.duelCharaListA = SkipEmptyLists<std::uint8_t>(table.listA);
    s.duelCharaListB = SkipEmptyLists<std::int16_t>(table.listB);
    s.ReleaseLines();
  }

  // The second table, read byte-wise: stats written out, skills at column 19.
  s.pathBuffer = "Datas/duelcharadata2.txt";
  if (std::optional<std::string> bytes = ReadTableFile(s.pathBuffer)) {
    s.fileText.clear();
    s.crLfLines = SectionFile::SplitCrLfLines(*bytes);
    CharaSection table = ReadCharaSection(s.crLfLines, 18, 19, kDuel2NumberColumns, "duel CHARADATA 2");
    s.duelCharaNames2 = std::move(table.names);
    s.duelCharaData2 = std::move(table.numbers);
    s.duelCharaListA2 = SkipEmptyLists<std::uint8_t>(table.listA);
    s.duelCharaListB2 = SkipEmptyLists<std::uint8_t>(table.listB);
    s.crLfLines.clear();
  }
}

void LoadDuelSettings(CScreenStage& s) {
  // Without a file, or for a column it lacks, the settings a new installation plays with.
  for (int row = 0; row < DuelSettingRows; ++row) DuelSettingFieldOf(s, row).Set(DuelSettingDefault(row));
  if (ReadTableCrLfLines(s, "Datas/duelsetting.txt", "the versus settings are those of a new installation",
                         MissingTable::kExpected)) {
    s.FindSection("SETTINGDATA");
    for (int r = 0; r < s.SectionRowCount(); ++r) {
      const std::string* row = s.SectionRow(r);
      if (!row) continue;
      std::vector<std::string> fields = SectionFile::SplitRow(*row);
      for (std::size_t k = 0; k < fields.size() && k < kSettingFields; ++k) {
        if (!fields[k].empty()) DuelSettingFieldOf(s, static_cast<int>(k)).Set(plat::ParseDecimal(fields[k]));
      }
    }
    s.ReleaseLines();
    // The versus set-up offers only these values; an edited file cannot go beyond them.
    for (int row = 0; row < DuelSettingRows; ++row) {
      const DuelSettingField field = DuelSettingFieldOf(s, row);
      if (field.number) *field.number = Clamp(*field.number, 0, field.count - 1);
    }
  }

  // Handicap skills: one flag per field, counted from 0 again in every row.
  s.handicapSkills.assign(kHandicapFlags, false);
  if (ReadTableCrLfLines(s, "Datas/duelhandi.txt", "no handicap skill is set", MissingTable::kExpected)) {
    s.FindSection("HANDIDATA");
    for (int r = 0; r < s.SectionRowCount(); ++r) {
      const std::string* row = s.SectionRow(r);
      if (!row) continue;
      std::vector<std::string> fields = SectionFile::SplitRow(*row);
      for (std::size_t k = 0; k < fields.size() && k < kHandicapFlags; ++k) {
        if (!fields[k].empty()) s.handicapSkills[k] = plat::ParseDecimal(fields[k]) != 0;
      }
    }
    s.ReleaseLines();
  }
}

}  // namespace Tables
