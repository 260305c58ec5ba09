// Using items on a character and taking worn gear off again.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "chara/status.h"
#include "platform/random.h"
#include "screen/game_state.h"
#include "story/item_list.h"
#include "story/special_effects.h"

namespace {

// Gives each test a fresh item list and one user with round stats, so that gains can be read off
// directly. Use writes its messages to items.resultLines and returns true for the gear in these
// tests, false for things that are used up or do nothing.
class ItemUse : public ::testing::Test {
 protected:
  // Also called by hand in the middle of tests to reset the stats. It leaves out itemMarkA,
  // itemMarkB and the timers, so a test that repeats it must set those itself.
  void SetUp() override {
    user.name = "ごんべえ";
    user.punch = user.kick = user.weapon = user.weaponThrow = 100;
    user.speed = user.spring = user.defense = user.toughness = 100;
    user.spiritMax = user.lifeMax = 200;
    user.spirit = user.life = 100;
    user.boostActive.assign(BoostEntryCount, false);
    user.techniques.assign(180, ToggleNone);
    user.learnedTechniques.assign(180, ToggleNone);
  }
  bool Use(int id) { return items.Use(&enemyStatusOn, id, &user, &effects); }
  std::vector<std::string> Lines(std::initializer_list<const char*> l) { return {l.begin(), l.end()}; }

  ItemList items;
  Status user;
  unsigned char enemyStatusOn = 0;
  std::vector<std::uint8_t> effects;
};

// The message names the plain gain even when itemMarkA doubles it: item 60 says 30 and adds 60.
// The two gauge maxima gain twice as much as the other stats, 20 and 60 against 10 and 30.
TEST_F(ItemUse, StatGearByPriceTierAndMultiplier) {
  struct Case {
    int id;
    bool doubled;
    short Status::*stat;
    int gain;
    const char* line;
  } cases[] = {
      {50, false, &Status::punch, 10, "ごんべえの　ぱんちが　１０あがった！！"},
      {60, true, &Status::punch, 60, "ごんべえの　ぱんちが　３０あがった！！"},
      {58, false, &Status::spiritMax, 20, "ごんべえの　きりょくＭＡＸが　２０あがった！！"},
      {69, true, &Status::lifeMax, 120, "ごんべえの　たいりょくＭＡＸが　６０あがった！！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    SetUp();
    user.itemMarkA = c.doubled;
    const short before = user.*c.stat;
    EXPECT_TRUE(Use(c.id));
    EXPECT_EQ(user.*c.stat, before + c.gain);
    EXPECT_EQ(items.resultLines, Lines({c.line}));
    // The mark is still set here, so the doubled gain is taken off again. Clearing it between Use
    // and RemoveBonus would leave a remainder.
    items.RemoveBonus(c.id, &user);
    EXPECT_EQ(user.*c.stat, before);
  }
}

TEST_F(ItemUse, StatGearOfAnotherPriceChangesNothing) {
  // The price decides the gain, not the id. 151 belongs to neither price tier, so no stat changes
  // and the line breaks off after the stat's name.
  items.prices[50] = 151;
  EXPECT_TRUE(Use(50));
  EXPECT_EQ(user.punch, 100);
  EXPECT_EQ(items.resultLines, Lines({"ごんべえの　ぱんちが　"}));
}

TEST_F(ItemUse, SpecialGearLinesFlagsAndRegeneration) {
  struct Case {
    int id;
    const char* line;
  } cases[] = {
      {70, "ごんべえの　すばやさが　２０あがった！！"},
      {92, "さかみちで　↓↓だっ！！"},
      {94, "てつのきゃはんは　とてもおもい…"},
      {105, "てやんでぇ！！　かじとけんかは　えどのはなでぇ！！"},
      {108, "もうどくのたびから　まがまがしいどくが　したたりおちる…！！"},
      {107, "ごんべえに　きびしいざいせいなんが　のしかかる！！"},
  };
  // SetUp isn't called between these items, so their effects pile up on one user and all flags can
  // be checked together afterwards.
  for (const Case& c : cases) {
    EXPECT_TRUE(Use(c.id)) << c.id;
    EXPECT_EQ(items.resultLines, Lines({c.line})) << c.id;
  }
  EXPECT_TRUE(user.skillElbow && user.skillIron && user.skillFireFighter && user.skillPoison && user.priceUp);

  user.itemMarkA = true;
  EXPECT_TRUE(Use(75));
  // 200 from SetUp, 40 gained in the loop above before the mark was set, and twice 40 from item
  // 75. Removing item 75 takes off its 80 and leaves 240.
  EXPECT_EQ(user.lifeMax, 200 + 40 + 80);
  EXPECT_EQ(user.regenTimer, 960);
  EXPECT_TRUE(user.skillMagic);
  items.RemoveBonus(75, &user);
  EXPECT_EQ(user.lifeMax, 240);
  EXPECT_EQ(user.regenTimer, 0);
  EXPECT_FALSE(user.skillMagic);
}

TEST_F(ItemUse, TwoCopiesAddTwiceAndOneRemovalClearsTheFlag) {
  Use(77);
  Use(77);
  EXPECT_EQ(user.punch, 140);
  items.RemoveBonus(77, &user);
  EXPECT_EQ(user.punch, 120);
  // The flag keeps no count of copies, while the stat goes down by one copy's 20.
  EXPECT_FALSE(user.skillKnuckle);
}

TEST_F(ItemUse, BoostGearSetsItsFlagWithItsLine) {
  EXPECT_TRUE(Use(152));
  // One empty line, which is not the same as no lines at all: items without any effect leave
  // resultLines empty.
  EXPECT_EQ(items.resultLines, Lines({""}));
  EXPECT_TRUE(Use(151));
  EXPECT_TRUE(user.itemMarkA);
  EXPECT_EQ(items.resultLines, Lines({"みにつけているものの　こうかが　２ばいになります心"}));
  items.RemoveBonus(151, &user);
  items.RemoveBonus(152, &user);
  EXPECT_FALSE(user.itemMarkA || user.skillMaster);
}

TEST_F(ItemUse, RecoveriesNameTheAmountUnlessTheGaugeIsFull) {
  // Item 13: spirit 2 x 5; 34: 2 x 100 passes the maximum.
  user.spirit = 190;
  EXPECT_FALSE(Use(13));
  // 190 and 10 reach the maximum exactly and the amount is still named. Only a gain that passes
  // the maximum brings the other line, as with item 34 next.
  EXPECT_EQ(user.spirit, 200);
  EXPECT_EQ(items.resultLines, Lines({"ごんべえの　きりょくが　1000かいふくした！！"}));
  Use(34);
  EXPECT_EQ(items.resultLines, Lines({"ごんべえの　きりょくは　さいこうだっ！！"}));

  // Sushi: 250, or 375 on a full stomach.
  user.lifeMax = 1000;
  user.life = 0;
  Use(8);
  EXPECT_EQ(user.life, 250);
  EXPECT_EQ(items.resultLines, Lines({"ごんべえの　たいりょくが　205000かいふくした！！"}));
  // Back to 0, so that the second helping is measured alone: 250 and half of it again make 375.
  user.life = 0;
  user.itemMarkB = true;
  Use(8);
  EXPECT_EQ(user.life, 375);
  EXPECT_EQ(items.resultLines, Lines({"ごんべえの　たいりょくが　307050かいふくした！！"}));

  Use(12);
  EXPECT_EQ(user.life, 1000);
  EXPECT_EQ(user.spirit, 200);
  EXPECT_EQ(items.resultLines,
            Lines({"ごんべえの　たいりょくは　さいこうだっ！！", "ごんべえの　きりょくは　さいこうだっ！！"}));
}

TEST_F(ItemUse, DefeatedUserKeepsGaugesButGetsTheLines) {
  user.defeated = true;
  user.life = 10;
  user.spirit = 10;
  Use(29);  // both, 25 each
  EXPECT_EQ(user.life, 10);
  EXPECT_EQ(user.spirit, 10);
  EXPECT_EQ(items.resultLines,
            Lines({"ごんべえの　きりょくが　2050かいふくした！！", "ごんべえの　たいりょくが　2050かいふくした！！"}));
}

TEST_F(ItemUse, PartyRecoveryCollectsTheLinesOfEveryMember) {
  Status other = user;
  other.name = "おつう";
  // Item 30 adds its line to those already there, so the caller clears them once and then calls
  // Use for each member. The other recoveries above replace the lines of the call before.
  items.resultLines.clear();
  EXPECT_FALSE(Use(30));
  EXPECT_FALSE(items.Use(&enemyStatusOn, 30, &other, &effects));
  EXPECT_EQ(user.life, 140);
  EXPECT_EQ(other.life, 140);
  EXPECT_EQ(items.resultLines,
            Lines({"ごんべえの　たいりょくが　4000かいふくした！！", "おつうの　たいりょくが　4000かいふくした！！"}));
}

TEST_F(ItemUse, GaugesAndStatsSaturate) {
  user.punch = 32760;
  user.lifeMax = 32767;
  user.life = 32700;
  Use(60);
  // 32760 and 30 make 32790, more than a short can hold; the stat must stop at 32767 instead of
  // turning negative.
  EXPECT_EQ(user.punch, 32767);
  user.itemMarkB = true;
  Use(8);
  EXPECT_EQ(user.life, 32767);
}

// The first two draws of the medicine for a seed.
std::vector<int> medicineDraws(std::uint32_t seed) {
  plat::SeedRand(seed);
  // Drawn in a statement of its own so that the order of the two draws is plain. Each is from 0 to
  // 10, and each use of item 18 takes one.
  const int a = plat::RandBelow(11);
  return {a, plat::RandBelow(11)};
}

// Searches for a seed instead of fixing one, so the tests don't depend on particular numbers from
// the generator. 0 means none was found, which is why the search starts at 1. The generator is
// left advanced, so callers must seed again.
std::uint32_t seedFor(bool (*fits)(int, int)) {
  for (std::uint32_t seed = 1; seed < 100000; ++seed) {
    const std::vector<int> d = medicineDraws(seed);
    if (fits(d[0], d[1])) return seed;
  }
  return 0;
}

TEST_F(ItemUse, MedicineBoostsAStatOnceAndTheGearDrawShortensTheTime) {
  const std::uint32_t same = seedFor([](int a, int b) { return a < 8 && a == b; });
  ASSERT_NE(same, 0u);
  const int k = medicineDraws(same)[0];
  // Both the search and the line above moved the generator; seeding again makes the two uses see
  // the draws that were looked for.
  plat::SeedRand(same);
  Use(18);
  user.boostTimer = 5;
  Use(18);
  // The stat that was drawn isn't known beforehand, so all eight are added up: 800 and a single
  // 25, though the medicine was used twice. The second use only renews the time, from 5 back to
  // 3600.
  EXPECT_EQ(user.punch + user.kick + user.weapon + user.weaponThrow + user.speed + user.spring + user.defense +
                user.toughness,
            800 + 25);
  EXPECT_TRUE(user.boostActive[static_cast<std::size_t>(k)]);
  EXPECT_EQ(user.boostTimer, 3600);
  EXPECT_EQ(items.resultLines, Lines({"ごんべえは　にこにこしてきた！！"}));

  const std::uint32_t gear = seedFor([](int a, int b) { return a < 8 && b == 10; });
  ASSERT_NE(gear, 0u);
  SetUp();
  plat::SeedRand(gear);
  Use(18);
  Use(18);
  // A draw of 10 sets entry 8, after the eight stats, and brings the time down to 1800.
  EXPECT_TRUE(user.boostActive[8]);
  EXPECT_EQ(user.boostTimer, 1800);
}

TEST_F(ItemUse, WeaponItemsOnlyWithEmptyHands) {
  EXPECT_FALSE(Use(251));
  EXPECT_EQ(user.wantedWeapon, 12);
  EXPECT_EQ(items.resultLines, Lines({"ごんべえは　やごろうのあついどすを　さやからぬいた…"}));
  user.wantedWeapon = 0;
  // With something already in hand the wish for a weapon stays 0, and the message is one empty
  // line.
  user.carryType = 11;
  EXPECT_FALSE(Use(254));
  EXPECT_EQ(user.wantedWeapon, 0);
  EXPECT_EQ(items.resultLines, Lines({""}));
}

TEST_F(ItemUse, EffectsLuxuryBooksAndItemsWithoutEffect) {
  EXPECT_FALSE(Use(201));
  // The vector was empty before the first use; Use brings it to its full size, which the indexing
  // below needs.
  ASSERT_EQ(effects.size(), static_cast<std::size_t>(EffectSlotCount));
  EXPECT_EQ(effects[EffectEnemyStatus], ToggleOn);
  EXPECT_EQ(enemyStatusOn, 1);
  Use(207);
  EXPECT_EQ(effects[EffectLimitRelease], ToggleOn);
  EXPECT_EQ(items.resultLines, Lines({"すてーたすの　じょうげんが　あがります心"}));

  g_medicineTimer = 0;
  Use(250);
  EXPECT_EQ(g_medicineTimer, 481);
  // The timer is a global, so it is set back to 0 for the tests that follow.
  g_medicineTimer = 0;

  Use(300);
  EXPECT_EQ(user.techniques[0], ToggleOn);
  EXPECT_EQ(user.learnedTechniques[0], ToggleOn);
  EXPECT_EQ(items.resultLines, Lines({"ごんべえは　まっはぱんちを　おぼえた！！"}));

  for (int id : {205, 206, 209, 263}) {
    EXPECT_FALSE(Use(id)) << id;
    EXPECT_TRUE(items.resultLines.empty()) << id;
  }
  EXPECT_FALSE(items.Use(&enemyStatusOn, 500, &user, &effects));
  // A null user is refused with false even though the id is valid.
  EXPECT_FALSE(items.Use(&enemyStatusOn, 50, nullptr, &effects));
}

}  // namespace
