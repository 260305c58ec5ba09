/*
 * Runs defeated fighters frame by frame and checks which reaction follows which and how long each
 * lasts. A fighter put down without life or spirit passes through the defeat into the vanish and
 * is marked removed when that ends, while a named one first waits until it is suspended. The duel
 * flag is a global that the purse test changes, so that test sets it back to 0.
 */
#include <gtest/gtest.h>

#include "chara/human_reaction_fixture.h"
#include "screen/game_state.h"

namespace {

TEST(HumanReactionDefeat, EnemyVanishesAndIsRemoved) {
  Reacting r(-1);
  r.s.life = 0;
  r.s.spirit = 0;
  r.h.StartReaction(HitDown);
  r.Frame();
  ASSERT_EQ(r.s.hitType, HitDefeated);
  // The 32 frames are the count StartReaction gives a defeat, and the vanish below likewise runs
  // its full 270.
  EXPECT_EQ(r.FramesWhile(HitDefeated, 100), 32);
  ASSERT_EQ(r.s.hitType, HitVanish);
  EXPECT_TRUE(r.s.suspended);
  int frames = 0;
  while (!r.s.removed && frames < 400) {
    r.Frame();
    ++frames;
  }
  EXPECT_EQ(frames, 270);
}

TEST(HumanReactionDefeat, NamedEnemyWaitsForWithdrawal) {
  Reacting r(-1);
  r.s.named = true;
  r.s.life = r.s.spirit = 0;
  r.s.hitType = HitDown;
  r.Frame();
  ASSERT_EQ(r.s.hitType, HitDefeatedWait);
  EXPECT_EQ(r.FramesWhile(HitDefeatedWait, 100), 100);  // lies on while not withdrawn
  r.s.suspended = true;
  r.Frame();
  EXPECT_EQ(r.s.hitType, HitVanish);
}

// A defeated player's party loses half its money once, outside duels only; a fighter
// without a party loses nothing.
TEST(HumanReactionDefeat, PlayerDefeatHalvesThePurseOnce) {
  struct Case {
    bool duel, hasPurse;
    int money;
    bool notice;
  } cases[] = {{false, true, 50, true}, {true, true, 101, false}, {false, false, 101, true}};
  for (const Case& c : cases) {
    g_duelActive = c.duel;
    int money = 101;
    Reacting r;
    r.s.purse = c.hasPurse ? &money : nullptr;
    r.h.StartReaction(HitDefeated);
    // Forty frames outlast the 32-frame defeat, so a second halving would show: 101 becomes 50 by
    // integer division and must not drop to 25.
    for (int i = 0; i < 40; ++i) r.Frame();
    EXPECT_TRUE(r.s.defeated);
    EXPECT_EQ(r.s.defeatNotice, c.notice);
    EXPECT_EQ(money, c.money) << c.duel << c.hasPurse;
  }
  g_duelActive = 0;
}

// Neither a lying nor a run-over fighter is defeated while invulnerable.
TEST(HumanReactionDefeat, InvulnerableIsNeverDefeatedOnTheFloor) {
  for (short hitType : {HitDown, HitRunOver}) {
    for (bool invulnerable : {false, true}) {
      Reacting r;
      r.s.life = r.s.spirit = 0;
      r.s.invulnerable = invulnerable;
      r.s.hitType = hitType;
      // Both counts are well above zero, so a change of reaction in this frame comes from the
      // defeat and not from a timer.
      r.s.count = 64;
      r.s.downCount = 40;
      r.Frame();
      EXPECT_EQ(r.s.hitType, invulnerable ? hitType : HitDefeated) << hitType;
      EXPECT_EQ(r.s.duelScore, invulnerable ? 0 : -10);
    }
  }
}

TEST(HumanReactionDefeat, RunOverLiesDownWhenItsCountRunsOut) {
  Reacting r;
  r.s.hitType = HitRunOver;
  // A count below zero runs up to it: -3 takes three frames to reach 0.
  r.s.count = -3;
  r.s.downCount = 50;
  EXPECT_EQ(r.FramesWhile(HitRunOver, 10), 3);
  EXPECT_EQ(r.s.hitType, HitDown);
  EXPECT_NE(r.h.holdSphere, nullptr);
}

}  // namespace
