// The profile of an entrant by source: imported characters with and without worn gear,
// versus characters of both tables, underlings, the style words and short records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "chara/status.h"
#include "play/story_human.h"
#include "screens/title_screen_fixture.h"
#include "screens/versus/duel_profile.h"
#include "screens/versus/duel_setup.h"
#include "story/calculate_status.h"
#include "story/item_list.h"

namespace {

// SetUp empties all sources of entrants, so entrant 0 is whatever the test adds. ReadDuelProfile
// gathers name, face, base stats, techniques and gear for an entrant number, and DuelCardValues
// then works out the ten numbers of the card from that profile, including the worn gear.
class DuelProfileRead : public menutest::MenuScreenTest {
 protected:
  void SetUp() override {
    MenuScreenTest::SetUp();
    screen->duelMainCharas.clear();
    screen->duelMainCharaOn.clear();
    screen->duelFamilies.clear();
    screen->duelFamilyOn.clear();
    screen->importCharaNumbers.assign(8, {});
    screen->importCharaNames.assign(8, {});
    screen->importCharaTechniques.assign(8, {});
    screen->importPlayerItems.assign(8, {});
    screen->importPlayerEquipped.assign(8, {});
  }
  // One imported character in save slot 3: story character 0, stats 1 to 10.
  void Import(int side) {
    std::vector<int> r(30, 0);
    // The side is the second number and the stats follow from the third. Side 0 belongs to no
    // party, while side 1 takes the first party's items.
    r[1] = side;
    for (int k = 0; k < StatCount; ++k) r[static_cast<std::size_t>(2 + k)] = k + 1;
    screen->importCharaNumbers[3] = {r};
    screen->importCharaNames[3] = {"いんぽ"};
    screen->importCharaTechniques[3] = {{4, 5}};
  }
  // Stat gear of distinct stats at the low price.
  std::vector<int> CheapStatGear(int count) const {
    std::vector<int> ids, kinds;
    for (int id = 0; id < ItemSlotCount && static_cast<int>(ids.size()) < count; ++id) {
      // Kinds 0 to 9 are the ten stats. Taking a kind only once keeps the items on different
      // stats, so a mixed-up bonus cannot hide. The list may come out shorter than asked, so
      // callers check its size.
      const int kind = screen->itemList->kinds[static_cast<std::size_t>(id)];
      if (kind < 0 || kind > 9 || screen->itemList->prices[static_cast<std::size_t>(id)] != 150) continue;
      if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end()) continue;
      ids.push_back(id);
      kinds.push_back(kind);
    }
    return ids;
  }
  // The stat fields one item alone gives a bare record.
  std::vector<int> Bonus(int id) const {
    Status t;
    std::vector<std::uint8_t> effects;
    unsigned char flag = 0;
    screen->itemList->Use(&flag, id, &t, &effects);
    // Use writes its messages into the shared item list. They are removed here so that a later
    // check for an empty list judges the card and not this helper.
    screen->itemList->resultLines.clear();
    // The order must be that of the stats on the card, because the results are added position by
    // position.
    return {t.punch,  t.kick,    t.weapon,    t.weaponThrow, t.speed,
            t.spring, t.defense, t.toughness, t.spiritMax,   t.lifeMax};
  }
  std::vector<int> Values(const DuelProfile& p) {
    int v[StatCount];
    DuelCardValues(*screen, p, v);
    return std::vector<int>(v, v + StatCount);
  }
};

TEST_F(DuelProfileRead, AnImportWithoutASideHasNoGear) {
  Import(0);
  const DuelProfile p = ReadDuelProfile(*screen, 0);
  const auto& story = screen->charaData[0];
  EXPECT_EQ(p.label, "いんぽーと30");
  EXPECT_EQ(p.name, "いんぽ");
  EXPECT_EQ(p.faceSheet, DuelFaceSheetMain);
  EXPECT_EQ(p.faceRow, story[StoryCharaFace]);
  EXPECT_EQ(p.style, story[StoryCharaComStyle]);
  EXPECT_EQ(p.colors[0], story[StoryCharaClothesColor]);
  EXPECT_EQ(p.colors[3], story[StoryCharaEyeColor]);
  // 1 + 2 + ... + 10 = 55, the plain stats before the card changes any.
  EXPECT_EQ(p.strength, 55);
  EXPECT_TRUE(p.gear.empty());
  EXPECT_EQ(p.techniques, (std::vector<int>{4, 5}));
  // The card shows the last two stats doubled: 9 becomes 18 and 10 becomes 20.
  EXPECT_EQ(Values(p), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 18, 20}));
}

TEST_F(DuelProfileRead, WornGearAddsTheEstimateToStrengthAndItsUseToTheCard) {
  const std::vector<int> gear = CheapStatGear(2);
  // The test names two items by position, so it stops here if the item data offers fewer.
  ASSERT_EQ(gear.size(), 2u);
  Import(1);
  // Carried: a, the doubling item, b, an unworn one; worn in the order b, a, doubler.
  screen->importPlayerItems[3] = {{gear[0], ItemIdEffectDouble, gear[1], gear[0]}};
  // Positions in the carried list: 2, 0 and 1 are the second stat item, the first one and the
  // doubler. The fourth item is never named and must not count.
  screen->importPlayerEquipped[3] = {{2, 0, 1}};
  const DuelProfile p = ReadDuelProfile(*screen, 0);
  // A stat item at the low price is worth 10 and the doubler doubles the worn sum, so the strength
  // is 55 + 40 = 95.
  EXPECT_EQ(p.strength, 55 + (10 + 10) * 2);
  EXPECT_EQ(p.gear, (std::vector<int>{gear[1], gear[0], ItemIdEffectDouble}));
  // The doubling item goes on first, so both stat items count twice.
  std::vector<int> expected{1, 2, 3, 4, 5, 6, 7, 8, 18, 20};
  for (int id : gear) {
    const std::vector<int> b = Bonus(id);
    // The bonus is added after the card's own doubling of the last two stats, so it is doubled
    // once, by the item, and not again.
    for (int k = 0; k < StatCount; ++k) expected[static_cast<std::size_t>(k)] += 2 * b[static_cast<std::size_t>(k)];
  }
  EXPECT_EQ(Values(p), expected);
  EXPECT_TRUE(screen->itemList->resultLines.empty());
  // Asked again the card starts from a bare record.
  EXPECT_EQ(Values(p), expected);
}

TEST_F(DuelProfileRead, VersusCharactersOfBothTables) {
  ASSERT_FALSE(screen->duelCharaData.empty());
  const auto& row = screen->duelCharaData[0];
  std::vector<std::int16_t> row2(17, 0);
  // Stats 0 to 9 are written straight into columns 1 to 10, which makes the strength 45. Column 0
  // is the face, 11 the style and 12 the first colour.
  for (int k = 0; k < 10; ++k) row2[static_cast<std::size_t>(1 + k)] = static_cast<std::int16_t>(k);
  row2[0] = 5;
  row2[11] = 2;
  row2[12] = 9;
  screen->duelCharaData2 = {row2};
  screen->duelCharaNames2 = {"に"};
  screen->duelCharaListA2 = {{7}};
  screen->duelCharaListB2 = {{1, 45, 39}};
  // Both entries are row 0. The second table has one row and follows the first, so position 1
  // belongs to it.
  screen->duelMainCharas = {0, 0};
  screen->duelMainCharaOn = {true, true};

  const DuelProfile first = ReadDuelProfile(*screen, 0);
  EXPECT_EQ(first.label, "めいん");
  EXPECT_EQ(first.name, screen->duelCharaNames[0]);
  EXPECT_EQ(first.style, row[4]);
  int sum = 0;
  for (int k = 0; k < StatCount; ++k) {
    // The first table holds only three numbers from which the stats are calculated, unlike the
    // second, which stores them outright.
    EXPECT_EQ(first.base[k], screen->calculateStatus->GetStatus(row[1], row[2], row[3], k)) << k;
    sum += first.base[k];
  }
  EXPECT_EQ(first.strength, sum);
  EXPECT_EQ(first.techniques.size(), screen->duelCharaListA[0].size());
  EXPECT_TRUE(first.gear.empty());

  const DuelProfile second = ReadDuelProfile(*screen, 1);
  EXPECT_EQ(second.name, "に");
  EXPECT_EQ(second.faceRow, 5);
  EXPECT_EQ(second.style, 2);
  EXPECT_EQ(second.colors[0], 9);
  EXPECT_EQ(second.strength, 45);
  EXPECT_EQ(second.techniques, (std::vector<int>{7}));
  // Gear numbers are turned into item ids by adding 70: 1 gives 71 and 39 gives 109.
  EXPECT_EQ(second.gear, (std::vector<int>{71, 109}));  // gear number 45 stands for nothing
}

TEST_F(DuelProfileRead, UnderlingsUseTheirNumberAsPersonalTypeAndTheFollowerFaces) {
  ASSERT_FALSE(screen->familyBytes.empty());
  screen->duelFamilies = {0};
  screen->duelFamilyOn = {true};
  screen->duelUnderlingNum = 1;
  const auto& bytes = screen->familyBytes[0];
  bool differ = false;
  // Underling 0 is the yardstick. If the number were ignored in the stats, all twenty would equal
  // it and differ would stay false.
  const DuelProfile u0 = ReadDuelProfile(*screen, 0);
  for (int u = 0; u < 20; ++u) {
    const DuelProfile p = ReadDuelProfile(*screen, u);
    EXPECT_EQ(p.label, "てした");
    EXPECT_EQ(p.faceSheet, DuelFaceSheetFollower);
    // With no imports and no versus characters, the entrant number is the underling's own number
    // and also its face row.
    EXPECT_EQ(p.faceRow, u);
    EXPECT_EQ(p.style, bytes[2]);
    EXPECT_EQ(p.colors[1], bytes[5]);
    EXPECT_TRUE(p.techniques.empty());
    EXPECT_TRUE(p.gear.empty());
    for (int k = 0; k < StatCount; ++k) {
      EXPECT_EQ(p.base[k], screen->calculateStatus->GetStatus(bytes[0], u, bytes[1], k));
      differ |= p.base[k] != u0.base[k];
    }
  }
  EXPECT_TRUE(differ);
  // A family short of names gives an unnamed underling.
  ASSERT_FALSE(screen->familyMemberNames.empty());
  // Only three names are left, so underling 12 lies past the end and must come back nameless
  // instead of reading outside the list.
  screen->familyMemberNames[0].resize(3);
  EXPECT_EQ(ReadDuelProfile(*screen, 12).name, "");
}

TEST_F(DuelProfileRead, RecordsThatFallShortGiveEmptyValues) {
  struct Case {
    std::vector<int> row;
    std::vector<int> items, worn;
  } cases[] = {
      {{}, {}, {}},                            // no numbers at all
      {{9999, 1, 5}, {}, {}},                  // a story id outside the table, a short row
      {{0, 2, 1, 1}, {70}, {0}},               // side 2 has no party row
      {{0, 1, 1, 1}, {70, 9999}, {3, 1, -1}},  // positions past the items, an unknown item
  };
  for (const Case& c : cases) {
    screen->importCharaNumbers[0] = {c.row};
    // The names are shorter than the numbers here, so a row exists that has no name.
    screen->importCharaNames[0].clear();
    screen->importPlayerItems[0] = {c.items};
    screen->importPlayerEquipped[0] = {c.worn};
    const DuelProfile p = ReadDuelProfile(*screen, 0);
    EXPECT_TRUE(p.gear.empty());
    EXPECT_EQ(p.name, "");
    // The result is not compared: working out a card from such a record only has to come through
    // without reading past the short row.
    Values(p);
  }
  // No entrant at all.
  screen->importCharaNumbers.assign(8, {});
  // With no entrant left even number 0 is out of range and gives an empty profile.
  EXPECT_EQ(ReadDuelProfile(*screen, 0).strength, 0);
}

TEST(DuelProfileWords, PersonalityAndTrustWords) {
  EXPECT_STREQ(DuelPersonalityWord(0), "じぶんかって");
  EXPECT_STREQ(DuelPersonalityWord(7), "きょうりょくてき");
  // There are eight words, 0 to 7, and three for trust. Outside the range the answer is an empty
  // string and not null, so a caller can draw it without asking.
  EXPECT_STREQ(DuelPersonalityWord(8), "");
  EXPECT_STREQ(DuelPersonalityWord(-1), "");
  EXPECT_STREQ(DuelTrustWord(0), "にんげんふしん");
  EXPECT_STREQ(DuelTrustWord(2), "べったり");
  EXPECT_STREQ(DuelTrustWord(3), "");
}

}  // namespace
