/*
 * Checks the lookups and the mixing step of TextConvert against literal answers and against the
 * font's own glyph table. The name tests walk rows of codes that lie on both sides of the range
 * ends, where an unknown code gives an empty string. The mix tests first prove that the table's
 * keys match the font's, then take one adding and one multiplying entry from that same table, so
 * the expected values follow its constants.
 */
#include "screens/text_convert.h"
#include "text/string_chara.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Several rows sit next to the gaps in the numbering: 109 and 144 have a name, while 110 and 143
// between them do not. Number 255 has a name but an empty command.
TEST(TextConvertTest, TechniqueNamesAndCommands) {
  TextConvert tc;
  struct Case {
    int number;
    const char* name;
    const char* command;
  } cases[] = {
      {-1, "", ""},
      {0, "まっはぱんち", "Ａ"},
      {4, "まっはすいんぐ", "あしつかみ＋ＡまたはＢ"},
      {68, "Ｊ・するー", "だっしゅ＋Ａ"},
      {109, "ぼでぃぷれす", "じゃんぷ＋Ｂ"},
      {110, "", ""},
      {143, "", ""},
      {144, "なっつしゅーと", "ぶきもち＋じゃんぷ＋Ｂ"},
      {157, "せおいすぺしゃる", "ＢＢ"},
      {158, "", ""},
      {254, "", ""},
      {255, "ひっさつますたー", ""},
      {256, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tc.GetTechniqueName(c.number), c.name) << c.number;
    EXPECT_EQ(tc.GetTechniqueCommand(c.number), c.command) << c.number;
  }
  // Glyphs outside JIS X 0208 keep their code-page bytes.
  EXPECT_EQ(tc.GetTechniqueName(15), "まっはぱんち\x87\x55");
}

TEST(TextConvertTest, KeyNames) {
  TextConvert tc;
  struct Case {
    int code;
    // The kind decides how a code is read: -1 is ＫＢ for a device, an up arrow for a joystick and
    // nothing for the keyboard.
    unsigned char kind;
    const char* name;
  } cases[] = {
      {-1, KeyNameDevice, "ＫＢ"},
      {0, KeyNameDevice, "Ｊ１"},
      {7, KeyNameDevice, "Ｊ８"},
      {8, KeyNameDevice, ""},
      {-2, KeyNameDevice, ""},
      {-1, KeyNameJoystick, "　↑"},
      {-4, KeyNameJoystick, "　→"},
      {-5, KeyNameJoystick, ""},
      {0, KeyNameJoystick, "　０"},
      {10, KeyNameJoystick, "１０"},
      {14, KeyNameJoystick, "１４"},
      {15, KeyNameJoystick, ""},
      {0, KeyNameKeyboard, ""},
      {1, KeyNameKeyboard, "ＥＳ"},
      {68, KeyNameKeyboard, "１０"},
      {74, KeyNameKeyboard, "Ｎー"},
      {112, KeyNameKeyboard, "かな"},
      {145, KeyNameKeyboard,
       "\x81\x40"
       "co"},
      {200, KeyNameKeyboard, "　↑"},
      {221, KeyNameKeyboard, "ＡＰ"},
      {222, KeyNameKeyboard, ""},
      {-1, KeyNameKeyboard, ""},
      {1, 3, ""},
      {-1, 255, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(tc.GetKeyName(c.code, c.kind), c.name) << c.code << " kind " << int(c.kind);
  int named = 0;
  // The range runs past both ends of 0 to 255, so a name given to a code outside it would raise
  // the count above 94.
  for (int code = -300; code < 300; ++code)
    if (!tc.GetKeyName(code, KeyNameKeyboard).empty()) ++named;
  EXPECT_EQ(named, 94);
  for (int code = 0; code < 256; ++code) {
    std::string name = tc.GetKeyName(code, KeyNameKeyboard);
    EXPECT_TRUE(name.empty() || name.size() == 4) << code;
  }
}

// The mix table has one entry for each glyph of the bitmap font, and no other.
TEST(TextConvertTest, MixTableHoldsTheFontsLettersAndMarks) {
  const auto& table = TextConvert::MixTable();
  std::set<std::uint16_t> codes;
  int adds = 0;
  for (const auto& e : table) {
    EXPECT_EQ(std::string(e.code).size(), 2u) << e.code;
    EXPECT_GT(e.constant, 0u);
    EXPECT_LE(e.constant, 0x7FFFFFFFu);
    // An odd factor can be undone modulo 2 to the 32, while a factor of 2 would send both 0 and
    // 0x80000000 to 0.
    if (e.kind == TextConvert::MixKind::kMultiply) {  // no lost bits
      EXPECT_EQ(e.constant % 2, 1u) << e.code;
    } else {
      ++adds;
      // An entry adding the default would act just like a glyph absent from the table.
      EXPECT_NE(e.constant, TextConvert::kMixDefaultAddend) << e.code;
    }
    codes.insert(FontGlyphKey(e.code));
  }
  EXPECT_EQ(adds, 85);
  EXPECT_EQ(codes.size(), table.size());
  // Every glyph of the font but its two kanji and its four drawing marks.
  std::set<std::uint16_t> glyphs;
  for (const FontGlyphEntry& g : FontGlyphTable()) glyphs.insert(g.key);
  for (const char* left : {"心", "文", "◎", "○", "▲", "×"}) {
    EXPECT_EQ(codes.count(FontGlyphKey(left)), 0u) << left;
    glyphs.erase(FontGlyphKey(left));
  }
  EXPECT_EQ(codes, glyphs);
}

TEST(TextConvertTest, MixCharacterSteps) {
  TextConvert tc;
  const auto& table = TextConvert::MixTable();
  const TextConvert::MixEntry* add = nullptr;
  const TextConvert::MixEntry* mul = nullptr;
  // Each pass overwrites one of the two pointers, which leaves the last entry of either kind.
  for (const auto& e : table) (e.kind == TextConvert::MixKind::kAdd ? add : mul) = &e;
  ASSERT_TRUE(add && mul);

  int value = 1000;
  tc.MixCharacter(add->code, value);
  EXPECT_EQ(value, static_cast<int>(1000u + add->constant));

  // Multiplying wraps in 32 bits.
  value = 0x7FFFFFFF;
  // With a factor of 3 the product 0x17FFFFFFD would keep its low 32 bits, 0x7FFFFFFD.
  tc.MixCharacter(mul->code, value);
  EXPECT_EQ(value, static_cast<int>(0x7FFFFFFFu * mul->constant));

  // Any piece the table lacks adds the default: a glyph it leaves out, a kanji, two
  // letters, a one-byte piece and an empty one.
  for (std::string piece : {std::string("心"), std::string("亜"), std::string("」"), std::string("zz"),
                            std::string("a"), std::string("\x82"), std::string()}) {
    value = -5;
    tc.MixCharacter(piece, value);
    EXPECT_EQ(value, static_cast<int>(-5 + static_cast<std::int64_t>(TextConvert::kMixDefaultAddend))) << piece;
  }
}

}  // namespace
