// Whom a computer fighter takes on: opponents by side and とらきちすきる, the seven
// policies with their ties, the retarget timer, and the distance bands.
#include "com_fixture.h"

namespace {

class TargetChoice : public ComTest {
 protected:
  void SetUp() override {
    ComTest::SetUp();
    ASSERT_TRUE(LoadDuelStage(0));
    g_duelPartyHit = 0;
    g_duelKind = DuelKindBattle;
  }
  void TearDown() override {
    g_duelPartyHit = 0;
    g_duelKind = DuelKindBattle;
    ComTest::TearDown();
  }
  // A fighter of `side` at (x, 0, 0) with the given life.
  COMAction* At(short side, double x, short life = 16) {
    COMAction* c = AddCom(side, Style());
    if (c == nullptr) return nullptr;
    Status& s = *c->chara->status;
    s.x = x;
    s.y = s.z = 0;
    s.life = life;
    s.spirit = 0;
    return c;
  }
  // One fresh choice by `policy`.
  Chara* Choose(COMAction& com, int policy) {
    SetAllMoods(com.style, ComStyleTargetPolicy, static_cast<short>(policy));
    com.target = nullptr;
    com.retargetTimer = 0;
    Feed(com);
    com.ChooseTarget();
    return com.target;
  }
};

TEST_F(TargetChoice, NearestAndFarthestKeepTheFirstOnATie) {
  COMAction* self = At(1, 0);
  COMAction* a = At(2, 50);
  COMAction* b = At(3, -50);
  COMAction* mate = At(1, 300);
  ASSERT_TRUE(self && a && b && mate);
  mate->chara->status->side = 1;
  EXPECT_EQ(Choose(*self, 0), a->chara);
  // Policy 4 looks from the team mate at 300: 50 is nearer than -50, so -50 is the farthest.
  EXPECT_EQ(Choose(*self, 4), b->chara);
  // Policy 2 takes the one nearest to the team mate.
  EXPECT_EQ(Choose(*self, 2), a->chara);
  // Moved so that both stand as far from the mate: the first in candidate order wins.
  b->chara->status->x = 550;
  EXPECT_EQ(Choose(*self, 2), a->chara);
  EXPECT_EQ(Choose(*self, 4), a->chara);
}

TEST_F(TargetChoice, EqualStrengthReplacedHalfTheTime) {
  COMAction* self = At(1, 0);
  COMAction* a = At(2, 50, 10);
  COMAction* b = At(3, 90, 10);
  COMAction* strong = At(4, 70, 30);
  ASSERT_TRUE(self && a && b && strong);
  int later = 0;
  for (int i = 0; i < 400; ++i) later += Choose(*self, 1) == b->chara;
  EXPECT_NEAR(later, 200, 40);
  EXPECT_EQ(Choose(*self, 3), strong->chara);
}

TEST_F(TargetChoice, TorakichiOnlyWhenNobodyElse) {
  COMAction* self = At(1, 0);
  COMAction* near = At(2, 10);
  COMAction* far = At(3, 200);
  ASSERT_TRUE(self && near && far);
  near->chara->status->skillDovu = true;
  EXPECT_EQ(Choose(*self, 0), far->chara);
  far->chara->status->skillDovu = true;
  EXPECT_EQ(Choose(*self, 0), near->chara);
}

TEST_F(TargetChoice, SideZeroFightsEveryoneAndHasNoAllies) {
  COMAction* self = At(1, 0);
  COMAction* a = At(2, 40);
  COMAction* b = At(3, 80);
  ASSERT_TRUE(self && a && b);
  self->chara->status->side = 0;
  a->chara->status->side = 0;
  // Policy 4 falls back to the nearest; policy 2 to a random one, both of them in time.
  EXPECT_EQ(Choose(*self, 4), a->chara);
  int first = 0;
  for (int i = 0; i < 200; ++i) first += Choose(*self, 2) == a->chara;
  EXPECT_GT(first, 50);
  EXPECT_LT(first, 150);
}

TEST_F(TargetChoice, TeamHitsLetOnlyTheDisobedientTurnOnMates) {
  COMAction* self = At(1, 0);
  COMAction* mate = At(1, 10);
  COMAction* foe = At(2, 300);
  ASSERT_TRUE(self && mate && foe);
  mate->chara->status->side = 1;
  g_duelPartyHit = 1;
  self->obeyTactics = false;
  EXPECT_EQ(Choose(*self, 0), mate->chara);
  self->obeyTactics = true;
  EXPECT_EQ(Choose(*self, 0), foe->chara);
  // The bands count the mate as an opponent all the same.
  self->target = foe->chara;
  self->MeasureBands();
  EXPECT_TRUE(self->opponentClose);
}

TEST_F(TargetChoice, RevengeOnAHitterAndTheRetargetTimer) {
  COMAction* self = At(1, 0);
  COMAction* near = At(2, 10);
  COMAction* hitter = At(3, 400);
  ASSERT_TRUE(self && near && hitter);
  self->target = near->chara;
  SetAllMoods(self->style, ComStyleTargetPolicy, 5);
  self->retargetTimer = 30;
  self->chara->status->hitBy = hitter->chara->status;
  Feed(*self);
  self->ChooseTarget();
  EXPECT_EQ(self->target, hitter->chara);
  // Rate 0: a timer of 60, already counted down once.
  EXPECT_EQ(self->retargetTimer, 59);
  // Without a hit the current target stays while the timer runs.
  self->chara->status->hitBy = nullptr;
  self->ChooseTarget();
  EXPECT_EQ(self->target, hitter->chara);
  EXPECT_EQ(self->retargetTimer, 58);
}

TEST_F(TargetChoice, DefeatedOrGoneTargetIsDroppedAndNoOpponentLeavesNone) {
  COMAction* self = At(1, 0);
  COMAction* foe = At(2, 10);
  ASSERT_TRUE(self && foe);
  self->target = foe->chara;
  self->retargetTimer = 5;
  foe->chara->status->defeated = true;
  Feed(*self);
  self->ChooseTarget();
  EXPECT_EQ(self->target, nullptr);
  // A committed technique makes no new choice.
  foe->chara->status->defeated = false;
  self->chara->status->attackType = 124;
  self->ChooseTarget();
  EXPECT_EQ(self->target, nullptr);
}

TEST_F(TargetChoice, ContinuousDuelGoesForTheNearestChallenger) {
  COMAction* self = At(1, 0);
  COMAction* challenger = At(2, 200);
  COMAction* foe = At(3, 20);
  ASSERT_TRUE(self && challenger && foe);
  challenger->chara->status->side = -1;
  g_duelKind = DuelKindContinuous;
  int challenged = 0;
  for (int i = 0; i < 400; ++i) challenged += Choose(*self, 0) == challenger->chara;
  EXPECT_NEAR(challenged, 200, 40);  // the coin comes up 0 half the time
}

TEST_F(TargetChoice, BandsAreInclusive) {
  COMAction* self = At(1, 0);
  COMAction* foe = At(2, 0);
  ASSERT_TRUE(self && foe);
  self->target = foe->chara;
  Status& t = *foe->chara->status;
  struct Case {
    double dx, dy, dz;
    bool reach, nearBand, mid, far;
  };
  const Case cases[] = {
      {56, 10, 80, true, true, true, true},     {57, 0, 0, false, true, true, true},
      {80, 24, 120, false, true, true, true},   {81, 0, 0, false, false, true, true},
      {160, 48, 160, false, false, true, true}, {-240, -96, -200, false, false, false, true},
      {0, 97, 0, false, false, false, false},
  };
  for (const Case& c : cases) {
    t.x = c.dx;
    t.y = c.dy;
    t.z = c.dz;
    Feed(*self);
    self->MeasureBands();
    EXPECT_EQ(self->inReach, c.reach) << c.dx;
    EXPECT_EQ(self->bandNear, c.nearBand) << c.dx;
    EXPECT_EQ(self->bandMid, c.mid) << c.dx;
    EXPECT_EQ(self->bandFar, c.far) << c.dx;
  }
  t.x = 121;
  t.y = -9;
  t.z = 0;
  self->MeasureBands();
  EXPECT_EQ(self->nearestSideX, 3);
  EXPECT_EQ(self->nearestSideY, 1);
}

TEST_F(TargetChoice, OnlyARunnerNoticesComingIntoJumpReach) {
  COMAction* self = At(1, 0);
  COMAction* foe = At(2, 1000);
  ASSERT_TRUE(self && foe);
  self->target = foe->chara;
  self->jumpReach[0] = self->jumpReach[1] = self->jumpReach[2] = 20;
  Feed(*self);
  for (short move : {MoveWalk, MoveRun}) {
    self->chara->status->movestate = move;
    foe->chara->status->x = 1000;
    self->MeasureBands();
    EXPECT_FALSE(self->inJumpReach);
    foe->chara->status->x = 120;  // 80 + 2 * 20
    self->MeasureBands();
    EXPECT_TRUE(self->inJumpReach);
    EXPECT_EQ(self->jumpReachEntered, move == MoveRun);
    self->MeasureBands();
    EXPECT_FALSE(self->jumpReachEntered);
  }
}

}  // namespace
