// The action choice: the speed gate, the down list, the main list's rows and weights and
// the basic choice, against draws replayed from the same seed.
#include <cstdint>

#include "com/com_lists.h"
#include "com_fixture.h"

namespace {

// The next draw of 0..n-1 the controller would make.
int nextDraw(int n) { return static_cast<int>(static_cast<std::int64_t>(plat::Rand()) * n / 32768); }

// The tests seed the generator, replay the expected draws by hand, then let Choose seed it again
// and compare. A draw added, dropped or moved in the choice shifts all later ones and breaks these
// expectations.
class ChoiceLists : public ComPairTest {
 protected:
  void SetUp() override {
    ComPairTest::SetUp();
    row = Style();
    SetAllMoods(row, ComStyleSpeed, 6);  // the gate never shuts
    SetAllMoods(row, ComStyleKickRate, 3);
    // The rate is met by a draw of 0..7, so 7 lets every draw through and the main list is always
    // built; -1 would let none through.
    SetAllMoods(row, ComStyleTechniqueRate, 7);
    ASSERT_TRUE(MakePair(row));
    self->techniques.assign(TechniqueCount, 0);
    self->attackType = self->takeType = self->carryType = self->hitType = 0;
    them->hitType = them->attackType = 0;
    self->facing = 1;
    them->facing = 0;
  }

  // Marks the action as done so that a new choice is due. Seeding comes first, so a replay made
  // before the call sees the same sequence.
  void Choose(unsigned seed) {
    plat::SeedRand(seed);
    com->actionDone = true;
    com->ChooseAction();
  }

  std::vector<short> row;
};

// With no technique learned the main list stays empty and the choice falls to the kick rate: a
// rate of 3 against a draw of 0..5 kicks on 0, 1 and 2 and punches on 3, 4 and 5.
TEST_F(ChoiceLists, WithoutTechniquesTheKickRateDecides) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    plat::SeedRand(seed);
    nextDraw(13);  // the gate
    nextDraw(8);   // the technique rate: the list is built, and empty
    const int expected = nextDraw(6) < 3 ? ComActionKick : ComActionPunch;
    Choose(seed);
    EXPECT_EQ(com->actionId, expected) << seed;
    EXPECT_TRUE(com->actionLists[ComActionMainList].empty());
  }
}

TEST_F(ChoiceLists, SpeedGate) {
  com->style[static_cast<std::size_t>(ComStyleSpeed)] = 0;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    plat::SeedRand(seed);
    // At speed 0 the gate shuts on draws 7 to 12, six of the thirteen.
    const bool shut = nextDraw(13) >= 7;
    // A real action is set beforehand, so that finding none afterwards can only come from the shut
    // gate.
    com->actionId = ComActionPunch;
    Choose(seed);
    EXPECT_EQ(com->actionId == ComActionNone, shut) << seed;
    EXPECT_EQ(com->actionTimer, 0);
  }
  // "そっこう" obeyed: a fighter in reach that holds something is never held back.
  com->obeyTactics = true;
  com->tacticSpeed = 1;
  com->inReach = true;
  self->takeType = TakeCarry;
  self->carryType = WeaponRock;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    Choose(seed);
    EXPECT_NE(com->actionId, ComActionNone) << seed;
  }
}

// The mask is read from its highest bit down. Mask 5 is 4 + 1 and gives the depth alignment and
// the punch grab. Mask 40 passes 32, which adds the press up, and 40 modulo 16 leaves 8, which
// adds the grab with both buttons. The toy tactic gives all five entries even with mask 0.
TEST_F(ChoiceLists, DownListFromMaskAndToyTactic) {
  them->hitType = HitDown;
  struct Case {
    bool toy;
    short mask;
    std::vector<int> list;
  } cases[] = {
      {false, 5, {ComActionAlignDepth, ComActionGrabPunch}},
      {true, 0, {ComActionPressUp, ComActionGrabBoth, ComActionAlignDepth, ComActionGrabKick, ComActionGrabPunch}},
      {false, 40, {ComActionPressUp, ComActionGrabBoth}},  // 32 and more: once, then modulo 16
  };
  for (const Case& c : cases) {
    com->obeyTactics = c.toy;
    com->tacticSpeed = c.toy ? 4 : 0;
    SetAllMoods(com->style, ComStyleDownActions, c.mask);
    for (unsigned seed = 1; seed <= 30; ++seed) {
      plat::SeedRand(seed);
      // Only the gate draws before the down pick; the technique rate is not asked on this path.
      nextDraw(13);
      const int picked = c.list[static_cast<std::size_t>(nextDraw(static_cast<int>(c.list.size())))];
      com->tactic = ComTacticRetreat;
      com->jumpPlan = ComJumpHop;
      Choose(seed);
      EXPECT_EQ(com->tactic, ComTacticApproach);
      EXPECT_EQ(com->jumpPlan, ComJumpNone);
      if (picked == ComActionPressUp)  // holding up gets a fresh main choice
        EXPECT_TRUE(com->actionId == ComActionKick || com->actionId == ComActionPunch) << seed;
      else
        EXPECT_EQ(com->actionId, picked) << c.mask << " " << seed;
      // The list is emptied after the pick, so entries cannot pile up from one choice to the next.
      EXPECT_TRUE(com->actionLists[ComActionDownList].empty());
    }
  }
}

// With mask 0 and no tactic the down list is empty, and the old action stays although it was
// reported done.
TEST_F(ChoiceLists, DownedTargetWithoutDownListKeepsTheAction) {
  them->hitType = HitDown;
  com->actionId = ComActionGrabKick;
  Choose(3);
  EXPECT_EQ(com->actionId, ComActionGrabKick);
  // A stumbling target: the down pick gives way to the main choice.
  them->hitType = HitStumble;
  // Mask 1 leaves the punch grab as the sole down pick, so a kick or punch proves that the main
  // choice replaced it. The approach tactic stays.
  SetAllMoods(com->style, ComStyleDownActions, 1);
  for (unsigned seed = 1; seed <= 10; ++seed) {
    Choose(seed);
    EXPECT_TRUE(com->actionId == ComActionKick || com->actionId == ComActionPunch);
    EXPECT_EQ(com->tactic, ComTacticApproach);
  }
}

// Technique n becomes action 100 + n, and its weight is how often it is repeated: technique 2
// during a lift gets 4 entries near, 3 in the middle band and 1 beyond. Entries follow the order
// of the rows, not the order in which the case names the techniques.
TEST_F(ChoiceLists, MainListWeightsAndOrder) {
  struct Case {
    const char* name;
    short takeType, carryType;
    bool mid, near;
    std::vector<int> techniques;
    std::vector<int> list;
  } cases[] = {
      {"lift near", TakeCarry, CharaTypeHuman, true, true, {2}, {102, 102, 102, 102}},
      {"lift mid", TakeCarry, CharaTypeHuman, true, false, {2}, {102, 102, 102}},
      {"lift far", TakeCarry, CharaTypeHuman, false, false, {2}, {102}},
      {"spin", TakeCarry, CharaTypeHuman, false, false, {12, 13, 14}, {112, 113, -114, -114}},
      {"empty near 157", TakeNone, 0, true, true, {157}, {257, 257, 257, 257}},
      {"held 157", 142, 0, true, true, {157}, {257}},
      {"sword", TakeCarry, WeaponLongSword, true, true, {41, 19}, {119, 119, 119, 119, 141, 141, 141, 141}},
      {"chain near", TakeCarry, WeaponChainWeight, true, true, {35, 80}, {180}},
      {"dart in free hands", TakeCarry, WeaponIronDart, true, true, {0, 1}, {100, 100, 100, 100}},
      {"empty order", TakeNone, 0, false, true, {86, 1, 77, 6}, {101, 101, 101, 101, 106, 177, 177, 186, 186, 186}},
  };
  for (const Case& c : cases) {
    self->techniques.assign(TechniqueCount, 0);
    for (int t : c.techniques) self->techniques[static_cast<std::size_t>(t)] = 2;
    self->takeType = c.takeType;
    self->carryType = c.carryType;
    self->skillKnuckle = true;
    com->bandMid = c.mid;
    com->bandNear = c.near;
    std::vector<int> list;
    // Filling the list directly bypasses the gate and the rates, so no seed is needed and the
    // result depends on the state alone.
    ComLists::FillMain(*com, *self, *them, list);
    EXPECT_EQ(list, c.list) << c.name;
  }
}

TEST_F(ChoiceLists, SkillRowsComeFirstAndTheSpecialWaitsForItsCooldown) {
  self->skillElbow = true;
  self->facing = 0;
  // Facing matters here: on slope 3 with facing 1 the slope action would end at once, so the case
  // turns the fighter round.
  self->groundSlope = 3;
  self->mimicking = true;  // technique 22 without learning it
  std::vector<int> list;
  ComLists::FillMain(*com, *self, *them, list);
  EXPECT_EQ(list, (std::vector<int>{ComActionSlopeX, ComActionSlopeX, ComActionSlopeX, 122}));
  // The cooldown removes only technique 22; the three slope entries do not depend on it.
  com->specialCooldown = 5;
  list.clear();
  ComLists::FillMain(*com, *self, *them, list);
  EXPECT_EQ(list, (std::vector<int>{ComActionSlopeX, ComActionSlopeX, ComActionSlopeX}));
}

TEST_F(ChoiceLists, HeldStateTurnsBasicPicksIntoOneButton) {
  // A rate of -1 is below every draw, so the main list is skipped and each pick comes from the
  // basic choice.
  SetAllMoods(com->style, ComStyleTechniqueRate, -1);
  self->takeType = 142;
  self->carryType = WeaponRock;
  for (unsigned seed = 1; seed <= 10; ++seed) {
    Choose(seed);
    EXPECT_EQ(com->actionId, ComActionRandomButton);
  }
  // "つかう" obeyed with something in hand always strikes.
  self->takeType = TakeCarry;
  com->obeyTactics = true;
  com->tacticWeapon = 2;
  for (unsigned seed = 1; seed <= 10; ++seed) {
    Choose(seed);
    EXPECT_EQ(com->actionId, ComActionWeaponStrike);
  }
}

// A stunned target opens a new choice even while the current action is unfinished, which is why
// this test sets the flag to false itself instead of going through Choose.
TEST_F(ChoiceLists, StunnedOpeningChoosesMidActionAndMostlyApproaches) {
  them->hitType = HitStun;
  self->skillJujutsu = true;
  int approaches = 0;
  for (unsigned seed = 1; seed <= 60; ++seed) {
    plat::SeedRand(seed);
    com->actionDone = false;
    com->actionId = ComActionPunch;
    com->tactic = ComTacticRetreat;
    com->ChooseAction();
    // The controller keeps its last draw, so the outcome is read from it after the call: 0 leaves
    // the retreat in place with some action chosen, anything else approaches with none.
    const bool approach = com->draw != 0;
    EXPECT_EQ(com->actionId == ComActionNone, approach) << seed;
    EXPECT_EQ(com->tactic == ComTacticApproach, approach) << seed;
    approaches += approach;
  }
  EXPECT_GT(approaches, 25);
  EXPECT_LT(approaches, 55);
}

// While the technique under way matches the action id, the choice leaves both id and timer alone,
// even with the action reported done. The timer starts at 9 because a new choice could leave it at
// 0.
TEST_F(ChoiceLists, CommittedTechniqueTakesNoChoice) {
  self->attackType = 136;
  com->actionId = 136;
  com->actionTimer = 9;
  Choose(1);
  EXPECT_EQ(com->actionId, 136);
  EXPECT_EQ(com->actionTimer, 9);
}

}  // namespace
