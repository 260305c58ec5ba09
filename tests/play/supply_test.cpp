// Step 10: objects out of reach vanish together, wished-for objects are handed over up to
// the limit, fighters re-enter off the screen, and a fall into a hole drops a fighter back.
#include <vector>

#include "chara/weapon.h"
#include "chara/weapon_states.h"
#include "match_fixture.h"
#include "stage/stage.h"

namespace {

// Follower areas, each from its first to its last column over every row.
void SetFollowerAreas(Stage& st, const std::vector<std::pair<int, int>>& columns) {
  // The five lists run in parallel, one entry per area, so they are emptied and filled together.
  // With no columns given the stage is left without areas.
  st.followerAreaCol1.clear();
  st.followerAreaCol2.clear();
  st.followerAreaRow1.clear();
  st.followerAreaRow2.clear();
  st.followerAreaHeight.clear();
  for (auto [c1, c2] : columns) {
    st.followerAreaCol1.push_back(static_cast<std::int16_t>(c1));
    st.followerAreaCol2.push_back(static_cast<std::int16_t>(c2));
    st.followerAreaRow1.push_back(0);
    // Last rows and columns are inclusive, hence the depth less one.
    st.followerAreaRow2.push_back(static_cast<std::int16_t>(st.mapDepth - 1));
    st.followerAreaHeight.push_back(0);
  }
}

// One DELETEAREA box over columns c1..c2 of every row and every height.
void SetDeleteArea(Stage& st, int c1, int c2) {
  // Assigning replaces whatever boxes the stage came with, so this one is the sole box afterwards.
  st.deleteAreaCol1 = {static_cast<std::int16_t>(c1)};
  st.deleteAreaCol2 = {static_cast<std::int16_t>(c2)};
  st.deleteAreaRow1 = {0};
  st.deleteAreaRow2 = {static_cast<std::int16_t>(st.mapDepth - 1)};
  st.deleteAreaHeight1 = {-1000};
  st.deleteAreaHeight2 = {1000};
}

}  // namespace

// Loose objects wait for one another: a single reachable one keeps the others on the stage.
TEST_F(MatchTest, ObjectsOutOfReachVanishOnlyWhenAllOfThemAre) {
  struct Case {
    const char* name;
    std::vector<bool> settled;
    bool vanish;
  };
  for (const Case& c : {Case{"none", {}, false}, Case{"one settled", {true}, true},
                        Case{"one of two settled", {true, false}, false}, Case{"both settled", {true, true}, true}}) {
    SCOPED_TRACE(c.name);
    Duel(1);
    std::vector<Weapon*> objects;
    for (bool settled : c.settled) {
      // The first object stands at x 300, the second at 340.
      objects.push_back(h->AddWeapon(WeaponRock, 300 + 40.0 * static_cast<double>(objects.size()), 350));
      objects.back()->status->unreachable = settled;
    }
    if (objects.size() == 2) {
      // The second object is already vanishing with its timer at 10, so a restart to 64 would
      // show. In the mixed case it is still reachable, and that alone holds the first one back.
      objects[1]->status->hitType = WeaponVanishing;
      objects[1]->status->reactionCount = 10;
    }
    s->UpdateLooseObjects();
    EXPECT_EQ(F(0).hitType, 0) << "fighters are no objects";
    // The empty case has no first object to look at; its check is the fighter's above.
    if (objects.empty()) continue;
    EXPECT_EQ(objects[0]->status->hitType == WeaponVanishing, c.vanish);
    if (c.vanish) {
      EXPECT_EQ(objects[0]->status->reactionCount, 64);
    }
    if (objects.size() == 2) {
      EXPECT_EQ(objects[1]->status->reactionCount, 10) << "already vanishing: its timer stays";
    }
  }
}

// A vanishing object blinks through its 64 frames and only then leaves the stage.
TEST_F(MatchTest, VanishingObjectsBlinkForTheirTimeBeforeTheyGo) {
  Duel(1);
  g_weaponLimit = 0;
  // Counts by the list of characters, so an object drops out of the count when it is removed, not
  // when it starts to vanish.
  const auto looseObjects = [&] {
    int n = 0;
    for (const Chara* c : s->charas) n += c->status->charaType >= 2 ? 1 : 0;
    return n;
  };
  const int before = looseObjects();
  Weapon* rock = h->AddWeapon(WeaponRock, 300, 350);
  // Objects the stage already had are marked too, since one left reachable would stop the rock
  // from vanishing.
  for (Chara* c : s->charas)
    if (c->status->charaType >= 2) c->status->unreachable = true;
  s->UpdateLooseObjects();
  ASSERT_EQ(rock->status->hitType, WeaponVanishing);
  // After 60 of the 64 frames the timer must still be above 0; the 8 further frames below make 68
  // and carry it past the end.
  h->Step(60);
  ASSERT_EQ(looseObjects(), before + 1) << "still blinking after 60 frames";
  EXPECT_EQ(rock->status->hitType, WeaponVanishing);
  EXPECT_GT(rock->status->reactionCount, 0);
  h->Step(8);
  EXPECT_EQ(looseObjects(), 0) << "every settled object is gone after its 64 frames";
}

TEST_F(MatchTest, WishedForObjectsAreHandedOverUpToTheLimit) {
  Duel(3);
  int loose = 0;
  for (Chara* c : s->charas) loose += c->status->charaType >= 2 ? 1 : 0;
  // Leaves room for exactly one more object while three fighters wish for one.
  g_weaponLimit = loose + 1;
  F(0).wantedWeapon = WeaponLongSword;
  F(1).wantedWeapon = WeaponLongSword;
  F(2).wantedWeapon = WeaponLongSword;
  F(2).defeated = true;
  const std::size_t before = s->charas.size();
  s->UpdateLooseObjects();
  ASSERT_EQ(s->charas.size(), before + 1);
  // The new object is looked up at the end of the character list, where it was appended.
  Status& w = *s->charas.back()->status;
  // The link runs both ways: the fighter's take pointer names the object, and the object's hold
  // pointer names the fighter.
  EXPECT_EQ(F(0).takeStatus, &w);
  EXPECT_EQ(F(0).takeType, TakeCarry);
  EXPECT_EQ(F(0).carryType, WeaponLongSword);
  EXPECT_EQ(w.holdStatus, &F(0));
  EXPECT_EQ(w.hitType, WeaponCarried);
  EXPECT_EQ(w.x, F(0).x);
  // The object gets the fighter's cell as well as its position, so both agree from the first tick.
  EXPECT_EQ(w.areaXLA, F(0).areaXLA);
  EXPECT_EQ(w.areaYA, F(0).areaYA);
  EXPECT_EQ(w.stageWidth, F(0).stageWidth);
  EXPECT_EQ(F(0).wantedWeapon, 0);
  EXPECT_EQ(F(1).takeStatus, nullptr) << "the new object counts at once";
  EXPECT_EQ(F(1).wantedWeapon, 0) << "the wish is dropped";
  EXPECT_EQ(F(2).wantedWeapon, WeaponLongSword) << "a downed fighter keeps its wish";

  // Hands full: the wish waits.
  g_weaponLimit = 8;
  F(0).wantedWeapon = WeaponBomb;
  s->UpdateLooseObjects();
  EXPECT_EQ(F(0).wantedWeapon, WeaponBomb);
  EXPECT_EQ(F(0).takeStatus, &w);

  // No objects at all: every wish goes at once.
  g_weaponLimit = 0;
  F(1).wantedWeapon = WeaponBomb;
  s->UpdateLooseObjects();
  EXPECT_EQ(F(1).wantedWeapon, 0);
  EXPECT_EQ(F(1).takeStatus, nullptr);
}

TEST_F(MatchTest, ReEnteringFighterComesBackOffTheScreenOnItsSide) {
  struct Case {
    const char* name;
    double screenX;
    bool right;  // comes in at the right-hand area
  };
  for (const Case& c : {Case{"right half", 400, true}, Case{"left half", 200, false}}) {
    SCOPED_TRACE(c.name);
    Duel(1);
    Stage& st = *h->stage;
    ASSERT_GE(st.mapWidth, 48);
    // With at least 48 columns the right-hand area starts at column 46 or later, beyond the last
    // visible column 44, and the left-hand one ends at column 1, before the first visible column
    // 4. Both are therefore off the screen, and the half the fighter was in decides.
    SetFollowerAreas(st, {{0, 1}, {st.mapWidth - 2, st.mapWidth - 1}});
    s->cameraX = -64;  // columns 4 to 44 on the screen
    F(0).screenX = c.screenX;
    F(0).weaponRequest = true;
    F(0).wantedWeapon = WeaponLongSword;
    s->UpdateLooseObjects();
    // A column becomes an x by subtracting the left margin and multiplying by 16, so the bounds
    // here are the inner edges of the two areas.
    if (c.right)
      EXPECT_GE(F(0).x, (st.mapWidth - 2 - st.outsideLeft) * 16.0);
    else
      EXPECT_LT(F(0).x, (2 - st.outsideLeft) * 16.0);
    EXPECT_EQ(F(0).screenX, 304);
    ASSERT_NE(F(0).takeStatus, nullptr) << "and brings the object it wanted";
    // The object is placed at the fighter's new x, not where the fighter had left the screen.
    EXPECT_EQ(F(0).takeStatus->x, F(0).x);
  }
}

TEST_F(MatchTest, WithOnePlayerAndNoAreaOffTheScreenTheFarthestAreaIsTaken) {
  Duel(2, true);
  Stage& st = *h->stage;
  SetFollowerAreas(st, {{1, 3}, {30, 38}});  // both on the screen
  s->playerNum = 1;
  s->cameraX = 0;
  // Fighter 0 stands in the first column of the second area, which makes the area at columns 1 to
  // 3 the farthest one.
  F(0).areaXOA = 30;
  F(1).weaponRequest = true;
  F(1).wantedWeapon = WeaponLongSword;
  s->UpdateLooseObjects();
  EXPECT_LT(F(1).x, (3 - st.outsideLeft) * 16.0);
}

TEST_F(MatchTest, WithoutFollowerAreasNobodyReEnters) {
  Duel(1);
  SetFollowerAreas(*h->stage, {});
  const double x = F(0).x;
  // Re-entry and the wish are separate requests, so the second is met although the first finds no
  // area.
  F(0).weaponRequest = true;
  F(0).wantedWeapon = WeaponLongSword;
  s->UpdateLooseObjects();
  EXPECT_EQ(F(0).x, x);
  EXPECT_NE(F(0).takeStatus, nullptr) << "the object still comes";
}

TEST_F(MatchTest, FallenFighterDropsBackOnAFreeCellWithAFifthLost) {
  struct Case {
    short life, spirit, lifeAfter, spiritAfter;
  };
  // A fifth is lost in whole numbers: 10 becomes 8, and 1 becomes 0. Life falling to 0 this way
  // does not defeat the fighter.
  for (const Case& c : {Case{10, 1, 8, 0}, Case{1, 10, 0, 8}}) {
    Duel(1);
    Stage& st = *h->stage;
    SetDeleteArea(st, 0, st.mapWidth - 5);  // only columns w-4 and w-3 can be drawn
    Status& f = F(0);
    f.pitRespawn = true;
    f.life = c.life;
    f.spirit = c.spirit;
    // A leftover speed, so that the check for 0 below means it was cleared.
    f.moveX = 3;
    s->UpdateLooseObjects();
    EXPECT_FALSE(f.pitRespawn);
    EXPECT_FALSE(f.defeated);
    EXPECT_EQ(f.life, c.lifeAfter);
    EXPECT_EQ(f.spirit, c.spiritAfter);
    EXPECT_EQ(f.hitType, HitDropIn);
    EXPECT_EQ(f.moveX, 0);
    EXPECT_EQ(f.z, 512);
    EXPECT_GE(f.areaXOA, st.mapWidth - 4);
    EXPECT_LE(f.areaXOA, st.mapWidth - 3);
    EXPECT_EQ(f.areaXLA, f.areaXOA);
    // Position follows from the drawn cell: 16 per column, and 4 per row counted up from 410. A
    // cell 10 rows short of the map depth gives y 370.
    EXPECT_EQ(f.x, (f.areaXOA - st.outsideLeft) * 16.0);
    EXPECT_EQ(f.y, 410.0 - (st.mapDepth - f.areaYA) * 4.0);
    // The ground of the chosen cell has to lie below the height of 512 from which the fighter
    // drops.
    EXPECT_LT(st.heightMap[static_cast<std::size_t>(f.areaYA)][static_cast<std::size_t>(f.areaXOA)], 511);
    EXPECT_EQ(f.screenX, 304);
  }
}

TEST_F(MatchTest, FallWithNoFreeCellLosesAsWhenHolesLose) {
  for (short side : {1, -1}) {
    SCOPED_TRACE(side);
    Duel(1);
    // The box reaches past the last column, so no cell is left to land on.
    SetDeleteArea(*h->stage, 0, h->stage->mapWidth);
    F(0).side = side;
    F(0).pitRespawn = true;
    F(0).life = 10;
    s->UpdateLooseObjects();
    EXPECT_FALSE(F(0).pitRespawn);
    EXPECT_TRUE(F(0).defeated);
    // Life stays at 10: the fifth is taken for a landing, not for a lost fall.
    EXPECT_EQ(F(0).life, 10);
    EXPECT_EQ(F(0).removed, side < 0) << "an enemy leaves the field";
  }
}
