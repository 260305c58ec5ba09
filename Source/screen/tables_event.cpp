// The story's event tables, all in "Datas/eventdata.txt": enemy family types, companions
// who join, leave and come back, event scenes, home talks, map points, facility visits,
// gifts and teachings. A scenario process names a row by its parameter, so every table
// keeps one entry per row: a column that a row lacks reads as 0 or as an empty list.
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "screen/tables_load.h"
#include "screen/tables_rows.h"

int SubstituteMainChara(int chara, const std::vector<int>& mainCharas) {
  for (std::size_t player = 0; player < 4 && player < mainCharas.size(); ++player) {
    if (chara == mainCharas[player]) chara = MainCharaStandIns[player];
  }
  return chara;
}

namespace Tables {

namespace {

// The rows of the section `name` of the lines read, each split into its fields; a row
// with fewer than `columns` closed columns is noted.
std::vector<std::vector<std::string>> SectionFields(CScreenStage& s, const char* name, std::size_t columns = 0) {
  s.FindSection(name);
  std::vector<std::vector<std::string>> rows;
  for (int r = 0; r < s.SectionRowCount(); ++r) {
    const std::string* row = s.SectionRow(r);
    rows.push_back(SectionFile::SplitRow(row ? *row : std::string()));
    if (columns > 0) CheckColumns(rows.back(), columns, name, rows.size() - 1);
  }
  return rows;
}

// A family talk list that a row of six texts or fewer leaves out: one code, -1.
const std::vector<int> kNoCodes = {-1};

void ReadFamilyTypes(CScreenStage& s) {
  std::vector<std::vector<std::string>> rows = SectionFields(s, "FAMILYTYPEDATA");
  s.familyTypeNumbers.assign(rows.size(), {});
  s.familyTypeTexts.assign(rows.size(), {});
  for (std::size_t r = 0; r < rows.size(); ++r) {
    std::vector<int>& numbers = s.familyTypeNumbers[r];
    std::vector<std::string>& texts = s.familyTypeTexts[r];
    for (std::size_t k = 0; k < rows[r].size(); ++k) {
      if (k >= 2 && k <= 4)
        numbers.push_back(plat::ParseDecimal(rows[r][k]));
      else
        texts.push_back(rows[r][k]);
    }
    texts.pop_back();  // the empty field after the closing comma
    if (texts.size() != 12 && texts.size() != 6)
      NoteRepair("FAMILYTYPEDATA row " + std::to_string(r) +
                 ": neither 9 nor 15 columns closed; the rest read as empty");
    PadRow(numbers, 3);
  }

  // Text k holds column k for k = 0 and 1 and column k + 3 from k = 2 on. A row of
  // six texts or fewer ends after column 8 and takes the defaults for columns 9 to 14,
  // and so does any column a row leaves out from there on.
  auto text = [&](std::size_t r, int column) -> const std::string* {
    std::size_t k = column < 2 ? static_cast<std::size_t>(column) : static_cast<std::size_t>(column - 3);
    return k < s.familyTypeTexts[r].size() ? &s.familyTypeTexts[r][k] : nullptr;
  };
  auto list = [&](std::size_t r, int column) {
    const std::string* t = text(r, column);
    return SectionFile::DropLastList(t ? *t : std::string());
  };
  auto defaulted = [&](std::size_t r, int column) {
    const std::string* t = text(r, column);
    if (s.familyTypeTexts[r].size() <= 6 || !t) return kNoCodes;
    return Narrowed<int>(SectionFile::DropLastList(*t));
  };
  std::vector<std::vector<int>>* plain[] = {&s.familyTypeColumn5, &s.familyTypeColumn6, &s.familyTypeColumn7,
                                            &s.familyTypeColumn8};
  std::vector<std::vector<int>>* withDefault[] = {&s.familyTypeColumn9, &s.familyTypeColumn10, &s.familyTypeColumn12,
                                                  &s.familyTypeColumn13, &s.familyTypeColumn14};
  const int withDefaultColumns[] = {9, 10, 12, 13, 14};
  s.familyTypeColumn0.clear();
  s.familyTypeColumn1.clear();
  for (auto* m : plain) m->clear();
  for (auto* m : withDefault) m->clear();
  s.familyTypeColumn11.clear();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    s.familyTypeColumn0.push_back(Narrowed<std::int16_t>(list(r, 0)));
    s.familyTypeColumn1.push_back(Narrowed<std::uint8_t>(list(r, 1)));
    for (int c = 0; c < 4; ++c) plain[c]->push_back(Narrowed<int>(list(r, 5 + c)));
    for (int c = 0; c < 5; ++c) withDefault[c]->push_back(defaulted(r, withDefaultColumns[c]));
    const std::string* column11 = text(r, 11);
    s.familyTypeColumn11.push_back(s.familyTypeTexts[r].size() <= 6 || !column11 ? -1 : plat::ParseDecimal(*column11));
  }
}

}  // namespace

void LoadEventTables(CScreenStage& s) {
  s.familyTypeNumbers.clear();
  s.familyTypeTexts.clear();
  s.familyTypeColumn0.clear();
  s.familyTypeColumn1.clear();
  for (auto* m :
       {&s.familyTypeColumn5, &s.familyTypeColumn6, &s.familyTypeColumn7, &s.familyTypeColumn8, &s.familyTypeColumn9,
        &s.familyTypeColumn10, &s.familyTypeColumn12, &s.familyTypeColumn13, &s.familyTypeColumn14})
    m->clear();
  s.familyTypeColumn11.clear();
  s.partyJoinTexts.clear();
  s.partyJoinData.clear();
  s.directJoinCharas.clear();
  s.directJoinParams.clear();
  s.eventTalkTexts.clear();
  s.eventTalkData.clear();
  s.eventTalkLists.clear();
  s.homeTalkTexts.clear();
  s.homeTalkData.clear();
  s.homeTalkLists.clear();
  for (auto* m : {&s.partyLeaveCharas, &s.partyComeBackCharas, &s.shopChanges, &s.mapChangeX, &s.mapChangeY,
                  &s.shopEventMapPoint, &s.itemEventItems})
    m->clear();
  for (auto* m : {&s.mapChangeState, &s.shopEventFacility, &s.shopEventParam, &s.specialEventTechniques}) m->clear();
  if (!ReadTableLines(s, "Datas/eventdata.txt")) return;

  ReadFamilyTypes(s);

  // PARTYJOINDATA: only column 0, a list of story characters.
  for (const auto& fields : SectionFields(s, "PARTYJOINDATA")) s.partyJoinTexts.push_back(fields[0]);
  for (const std::string& text : s.partyJoinTexts)
    s.partyJoinData.push_back(Narrowed<std::int16_t>(SectionFile::DropLastList(text)));

  // PARTYDIRECTJOINDATA: the character and the line it says on joining.
  for (const auto& fields : SectionFields(s, "PARTYDIRECTJOINDATA", 2)) {
    s.directJoinCharas.push_back(Decimal16(fields[0]));
    s.directJoinParams.push_back(plat::ParseDecimal(FieldOr(fields, 1)));
  }

  // EVENTTALKDATA: the visitor, the music, the talk codes.
  for (const auto& fields : SectionFields(s, "EVENTTALKDATA", 3)) {
    s.eventTalkData.push_back({Decimal16(fields[0]), Decimal16(FieldOr(fields, 1))});
    s.eventTalkTexts.push_back(FieldOr(fields, 2));
  }
  for (const std::string& text : s.eventTalkTexts) s.eventTalkLists.push_back(SectionFile::DropLastList(text));

  // HOMETALKDATA: the speaker and the plain line numbers.
  for (const auto& fields : SectionFields(s, "HOMETALKDATA", 2)) {
    s.homeTalkData.push_back(Decimal16(fields[0]));
    s.homeTalkTexts.push_back(FieldOr(fields, 1));
  }
  for (const std::string& text : s.homeTalkTexts) s.homeTalkLists.push_back(SectionFile::DropLastList(text));

  // The one-value sections.
  for (const auto& fields : SectionFields(s, "PARTYLEAVEDATA", 1)) s.partyLeaveCharas.push_back(Decimal16(fields[0]));
  for (const auto& fields : SectionFields(s, "PARTYCOMEBACKDATA", 1))
    s.partyComeBackCharas.push_back(Decimal16(fields[0]));
  for (const auto& fields : SectionFields(s, "SHOPCHANGE", 1)) s.shopChanges.push_back(Decimal16(fields[0]));
  for (const auto& fields : SectionFields(s, "MAPCHANGE", 3)) {
    s.mapChangeX.push_back(Decimal16(fields[0]));
    s.mapChangeY.push_back(Decimal16(FieldOr(fields, 1)));
    s.mapChangeState.push_back(Decimal8(FieldOr(fields, 2)));
  }
  for (const auto& fields : SectionFields(s, "SHOPEVENT", 3)) {
    s.shopEventFacility.push_back(Decimal8(fields[0]));
    s.shopEventParam.push_back(Decimal8(FieldOr(fields, 1)));
    s.shopEventMapPoint.push_back(Decimal16(FieldOr(fields, 2)));
  }
  for (const auto& fields : SectionFields(s, "ITEMEVENT", 1)) s.itemEventItems.push_back(Decimal16(fields[0]));
  for (const auto& fields : SectionFields(s, "SPECIALEVENT", 1))
    s.specialEventTechniques.push_back(Decimal8(fields[0]));

  // The raw texts were only work space.
  s.ReleaseLines();
  s.familyTypeTexts.clear();
  s.partyJoinTexts.clear();
  s.eventTalkTexts.clear();
  s.homeTalkTexts.clear();
}

}  // namespace Tables
