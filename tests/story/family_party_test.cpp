/*
 * Checks the per-frame counter of a Family, the bag of a Party and the spell of luxury that
 * replaces the parties' money for a while. A Family is driven by Tick, which advances periodCount
 * and raises periodFlag. The luxury runs on a timer owned by the caller: TickLuxury sets the money
 * aside on its first tick and gives it back on its last, and EndLuxury does the latter early.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "story/family.h"
#include "story/party.h"

namespace {

// The numbers in the columns repeat the column's own number, 5 in typeColumn5 and 14 in
// typeColumn14, so that arguments stored in the wrong member show up in the constructor test.
std::unique_ptr<Family> MakeFamily(int periodLevel, int familyRow = -1) {
  return std::make_unique<Family>(
      7, std::vector<std::int16_t>{4, 9}, std::vector<std::uint8_t>{1, 2}, periodLevel, familyRow,
      std::vector<std::uint8_t>{}, "", std::vector<std::string>{}, 2, std::vector<std::int32_t>{5},
      std::vector<std::int32_t>{6}, std::vector<std::int32_t>{}, std::vector<std::int32_t>{8},
      std::vector<std::int32_t>{9}, std::vector<std::int32_t>{10}, 11, std::vector<std::int32_t>{12},
      std::vector<std::int32_t>{13}, std::vector<std::int32_t>{14, 15}, nullptr, nullptr, 3, 21);
}

// The frames (counted from 1) in which the flag is raised during the first `frames` ticks.
std::vector<int> FlagFrames(Family& family, int frames) {
  std::vector<int> raised;
  for (int frame = 1; frame <= frames; ++frame) {
    family.Tick();
    // The flag is read after each Tick because it stays up for one frame only; looking less often
    // would miss it.
    if (family.periodFlag) raised.push_back(frame);
  }
  return raised;
}

TEST(FamilyTest, ConstructorCopiesAndClearsTheState) {
  auto f = MakeFamily(3);
  EXPECT_EQ(f->id, 7);
  EXPECT_EQ(f->memberCharas, (std::vector<std::int16_t>{4, 9}));
  EXPECT_EQ(f->typeColumn1, (std::vector<std::uint8_t>{1, 2}));
  EXPECT_EQ(f->periodLevel, 3);
  EXPECT_EQ(f->familyRow, -1);
  EXPECT_TRUE(f->dataBytes.empty());
  EXPECT_TRUE(f->name.empty());
  EXPECT_TRUE(f->memberNames.empty());
  EXPECT_EQ(f->moveMode, 2);
  EXPECT_EQ(f->typeColumn5, (std::vector<std::int32_t>{5}));
  EXPECT_EQ(f->typeColumn10, (std::vector<std::int32_t>{10}));
  EXPECT_EQ(f->typeColumn11, 11);
  EXPECT_EQ(f->typeColumn14, (std::vector<std::int32_t>{14, 15}));
  EXPECT_EQ(f->bossMusic, 3);
  EXPECT_EQ(f->process, 21);
  EXPECT_EQ(f->encounter, 0);
  EXPECT_FALSE(f->talked);
  EXPECT_EQ(f->periodCount, 0);
  EXPECT_EQ(f->periodFlag, 0);
  EXPECT_FALSE(f->finished);
}

TEST(FamilyTest, PeriodFlagRaisedForOneFrameEachPeriod) {
  auto fast = MakeFamily(6);
  // Level 6 has a period of 360 ticks, so 1100 ticks hold three of them and stop short of the
  // fourth at 1440.
  EXPECT_EQ(FlagFrames(*fast, 1100), (std::vector<int>{360, 720, 1080}));
  auto slow = MakeFamily(0);
  EXPECT_EQ(FlagFrames(*slow, 3840), (std::vector<int>{3840}));
  // The count starts again from 0 in the same tick that raises the flag.
  EXPECT_EQ(slow->periodCount, 0);
}

TEST(FamilyTest, LevelOutsideTheTableNeverRaisesTheFlag) {
  for (int level : {-1, 7}) {
    auto f = MakeFamily(level);
    // 4000 ticks go past the 3840 of level 0, so a level wrongly taken as 0 would be noticed.
    EXPECT_TRUE(FlagFrames(*f, 4000).empty()) << level;
    EXPECT_EQ(f->periodCount, 4000);
  }
  auto f = MakeFamily(9);
  // Set by hand, as ticking this far would take too long. The count must wrap to the minimum;
  // plain signed overflow is undefined in C++.
  f->periodCount = std::numeric_limits<std::int32_t>::max();
  f->Tick();
  EXPECT_EQ(f->periodCount, std::numeric_limits<std::int32_t>::min());
}

TEST(PartyTest, BagLimitKeepsWornFlagsAligned) {
  Party p;
  for (int i = 0; i < PartyItemLimit; ++i) EXPECT_TRUE(p.AddItem(static_cast<std::int16_t>(i)));
  EXPECT_FALSE(p.AddItem(99));
  EXPECT_EQ(p.items.size(), static_cast<std::size_t>(PartyItemLimit));
  EXPECT_EQ(p.equipped.size(), p.items.size());
  p.equipped[3] = true;
  EXPECT_TRUE(p.RemoveItemAt(2));
  // One item is already gone, so this index is now just past the end.
  EXPECT_FALSE(p.RemoveItemAt(PartyItemLimit - 1));
  EXPECT_FALSE(p.RemoveItemAt(-1));
  // Item 3 moved down to index 2, and its worn flag has to move with it.
  EXPECT_EQ(p.items[2], 3);
  EXPECT_TRUE(p.equipped[2]);
  EXPECT_EQ(p.equipped.size(), p.items.size());
}

TEST(PartyTest, LuxuryShowsItsMoneyAndGivesTheOldMoneyBack) {
  Party a, b;
  a.money = b.money = PartyStartMoney;
  // The null entry stands for a party that isn't there and must be skipped.
  std::vector<Party*> parties{&a, &b, nullptr};
  int timer = LuxuryTimerStart;
  TickLuxury(parties, timer);
  EXPECT_EQ(a.money, LuxuryMoney);
  EXPECT_EQ(b.money, LuxuryMoney);
  EXPECT_EQ(a.savedMoney, PartyStartMoney);
  a.money -= 5000;  // spent while it runs: lost afterwards
  while (timer > 1) TickLuxury(parties, timer);
  EXPECT_EQ(b.money, LuxuryMoney);
  TickLuxury(parties, timer);
  EXPECT_EQ(timer, 0);
  EXPECT_EQ(a.money, PartyStartMoney);
  EXPECT_EQ(b.money, PartyStartMoney);
  EXPECT_EQ(a.savedMoney, 0);
  TickLuxury(parties, timer);
  EXPECT_EQ(timer, 0);
  EXPECT_EQ(a.money, PartyStartMoney);
}

TEST(PartyTest, EndingTheLuxuryEarlyKeepsTheMoney) {
  Party a;
  a.money = 300;
  std::vector<Party*> parties{&a};
  int timer = LuxuryTimerStart;
  // Ended before the first tick set the money aside: nothing to give back.
  EndLuxury(parties, timer);
  EXPECT_EQ(timer, 0);
  EXPECT_EQ(a.money, 300);
  timer = LuxuryTimerStart;
  TickLuxury(parties, timer);
  TickLuxury(parties, timer);
  EndLuxury(parties, timer);
  EXPECT_EQ(timer, 0);
  // The 300 set aside by the first tick come back, although the timer was far from its end.
  EXPECT_EQ(a.money, 300);
  EXPECT_EQ(a.savedMoney, 0);
  EndLuxury(parties, timer);  // not running: nothing changes
  EXPECT_EQ(a.money, 300);
}

}  // namespace
