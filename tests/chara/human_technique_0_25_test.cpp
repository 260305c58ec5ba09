/*
 * Checks the start rows of techniques 100 to 125 and then the frame timelines of the strikes and
 * holds among them. The start tests compare the count, sounds and fields right after Start. The
 * timeline tests loop over Frame and CountDown until attackType changes, noting at which counts
 * boxes, sounds and take values appear. A list filled once per frame from the start is indexed by
 * start count minus wanted count.
 */
#include <gtest/gtest.h>

#include <vector>

#include "chara/human_technique_0_25_fixture.h"
#include "stage/stage.h"

namespace {

using Slots = std::vector<int>;

TEST_F(Technique0to25Test, StartRowsSetTheirCountsAndSounds) {
  struct Case {
    short attackType;
    int count;
    Slots sounds;
  } cases[] = {
      {100, 18, {}},
      {-100, 18, {}},
      {101, 18, {}},
      {102, 18, {}},
      {103, 18, {}},
      {104, 78, {}},
      {-104, 78, {}},
      {105, 0, {}},
      {106, 20, {}},
      {107, 25, {}},
      {108, 24, {SoundSpecial11}},
      {109, 32, {SoundSpecial03}},
      {110, 16, {SoundSpecial07}},
      {111, 38, {SoundSpecial12}},
      {112, 48, {SoundSpecial24}},
      {113, 16, {}},
      {114, 24, {SoundJump}},
      {115, 26, {}},
      {-115, 26, {}},
      {116, 24, {}},
      {117, 20, {}},
      {118, 26, {SoundPunch}},
      {119, 30, {SoundSpecial02}},
      {120, 20, {SoundWeapon01}},
      {121, 22, {}},
      {122, 7, {SoundTransfer}},
      {123, 62, {SoundSpecial06}},
      {124, 20, {SoundSpecial20}},
      {125, 36, {SoundSpecial09}},
  };
  for (const Case& c : cases) {
    // Clearing attackType makes each start a fresh one, since 108 keeps silent when restarted
    // early. The 7 put in count shows that a row such as 105 really writes its 0.
    s.attackType = 0;
    s.count = 7;
    EXPECT_TRUE(Start(c.attackType)) << c.attackType;
    EXPECT_EQ(s.count, c.count) << c.attackType;
    EXPECT_EQ(Played(), c.sounds) << c.attackType;
  }
  // The combat code's forms and the other groups' moves have no row here.
  for (short other : {-108, -114, 99, 126, 1, 0}) EXPECT_FALSE(TechniqueStartRow0to25(h, other)) << other;
}

TEST_F(Technique0to25Test, StartRowsSetTheirFields) {
  // comboStep wraps: 3 goes to 0, and the next start makes it 1.
  s.comboStep = 3;
  Start(103);
  EXPECT_EQ(s.comboStep, 0);
  Start(103);
  EXPECT_EQ(s.comboStep, 1);
  Start(105);
  EXPECT_EQ(s.techniqueCount, 3);
  s.hitType = HitStun;
  Start(123);
  EXPECT_EQ(s.hitType, 0);
  Start(124);
  EXPECT_EQ(s.runTime, 8);
  EXPECT_EQ(s.preserveCount, 32);
  EXPECT_TRUE(s.pullStart);
  struct Dive {
    short from, to;
  } dives[] = {{MoveRun, MoveRunJump}, {MoveRunLand, MoveRunJump}, {MoveStand, MoveJump}, {MoveLand, MoveJump}};
  // Both running states take off into MoveRunJump and both standing ones into MoveJump, and each
  // time actionStart is raised.
  for (const Dive& d : dives) {
    s.movestate = d.from;
    s.actionStart = false;
    Start(125);
    EXPECT_EQ(s.movestate, d.to) << d.from;
    EXPECT_TRUE(s.actionStart);
  }
}

// Under the boost every critical start is armed; without the skill none is.
TEST_F(Technique0to25Test, CriticalRollArmsOnlyItsRows) {
  s.boostActive[8] = true;
  Start(-100);
  EXPECT_FALSE(s.techniqueFlag);
  s.skillCritical = true;
  // Even with the skill and the boost both on, these three leave techniqueFlag down.
  for (short t : {100, 101, 115}) {
    Start(t);
    EXPECT_FALSE(s.techniqueFlag) << t;
  }
  for (short t : {-100, 102}) {
    // The flag and effectCount stay set after a start, so they are cleared to make the second case
    // prove its own.
    s.techniqueFlag = false;
    s.effectCount = 0;
    Start(t);
    EXPECT_TRUE(s.techniqueFlag) << t;
    EXPECT_EQ(s.effectCount, 30) << t;
  }
}

// Runs the technique to its end and records, per count, the boxes, take value and sounds.
struct Trace {
  std::vector<int> hitsAt, soundsAt, takeChanges;
};

TEST_F(Technique0to25Test, TripleStrikesHitThreeTimesAndLeaveTheirFollowUp) {
  Start(100);
  Trace t;
  while (s.attackType == 100) {
    int before = Hits();
    // The count is read before the frame, so a strike is listed under the count its frame began
    // with.
    int count = s.count;
    Frame();
    if (Hits() > before) t.hitsAt.push_back(count);
    if (!Played().empty()) t.soundsAt.push_back(count);
    CountDown();
  }
  EXPECT_EQ(t.hitsAt, (std::vector<int>{14, 8, 2}));
  // Each sound leads its strike by four counts: 18 before 14, 12 before 8 and 6 before 2.
  EXPECT_EQ(t.soundsAt, (std::vector<int>{18, 12, 6}));
  EXPECT_TRUE(s.punchFollowUp);
  EXPECT_EQ(Hits() + Guards(), 0);
  EXPECT_EQ(s.runTime, 4);
}

// The club's sound and middle pose follow the carried kind.
TEST_F(Technique0to25Test, ClubStrikeSoundsAndPosesByKind) {
  struct Case {
    short carry;
    int sound;
    std::vector<int> takes;  // the take value at counts 18 to 2, every second frame
  } cases[] = {
      {WeaponPebble, SoundWeapon06, {3, 20, 4, 3, 20, 4, 3, 20, 4}},
      {WeaponChainWeight, SoundWeapon12, {3, 20, 4, 3, 20, 4, 3, 20, 4}},
      {3, SoundWeapon01, {3, 3, 4, 3, 3, 4, 3, 3, 4}},
  };
  for (const Case& c : cases) {
    s.carryType = c.carry;
    s.takeType = 0;
    Start(102);
    std::vector<int> takes;
    int sounds = 0;
    while (s.attackType == 102) {
      Frame();
      // Counts 18 to 2 give nine even samples; the attackType test leaves out the frame that ends
      // the move.
      if (s.attackType == 102 && s.count % 2 == 0) takes.push_back(s.takeType);
      // A wrong slot adds 100, so a total of 3 proves three plays of the right sound and none of
      // another.
      for (int slot : Played()) sounds += slot == c.sound ? 1 : 100;
      CountDown();
    }
    EXPECT_EQ(takes, c.takes) << c.carry;
    EXPECT_EQ(sounds, 3) << c.carry;
    EXPECT_EQ(s.takeType, 2);
    EXPECT_TRUE(s.weaponFollowUp);
  }
}

TEST_F(Technique0to25Test, MachTwoStrikesAtTheirCounts) {
  struct Case {
    short attackType;
    std::vector<int> hitsAt;
    // Points at the Status flag that should be up once the move is over, so one loop can check
    // three different flags.
    bool Status::*followUp;
  } cases[] = {
      {115, {22, 16, 8}, &Status::punchFollowUp},
      {-115, {22, 16, 8}, &Status::weaponFollowUp},
      {116, {20, 14, 6}, &Status::kickFollowUp},
  };
  for (const Case& c : cases) {
    s.takeType = 0;
    Start(c.attackType);
    std::vector<int> hitsAt;
    std::vector<int> takes;
    while (s.attackType == c.attackType) {
      int count = s.count;
      int before = Hits();
      Frame();
      if (Hits() > before) hitsAt.push_back(count);
      takes.push_back(s.takeType);
      CountDown();
    }
    EXPECT_EQ(hitsAt, c.hitsAt) << c.attackType;
    EXPECT_TRUE(s.*c.followUp) << c.attackType;
    if (c.attackType == -115) {
      // -115 starts at 26, so index 26 - 14 = 12 is the frame at count 14, and index 20 is the one
      // at count 6.
      EXPECT_EQ(takes[26 - 14], 42);
      EXPECT_EQ(takes[26 - 6], 44);
      EXPECT_EQ(s.takeType, 2);
    } else {
      EXPECT_EQ(s.takeType, 0);
    }
  }
}

TEST_F(Technique0to25Test, SwingTurnsTwelveTimesAndEndsByButton) {
  Status held;
  for (short form : {104, -104}) {
    for (short facing : {0, 1}) {
      s.facing = facing;
      // The hold has to be set again for each run, because losing the held person ends the swing.
      s.takeStatus = &held;
      s.takeType = 6;
      Start(form);
      int turns = 0;
      while (s.attackType == form) {
        short before = s.facing;
        Step();
        turns += s.facing != before;
      }
      // Twelve is even, so the fighter finishes facing the way it began.
      EXPECT_EQ(turns, 12) << form;
      EXPECT_EQ(s.facing, facing) << form;
      EXPECT_EQ(s.takeType, form == 104 ? 6 : 9) << form;
      EXPECT_EQ(Hits() + Guards(), 0);
    }
  }
}

TEST_F(Technique0to25Test, HoldsEndWhenThePersonIsLost) {
  Status held;
  for (short form : {104, -104, 112}) {
    s.takeStatus = &held;
    Start(form);
    while (s.count > 40) Step();
    // The hold is lost in mid-move, at count 40 after 38 steps for 104 and 8 steps for 112, and
    // the very next frame must end it with no take value.
    s.takeStatus = nullptr;
    Frame();
    EXPECT_EQ(s.attackType, 0) << form;
    EXPECT_EQ(s.takeType, 0) << form;
  }
}

TEST_F(Technique0to25Test, HelicopterKeepsOneBoxAndEndsCarrying) {
  Status held;
  s.takeStatus = &held;
  Start(112);
  // Drops the start sound, so the three counted below come from the frames alone.
  Played();
  std::vector<int> takes;
  int sounds = 0;
  while (s.attackType == 112) {
    Frame();
    takes.push_back(s.takeType);
    EXPECT_LE(Hits(), 1);
    sounds += static_cast<int>(Played().size());
    CountDown();
  }
  // The first 13 entries are counts 48 to 36. Each pose lasts two frames, and 104 comes back
  // between 106 and 107 and after 108.
  EXPECT_EQ(std::vector<int>(takes.begin(), takes.begin() + 13),
            (std::vector<int>{104, 104, 105, 105, 106, 106, 104, 104, 107, 107, 108, 108, 104}));
  EXPECT_EQ(sounds, 3);
  EXPECT_EQ(s.takeType, 2);
  EXPECT_EQ(Hits(), 0);
}

TEST_F(Technique0to25Test, SwordSpinLandingTurnsBackOnlyWhenTurned) {
  struct Case {
    int count;
    short facing;
  } cases[] = {{21, 1}, {19, 1}, {12, 1}, {22, 1}};
  for (const Case& c : cases) {
    s.facing = 1;
    s.movestate = MoveJump;
    s.z = 10;
    s.moveZ = -2;
    Start(119);
    while (s.count > c.count) Step();
    // At height 2 and falling by 2 the next move would reach the ground, and that already ends the
    // spin.
    s.z = 2;
    Frame();
    EXPECT_EQ(s.attackType, 0) << c.count;
    // The result is facing 1 at each of the four counts, whichever way the spin had the fighter
    // turned by then.
    EXPECT_EQ(s.facing, c.facing) << c.count;
    EXPECT_EQ(s.takeType, 2);
    EXPECT_EQ(Hits() + Guards(), 0);
  }
}

TEST_F(Technique0to25Test, TorpedoThrowSendsThePersonRolling) {
  Start(113);
  std::vector<int> takes;
  while (s.attackType == 113) {
    Step();
    takes.push_back(s.takeType);
  }
  // The start count is 16, so index 8 is the frame at count 8.
  EXPECT_EQ(takes[16 - 8], 93);
  EXPECT_EQ(s.takeType, 0);
  EXPECT_EQ(Guards(), 0);
}

TEST_F(Technique0to25Test, LegBlowsAndSeatPunchesLeaveNoBoxes) {
  for (short t : {103, 121, 118, 120, 111}) {
    int made = 0;
    Start(t);
    s.z = 1;  // airborne: nothing here waits for the ground
    while (s.attackType == t) {
      int before = Hits();
      Step();
      // Counts frames that added a hit box, so the check for no boxes at the end cannot pass for a
      // move that never struck.
      made += Hits() > before;
    }
    EXPECT_GT(made, 0) << t;
    EXPECT_EQ(Hits() + Guards(), 0) << t;
  }
}

}  // namespace
