// Gathering the free loose objects to one fighter, practising with nothing to gather, and
// firing what was gathered.
#include "chara/weapon_states.h"
#include "engine/audio.h"
#include "requests_fixture.h"
#include "support/sound_recorder.h"

namespace {
void gatherStart(Status& s) { s.pullActive = s.pullStart = true; }
}  // namespace

TEST_F(RequestsTest, GatherTakesEveryFreeUnbrokenObject) {
  Status& a = Fighter(1, 300, 300);
  Status& b = Fighter(-1, 500, 300);
  Status& free1 = Object(100, 300);
  Status& free2 = Object(600, 200);
  Status& free3 = Object(300, 350, 5);
  Status& carried = Object(500, 300);
  carried.holdType = 2;
  carried.holdStatus = &b;
  Status& broken = Object(320, 300);
  broken.objectMark = true;
  g_techniqueLearnTimer = 100;
  gatherStart(a);
  screen->PostUpdateCharacters();
  for (Status* o : {&free1, &free2, &free3}) {
    EXPECT_EQ(o->hitType, WeaponShot40);
    EXPECT_TRUE(o->actionStart);
    EXPECT_EQ(o->holdStatus, &a);
  }
  EXPECT_NE(carried.hitType, WeaponShot40);
  EXPECT_EQ(carried.holdStatus, &b);
  EXPECT_NE(broken.hitType, WeaponShot40);
  EXPECT_EQ(a.specialPoint[5], 0);

  // Another fighter's gathering takes them over; only it fires them.
  gatherStart(b);
  a.pullActive = a.pullStart = false;
  screen->PostUpdateCharacters();
  EXPECT_EQ(free1.holdStatus, &b);
  b.pullActive = b.pullStart = false;
  a.aimAheadRequest = true;
  screen->PostUpdateCharacters();
  EXPECT_EQ(free1.hitType, WeaponLying);
  EXPECT_NE(free1.hitType, WeaponShot41);
}

// One count per use, not per tick; the fiftieth use teaches the technique with one sound.
TEST_F(RequestsTest, GatheringNothingIsPractice) {
  harness::SoundRecorder sounds;
  Status& a = Fighter(1, 300, 300);
  g_techniqueLearnTimer = 100;
  for (int use = 1; use <= 50; ++use) {
    gatherStart(a);
    screen->PostUpdateCharacters();
    a.pullStart = false;
    screen->PostUpdateCharacters();
    if (use == 49) {
      EXPECT_EQ(a.specialPoint[5], 49);
      EXPECT_EQ(a.learnedTechniques[149], 0);
      EXPECT_FALSE(sounds.Heard(SoundUp));
    }
  }
  EXPECT_EQ(a.techniques[149], 2);
  EXPECT_EQ(a.learnedTechniques[149], 2);
  EXPECT_EQ(a.newTechnique, 149);
  EXPECT_TRUE(sounds.Heard(SoundUp));

  // Once learned the count no longer moves.
  gatherStart(a);
  screen->PostUpdateCharacters();
  EXPECT_EQ(a.specialPoint[5], 50);
}

TEST_F(RequestsTest, PracticeOnlyCountsForPlayersOutsideDuels) {
  struct Case {
    const char* name;
    unsigned char duel;
    short side;
    int timer;
    bool learned;
  } cases[] = {
      {"duel", 1, 1, 100, false},
      {"enemy", 0, -1, 100, false},
      {"no practice time", 0, 1, 0, false},
      {"already learned", 0, 1, 100, true},
  };
  Status& a = Fighter(1, 300, 300);
  for (const Case& c : cases) {
    g_duelActive = c.duel;
    g_techniqueLearnTimer = c.timer;
    a.side = c.side;
    a.learnedTechniques[149] = c.learned ? 2 : 0;
    a.specialPoint[5] = 7;
    gatherStart(a);
    screen->PostUpdateCharacters();
    EXPECT_EQ(a.specialPoint[5], 7) << c.name;
  }
}

// The shot carries the firer's stats scaled by how long the gathering was held.
TEST_F(RequestsTest, FireScalesTheStatsByTheHold) {
  Status& a = Fighter(1, 300, 300);
  Status& e = Fighter(-1, 400, 320);
  e.moveX = -2;
  e.z = 4;
  e.moveZ = 1;
  a.weapon = 100;
  a.spiritMax = 40;
  a.topographyZ = 7;
  a.movestate = MoveRun;
  Status& o = Object(100, 300);
  struct Case {
    int preserve;
    int weapon;
    int spiritMax;
  } cases[] = {{32, 20, 8}, {0, 100, 40}, {10, 75, 30}};
  for (const Case& c : cases) {
    o.hitType = WeaponShot40;
    o.holdStatus = &a;
    o.actionStart = false;
    o.throwerStats[0] = o.throwerStats[9] = -5;
    a.preserveCount = c.preserve;
    a.aimAheadRequest = true;
    screen->PostUpdateCharacters();
    EXPECT_EQ(o.hitType, WeaponShot41);
    EXPECT_EQ(o.throwerStats[2], c.weapon);
    EXPECT_EQ(o.throwerStats[8], c.spiritMax);
    EXPECT_EQ(o.throwerStats[0], -5);
    EXPECT_EQ(o.throwerStats[9], -5);
    EXPECT_TRUE(o.actionStart);
  }
  EXPECT_DOUBLE_EQ(o.targetX, 392);
  EXPECT_DOUBLE_EQ(o.targetY, 320);
  EXPECT_DOUBLE_EQ(o.targetZ, 8);
  EXPECT_DOUBLE_EQ(o.targetGroundZ, 7);  // the firer's ground
  EXPECT_EQ(o.actionPhase, MoveRun);
}

// A computer fighter fires at its controller's target, even one of its own side; with no
// target at all the shot carries (0, 0, 0).
TEST_F(RequestsTest, FireAimsAtTheControllersTargetOrNowhere) {
  Status& a = Fighter(-1, 300, 300);
  Fighter(-2, 200, 300);
  Status& o = Object(100, 300);
  Controller(0, 1);
  o.hitType = WeaponShot40;
  o.holdStatus = &a;
  a.aimAheadRequest = true;
  screen->PostUpdateCharacters();
  EXPECT_DOUBLE_EQ(o.targetX, 200);

  screen->comActions.front()->target = nullptr;
  o.hitType = WeaponShot40;
  screen->PostUpdateCharacters();
  EXPECT_EQ(o.hitType, WeaponShot41);
  EXPECT_DOUBLE_EQ(o.targetX, 0);
  EXPECT_DOUBLE_EQ(o.targetY, 0);
}
