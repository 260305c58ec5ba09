// The tactic choice: the attack chance, the fetch gates, the loose-object search with its
// ties and empty picks, the screen exits, the edge rule, side steps and jump counts.
#include <algorithm>
#include <cstdint>

#include "chara/weapon.h"
#include "com/com_tactic.h"
#include "com_fixture.h"

namespace {

int nextDraw(int n) { return static_cast<int>(static_cast<std::int64_t>(plat::Rand()) * n / 32768); }

class ChoiceTactic : public ComPairTest {
 protected:
  void SetUp() override {
    ComPairTest::SetUp();
    savedLimit = g_weaponLimit;
    ASSERT_TRUE(MakePair(Style()));
    self->techniques.assign(TechniqueCount, 0);
    self->attackType = self->takeType = self->carryType = 0;
    self->named = false;
    them->invulnerable = false;
    them->playerNumber = 0;
    // Well inside the grid, clear of the outer columns.
    self->areaXLA = self->areaXRA = h->stage->outsideLeft + 5;
  }
  void TearDown() override {
    g_weaponLimit = savedLimit;
    ComTest::TearDown();
  }

  // A loose object at (x, y, z), listed after the fighters.
  Chara* Object(short kind, double x, double y, double z) {
    Weapon* w = h->AddWeapon(kind, x, y);
    if (w == nullptr) return nullptr;
    w->status->x = x;
    w->status->y = y;
    w->status->z = z;
    w->status->resistType = 0;
    w->status->unreachable = false;
    return w;
  }

  int savedLimit = 8;
};

TEST_F(ChoiceTactic, AttackChanceByRateAndStory) {
  self->takeType = 1;  // holding: no fetch, the carrying rate
  for (bool story : {false, true}) {
    for (short rate : {-1, 0, 3, 6, 7}) {
      SetAllMoods(com->style, ComStyleAttackRateCarrying, rate);
      self->named = story;
      for (unsigned seed = 1; seed <= 30; ++seed) {
        plat::SeedRand(seed);
        const int d = nextDraw(story ? 10 : 7);
        const bool attack = story ? rate + 3 >= d : rate >= d;
        plat::SeedRand(seed);
        com->intentTimer = 0;
        com->ChooseTactic();
        EXPECT_EQ(com->intent, attack ? ComIntentAttack : ComIntentAvoid) << story << " " << rate << " " << seed;
        EXPECT_EQ(com->replanTimer, 1);
      }
    }
  }
}

TEST_F(ChoiceTactic, FetchGates) {
  SetAllMoods(com->style, ComStyleAttackRate, -10);
  SetAllMoods(com->style, ComStyleWeaponRate, 10);
  Feed(*com);
  com->intentTimer = 0;
  com->ChooseTactic();
  EXPECT_EQ(com->intent, ComIntentFetch);
  // "いらない" obeyed: never.
  com->obeyTactics = true;
  com->tacticWeapon = 4;
  com->intentTimer = 0;
  com->ChooseTactic();
  EXPECT_EQ(com->intent, ComIntentAvoid);
  // As many objects as the limit, none free: never.
  com->obeyTactics = false;
  g_weaponLimit = 1;
  Chara* rock = Object(WeaponRock, 400, 300, 0);
  ASSERT_TRUE(rock);
  rock->status->resistType = ResistDeepWater;
  Feed(*com);
  com->intentTimer = 0;
  com->ChooseTactic();
  EXPECT_EQ(com->intent, ComIntentAvoid);
  // Holding something: never, and a fetching fighter that got something asks again.
  rock->status->resistType = 0;
  self->takeType = TakeCarry;
  com->intent = ComIntentFetch;
  com->intentTimer = 50;
  SetAllMoods(com->style, ComStyleAttackRateCarrying, -10);
  com->ChooseTactic();
  EXPECT_EQ(com->intent, ComIntentAvoid);
}

TEST_F(ChoiceTactic, LooseObjectsOfEqualSumsGoToTheFirst) {
  g_weaponLimit = 2;  // the stage is full: any loose object will do
  self->x = 300;
  self->y = 300;
  self->z = 0;
  Chara* first = Object(WeaponRock, 360, 300, 0);
  Chara* second = Object(WeaponBucket, 240, 420, 0);  // elsewhere, the same sum
  ASSERT_TRUE(first && second);
  Feed(*com);
  int nearest = 0;
  for (unsigned seed = 1; seed <= 30; ++seed) {
    plat::SeedRand(seed);
    nextDraw(4);
    const bool near = nextDraw(3) != 0;
    Chara* expected = near ? first : (nextDraw(2) == 0 ? first : second);
    plat::SeedRand(seed);
    com->objectTarget = nullptr;
    com->tactic = ComTacticStand;
    ComPlan::RunFetch(*com, *self);
    EXPECT_EQ(com->objectTarget, expected) << seed;
    EXPECT_EQ(com->tactic, ComTacticFetch);
    EXPECT_TRUE(com->actionLists[3].empty());
    nearest += near;
  }
  EXPECT_GT(nearest, 10);
}

TEST_F(ChoiceTactic, EmptyPicksGiveNone) {
  // A mask that names no kind, no objects at all and a limit of none.
  SetAllMoods(com->style, ComStyleObjectMask, -1);
  g_weaponLimit = 0;
  Feed(*com);
  for (unsigned seed = 1; seed <= 20; ++seed) {
    plat::SeedRand(seed);
    com->wantedObject = 9;
    com->objectTarget = nullptr;
    com->tactic = ComTacticStand;
    ComPlan::RunFetch(*com, *self);
    EXPECT_EQ(com->wantedObject, 0);
    EXPECT_EQ(com->objectTarget, nullptr);
    EXPECT_EQ(com->tactic, ComTacticStand);
  }
}

TEST_F(ChoiceTactic, FetchTargetThatIsNoObjectIsDropped) {
  g_weaponLimit = 0;
  Feed(*com);
  com->objectTarget = com->target;  // a fighter, lost in deep water
  them->resistType = ResistDeepWater;
  com->tactic = ComTacticFetch;
  ComPlan::RunFetch(*com, *self);
  EXPECT_EQ(com->objectTarget, nullptr);
  EXPECT_NE(com->tactic, ComTacticFetch);
}

TEST_F(ChoiceTactic, KindMasks) {
  struct Case {
    bool weapons;
    int mask;
    std::vector<int> kinds;
  } cases[] = {
      {false, 4096 + 1, {11, 12}},
      {false, 2048 + 64 + 32, {11, 2, 17}},
      {false, -1, {}},
      {true, 63, {17, 16, 15, 14, 13, 12}},
      {true, 64 + 1, {17, 12}},
  };
  for (const Case& c : cases) {
    std::vector<int> list;
    if (c.weapons)
      ComPlan::AddWeaponMask(c.mask, list);
    else
      ComPlan::AddObjectMask(c.mask, list);
    EXPECT_EQ(list, c.kinds) << c.mask;
  }
  // The bomber always wishes for fireworks to be called, whatever the draw.
  self->skillBomber = true;
  for (unsigned seed = 1; seed <= 10; ++seed) {
    plat::SeedRand(seed);
    std::vector<int> list;
    ComPlan::AddWeaponWishes(*com, *self, list);
    EXPECT_EQ(list, std::vector<int>{WeaponFirework});
  }
}

TEST_F(ChoiceTactic, ScreenExitsAndTheGridBorder) {
  Stage& st = *h->stage;
  st.mapWidth = 50;
  st.mapDepth = 3;
  st.outsideLeft = 2;
  st.EditTerrain().heights.Assign(3, 50);
  // scroll 16: left column L = -1 + 2 = 1, right column R = 39 + 2 = 41.
  com->scrollX = 16;
  auto wallColumn = [&](int col) { st.SetTerrainCells(-1, col, 0, col, 2, 500); };
  wallColumn(42);
  EXPECT_FALSE(ComPlan::ScreenExitOpen(*com));  // L - 2 lies outside the grid
  com->scrollX = 0;                             // L = 2, R = 42
  EXPECT_TRUE(ComPlan::ScreenExitOpen(*com));
  wallColumn(1);
  EXPECT_FALSE(ComPlan::ScreenExitOpen(*com));
  st.SetTerrainCells(-1, 1, 2, 1, 2, 499);  // one row open is enough
  EXPECT_TRUE(ComPlan::ScreenExitOpen(*com));
  // A grid with fewer rows than it claims: the missing rows are walls.
  st.EditTerrain().heights.Reshape(2, 50);
  EXPECT_FALSE(ComPlan::ScreenExitOpen(*com));
  // Calling for a weapon with no way out gives up at once.
  com->tactic = ComTacticCallWeapon;
  com->objectTarget = nullptr;
  com->rethink = false;
  ComPlan::RunFetch(*com, *self);
  EXPECT_TRUE(com->rethink);
  EXPECT_EQ(com->tactic, ComTacticStand);
}

TEST_F(ChoiceTactic, StageEdgeRule) {
  const int c = h->stage->outsideLeft;
  const int w = h->stage->mapWidth;
  struct Case {
    int left, right, step, timer;
    std::vector<int> allowed;
  } cases[] = {
      {c - 3, c - 1, 0, 0, {1, 2, 8}},  {c - 3, c - 1, 2, 30, {2}},  // already stepping right: kept
      {c - 3, c - 1, 5, 30, {1, 2, 8}}, {w - c, w - c + 2, 0, 0, {4, 5, 6}},
      {w - c, w - c + 2, 6, 30, {6}},   {c + 3, c + 5, 7, 30, {7}},
  };
  for (const Case& k : cases) {
    self->areaXLA = k.left;
    self->areaXRA = k.right;
    for (unsigned seed = 1; seed <= 10; ++seed) {
      plat::SeedRand(seed);
      com->sideStep = k.step;
      com->sideStepTimer = k.timer;
      ComPlan::StageEdgeRule(*com, *self);
      EXPECT_NE(std::find(k.allowed.begin(), k.allowed.end(), com->sideStep), k.allowed.end()) << k.left;
      EXPECT_LT(com->sideStepTimer, 60);
    }
  }
}

TEST_F(ChoiceTactic, AvoidStepsAwayFromTheNearest) {
  struct Case {
    unsigned char x, y;
    int step;
  } cases[] = {{1, 2, 1}, {1, 1, 2}, {2, 1, 3}, {3, 1, 4}, {3, 2, 5}, {3, 3, 6}, {2, 3, 7}, {1, 3, 8}, {2, 2, 4}};
  com->intent = ComIntentAvoid;
  com->intentTimer = 100;
  com->opponentClose = true;
  for (const Case& k : cases) {
    com->tacticTimer = 5;
    com->nearestSideX = k.x;
    com->nearestSideY = k.y;
    com->sideStep = 4;
    com->sideStepTimer = 0;
    com->ChooseTactic();
    EXPECT_EQ(com->sideStep, k.step) << int(k.x) << int(k.y);
    EXPECT_EQ(com->actionId, ComActionNone);
  }
}

TEST_F(ChoiceTactic, JumpCountsAndTheDrawBelowZero) {
  com->intent = ComIntentAttack;
  com->intentTimer = 100;
  com->inJumpReach = true;
  self->movestate = MoveStand;
  struct Case {
    short rate;
    bool entered;
    int count;
  } cases[] = {{1, true, 35}, {1, false, 420}, {4, true, 20}, {8, false, 0}, {9, false, -60}};
  for (const Case& k : cases) {
    SetAllMoods(com->style, ComStyleJumpRate, k.rate);
    com->jumpReachEntered = k.entered;
    for (unsigned seed = 1; seed <= 40; ++seed) {
      plat::SeedRand(seed);
      const int d = nextDraw(k.count);
      const int expected = d == 0 ? ComJumpHop : d == 1 ? ComJumpHeld : d == 2 ? ComJumpFull : ComJumpNone;
      plat::SeedRand(seed);
      com->tacticTimer = 5;
      com->jumpPlan = ComJumpNone;
      com->ChooseTactic();
      EXPECT_EQ(com->jumpPlan, expected) << k.rate << " " << seed;
    }
  }
}

TEST_F(ChoiceTactic, BlockedTargetIsWaitedFor) {
  com->intent = ComIntentAttack;
  com->intentTimer = 100;
  com->tacticTimer = 5;
  them->invulnerable = true;
  for (short side : {short(1), short(-1)}) {
    self->side = side;
    com->retargetTimer = 40;
    com->actionDone = true;
    com->ChooseTactic();
    EXPECT_EQ(com->intent, ComIntentWait);
    EXPECT_EQ(com->tactic, ComTacticApproach);
    EXPECT_FALSE(com->actionDone);
    EXPECT_EQ(com->retargetTimer, side < 0 ? 0 : 40);
  }
  // Free again: a new intent is asked for, and chosen on the next frame.
  them->invulnerable = false;
  com->ChooseTactic();
  EXPECT_TRUE(com->rethink);
  EXPECT_EQ(com->intent, ComIntentWait);
  com->ChooseTactic();
  EXPECT_NE(com->intent, ComIntentWait);
  EXPECT_FALSE(com->rethink);
}

}  // namespace
