// A fighter's colours in the nine sheet tables: clothes, skin, outline, eyes, the flash
// colours of the skin and the side marker of a duel.
#include <gtest/gtest.h>

#include <vector>

#include "human_draw_fixture.h"
#include "screen/game_state.h"

namespace {

using drawtest::Fighter;
using drawtest::PaletteEntry;

// Comparison and printing are defined so that EXPECT_EQ can take whole colours and show both when
// they differ.
struct Rgb {
  int r, g, b;
  bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};
std::ostream& operator<<(std::ostream& os, const Rgb& c) { return os << c.r << "," << c.g << "," << c.b; }

// Reads the live table back from the sheet, so the tests see what was really written to it.
// RGBQUAD stores blue first, hence the copy by field name. The check is an EXPECT because a fatal
// assertion cannot be used in a function that returns a value.
Rgb entry(HDC sheet, int i) {
  RGBQUAD t[256];
  EXPECT_EQ(GetDIBColorTable(sheet, 0, 256, t), 256u);
  return {t[i].rgbRed, t[i].rgbGreen, t[i].rgbBlue};
}

// Gives each test a fighter with four distinct colours and the nine sheets that are to receive
// them. The action sheet must stay first in the list, because the marker tests read it as
// sheets[0].
struct RecolorTest : ::testing::Test {
  Fighter f;
  std::vector<HDC> sheets;
  void SetUp() override {
    // The turned copies have to exist before their device contexts are collected below.
    f.BuildTurnedCopies();
    f.human->clothesColor = {10, 11, 12};
    f.human->skinColor = {20, 21, 22};
    f.human->lineColor = {30, 31, 32};
    f.human->eyeColor = {40, 41, 42};
    sheets = {f.action.image.dc,     f.face.image.dc,       f.turned[0]->image.dc,
              f.turned[1]->image.dc, f.turned[2]->image.dc, f.altFace.image.dc,
              f.turned[3]->image.dc, f.turned[4]->image.dc, f.turned[5]->image.dc};
  }
  // Runs after a failed assertion too, so the duel flag never leaks into the next test.
  void TearDown() override { g_duelActive = 0; }
};

TEST_F(RecolorTest, EveryTableGetsTheFourColoursAndKeepsTheRest) {
  f.human->Recolor();
  for (HDC s : sheets) {
    EXPECT_EQ(entry(s, 252), (Rgb{10, 11, 12}));
    EXPECT_EQ(entry(s, 251), (Rgb{20, 21, 22}));
    EXPECT_EQ(entry(s, 250), (Rgb{30, 31, 32}));
    EXPECT_EQ(entry(s, 249), (Rgb{40, 41, 42}));
    // The samples include 247 and 253, just outside the entries a recolour may write, and must
    // still match the palette the fixture built.
    for (int i : {0, 1, 200, 247, 253, 255}) {
      const RGBQUAD q = PaletteEntry(i);
      EXPECT_EQ(entry(s, i), (Rgb{q.rgbRed, q.rgbGreen, q.rgbBlue})) << i;
    }
  }
  // The marker carries the outline on the action sheet only.
  EXPECT_EQ(entry(sheets[0], 248), (Rgb{30, 31, 32}));
  const RGBQUAD m = PaletteEntry(248);
  for (std::size_t i = 1; i < sheets.size(); ++i)
    EXPECT_EQ(entry(sheets[i], 248), (Rgb{m.rgbRed, m.rgbGreen, m.rgbBlue}));
}

TEST_F(RecolorTest, FlashesShowOnTheSkinAndLeaveTheRecord) {
  // Attack types 30 and -31 redden the skin and 29 does not. Numbness shows with hit types 11 and
  // 12 but not with 2, and where it shows it wins over poison.
  struct Case {
    short attackType, hitType;
    bool numbed, poisoned;
    Rgb skin;
  } cases[] = {
      {30, 0, false, false, {167, 0, 0}},  {-31, 0, true, true, {167, 0, 0}},   {0, 11, true, false, {243, 191, 63}},
      {0, 12, true, true, {243, 191, 63}}, {0, 2, true, false, {20, 21, 22}},   {0, 2, true, true, {131, 0, 243}},
      {0, 0, false, true, {131, 0, 243}},  {29, 0, false, false, {20, 21, 22}},
  };
  for (const Case& c : cases) {
    f.S().attackType = c.attackType;
    f.S().hitType = c.hitType;
    f.S().numbed = c.numbed;
    f.S().poisoned = c.poisoned;
    f.human->Recolor();
    for (HDC s : sheets) EXPECT_EQ(entry(s, 251), c.skin) << c.attackType << "/" << c.hitType;
    // The flash goes to the sheets only. If it reached skinColor, the rows without a flash could
    // not get the plain skin back.
    EXPECT_EQ(f.human->skinColor, (std::vector<unsigned char>{20, 21, 22}));
  }
}

TEST_F(RecolorTest, DuelSidesWearTheirColourOnTheMarker) {
  // Sides 1, 3 and 8 have their own colours in a duel. Sides 0 and -1 wear the outline, as does
  // everyone outside a duel.
  struct Case {
    unsigned char duel;
    short side;
    Rgb marker;
  } cases[] = {{1, 3, {219, 43, 0}},  {1, 1, {255, 255, 255}}, {1, 8, {139, 115, 0}},
               {1, -1, {30, 31, 32}}, {1, 0, {30, 31, 32}},    {0, 3, {30, 31, 32}}};
  for (const Case& c : cases) {
    g_duelActive = c.duel;
    f.S().side = c.side;
    f.human->Recolor();
    EXPECT_EQ(entry(sheets[0], 248), c.marker) << int(c.duel) << "/" << c.side;
  }
  // Past side 8 the entry keeps what the sheet held.
  g_duelActive = 1;
  // The last row ran without a duel and left the outline in the entry, so that is what must still
  // be there.
  f.S().side = 9;
  f.human->Recolor();
  EXPECT_EQ(entry(sheets[0], 248), (Rgb{30, 31, 32}));
}

}  // namespace
