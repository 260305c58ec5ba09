/*
 * Plays techniques numbered 107 to 124 through the shared fixture and checks what they leave in
 * the fighter's Status: the ending count, sounds, boxes, take values and a learned technique. A
 * test starts a move, then alternates Frame and CountDown, or calls Step for both. Nothing here
 * picks a target, so a test writes targetX itself between two frames. Played empties the record of
 * sounds, so a call that drops its result clears what came before.
 */
#include <gtest/gtest.h>

#include <vector>

#include "chara/human_technique_0_25_fixture.h"
#include "screen/game_state.h"

namespace {

using Slots = std::vector<int>;

TEST_F(Technique0to25Test, NitroStrikeWithoutTargetEndsAtOnce) {
  Start(107);
  Played();
  Frame();
  EXPECT_TRUE(s.aimRequest);
  CountDown();
  Frame();  // the play tick found nobody: the aim point stays zero
  EXPECT_EQ(s.attackType, 0);
  EXPECT_EQ(s.count, 0);
  EXPECT_TRUE(Played().empty());
  EXPECT_EQ(Hits() + Guards(), 0);
}

TEST_F(Technique0to25Test, NitroStrikeWithTargetVanishesAndStrikes) {
  Start(107);
  Frame();
  CountDown();
  s.targetX = 400;
  Frame();
  // Nothing was drained since the start, so the exact match also shows that the start itself was
  // silent.
  EXPECT_EQ(Played(), Slots{SoundRemove});
  int hitAt = -1;
  while (s.attackType == 107) {
    // The count goes down first because the frame at 24 has already run; s.count after Frame is
    // then the count that frame ran at.
    CountDown();
    int before = Hits();
    Frame();
    if (Hits() > before) hitAt = s.count;
  }
  EXPECT_EQ(hitAt, 19);
  EXPECT_EQ(Hits() + Guards(), 0);
}

TEST_F(Technique0to25Test, HyperGuardRestartKeepsOrSoundsByCount) {
  // A restart with 3 or more counts left is silent, and at 2 the sound plays again; the count
  // returns to 24 either way.
  struct Case {
    int restartAt;
    Slots sounds;
  } cases[] = {{10, {}}, {3, {}}, {2, {SoundSpecial11}}};
  for (const Case& c : cases) {
    Start(108);
    while (s.count > c.restartAt) Step();
    Played();
    s.attackType = -108;  // the combat code's backing-off form counts as the same guard
    Start(108);
    EXPECT_EQ(s.count, 24) << c.restartAt;
    EXPECT_EQ(Played(), c.sounds) << c.restartAt;
  }
}

TEST_F(Technique0to25Test, HyperGuardTurnsAboutAndBack) {
  for (short form : {108, -108}) {
    s.facing = 1;
    Start(108);
    // -108 has no start row, so the move starts as 108 and the form is stored over it.
    s.attackType = form;
    std::vector<short> facings;
    while (s.attackType == form) {
      Step();
      facings.push_back(s.facing);
    }
    // Entry i belongs to the frame at count 24 - i, so index 12 is count 12, halfway through.
    EXPECT_EQ(facings[24 - 12], 0) << form;
    EXPECT_EQ(s.facing, 1) << form;
    EXPECT_EQ(Hits() + Guards(), 0);
  }
}

// Twenty hyper guards in a row begun in the air teach the glide chop; one on the ground starts over.
TEST_F(Technique0to25Test, HyperGuardsInTheAirTeachTheGlideChop) {
  g_duelActive = 0;
  s.side = 1;
  s.z = 30;
  // Nineteen air starts leave the counter one short. The ground start clears it, so nineteen more
  // still teach nothing and the next one does.
  for (int i = 0; i < 19; ++i) Start(108);
  s.z = 0;
  Start(108);
  EXPECT_EQ(s.specialPoint[12], 0);
  s.z = 30;
  for (int i = 0; i < 19; ++i) Start(108);
  EXPECT_EQ(s.learnedTechniques[156], 0);
  Played();
  Start(108);
  EXPECT_EQ(s.techniques[156], 2);
  EXPECT_EQ(s.learnedTechniques[156], 2);
  EXPECT_EQ(s.newTechnique, 156);
  EXPECT_EQ(Played(), Slots{SoundUp});
  Start(108);
  EXPECT_EQ(s.specialPoint[12], 20);  // learned: no more counting
}

TEST_F(Technique0to25Test, HyperGuardLearningSkipsDuelsAndTheOtherSide) {
  // Each case breaks one condition, with 25 starts where 20 would be enough.
  struct Case {
    unsigned char duel;
    short side;
  } cases[] = {{1, 1}, {0, 0}, {0, -1}};
  for (const Case& c : cases) {
    g_duelActive = c.duel;
    s.side = c.side;
    s.z = 30;
    for (int i = 0; i < 25; ++i) Start(108);
    EXPECT_EQ(s.learnedTechniques[156], 0) << int(c.duel) << " " << c.side;
    EXPECT_EQ(s.specialPoint[12], 0);
  }
  // The flag is a global that outlives the fixture, so it is put back for later tests.
  g_duelActive = 0;
}

TEST_F(Technique0to25Test, WarpShotTurnsIntoThrowWithoutTarget) {
  s.carryType = 11;
  Start(110);
  Frame();
  EXPECT_TRUE(s.aimRequest);
  EXPECT_EQ(s.takeType, 3);
  CountDown();
  // With no targetX written, count 15 goes over to attackType 6.
  Frame();
  EXPECT_EQ(s.attackType, 6);
  EXPECT_EQ(Guards(), 1);
}

TEST_F(Technique0to25Test, WarpShotReleasesAtTheAim) {
  for (short kind : {11, 3}) {
    s.carryType = kind;
    Start(110);
    std::vector<int> takes;
    while (s.attackType == 110) {
      Frame();
      if (s.count == 16) s.targetX = 300;  // the play tick answers the request
      takes.push_back(s.takeType);
      CountDown();
    }
    EXPECT_EQ(takes[16 - 12], kind > 10 ? 20 : 3) << kind;
    EXPECT_EQ(takes[16 - 8], 30);
    EXPECT_EQ(s.runTime, 4);
    EXPECT_EQ(Guards(), 0);
  }
}

TEST_F(Technique0to25Test, TransformTogglesInOneFrame) {
  // The first pass switches mimicking on and the second switches it off again.
  for (bool after : {true, false}) {
    Start(122);
    s.formUpdate = false;
    Frame();
    EXPECT_EQ(s.attackType, 0);
    EXPECT_TRUE(s.formUpdate);
    EXPECT_EQ(s.mimicking, after);
  }
}

TEST_F(Technique0to25Test, BigBangFlashesAndStrikesLate) {
  s.takeType = 6;
  Start(123);
  bool flashed = false;
  int hitAt = -1;
  while (s.attackType == 123) {
    int before = Hits();
    Frame();
    if (Hits() > before) hitAt = s.count;
    flashed = flashed || (s.flashRequest && s.count == 3);
    CountDown();
  }
  EXPECT_EQ(s.takeType, 2);
  EXPECT_TRUE(flashed);
  EXPECT_EQ(hitAt, 2);
  EXPECT_EQ(Hits() + Guards(), 0);
}

TEST_F(Technique0to25Test, MistHoversUntilReleased) {
  Start(124);
  Frame();
  EXPECT_TRUE(s.pullStart);
  EXPECT_TRUE(s.pullActive);
  // Counts 20 to 5 take 16 frames, which leaves 24 at the bottom; preserveCount goes from 32 to 32
  // - 24 = 8.
  for (int frame = 0; frame < 40; ++frame) Step();
  EXPECT_EQ(s.attackType, 124);
  EXPECT_FALSE(s.pullStart);
  EXPECT_GE(s.count, 0);
  EXPECT_LE(s.count, 4);
  EXPECT_EQ(s.preserveCount, 8);  // 24 frames at count 4 or below
  // The choice's release: 16 more frames, then the end.
  s.attackConnected = true;
  s.count = 16;
  int frames = 0;
  while (s.attackType == 124) {
    Step();
    ++frames;
  }
  EXPECT_EQ(frames, 17);
}

}  // namespace
