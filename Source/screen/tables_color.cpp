// The four colour tables of "Datas/colordata.txt": clothes, skin, outline and eyes, one
// row of red, green and blue per colour number.
#include "screen/screen_stage.h"
#include "screen/tables_load.h"
#include "screen/tables_rows.h"

namespace Tables {

void LoadColorTables(CScreenStage& s) {
  std::vector<std::vector<std::uint8_t>>* tables[4] = {&s.clothesColors, &s.skinColors, &s.lineColors, &s.eyeColors};
  const char* sections[4] = {"CLOTHESCOLORDATA", "SKINCOLORDATA", "LINECOLORDATA", "EYECOLORDATA"};
  for (auto* table : tables) table->clear();
  if (!ReadTableLines(s, "Datas/colordata.txt", "every colour is black")) return;
  for (std::size_t t = 0; t < 4; ++t) {
    // Every line is a colour, also one without values; only fields with text count, so
    // a last value without its closing comma is still taken.
    for (const std::string& row : SectionFile::Rows(s.lines, sections[t])) {
      std::vector<std::uint8_t> values;
      for (const std::string& field : SectionFile::SplitRow(row)) {
        if (!field.empty()) values.push_back(Decimal8(field));
      }
      tables[t]->push_back(std::move(values));
    }
  }
  s.ReleaseLines();
}

}  // namespace Tables
