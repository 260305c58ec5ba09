/*
 * Checks what StartReaction itself writes, mostly without running a frame: the counts, the cleared
 * throw and take state, the hold sphere and the duel score. A knock-down does the most, since it
 * works out downCount from spirit and life, while the other starts load a fixed count. The score
 * test switches the global duel flag on and must switch it off again.
 */
#include <gtest/gtest.h>

#include "chara/human_reaction_fixture.h"
#include "screen/game_state.h"
#include "sphere/hold_sphere.h"

namespace {

TEST(HumanReactionStart, KnockDownLengthFromTheFightersStrength) {
  // Numbness doubles a fresh length, 125 to 250. A downCount that is already running is kept as it
  // is, so the last row stays at 50 although the fighter is numbed.
  struct Case {
    short spirit, life, spiritMax, downCount;
    bool numbed;
    short expected;
  } cases[] = {
      {30, 40, 60, 0, false, 125},
      {30, 40, 60, 0, true, 250},
      {400, 100, 400, 0, false, -31},  // so tough it gets up at once
      {30, 40, 60, 50, true, 50},      // knocked down again: the rest stands, not doubled
  };
  for (const Case& c : cases) {
    Reacting r;
    r.s.spirit = c.spirit;
    r.s.life = c.life;
    r.s.spiritMax = c.spiritMax;
    r.s.downCount = c.downCount;
    r.s.numbed = c.numbed;
    r.h.StartReaction(HitDown);
    EXPECT_EQ(r.s.downCount, c.expected) << c.spirit << " " << c.downCount;
  }
}

TEST(HumanReactionStart, KnockDownForgetsTheThrowAndOffersTheBody) {
  Reacting r;
  Status other;
  for (int& v : r.s.throwerStats) v = 9;
  r.s.thrownPoison = r.s.thrownNumb = r.s.heavyHit = true;
  r.s.takeType = 63;
  r.s.takeStatus = &other;
  r.s.actionPhase = MoveRun;
  r.s.gravity = 0.2;
  r.h.StartReaction(HitDown);
  EXPECT_EQ(r.s.count, 15);
  EXPECT_EQ(r.s.gravity, 0.5);
  EXPECT_EQ(r.s.takeType, 0);
  EXPECT_EQ(r.s.takeStatus, nullptr);
  EXPECT_EQ(r.s.actionPhase, 0);
  // Entry 7 is the one thrower stat that outlives the knock-down.
  for (int i = 0; i < StatCount; ++i) EXPECT_EQ(r.s.throwerStats[i], i == 7 ? 9 : 0) << i;
  EXPECT_FALSE(r.s.thrownPoison || r.s.thrownNumb || r.s.heavyHit);
  EXPECT_NE(r.h.holdSphere, nullptr);
}

// In a duel a thrown object credits its holder; the fighter down always loses a point.
TEST(HumanReactionStart, DuelKnockDownScores) {
  g_duelActive = 1;
  Reacting r;
  Status holder;
  holder.charaType = CharaTypeHuman;
  Status rock;
  rock.charaType = 5;
  // The attacker is the rock, so the point has to travel through its holdStatus to reach the
  // person who threw it.
  rock.holdStatus = &holder;
  r.s.attacker = &rock;
  r.h.StartReaction(HitDown);
  EXPECT_EQ(holder.duelScore, 1);
  EXPECT_EQ(r.s.duelScore, -1);
  EXPECT_EQ(r.s.duelScoreTimer, 32);
  // A defeat costs 10, and -32760 - 10 = -32770 lies below the range of a short. The score stops
  // at -32768, while duelScoreChange still reports the full -10.
  r.s.duelScore = -32760;
  r.h.StartReaction(HitDefeated);
  EXPECT_EQ(r.s.duelScore, -32768);  // saturates, never wraps to a lead
  EXPECT_EQ(r.s.duelScoreChange, -10);
  g_duelActive = 0;
}

TEST(HumanReactionStart, CountsAndStatesOfTheOtherStarts) {
  struct Case {
    short hitType;
    int count;
  } cases[] = {{HitStumble, 16}, {HitDefeated, 32}, {HitDefeatedWait, 16}, {HitRollForward, 16},
               {HitRollFar, 16}, {HitVanish, 270},  {HitDazed, 72}};
  for (const Case& c : cases) {
    Reacting r;
    Status held;
    // The hands start with something in them to show that only the stumble among these starts
    // empties them.
    r.s.takeType = 2;
    r.s.takeStatus = &held;
    r.h.StartReaction(c.hitType);
    EXPECT_EQ(r.s.hitType, c.hitType);
    EXPECT_EQ(r.s.count, c.count) << c.hitType;
    bool stumble = c.hitType == HitStumble;
    EXPECT_EQ(r.s.movestate, stumble ? MoveWalk : MoveStand) << c.hitType;
    EXPECT_EQ(r.s.takeType, stumble ? 0 : 2) << c.hitType;
    EXPECT_EQ(r.s.actionStart, c.hitType == HitVanish) << c.hitType;
  }
}

}  // namespace
