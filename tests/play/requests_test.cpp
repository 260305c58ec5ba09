// The post-update step serves one request per character in a fixed order, then lets go of
// the objects and fighters that no request holds any more.
#include "chara/weapon_states.h"
#include "requests_fixture.h"

TEST_F(RequestsTest, OnlyTheFirstRequestInTheOrderIsServed) {
  Status& a = Fighter(1, 300, 300);
  Status& e = Fighter(-1, 320, 300);
  e.z = 10;
  e.moveZ = 2;
  a.aimRequest = true;
  a.aimLinkRequest = true;
  screen->PostUpdateCharacters();
  EXPECT_EQ(a.objectLink, -1);      // the homing did not run
  EXPECT_DOUBLE_EQ(a.targetZ, 10);  // aim ahead keeps the present height
  EXPECT_DOUBLE_EQ(a.targetX, 320);
}

// A defeated fighter in another's form turns back in the same tick, unless an aim request
// of the same frame takes its turn.
TEST_F(RequestsTest, DefeatEndsAFormInTheSameTick) {
  Status& a = Fighter(1, 300, 300);
  Fighter(-1, 320, 300);
  for (short& l : a.statLevel) l = 20;
  a.punch = a.lifeMax = 99;
  a.mimicking = true;
  a.defeated = true;
  screen->PostUpdateCharacters();
  EXPECT_FALSE(a.mimicking);
  EXPECT_TRUE(a.formUpdate);
  EXPECT_EQ(a.punch, 20);
  EXPECT_EQ(a.lifeMax, 40);

  a.punch = 99;
  a.mimicking = true;
  a.aimRequest = true;
  screen->PostUpdateCharacters();
  EXPECT_FALSE(a.mimicking);
  EXPECT_EQ(a.punch, 99);
}

// formRestore is served once and cleared; formUpdate is left for the countdown.
TEST_F(RequestsTest, FormRestoreIsClearedOnceServed) {
  Status& a = Fighter(1, 300, 300);
  for (short& l : a.statLevel) l = 12;
  a.formRestore = true;
  screen->PostUpdateCharacters();
  EXPECT_FALSE(a.formRestore);
  EXPECT_EQ(a.kick, 12);
}

TEST_F(RequestsTest, ReleasePassesLetGoWhatNoRequestHolds) {
  Status& a = Fighter(1, 300, 300);
  Status& pulled = Fighter(-1, 400, 300);
  Status& holding = Fighter(-1, 420, 300);
  Status& other = Fighter(-1, 440, 300);
  Status& gathered = Object(200, 300);
  Status& flying = Object(220, 300);
  pulled.hitType = holding.hitType = HitFrozen;
  pulled.attackType = 105;
  holding.takeType = 12;
  other.hitType = HitStun;
  gathered.hitType = WeaponShot40;
  gathered.holdStatus = &a;
  flying.hitType = WeaponShot41;

  // A gatherer that renews its request keeps its objects; no binding object lets go.
  a.pullActive = true;
  screen->PostUpdateCharacters();
  EXPECT_EQ(gathered.hitType, WeaponShot40);
  EXPECT_EQ(pulled.hitType, 0);
  EXPECT_EQ(pulled.attackType, 0);
  EXPECT_EQ(pulled.movestate, MoveJump);
  EXPECT_EQ(pulled.takeType, 0);
  EXPECT_EQ(holding.takeType, TakeHolding);
  EXPECT_EQ(other.hitType, HitStun);

  a.pullActive = false;
  screen->PostUpdateCharacters();
  EXPECT_EQ(gathered.hitType, WeaponLying);
  EXPECT_EQ(gathered.holdStatus, &a);
  EXPECT_EQ(flying.hitType, WeaponShot41);
}

// A fling without a valid link goes on to the next request in the order.
TEST_F(RequestsTest, FlingWithoutALinkFallsThroughToTheMark) {
  Fighter(1, 300, 300);
  Status& o = Object(310, 300);
  o.bindRelease = true;
  o.sceneryMark = true;
  screen->PostUpdateCharacters();
  EXPECT_EQ(o.objectLink, 0);
  EXPECT_DOUBLE_EQ(o.targetX, 300);
}

TEST_F(RequestsTest, EmptyStageHasNothingToServe) {
  std::vector<Chara*> none;
  screen->charas.swap(none);
  screen->PostUpdateCharacters();
  screen->charas.swap(none);
  SUCCEED();
}
