// The names in the check numbers: a saved file whose character name was changed, by any
// glyph the name entry can write, no longer loads. The save screen writes the file and the
// load screen checks it, so both go through the one glyph table.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "screens/save/save_file_fixture.h"
#include "screens/setup/name_grid.h"

namespace {

using NameCheck = savefiletest::SaveFileTest;

// Every glyph the name entry offers: its glyph cells (the blank included) and the voiced and
// semi-voiced kana its two mark keys make of them.
std::set<std::string> OfferedGlyphs() {
  std::set<std::string> glyphs;
  for (int row = 0; row < NameGridRows; ++row) {
    for (int column = 0; column < NameGridColumns; ++column) {
      const NameCell cell = NameGridCell(column, row);
      if (cell.key != NameKeyGlyph) continue;
      glyphs.insert(cell.glyph);
      std::string voiced = cell.glyph, semiVoiced = cell.glyph, token;
      int pos = 0;
      if (NameVoice(voiced, pos, token)) glyphs.insert(voiced);
      if (NameSemiVoice(semiVoiced, 0, token)) glyphs.insert(semiVoiced);
    }
  }
  return glyphs;
}

TEST_F(NameCheck, AnyOfferedGlyphInPlaceOfANameGlyphIsRefused) {
  const std::set<std::string> offered = OfferedGlyphs();
  ASSERT_EQ(offered.size(), 80u + 10u + 26u + 15u) << "kana, digits, capitals, marks and the blank";
  BuildGame();
  screen->partyCharas[0]->status->name = "いろは";
  ASSERT_TRUE(screen->WriteSaveSlot(0));
  const std::string written = menutest::ReadFile(dir_ / "Datas" / "Save0.txt");
  ASSERT_TRUE(screen->ReadSaveSlot(0) && screen->LoadedCheckMatches()) << "as written, it loads";

  // The first glyph of the first name, which meets a check number of 0 (いろは became かろは
  // or きろは unseen while い multiplied), then a sample elsewhere: the third glyph of that
  // name and the first of the party's second name.
  const std::size_t first = written.find(",いろは,") + 1;
  const std::size_t second = written.find(",かきくけこ,") + 1;
  ASSERT_NE(first, std::string::npos + 1);
  ASSERT_NE(second, std::string::npos + 1);
  for (std::size_t at : {first, first + 4, second}) {
    const std::string was = written.substr(at, 2);
    for (const std::string& glyph : offered) {
      if (glyph == was) continue;
      std::string edited = written;
      edited.replace(at, 2, glyph);
      std::ofstream(dir_ / "Datas" / "Save0.txt", std::ios::binary | std::ios::trunc) << edited;
      ASSERT_TRUE(screen->ReadSaveSlot(0));
      EXPECT_FALSE(screen->LoadedCheckMatches()) << "byte " << at << ": " << was << " became " << glyph;
    }
  }
}

}  // namespace
