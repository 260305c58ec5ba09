// The frame of a think: clean pad, jump tables, moods, obeying tactics, hits by others,
// the end corrections and the defeat line.
#include <cmath>

#include "com_fixture.h"
#include "text/speak_chara.h"
#include "text/speech.h"

namespace {

// The tests set the fighter's state through st, run one stage of com or a whole Think(), and read
// the result back from pad, st or com. Opponents are absent unless a test adds them with AddCom.
class ThinkFrame : public ComSoloTest {
 protected:
  // The expected bubble text is the name, an opening bracket and the line, with no closing
  // bracket, so it can be compared whole.
  std::string LineOf(int k) const { return st->name + "「" + com->lines->texts[static_cast<std::size_t>(k)]; }
};

TEST_F(ThinkFrame, ACallThatChoosesNothingReleasesEverything) {
  // The fields start at 1 so that a zero afterwards shows Think() released them, even though it
  // found no target.
  pad->xHold = pad->kickPush = pad->backYPull = 1;
  pad->techniquePush[37] = 1;
  pad->techniqueHold[179] = 1;
  com->Think();  // alone on the stage: nobody to fight
  EXPECT_EQ(com->target, nullptr);
  EXPECT_EQ(pad->xHold + pad->kickPush + pad->backYPull, 0);
  EXPECT_EQ(pad->techniquePush[37], 0);
  EXPECT_EQ(pad->techniqueHold[179], 0);
}

TEST_F(ThinkFrame, JumpTablesFromSpringSpeedAndGravity) {
  st->spring = 0;
  st->speed = 0;
  st->gravity = 0.5;
  com->ThinkSetup();
  EXPECT_DOUBLE_EQ(com->jumpRise[0], 68);
  EXPECT_DOUBLE_EQ(com->jumpReach[0], 28);
  EXPECT_NEAR(com->jumpRise[1], 97, 1e-9);
  EXPECT_DOUBLE_EQ(com->jumpReach[1], 70);
  EXPECT_NEAR(com->jumpRise[2], 138.48, 1e-9);
  EXPECT_DOUBLE_EQ(com->jumpReach[2], 84);
  // Without gravity (or with none that makes sense) the rise still ends.
  for (double g : {0.0, -1.0, std::nan("")}) {
    // With 0 or -1 a climb never slows down, and ordered comparisons with NaN are false, so
    // waiting for the speed to run out would not end the rise.
    st->gravity = g;
    com->ThinkSetup();
    EXPECT_TRUE(std::isfinite(com->jumpRise[2])) << g;
    EXPECT_TRUE(std::isfinite(com->jumpReach[2])) << g;
  }
}

// A timer at 1 drops to 0 and one already at 0 stays there, while a negative backOff moves one
// step toward 0, from -3 to -2.
TEST_F(ThinkFrame, SetUpCountsDownAndClearsTheProbeResults) {
  com->voiceCooldown = 1;
  com->bubbleTimer = 0;
  com->backOff = -3;
  com->blockedAhead = com->blockedDepth = com->hazardStop = com->probeJumped = true;
  // Height equal to topographyZ + floatZ means standing on the ground, the condition for dropping
  // probeJumped; one unit higher, below, it has to survive.
  st->z = st->topographyZ + st->floatZ;
  com->ThinkSetup();
  EXPECT_EQ(com->voiceCooldown, 0);
  EXPECT_EQ(com->bubbleTimer, 0);
  EXPECT_EQ(com->backOff, -2);
  EXPECT_FALSE(com->blockedAhead || com->blockedDepth || com->hazardStop || com->probeJumped);
  com->probeJumped = true;
  st->z += 1;  // still in the air
  com->ThinkSetup();
  EXPECT_TRUE(com->probeJumped);
}

// A counter that reaches its limit falls below zero, 10 to -4 or 9 to -5, which delays the next
// mood. With both at their limits both fall, though only anger starts. A provocation starts anger
// without touching the counters.
TEST_F(ThinkFrame, MoodsFromTheCountersAngerWins) {
  struct Case {
    int press, angry;
    bool provoked;
    int mood, pressAfter, angryAfter;
  };
  // With limits 0 the pressed mood starts at 10, the angry one at 9.
  const Case cases[] = {
      {9, 8, false, ComMoodNormal, 9, 8},   {10, 0, false, ComMoodPressed, -4, 0}, {0, 9, false, ComMoodAngry, 0, -5},
      {10, 9, false, ComMoodAngry, -4, -5}, {0, 0, true, ComMoodAngry, 0, 0},
  };
  for (const Case& c : cases) {
    com->mood = ComMoodNormal;
    com->moodTimer = 0;
    // Both timers start at 5 so that a new mood can be seen to zero them, forcing a fresh target
    // and plan; without a new mood they keep 5.
    com->intentTimer = com->retargetTimer = 5;
    st->pressCount = c.press;
    st->angryCount = c.angry;
    st->angerTrigger = c.provoked;
    com->UpdateMood();
    EXPECT_EQ(com->mood, c.mood) << c.press << "/" << c.angry;
    EXPECT_EQ(st->pressCount, c.pressAfter);
    EXPECT_EQ(st->angryCount, c.angryAfter);
    EXPECT_FALSE(st->angerTrigger);
    const bool started = c.mood != ComMoodNormal;
    EXPECT_EQ(com->moodTimer, started ? 2700 : 0);
    EXPECT_EQ(com->retargetTimer, started ? 0 : 5);
    EXPECT_EQ(com->intentTimer, started ? 0 : 5);
  }
}

TEST_F(ThinkFrame, MoodTimerRunsOnlyWhileFighting) {
  com->mood = ComMoodAngry;
  com->moodTimer = 1;
  com->Think();  // nobody to fight: the timer stands still
  EXPECT_EQ(com->mood, ComMoodAngry);
  EXPECT_EQ(com->moodTimer, 1);
  com->RunMoodTimer();
  EXPECT_EQ(com->mood, ComMoodNormal);
  EXPECT_EQ(com->moodTimer, 0);
}

TEST_F(ThinkFrame, PersonalityTableDecidesWithoutADraw) {
  // Rows are personalities 0 to 7, columns the moods in the order of the moods array: normal,
  // angry, pressed.
  const bool table[8][3] = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 1, 1}, {1, 0, 1}, {1, 1, 1}};
  const int moods[3] = {ComMoodNormal, ComMoodAngry, ComMoodPressed};
  g_duelActive = true;
  for (int p = 0; p < 8; ++p)
    for (int m = 0; m < 3; ++m) {
      com->style[ComStylePersonality] = static_cast<short>(p);
      com->style[ComStyleDuelObey] = 3;  // no second chance in a duel
      com->mood = static_cast<unsigned char>(moods[m]);
      // Starting from the opposite of the expected value makes a call that leaves the flag alone
      // fail.
      com->obeyTactics = !table[p][m];
      com->DecideObey();
      EXPECT_EQ(com->obeyTactics, table[p][m]) << p << "/" << m;
    }
  // A personality off the table leaves the flag as it was.
  com->style[ComStylePersonality] = 9;
  com->obeyTactics = true;
  com->DecideObey();
  EXPECT_TRUE(com->obeyTactics);
}

TEST_F(ThinkFrame, SecondChanceToObeyByDuelSetting) {
  struct Case {
    bool duel;
    short duelObey;
    int expectPerMille;
  };
  // Setting 3 gives no second chance in a duel but 200 in 1000 outside one, so the duel setting
  // must not be applied there.
  const Case cases[] = {{false, 3, 200}, {true, 0, 333}, {true, 1, 667}, {true, 2, 800}, {true, 3, 0}};
  for (const Case& c : cases) {
    g_duelActive = c.duel;
    // Personality 0 refuses in all three moods, so a true flag can only come from the second draw.
    com->style[ComStylePersonality] = 0;
    com->style[ComStyleDuelObey] = c.duelObey;
    int on = 0;
    for (int i = 0; i < 3000; ++i) {
      com->obeyTactics = false;
      com->DecideObey();
      on += com->obeyTactics;
    }
    // Of 3000 tries, on / 3.0 is the rate per thousand; the margin of 40 is over four standard
    // deviations for these rates.
    EXPECT_NEAR(on / 3.0, c.expectPerMille, 40) << c.duel << "/" << c.duelObey;
  }
}

TEST_F(ThinkFrame, HitByAnotherSpeaksEveryTime) {
  COMAction* foe = AddCom(2, Style());
  COMAction* other = AddCom(3, Style());
  ASSERT_TRUE(foe && other);
  com->target = foe->chara;
  com->retargetTimer = 0;  // never forgotten while the target is due anyway
  for (int tick = 0; tick < 3; ++tick) {
    // The timer is reset each round so that 300 proves a new bubble, even though the same fighter
    // strikes again.
    com->bubbleTimer = 0;
    st->hitBy = other->chara->status;
    com->ReactToHitBy();
    ASSERT_NE(com->bubble, nullptr);
    EXPECT_EQ(com->bubbleTimer, 300);
    EXPECT_EQ(st->hitBy, other->chara->status);
    const std::string& text = com->bubbleText;
    bool known = false;
    for (int k = 28; k < 32; ++k) known = known || text == LineOf(k);
    EXPECT_TRUE(known) << tick;
  }
  // The target's own blow says nothing and is not remembered.
  delete com->bubble;
  // The pointer is cleared after the delete, so a null afterwards means that the target's blow
  // created no bubble.
  com->bubble = nullptr;
  st->hitBy = foe->chara->status;
  com->ReactToHitBy();
  EXPECT_EQ(com->bubble, nullptr);
  EXPECT_EQ(st->hitBy, nullptr);
}

TEST_F(ThinkFrame, HitByAnotherMayBeForgottenWhileTheTargetIsFresh) {
  COMAction* foe = AddCom(2, Style());
  COMAction* other = AddCom(3, Style());
  ASSERT_TRUE(foe && other);
  SetAllMoods(com->style, ComStyleRetargetRate, 2);
  com->target = foe->chara;
  int kept = 0;
  for (int i = 0; i < 1100; ++i) {
    // Both inputs are restored each round, because a forgotten blow leaves hitBy null. One draw in
    // eleven keeps it: 1100 / 11 is 100.
    com->retargetTimer = 50;
    st->hitBy = other->chara->status;
    com->ReactToHitBy();
    kept += st->hitBy != nullptr;
  }
  EXPECT_NEAR(kept, 100, 40);  // a draw of 0..10 must come up 0
}

TEST_F(ThinkFrame, EndCorrectionsFollowTheTechniqueUnderWay) {
  struct Case {
    short attackType;
    int actionId;
    short punchPush, punchHold, kickPush, kickHold;
  };
  // A positive technique counts as planned under either sign of its id, but -114 only under -114.
  // Unplanned, 114 and 117 get all four buttons and 124 only the punch push.
  const Case cases[] = {
      {114, 0, 1, 1, 1, 1},     {114, 114, 0, 0, 0, 0}, {114, -114, 0, 0, 0, 0}, {-114, 114, 1, 1, 1, 1},
      {-114, -114, 0, 0, 0, 0}, {117, 3, 1, 1, 1, 1},   {117, 117, 0, 0, 0, 0},  {123, 123, 0, 0, 0, 0},
      {124, 0, 1, 0, 0, 0},     {124, 124, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    st->attackType = c.attackType;
    com->actionId = c.actionId;
    // Only 123 starts with its buttons down, because its correction lets them go even when it is
    // the planned action.
    pad->punchPush = pad->punchHold = pad->kickPush = pad->kickHold = c.attackType == 123 ? 1 : 0;
    com->EndOfThink();
    EXPECT_EQ(pad->punchPush, c.punchPush) << c.attackType << "/" << c.actionId;
    EXPECT_EQ(pad->punchHold, c.punchHold) << c.attackType << "/" << c.actionId;
    EXPECT_EQ(pad->kickPush, c.kickPush) << c.attackType << "/" << c.actionId;
    EXPECT_EQ(pad->kickHold, c.kickHold) << c.attackType << "/" << c.actionId;
  }
  st->attackType = 114;
  com->actionId = 0;
  // The first row's unplanned 114 would press all four buttons; hazardStop alone suppresses that.
  com->hazardStop = true;
  com->EndOfThink();
  EXPECT_EQ(pad->punchPush + pad->punchHold + pad->kickPush + pad->kickHold, 0);
}

TEST_F(ThinkFrame, DownedStoryFighterTapsOthersLetGo) {
  com->hazardStop = false;
  // No technique is under way, so the presses below come from the hit state and not from the
  // technique corrections.
  st->attackType = 0;
  st->hitType = HitDown;
  st->named = true;
  st->downCount = 2;
  com->EndOfThink();
  EXPECT_EQ(pad->punchPush, 1);
  st->named = false;
  pad->punchPush = pad->kickPush = 1;
  st->hitType = HitCarried;
  com->EndOfThink();
  EXPECT_EQ(pad->punchPush + pad->kickPush, 0);
}

TEST_F(ThinkFrame, DefeatLineOncePerDefeatAndNotForStoryFighters) {
  st->hitType = HitDefeated;
  // The line depends on the count being exactly 32. A count of 31 or 33 stays silent, so a count
  // passing through 32 speaks once.
  for (int count : {31, 33}) {
    st->count = count;
    com->EndOfThink();
    EXPECT_EQ(com->bubble, nullptr) << count;
  }
  st->named = true;
  st->count = 32;
  com->EndOfThink();
  EXPECT_EQ(com->bubble, nullptr);
  st->named = false;
  com->EndOfThink();
  ASSERT_NE(com->bubble, nullptr);
  EXPECT_EQ(com->bubbleText, LineOf(4 + com->draw));
  EXPECT_EQ(com->bubbleTimer, 300);
}

}  // namespace
