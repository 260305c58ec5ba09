// The cast: story characters and bystanders, enemy families and the computer fighting
// styles. Row r of a table is the number by which the rest of the game names it, so a
// short row is lengthened with zeros and empty lists rather than dropped.
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "screen/tables_load.h"
#include "screen/tables_rows.h"

namespace Tables {

namespace {

constexpr std::size_t kStoryNumberColumns = 12;   // columns 1 to 12
constexpr std::size_t kNeutralNumberColumns = 6;  // columns 1 to 6
constexpr std::size_t kFamilyByteColumns = 8;     // columns 1 to 8

// Row r of the section found last, split into its fields.
std::vector<std::string> SplitSectionRow(const CScreenStage& s, int r) {
  const std::string* row = s.SectionRow(r);
  return SectionFile::SplitRow(row ? *row : std::string());
}

}  // namespace

void LoadStoryCharaTables(CScreenStage& s) {
  s.charaNames.clear();
  s.charaData.clear();
  s.charaTechniques.clear();
  s.charaListB.clear();
  s.charaListC.clear();
  s.neutralCharaNames.clear();
  s.neutralCharaData.clear();
  if (!ReadTableLines(s, "Datas/storycharadata.txt")) return;

  // CHARADATA: name, twelve numbers, then the technique, skill and hard-skill lists.
  s.FindSection("CHARADATA");
  int rows = s.SectionRowCount();
  s.charaData.assign(static_cast<std::size_t>(rows), {});
  std::vector<std::string> lists[3];
  for (int r = 0; r < rows; ++r) {
    std::vector<std::string> fields = SplitSectionRow(s, r);
    CheckColumns(fields, 16, "CHARADATA", static_cast<std::size_t>(r));
    std::vector<std::int16_t>& numbers = s.charaData[static_cast<std::size_t>(r)];
    for (std::size_t k = 0; k < fields.size(); ++k) {
      if (k == 0)
        s.charaNames.push_back(fields[k]);
      else if (k < 13 || k > 15)
        numbers.push_back(Decimal16(fields[k]));
    }
    if (!numbers.empty()) numbers.pop_back();  // the empty field after the closing comma
    PadRow<std::int16_t>(numbers, kStoryNumberColumns);
    for (std::size_t l = 0; l < 3; ++l) lists[l].push_back(FieldOr(fields, 13 + l));
  }
  std::vector<std::vector<std::uint8_t>>* targets[3] = {&s.charaTechniques, &s.charaListB, &s.charaListC};
  for (std::size_t l = 0; l < 3; ++l) {
    for (const std::string& text : lists[l])
      targets[l]->push_back(Narrowed<std::uint8_t>(SectionFile::SkipEmptyList(text)));
  }

  // NEUTRALCHARADATA: name, then six numbers.
  s.FindSection("NEUTRALCHARADATA");
  rows = s.SectionRowCount();
  s.neutralCharaData.assign(static_cast<std::size_t>(rows), {});
  for (int r = 0; r < rows; ++r) {
    std::vector<std::string> fields = SplitSectionRow(s, r);
    CheckColumns(fields, 7, "NEUTRALCHARADATA", static_cast<std::size_t>(r));
    std::vector<std::int16_t>& numbers = s.neutralCharaData[static_cast<std::size_t>(r)];
    s.neutralCharaNames.push_back(fields[0]);
    for (std::size_t k = 1; k < fields.size(); ++k) numbers.push_back(Decimal16(fields[k]));
    if (!numbers.empty()) numbers.pop_back();
    PadRow<std::int16_t>(numbers, kNeutralNumberColumns);
  }
  s.ReleaseLines();
}

void LoadFamilyAndStyleTables(CScreenStage& s) {
  s.familyNames.clear();
  s.familyBytes.clear();
  s.familyData.clear();
  s.familyMemberNames.clear();
  s.comStyleNames.clear();
  s.comStyles.clear();

  if (ReadTableLines(s, "Datas/familydata.txt")) {
    // FAMILYDATA: name, eight bytes, the unlock flags and the member names.
    s.FindSection("FAMILYDATA");
    int rows = s.SectionRowCount();
    s.familyBytes.assign(static_cast<std::size_t>(rows), {});
    for (int r = 0; r < rows; ++r) {
      std::vector<std::string> fields = SplitSectionRow(s, r);
      CheckColumns(fields, 11, "FAMILYDATA", static_cast<std::size_t>(r));
      std::vector<std::uint8_t>& bytes = s.familyBytes[static_cast<std::size_t>(r)];
      for (std::size_t k = 0; k < fields.size(); ++k) {
        if (k == 0)
          s.familyNames.push_back(fields[k]);
        else if (k != 9 && k != 10)
          bytes.push_back(Decimal8(fields[k]));
      }
      if (!bytes.empty()) bytes.pop_back();
      PadRow<std::uint8_t>(bytes, kFamilyByteColumns);
      // Both lists are written -a-b-: every element is kept, then the one after the
      // closing "-" is removed.
      s.familyData.push_back(Narrowed<std::int16_t>(SectionFile::DropLastList(FieldOr(fields, 9))));
      std::vector<std::string> names = SectionFile::SplitList(FieldOr(fields, 10));
      names.pop_back();
      s.familyMemberNames.push_back(std::move(names));
    }
    s.ReleaseLines();
  }

  if (ReadTableLines(s, "Datas/comstyledata.txt", "the computer fighters fight in an empty style")) {
    // COMSTYLEDATA: name, then 58 hexadecimal numbers.
    s.FindSection("COMSTYLEDATA");
    int rows = s.SectionRowCount();
    s.comStyles.assign(static_cast<std::size_t>(rows), {});
    for (int r = 0; r < rows; ++r) {
      std::vector<std::string> fields = SplitSectionRow(s, r);
      CheckColumns(fields, 1 + ComStyleColumnCount, "COMSTYLEDATA", static_cast<std::size_t>(r));
      std::vector<std::int16_t>& numbers = s.comStyles[static_cast<std::size_t>(r)];
      s.comStyleNames.push_back(fields[0]);
      for (std::size_t k = 1; k < fields.size(); ++k) numbers.push_back(plat::Narrow16(plat::ParseHex(fields[k])));
      if (!numbers.empty()) numbers.pop_back();
      PadRow<std::int16_t>(numbers, ComStyleColumnCount);
    }
    s.ReleaseLines();
  }
}

}  // namespace Tables
