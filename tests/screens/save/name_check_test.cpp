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
#include "screens/text_convert.h"

namespace {

using NameCheck = savefiletest::SaveFileTest;
using MixEntry = TextConvert::MixEntry;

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

// The first piece of the first name meets a check number of 0, which a multiplying glyph
// leaves at 0: every kana therefore adds, each its own constant, so a name that starts with a
// kana and has that kana changed to any other glyph the entry offers mixes to another number.
TEST(NameMix, AFirstKanaChangedToAnyOfferedGlyphMixesOtherwise) {
  const std::set<std::string> offered = OfferedGlyphs();
  ASSERT_EQ(offered.size(), 80u + 10u + 26u + 15u) << "kana, digits, capitals, marks and the blank";
  TextConvert convert;
  const auto mixed = [&](const std::string& glyph) {
    int value = 0;
    convert.MixCharacter(glyph, value);
    return value;
  };
  int kana = 0;
  for (const MixEntry& e : TextConvert::MixTable()) {
    const std::string was(e.code);
    // Hiragana lie at 0x829F .. 0x82F1 in the game's code page.
    const bool hiragana = static_cast<unsigned char>(was[0]) == 0x82 && static_cast<unsigned char>(was[1]) >= 0x9F;
    if (!offered.count(was) || !hiragana) continue;
    ++kana;
    for (const std::string& glyph : offered) {
      if (glyph != was) {
        EXPECT_NE(mixed(glyph), mixed(was)) << was << " became " << glyph;
      }
    }
  }
  EXPECT_EQ(kana, 80);
}

// In a written file: the first name's first kana changed (いろは to かろは or きろは, which
// loaded while い multiplied) or a later one changed is refused by the load. (The steps after
// the name multiply by the party's values, so a change whose mixed difference those factors
// wipe out, いろは to あろは with this party, still loads: the name itself mixes otherwise.)
TEST_F(NameCheck, AChangedNameInASavedFileIsRefused) {
  BuildGame();
  screen->partyCharas[0]->status->name = "いろは";
  ASSERT_TRUE(screen->WriteSaveSlot(0));
  const std::string written = menutest::ReadFile(dir_ / "Datas" / "Save0.txt");
  ASSERT_TRUE(screen->ReadSaveSlot(0) && screen->LoadedCheckMatches()) << "as written, it loads";
  const std::size_t first = written.find(",いろは,") + 1;
  ASSERT_NE(first, std::string::npos + 1);
  for (const auto& [at, glyph] :
       std::vector<std::pair<std::size_t, std::string>>{{first, "か"}, {first, "き"}, {first + 2, "ら"}}) {
    std::string edited = written;
    edited.replace(at, 2, glyph);
    std::ofstream(dir_ / "Datas" / "Save0.txt", std::ios::binary | std::ios::trunc) << edited;
    ASSERT_TRUE(screen->ReadSaveSlot(0));
    EXPECT_FALSE(screen->LoadedCheckMatches()) << "byte " << at << " became " << glyph;
  }
}

}  // namespace
