// Aim points: the sides a request may aim at, a controller's target first, then the nearest
// fighter that passes each request's own tests.
#include "play/requests.h"
#include "requests_fixture.h"

TEST_F(RequestsTest, SidesThatMayBeAimedAt) {
  struct Case {
    unsigned char duel, versus;
    bool enemyHits;
    unsigned char partyHit;
    short side, other;
    bool ok;
  } cases[] = {
      {0, 0, false, 0, 1, -1, true}, {0, 0, false, 0, 1, 0, true},  {0, 0, false, 0, 1, 2, false},
      {0, 1, false, 0, 1, 2, true},  {0, 0, false, 0, -1, 1, true}, {0, 0, false, 0, -1, -2, false},
      {0, 0, true, 0, -1, -2, true}, {0, 1, true, 0, 0, 1, false},  {0, 1, true, 0, 0, -1, false},
      {1, 0, false, 0, 1, 2, true},  {1, 0, false, 0, 1, 1, false}, {1, 0, false, 1, 1, 1, true},
      {1, 0, false, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    g_duelActive = c.duel;
    g_versusMode = c.versus;
    g_enemyHits = c.enemyHits;
    g_duelPartyHit = c.partyHit;
    EXPECT_EQ(RequestTeamRule(c.side, c.other), c.ok)
        << int(c.duel) << int(c.versus) << c.enemyHits << int(c.partyHit) << " " << c.side << " vs " << c.other;
  }
}

// The controller's target is taken as it is: behind, far in depth, on the own side.
TEST_F(RequestsTest, AimAheadTakesTheControllersTargetUntested) {
  Status& a = Fighter(-1, 300, 300);
  Status& t = Fighter(-1, 100, 150);
  t.moveX = 2;
  t.moveY = -1;
  t.z = 5;
  t.moveZ = 3;
  t.topographyZ = 4;
  Controller(0, 1);
  a.aimRequest = true;
  screen->PostUpdateCharacters();
  EXPECT_DOUBLE_EQ(a.targetX, 108);
  EXPECT_DOUBLE_EQ(a.targetY, 146);
  EXPECT_DOUBLE_EQ(a.targetZ, 5);
  EXPECT_DOUBLE_EQ(a.targetGroundZ, 4);
  EXPECT_EQ(a.objectLink, -1);
}

// Facing right: up to 32 to the left four frames on, within 48 in depth; the smallest x
// distance wins whatever the depth and height.
TEST_F(RequestsTest, AimAheadSearchesTheWindowInFront) {
  Status& a = Fighter(1, 300, 300);
  Fighter(-1, 260, 300);                 // 40 to the left
  Fighter(-1, 301, 352);                 // nearest in x, too deep
  Fighter(2, 300.5, 300);                // a team mate
  Fighter(-1, 350, 300);                 // in the window, 50 away
  Status& near = Fighter(-1, 280, 340);  // 20 to the left, 40 in depth
  near.z = 80;
  Status& gone = Fighter(-1, 299, 300);
  gone.defeated = true;
  a.aimRequest = true;
  screen->PostUpdateCharacters();
  EXPECT_DOUBLE_EQ(a.targetX, 280);
  EXPECT_DOUBLE_EQ(a.targetY, 340);
  EXPECT_DOUBLE_EQ(a.targetZ, 80);
}

TEST_F(RequestsTest, AimBehindStandsAtTheTargetsBackAndFacesItsWay) {
  Status& a = Fighter(1, 300, 300);
  Status& t = Fighter(-1, 100, 300);
  t.facing = 0;
  t.moveX = 1;
  Controller(0, 1);
  a.aimBehindRequest = true;
  screen->PostUpdateCharacters();
  EXPECT_DOUBLE_EQ(a.targetX, 102 + 32);
  EXPECT_EQ(a.facing, 0);

  // The nearest enemy, facing right: the point lies 32 to its left.
  screen->comActions.front()->target = nullptr;
  Status& e = Fighter(-1, 350, 310);
  e.moveY = 1;
  a.aimBehindRequest = true;
  screen->PostUpdateCharacters();
  EXPECT_DOUBLE_EQ(a.targetX, 350 - 32);
  EXPECT_DOUBLE_EQ(a.targetY, 312);
  EXPECT_EQ(a.facing, 1);
}

TEST_F(RequestsTest, AimBehindWithNobodyLeavesAimAndFacing) {
  Status& a = Fighter(1, 300, 300);
  Fighter(2, 100, 300);
  Fighter(-1, 200, 300).defeated = true;
  a.facing = 1;
  a.aimBehindRequest = true;
  screen->PostUpdateCharacters();
  EXPECT_DOUBLE_EQ(a.targetX, 0);
  EXPECT_DOUBLE_EQ(a.targetY, 0);
  EXPECT_DOUBLE_EQ(a.targetZ, 0);
  EXPECT_EQ(a.facing, 1);
}

// A held object aims by its holder: never at the holder, by the holder's side.
TEST_F(RequestsTest, AimLinkOfAHeldObjectAimsForItsHolder) {
  Status& p = Fighter(1, 300, 300);
  Fighter(2, 310, 300);  // a team mate, nearer than the enemy
  Status& e = Fighter(-1, 400, 300);
  e.moveX = -1;
  Status& o = Object(305, 300);
  o.holdStatus = &p;
  o.aimLinkRequest = true;
  screen->PostUpdateCharacters();
  EXPECT_EQ(o.objectLink, 2);
  EXPECT_DOUBLE_EQ(o.targetX, 396);

  // Nobody left to aim at: the aim clears, the link stays.
  e.defeated = true;
  o.aimLinkRequest = true;
  screen->PostUpdateCharacters();
  EXPECT_DOUBLE_EQ(o.targetX, 0);
  EXPECT_EQ(o.objectLink, 2);
}

// Facing right, the holder's controller names a fighter on the left: refused, and only
// fighters on the right are searched.
TEST_F(RequestsTest, AimLinkFrontRefusesWhatLiesBehind) {
  Status& holder = Fighter(-1, 300, 300);
  Fighter(1, 250, 300);
  Fighter(1, 290, 300);
  Fighter(1, 380, 300);
  Controller(0, 1);
  Status& o = Object(305, 300);
  o.holdStatus = &holder;
  o.facing = 1;
  o.aimLinkFrontRequest = true;
  screen->PostUpdateCharacters();
  EXPECT_EQ(o.objectLink, 3);
  EXPECT_DOUBLE_EQ(o.targetX, 380);

  // Facing left the controller's target passes.
  o.facing = 0;
  o.aimLinkFrontRequest = true;
  screen->PostUpdateCharacters();
  EXPECT_EQ(o.objectLink, 1);
}

// A stepped trap waits for any fighter in play, players and enemies alike, where it stands.
TEST_F(RequestsTest, SceneryMarkFindsTheNearestFighterOfAnySide) {
  Status& gone = Fighter(-1, 101, 300);
  gone.fellOut = true;
  Status& p = Fighter(1, 90, 300);
  p.moveX = 5;
  p.topographyZ = 6;
  Fighter(-1, 130, 300);
  Status& trap = Object(100, 300);
  trap.sceneryMark = true;
  screen->PostUpdateCharacters();
  EXPECT_EQ(trap.objectLink, 1);
  EXPECT_DOUBLE_EQ(trap.targetX, 90);
  EXPECT_DOUBLE_EQ(trap.targetGroundZ, 6);

  p.side = -3;
  screen->PostUpdateCharacters();
  EXPECT_EQ(trap.objectLink, 1);
}

// In a duel every other side is fair game; the own side only with party hits on.
TEST_F(RequestsTest, DuelSearchesSkipTeamMatesUnlessPartyHitsAreOn) {
  g_duelActive = 1;
  Status& a = Fighter(1, 300, 300);
  Fighter(1, 320, 300);
  Fighter(3, 400, 300);
  a.aimLinkRequest = true;
  screen->PostUpdateCharacters();
  EXPECT_EQ(a.objectLink, 2);
  g_duelPartyHit = 1;
  screen->PostUpdateCharacters();
  EXPECT_EQ(a.objectLink, 1);
}
