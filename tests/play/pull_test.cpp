// A binding object holds the free fighters and, once struck, hurls them all toward where
// the fighter it homes on will be.
#include "requests_fixture.h"

// objectLink is an index into the character list, so 0 names the first fighter. Besides that one,
// the hold passes over fighters who are already carried, defeated or suspended; the free ones are
// frozen whatever their side, with holdStatus pointing at the object.
TEST_F(RequestsTest, BindHoldsEveryFreeFighterButTheLinkedOne) {
  Status& linked = Fighter(1, 100, 300);
  Status& free1 = Fighter(1, 200, 300);
  Status& free2 = Fighter(-1, 250, 300);
  Status& carried = Fighter(-1, 300, 300);
  carried.holdType = 12;
  Status& down = Fighter(-1, 350, 300);
  down.defeated = true;
  Status& leaving = Fighter(-1, 360, 300);
  leaving.suspended = true;
  Status& o = Object(150, 300);
  o.objectLink = 0;
  o.bindActive = true;
  screen->PostUpdateCharacters();
  for (Status* f : {&free1, &free2}) {
    EXPECT_EQ(f->hitType, HitFrozen);
    EXPECT_EQ(f->holdStatus, &o);
  }
  for (Status* f : {&linked, &carried, &down, &leaving}) EXPECT_NE(f->hitType, HitFrozen);
}

// The target is where the linked fighter will be after four ticks of its present movement: 300 + 4
// * 2 = 308 and 300 + 4 * 0.5 = 302. Unlike the bind, the fling also takes a carried fighter and
// ends that hold; the linked fighter and one that fell out are left alone.
TEST_F(RequestsTest, FlingHurlsEveryFighterAtTheLinkedOnesPoint) {
  Status& linked = Fighter(-1, 300, 300);
  linked.moveX = 2;
  linked.moveY = 0.5;
  Status& left = Fighter(1, 200, 280);
  Status& right = Fighter(1, 400, 300);
  Status& at = Fighter(-2, 308, 300);
  Status& carried = Fighter(1, 250, 300);
  carried.holdType = 12;
  carried.hitType = HitCarried;
  at.takeType = 2;
  at.attackConnected = at.actionFlagB = true;
  Status& out = Fighter(1, 260, 300);
  out.fellOut = true;
  out.count = 9;
  Status& o = Object(150, 300);
  o.objectLink = 0;
  o.movestate = MoveRunJump;
  // Different values per entry show that the stats are copied index by index, and that entry 0 is
  // not passed on.
  for (int k = 0; k < StatCount; ++k) o.throwerStats[k] = 10 + k;
  o.bindRelease = true;
  screen->PostUpdateCharacters();
  for (Status* f : {&left, &right, &at, &carried}) {
    EXPECT_EQ(f->hitType, HitPulled);
    EXPECT_DOUBLE_EQ(f->targetX, 308);
    EXPECT_DOUBLE_EQ(f->targetY, 302);
    EXPECT_DOUBLE_EQ(f->targetGroundZ, f->topographyZ);
    EXPECT_EQ(f->actionPhase, MoveRunJump);
    EXPECT_EQ(f->count, 2);
    EXPECT_EQ(f->holdType, 0);
    EXPECT_EQ(f->throwerStats[2], 12);
    EXPECT_EQ(f->throwerStats[8], 18);
    EXPECT_EQ(f->throwerStats[0], 0);
  }
  EXPECT_EQ(left.hitDirection, 0);
  EXPECT_EQ(right.hitDirection, 1);
  // Standing exactly on the target's x, 308, counts as being to its right.
  EXPECT_EQ(at.hitDirection, 1);
  EXPECT_EQ(at.takeType, 0);
  EXPECT_FALSE(at.attackConnected || at.actionFlagB);
  EXPECT_NE(linked.hitType, HitPulled);
  EXPECT_EQ(out.count, 9);
  EXPECT_DOUBLE_EQ(o.targetX, 0);
}

// Neither -1 nor an index past the end of the list names a fighter, so there is no point to aim at
// and the release must move nobody.
TEST_F(RequestsTest, FlingWithNoLinkFlingsNobody) {
  Status& f = Fighter(1, 200, 300);
  Status& o = Object(150, 300);
  o.objectLink = -1;
  o.bindRelease = true;
  screen->PostUpdateCharacters();
  EXPECT_NE(f.hitType, HitPulled);
  o.objectLink = 99;
  screen->PostUpdateCharacters();
  EXPECT_NE(f.hitType, HitPulled);
}
