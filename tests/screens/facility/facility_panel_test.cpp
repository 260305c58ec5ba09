// The facility screen's party panel and title, read back from the glyph cells drawn.
#include <gtest/gtest.h>

#include <string>

#include "chara/chara.h"
#include "chara/status.h"
#include "screens/facility/facility_shop_fixture.h"

namespace {

// Draws the party panel or the title on its own and asks which glyph cell landed at a given pixel
// position, with -1 where none did. SetUp swaps in the probe font that makes cells recognisable. A
// test first adds its members and edits their records, then calls Enter, which sizes the gesture
// lists and picks the served member, and only then draws.
class FacilityPanel : public shoptest::FacilityShopTest {
 protected:
  void SetUp() override {
    FacilityShopTest::SetUp();
    UseProbeFont();
  }
  static std::string Digit(int d) { return std::to_string(d) + "0"; }
};

TEST_F(FacilityPanel, FirstPageListsFightersByPanelSlot) {
  Chara* a = AddMember(0, 1, true);
  Chara* b = AddMember(2, 2, true);
  Chara* c = AddMember(4, 3, false);
  a->status->name = "あ";
  b->status->name = "い";
  c->status->name = "う";
  Status& enemy = *AddMember(5, 4, false)->status;
  // Turned into an enemy after being added, so it would otherwise have filled the fourth panel:
  // panels lie 40 pixels apart down and 320 across.
  enemy.side = -1;
  enemy.name = "え";
  PartyAt(0).money = 7;
  Enter(FacilityUdonShop);
  screen->DrawStatusPanel();
  EXPECT_EQ(CellAt(8, 16), CellOf("あ"));
  EXPECT_EQ(CellAt(8, 56), CellOf("い"));
  EXPECT_EQ(CellAt(328, 16), CellOf("う"));
  EXPECT_NE(CellAt(328, 56), CellOf("え"));  // an enemy has no panel
  EXPECT_EQ(CellAt(200, 16), CellOf("70"));  // money ends at 216
  EXPECT_EQ(CellAt(216, 16), CellOf("文"));
}

TEST_F(FacilityPanel, SecondPageShowsTheServedMembersGaugesInFourDigitsAtMost) {
  Status& st = *AddMember(0, 1, true)->status;
  st.name = "あ";
  st.spirit = 123;
  st.spiritMax = 0;
  st.life = 12345;
  st.lifeMax = 40;
  Enter(FacilityUdonShop);
  // The page offset is planted fully slid, so the second page sits at its resting place.
  screen->hudPageX = -640;
  screen->DrawStatusPanel();
  EXPECT_EQ(CellAt(8, 16), CellOf("あ"));
  EXPECT_EQ(CellAt(24, 56), CellOf("き"));
  EXPECT_EQ(CellAt(168, 56), CellOf(Digit(3).c_str()));
  EXPECT_EQ(CellAt(152, 56), CellOf(Digit(2).c_str()));
  EXPECT_EQ(CellAt(136, 56), CellOf(Digit(1).c_str()));
  EXPECT_EQ(CellAt(184, 56), CellOf("／"));
  EXPECT_EQ(CellAt(248, 56), CellOf(Digit(0).c_str()));
  EXPECT_EQ(CellAt(232, 56), -1);  // no leading zeros
  // 12345 keeps its low four digits, 2 to 5, in the cells from 376 to 424; the leading 1 is
  // dropped and the value is not capped at 9999.
  EXPECT_EQ(CellAt(424, 56), CellOf(Digit(5).c_str()));
  EXPECT_EQ(CellAt(376, 56), CellOf(Digit(2).c_str()));
  EXPECT_EQ(CellAt(360, 56), -1);  // no fifth digit
  EXPECT_EQ(CellAt(504, 56), CellOf(Digit(0).c_str()));
  EXPECT_EQ(CellAt(488, 56), CellOf(Digit(4).c_str()));
}

TEST_F(FacilityPanel, TitleNamesTheBuildingAndTheLevelShopsLevelInThreeCells) {
  struct Case {
    int level;
    const char *a, *b, *c;  // the three cells after the name
  };
  // The level takes two digits at most: 7 gives a blank, the letter and 7; 12 gives the letter, 1
  // and 2; 123 gives the letter, 2 and 3.
  for (Case k : {Case{7, "　", "Ｌ", "70"}, {12, "Ｌ", "10", "20"}, {123, "Ｌ", "20", "30"}}) {
    Enter(FacilityLevelShop, k.level);
    screen->DrawFacilityTitle();
    EXPECT_EQ(CellAt(256, 96), CellOf("心"));
    EXPECT_EQ(CellAt(96, 336), CellOf("な"));
    // The cell before a one-digit level is left unchecked.
    if (std::string(k.a) != "　") {
      EXPECT_EQ(CellAt(176, 336), CellOf(k.a)) << k.level;
    }
    EXPECT_EQ(CellAt(192, 336), CellOf(k.b)) << k.level;
    EXPECT_EQ(CellAt(208, 336), CellOf(k.c)) << k.level;
  }
}

}  // namespace
