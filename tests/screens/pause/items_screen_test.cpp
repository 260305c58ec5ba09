// The belongings screen on a stage with a small party: its steps, the commands' effects
// on the bag and the stats (the doubler and twin copies), arming with a weapon item, and
// the pages without a character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bodies/harness_fixture.h"
#include "chara/human.h"
#include "chara/status.h"
#include "engine/inputconvert.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/pause/items.h"
#include "story/item_list.h"
#include "story/party.h"
#include "text/speak_chara.h"

namespace {

// Stages two players and one companion on sides 1 to 3, each with a bag of their own, and steps
// RunItems one frame at a time. A test fills a bag with Give and puts the cursor on a row and a
// command. It then sends presses through Frame, Confirm or Run and reads the step, the bubble, the
// bag and the stats. User and Bag count from 0, so side 3 is index 2.
class HudItems : public HarnessTest {
 protected:
  void SetUp() override {
    HarnessTest::SetUp();
    ASSERT_TRUE(h->LoadStage(0, 0, true, "Stages/DuelStage0"));
    for (short side = 1; side <= 3; ++side) {
      harness::FighterSetup setup;
      setup.side = side;
      Human* f = h->AddFighter(setup);
      ASSERT_NE(f, nullptr);
      S().parties.push_back(new Party());
      // The purse points into the Party just added. Each Party is allocated by itself, so the
      // pointer stays good while the vector of parties grows.
      f->status->purse = &S().parties.back()->money;
      f->status->name = side == 1 ? "ごんべえ" : side == 2 ? "おつう" : "やへい";
      // Round starting stats let a bonus be read off directly: a punch of 110 later means +10.
      f->status->punch = 100;
      f->status->lifeMax = 300;
      f->status->life = 100;
    }
    S().playerNum = 2;
    S().comNum = 1;
    S().screenMode = ScreenModeItems;
    S().pageNo = 0;
    S().justOpened = 1;
    S().step = ItemsStepBrowse;
    S().cursor = S().subCursor = 0;
  }
  void TearDown() override {
    // The limit is a global that one test lowers to 0, so it is put back for the tests that
    // follow.
    g_weaponLimit = 8;
    HarnessTest::TearDown();
  }

  CScreenStage& S() { return *h->screen; }
  Status& User(int k = 0) { return *h->fighters[static_cast<std::size_t>(k)]->status; }
  Party& Bag(int k = 0) { return *S().parties[static_cast<std::size_t>(k)]; }
  // Replaces the whole bag. The worn flags are padded with false to the number of items, keeping
  // both lists the same length; leaving them out means nothing is worn.
  void Give(int k, std::vector<short> ids, std::vector<bool> worn = {}) {
    Bag(k).items = ids;
    worn.resize(ids.size(), false);
    Bag(k).equipped = worn;
  }

  // One frame with one press of player `pad` (null: none; -1: the shown page's player).
  void Frame(short Inputconvert::*press = nullptr, int value = 1, int pad = -1) {
    // Only players have inputs to press here, so a companion's page or an empty one falls back to
    // player 0: page 2 with two players uses pad 0.
    if (pad < 0) pad = S().pageNo < S().playerNum ? S().pageNo : 0;
    Inputconvert& in = *S().inputs[static_cast<std::size_t>(pad)];
    if (press) in.*press = static_cast<short>(value);
    S().RunItems();
    // The field is cleared again because a press left set would count on the next frame too.
    if (press) in.*press = 0;
  }
  void Confirm() { Frame(&Inputconvert::punchPush); }
  std::string Bubble() { return S().speechSlots[0] ? S().speechSlots[0]->text : ""; }
  // Command `sub` on row `row`, then continues until the screen browses again.
  void Run(int row, int sub) {
    S().cursor = row;
    S().subCursor = sub;
    Confirm();
    // Stops at the first browsing frame, since one more Confirm would start the command again. A
    // refused command never leaves browsing and skips the loop; the cap of 10 ends a run that
    // never returns.
    for (int n = 0; n < 10 && S().step != ItemsStepBrowse; ++n) Confirm();
  }
};

TEST_F(HudItems, ConfirmStartsTheCommandsWhoseConditionHolds) {
  struct Case {
    bool worn;
    int sub;
    int step;
  } cases[] = {
      {false, 0, ItemsStepUse},      {true, 0, ItemsStepBrowse},     {false, 1, ItemsStepBrowse},
      {true, 1, ItemsStepTakenOff},  {false, 2, ItemsStepReceiver},  {true, 2, ItemsStepBrowse},
      {true, 3, ItemsStepDiscarded}, {false, 3, ItemsStepDiscarded},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.worn << " " << c.sub);
    // A fresh bag and a step set by hand keep the command started by one case from reaching the
    // next.
    Give(0, {50}, {c.worn});
    S().step = ItemsStepBrowse;
    S().subCursor = c.sub;
    Confirm();
    EXPECT_EQ(S().step, c.step);
  }
  // With an empty bag the cursor's row holds no item, so even the use command must not start.
  Give(0, {});
  S().step = ItemsStepBrowse;
  S().subCursor = 0;
  Confirm();
  EXPECT_EQ(S().step, ItemsStepBrowse);
}

TEST_F(HudItems, FoodIsEatenAndItsLinesShownOneByOne) {
  Give(0, {8, 50});
  S().cursor = 0;
  Confirm();
  EXPECT_EQ(Bubble(), "ごんべえは　すしを　たべた");
  Confirm();
  EXPECT_EQ(S().step, ItemsStepResult);
  // Life goes from 100 to its maximum of 300. It is read only after the second Confirm, so the
  // test does not fix the frame before that in which it rises.
  EXPECT_EQ(User().life, 300);
  EXPECT_EQ(Bubble(), "ごんべえの　たいりょくは　さいこうだっ！！");
  Confirm();
  EXPECT_EQ(S().step, ItemsStepBrowse);
  EXPECT_EQ(Bag().items, (std::vector<short>{50}));
}

TEST_F(HudItems, PartyRecoveryReachesEveryMemberInSlotOrder) {
  Give(0, {30});
  Run(0, 0);
  // Each member gains 40 from 100, the companion at index 2 included, though only the first bag
  // held the item.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(User(k).life, 140) << k;
  EXPECT_TRUE(Bag().items.empty());
}

TEST_F(HudItems, AnItemWithoutLinesIsSettledByTheNextContinue) {
  Give(0, {205});
  Confirm();
  // A copy of the text, so the later comparison shows that the bubble still says the same after
  // the continue.
  const std::string shown = Bubble();
  Confirm();
  EXPECT_EQ(S().step, ItemsStepResult);
  EXPECT_EQ(Bubble(), shown);
  Confirm();
  EXPECT_EQ(S().step, ItemsStepBrowse);
  EXPECT_TRUE(Bag().items.empty());
}

TEST_F(HudItems, DoublerTakesWornBonusesOffAndPutsThemOnAgain) {
  Give(0, {50, 151});
  Run(0, 0);
  EXPECT_EQ(User().punch, 110);
  EXPECT_TRUE(Bag().equipped[0]);
  Run(1, 0);
  // Item 50 gives 10, doubled to 20 on the base of 100. Adding the doubled bonus without first
  // taking the plain one off would give 130.
  EXPECT_EQ(User().punch, 120);
  EXPECT_TRUE(User().itemMarkA);
  Run(1, 1);
  EXPECT_EQ(User().punch, 110);
  EXPECT_FALSE(User().itemMarkA);
  EXPECT_EQ(Bag().equipped, (std::vector<bool>{true, false}));
}

TEST_F(HudItems, TakingOneOfTwoCopiesOffLeavesTheOther) {
  Give(0, {77, 77});
  Run(0, 0);
  Run(1, 0);
  EXPECT_EQ(User().punch, 140);
  Run(0, 1);
  // Each copy adds 20, so 140 falls to 120. The skill must stay as long as the other copy is worn.
  EXPECT_EQ(User().punch, 120);
  EXPECT_TRUE(User().skillKnuckle);
  EXPECT_EQ(Bag().equipped, (std::vector<bool>{false, true}));
  // Discarding the worn copy takes its bonus off first.
  Run(1, 3);
  EXPECT_EQ(User().punch, 100);
  EXPECT_FALSE(User().skillKnuckle);
  EXPECT_EQ(Bag().items, (std::vector<short>{77}));
}

TEST_F(HudItems, WeaponItemArmsOnlyBelowTheLimit) {
  Give(0, {253});
  g_weaponLimit = 0;
  Run(0, 0);
  // At a limit of 0 the use is refused: no weapon is wanted or taken, and the item stays in the
  // bag.
  EXPECT_EQ(User().wantedWeapon, 0);
  EXPECT_EQ(User().takeStatus, nullptr);
  EXPECT_EQ(Bag().items, (std::vector<short>{253}));

  g_weaponLimit = 8;
  // Counted after the refused try, so the one added character can only come from the second.
  const std::size_t before = S().charas.size();
  Run(0, 0);
  ASSERT_EQ(S().charas.size(), before + 1);
  ASSERT_NE(User().takeStatus, nullptr);
  EXPECT_EQ(User().takeStatus, S().charas.back()->status);
  EXPECT_EQ(User().takeStatus->charaType, 11);
  EXPECT_EQ(User().wantedWeapon, 0);
  // Arming does not mark the weapon item as worn.
  EXPECT_EQ(Bag().equipped, (std::vector<bool>{false}));
}

TEST_F(HudItems, GivingChoosesTheOtherSlotsAndRefusesAFullBag) {
  Give(0, {8});
  // Sixteen items make the third bag full.
  Give(2, std::vector<short>(16, 9));
  S().pageNo = 1;
  S().subCursor = 2;
  // A frame without a press lets the screen take up the character of the new page before a command
  // is confirmed.
  Frame();  // the page of slot 2
  ASSERT_EQ(S().currentChara->status, &User(1));
  Give(1, {8});
  Confirm();
  ASSERT_EQ(S().step, ItemsStepReceiver);
  Frame(&Inputconvert::xPush, 1, 1);  // slot 3, full
  Confirm();
  // The refusal stays in the choice of receiver, so another slot can be picked without starting
  // over.
  EXPECT_EQ(S().step, ItemsStepReceiver);
  EXPECT_EQ(Bubble(), "やへいは　もちものが　いっぱいです…");
  Frame(&Inputconvert::xPush, -1, 1);  // slot 1
  Confirm();
  EXPECT_EQ(S().step, ItemsStepGiven);
  Confirm();
  EXPECT_EQ(S().step, ItemsStepBrowse);
  // A finished gift puts the command cursor back to 0, unlike the cancelled one below, which keeps
  // 2.
  EXPECT_EQ(S().subCursor, 0);
  EXPECT_EQ(Bag(0).items, (std::vector<short>{8, 8}));
  EXPECT_TRUE(Bag(1).items.empty());

  // Back from the choice returns to "わたす".
  S().subCursor = 2;
  S().pageNo = 0;
  Frame();
  Confirm();
  Frame(&Inputconvert::kickPush, 1, 1);
  EXPECT_EQ(S().step, ItemsStepBrowse);
  EXPECT_EQ(S().subCursor, 2);
}

TEST_F(HudItems, PageWithoutCharacterIsEmptyAndBackLeavesWithGaugesClamped) {
  Give(0, {8});
  S().comNum = 2;  // slot 4 has nobody
  S().pageNo = 3;
  // A leftover character from another page: if it were not cleared, Confirm could act on the first
  // bag from a page that has nobody.
  S().currentChara = h->fighters[0];
  Confirm();
  EXPECT_EQ(S().currentChara, nullptr);
  EXPECT_EQ(S().step, ItemsStepBrowse);
  EXPECT_EQ(Bag().items, (std::vector<short>{8}));
  Frame(&Inputconvert::selectPush, 1, 1);
  EXPECT_EQ(S().pageNo, 0);

  // Life above the maximum on a slot whose page is not shown; leaving must bring it down to 300
  // all the same.
  User(1).life = 500;
  User(1).lifeMax = 300;
  Frame(&Inputconvert::kickPush, 1, 1);
  EXPECT_EQ(S().screenMode, ScreenModePause);
  EXPECT_EQ(User(1).life, 300);
  EXPECT_EQ(S().countdowns[0], 0);
}

TEST_F(HudItems, PageShowsTheBagOverTheBand) {
  Give(0, {8});
  Frame();
  EXPECT_EQ(h->Pixel(0, 0), 0x050505u);
  EXPECT_EQ(h->Pixel(5, 300), 0x1B3F5Fu);
  // Looks for any pixel in the item row that differs from the band's colour, so the check does not
  // depend on the shape of the glyphs.
  bool drawn = false;
  for (int y = 144; y < 160 && !drawn; ++y)
    for (int x = 160; x < 240 && !drawn; ++x) drawn = h->Pixel(x, y) != 0x1B3F5Fu;
  EXPECT_TRUE(drawn);
}

}  // namespace
