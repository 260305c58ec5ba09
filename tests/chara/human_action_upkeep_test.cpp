/*
 * Checks the work Action() does each frame besides moving the fighter: levels, boosts,
 * regeneration, falls, damage numbers, holds and stun. Action() is called without the countdown,
 * so a timer that changes was changed by the action itself. Two tests call ActionUpkeep alone to
 * look at that stage's result. Limit release and duels are globals, which a test must put back to
 * 0 or later tests would inherit them.
 */
#include <gtest/gtest.h>

#include <limits>

#include "chara/human.h"
#include "chara/human_action_stages.h"
#include "chara/human_timeline.h"
#include "chara/status.h"
#include "human_action_fixture.h"
#include "screen/game_state.h"
#include "sphere/hold_sphere.h"

namespace {

using Upkeep = ActionTest;

// Stats grow by their growth up to the cap; a gauge maximum moves twice as far.
TEST_F(Upkeep, LevelUpGrowsToTheCap) {
  // The gain is what the stat itself receives. From 126 with growth 3 the cap leaves one level, so
  // punch gains 1 but the gauge maximum at index 8 gains 2.
  struct Case {
    int k;
    short level, growth;
    bool limitRelease, doubled;
    short levelAfter;
    int gain;
  } cases[] = {
      {0, 126, 3, false, false, 127, 1}, {0, 100, 3, false, false, 103, 3}, {0, 100, 3, false, true, 106, 6},
      {0, 126, 3, true, false, 129, 3},  {8, 126, 3, false, false, 127, 2}, {9, 100, 2, false, false, 102, 4},
      {0, 127, 3, false, false, 127, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    g_limitRelease = c.limitRelease;
    // The order must match the indexes of statLevel and statGrowth, since k picks from all three.
    short* stats[] = {&s->punch,  &s->kick,    &s->weapon,    &s->weaponThrow, &s->speed,
                      &s->spring, &s->defense, &s->toughness, &s->spiritMax,   &s->lifeMax};
    s->statLevel[c.k] = c.level;
    s->statGrowth[c.k] = static_cast<unsigned char>(c.growth);
    s->doubleGrowth = c.doubled;
    short before = *stats[c.k];
    // Experience equal to the requirement is already enough for a level.
    s->experience = h->nextLevelExp;
    h->Action();
    EXPECT_EQ(s->statLevel[c.k], c.levelAfter) << c.k << " " << c.level;
    EXPECT_EQ(*stats[c.k] - before, c.gain) << c.k << " " << c.level;
  }
  g_limitRelease = 0;
}

TEST_F(Upkeep, OneLevelAFrameAndNeverInDuels) {
  s->statGrowth[0] = 1;
  h->nextLevelExp = 100;
  s->experience = 1000;
  h->Action();
  // One level costs its 100 points and leaves 900 for later frames.
  EXPECT_EQ(s->experience, 900);
  EXPECT_GE(h->nextLevelExp, 1);
  int afterOne = s->experience;
  g_duelActive = 1;
  h->Action();
  g_duelActive = 0;
  EXPECT_EQ(s->experience, afterOne);
}

// Levels of zero would give a next level of no experience: it stays at least 1.
TEST_F(Upkeep, NextLevelNeedsAtLeastOnePoint) {
  for (short& level : s->statLevel) level = 0;
  for (unsigned char& growth : s->statGrowth) growth = 0;
  // With a requirement of 0, even no experience would buy a level in every frame, hence the floor
  // of 1.
  s->experience = 0;
  h->nextLevelExp = 0;
  h->Action();
  EXPECT_EQ(h->nextLevelExp, 1);
  EXPECT_EQ(ActionNextLevelExp(*s), 1);
}

TEST_F(Upkeep, BoostExpiresOnce) {
  s->punch = 60;
  s->boostActive[0] = true;
  s->boostActive[8] = true;
  h->Action();
  // The second call shows that the boost's 25 points are taken off only once: 60 becomes 35 and
  // stays there.
  h->Action();
  EXPECT_EQ(s->punch, 35);
  EXPECT_FALSE(s->boostActive[0]);
  EXPECT_FALSE(s->boostActive[8]);
}

TEST_F(Upkeep, RegenerationEachPeriod) {
  s->skillMagic = true;
  s->life = 5;
  s->lifeMax = 20;
  s->boostTimer = 100;
  s->boostActive[8] = true;
  h->Action();
  EXPECT_EQ(s->life, 13);
  EXPECT_EQ(s->regenTimer, 960);
  // The timer set by the first call is still running, so life does not rise again.
  h->Action();
  EXPECT_EQ(s->life, 13);
}

TEST_F(Upkeep, LedgeFallAndHeldFighters) {
  s->movestate = MoveRun;
  s->z = 10;
  h->Action();
  EXPECT_EQ(s->movestate, MoveRunJump);
  SetUp();
  Status holder;
  // A fighter in someone's hold is off the ground without falling, so the same height leaves it
  // standing.
  h->holdSphere = new HoldSphere(s);
  h->holdSphere->taker = &holder;
  s->holdType = 2;
  s->z = 10;
  h->Action();
  EXPECT_EQ(s->movestate, MoveStand);
  // The holder is a local that dies before the fixture's fighter, so the link is cut first.
  h->holdSphere->taker = nullptr;
}

TEST_F(Upkeep, ReactionEndsTheMove) {
  struct Case {
    short hitType;
    bool held;
    short attackAfter;
  } cases[] = {{HitLight, false, 0}, {64, false, 101}, {HitLight, true, 101}};
  for (const Case& c : cases) {
    SetUp();
    Status holder;
    s->attackType = 101;
    // Gives the move a box, so the check below can tell whether the reaction removed it along with
    // the move.
    TimelineHit(*h);
    s->hitType = c.hitType;
    if (c.held) s->holdStatus = &holder, s->holdType = 2;
    ActionUpkeep(*h);
    EXPECT_EQ(s->attackType, c.attackAfter) << c.hitType << c.held;
    EXPECT_EQ(h->hitSpheres.empty(), c.attackAfter == 0);
    s->holdStatus = nullptr;
  }
}

TEST_F(Upkeep, DamageShowsOnceAsOneNumber) {
  s->damage = 7.5;
  h->Action();
  EXPECT_EQ(h->damageCharas.size(), 1u);
  EXPECT_EQ(s->damage, 0);
  h->Action();
  EXPECT_EQ(h->damageCharas.size(), 1u);
}

TEST_F(Upkeep, TakeOfAGoneObjectIsReleased) {
  Status beaten;
  beaten.defeated = true;
  s->takeType = 21;
  s->carryType = 12;
  s->takeStatus = &beaten;
  h->Action();
  EXPECT_EQ(s->takeType, 0);
  EXPECT_EQ(s->carryType, 0);
  EXPECT_EQ(s->takeStatus, nullptr);
}

TEST_F(Upkeep, StayingPowerAndInvulnerability) {
  s->spirit = 40;
  s->life = 80;
  s->spiritMax = 100;
  h->Action();
  EXPECT_EQ(s->stunThreshold, 40 + 20 + 25);
  // While stunRecovery runs, the threshold is not worked out again: the 7 stays, and the action
  // lowers the recovery from 3 to 2.
  s->stunRecovery = 3;
  s->stunThreshold = 7;
  h->Action();
  EXPECT_EQ(s->stunThreshold, 7);
  EXPECT_EQ(s->stunRecovery, 2);
  // Invulnerability undoes a defeat and turns its reaction into an ordinary knockdown.
  s->invulnerable = true;
  s->defeated = true;
  s->hitType = HitDefeated;
  ActionUpkeep(*h);
  EXPECT_FALSE(s->defeated);
  EXPECT_EQ(s->hitType, HitDown);
}

}  // namespace
