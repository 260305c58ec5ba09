// The carried-object selection: the choices wrapping round, Start, the walk-off, and what
// each player carries out of the home base.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "chara/weapon_kinds.h"
#include "com/com_action.h"
#include "screens/facility/home_states.h"
#include "screens/party/carry_kinds.h"
#include "screens/party/party_fixture.h"
#include "stage/stage.h"

namespace {

// Plays the carried-object selection with one pad for each player and checks what each of them
// holds on return to the home base. Members and carried objects must be in place before Open,
// because entryCarryTypes records what each player brought and choice 0 keeps it. Presses change
// the entries of carryChoices; the screen then leaves after the confirmed figures have walked off,
// which Finish waits for, or directly on Start. ExpectHolding checks the result from both ends,
// the holder's status and the object's.
class WeaponSelect : public partytest::PartyScreenTest {
 protected:
  void Open() { partytest::PartyScreenTest::Open(&CScreenStage::RunWeaponSelect, ScreenModeWeaponSelect); }
  int Press(char key, int pad = 0) {
    return partytest::PartyScreenTest::Press(&CScreenStage::RunWeaponSelect, key, pad);
  }
  void Presses(const char* keys, int pad = 0) {
    for (const char* k = keys; *k; ++k) Press(*k, pad);
  }
  int Finish() { return RunUntilHome(&CScreenStage::RunWeaponSelect); }
  bool OnStage(const Chara* c) const {
    return std::find(screen->charas.begin(), screen->charas.end(), c) != screen->charas.end();
  }
  // Looks only at what is on the list, so it can be asked after an object has been freed, when its
  // old pointer must not be followed.
  int KindOnStage(int kind) const {
    return static_cast<int>(std::count_if(screen->charas.begin(), screen->charas.end(),
                                          [&](const Chara* c) { return c->status->charaType == kind; }));
  }
  // The object the character now holds, checked for every link of the hand-over.
  void ExpectHolding(Chara& c, int kind) {
    Status* o = c.status->takeStatus;
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->charaType, kind);
    EXPECT_EQ(c.status->carryType, kind);
    EXPECT_EQ(c.status->takeType, 2);
    EXPECT_EQ(o->holdStatus, c.status);
    EXPECT_EQ(o->hitType, HitCarried);
    EXPECT_EQ(o->x, c.status->x);
    EXPECT_EQ(o->areaXOA, c.status->areaXOA);
    EXPECT_EQ(o->stageWidth, c.status->stageWidth);
    // takeStatus leads to the object's status, but the hold sphere hangs on the Chara, so the
    // owner has to be found by comparing status pointers.
    const auto held =
        std::find_if(screen->charas.begin(), screen->charas.end(), [&](const Chara* x) { return x->status == o; });
    ASSERT_NE(held, screen->charas.end());
    EXPECT_EQ((*held)->holdSphere->taker, c.status);
    EXPECT_EQ((*held)->status->charaIndex, 5);
  }
};

TEST_F(WeaponSelect, ChoicesWrapRoundTheSevenKinds) {
  AddMember(0, 1, true);
  Open();
  Press('L');
  EXPECT_EQ(screen->carryChoices[0], 6);
  EXPECT_STREQ(CarryKindOf(CarryChoiceKind(6, 0))->name, "はなび");
  Press('R');
  EXPECT_EQ(screen->carryChoices[0], 0);
  EXPECT_STREQ(CarryKindOf(CarryChoiceKind(0, CharaTypeHuman))->name, "なにもない") << "a person counts as nothing";
}

TEST_F(WeaponSelect, OnePlayerShowsOnlyHisColumn) {
  AddMember(0, 1, true);
  AddMember(2, 2);
  UseProbeFonts();
  Open();
  Press('R');
  EXPECT_EQ(CellAt(112, 144), CellOf("１"));
  EXPECT_EQ(CellAt(112, 176), CellOf("な")) << "ながどす";
  EXPECT_EQ(CellAt(224, 144), -1);
}

TEST_F(WeaponSelect, EachPlayerChoosesWithHisOwnPadAndCompanionsGetNothing) {
  Chara* a = AddMember(0, 1, true);
  Chara* b = AddMember(2, 2, true);
  Chara* c = AddMember(4, 3);
  Open();
  EXPECT_EQ(screen->slotFigureX, (std::vector<int>{176, 256}));
  Presses("RA", 0);
  Presses("RRA", 1);
  // One right from 0 gives player 1 choice 1, two give player 2 choice 2. The companion has
  // neither a figure nor an entry in carryChoices.
  EXPECT_EQ(screen->carryChoices, (std::vector<int>{1, 2}));
  Finish();
  ExpectHolding(*a, WeaponLongSword);
  ExpectHolding(*b, WeaponBambooSpear);
  EXPECT_EQ(c->status->takeStatus, nullptr);
  ExpectHome();
  EXPECT_EQ(screen->memberGestureTimers, (std::vector<int>{0, 0, 0}));
  EXPECT_TRUE(screen->carryChoices.empty());
}

TEST_F(WeaponSelect, AConfirmedFigureAtFourHundredSixteenNeeds115Frames) {
  AddMember(0, 1, true);
  Open();
  // A fixed place makes the count independent of the walk-in. The confirming press is itself a
  // frame, so Finish must give 114.
  screen->slotFigureX[0] = 416;
  Press('A');
  int frames = 1 + Finish();
  EXPECT_EQ(frames, 115);
}

TEST_F(WeaponSelect, StartEndsForEveryoneUnlessACancelledFigureWalksOff) {
  Chara* a = AddMember(0, 1, true);
  Chara* b = AddMember(2, 2, true);
  Open();
  Presses("RRRRA", 1);  // player 2 confirms the chain weight
  for (int f = 0; f < 10; ++f) Press('.');
  Press('B', 1);  // and takes it back: his figure walks off and in again
  // Player 2's figure is still walking off after the cancellation, so Start is refused and the
  // screen stays until he is choosing again.
  Press('S', 0);
  EXPECT_EQ(screen->screenMode, ScreenModeWeaponSelect);
  while (screen->memberGestures[1] != FigureChoosing) Press('.');
  Press('R', 0);  // player 1's present choice goes with him
  Press('S', 0);
  // The second Start leaves in the same frame. Player 2 never confirmed again, yet his choice 4
  // outlived the cancellation and gives him the chain weight.
  ExpectHome();
  ExpectHolding(*a, WeaponLongSword);
  ExpectHolding(*b, WeaponChainWeight);
}

TEST_F(WeaponSelect, ACarriedPersonIsDroppedAndStumbles) {
  Chara* a = AddMember(0, 1, true);
  Chara* enemy = BuildStoryHuman(*screen, 3, 0, 0);
  enemy->status->side = -1;
  screen->charas.push_back(enemy);
  Hold(*a->status, *enemy);
  Open();
  EXPECT_EQ(screen->entryCarryTypes[0], CharaTypeHuman);
  // Five rights reach choice 5, the bomb. Unlike an object, the person he carried stays on the
  // stage.
  Presses("RRRRRS");
  EXPECT_EQ(enemy->status->holdStatus, nullptr);
  EXPECT_EQ(enemy->status->hitType, HitStumble);
  EXPECT_EQ(enemy->holdSphere->taker, nullptr);
  EXPECT_TRUE(OnStage(enemy));
  ExpectHolding(*a, WeaponBomb);
}

TEST_F(WeaponSelect, ACarriedObjectIsDestroyedAndReplaced) {
  Chara* a = AddMember(0, 1, true);
  AddMember(2, 2);
  Weapon* plank = AddObject(WeaponDoorPlank, a->status);
  COMAction* bCom = screen->partyComActions[1];
  // The companion is aiming at the plank; this pointer must be cleared when the plank is
  // destroyed, or it would point at freed memory.
  bCom->objectTarget = plank;
  Open();
  Presses("RS");
  // The plank is freed (the sanitizer sees any later use); the sword may be given its
  // address, so the plank is missed by its kind.
  EXPECT_EQ(KindOnStage(WeaponDoorPlank), 0);
  EXPECT_EQ(screen->charas.size(), 3u);
  EXPECT_EQ(bCom->objectTarget, nullptr);
  ExpectHolding(*a, WeaponLongSword);
}

// Choice 0 keeps what the player carries; so does choosing the kind he already carries.
TEST_F(WeaponSelect, KeepingWhatHeCarriesChangesNothing) {
  Chara* a = AddMember(0, 1, true);
  Weapon* cart = AddObject(WeaponCart, a->status);
  Open();
  EXPECT_STREQ(CarryKindOf(CarryChoiceKind(0, screen->entryCarryTypes[0]))->name, "だいはちぐるま");
  Press('S');
  EXPECT_EQ(a->status->takeStatus, cart->status);
  EXPECT_TRUE(OnStage(cart));
}

TEST_F(WeaponSelect, ChoosingTheKindHeCarriesChangesNothing) {
  Chara* a = AddMember(0, 1, true);
  Weapon* chain = AddObject(WeaponChainWeight, a->status);
  Open();
  // Four rights give choice 4, the chain weight he already has. The same pointer and a count of 2
  // show that it was neither replaced nor doubled.
  Presses("RRRRS");
  EXPECT_EQ(a->status->takeStatus, chain->status);
  EXPECT_TRUE(OnStage(chain));
  EXPECT_EQ(screen->charas.size(), 2u);
}

}  // namespace
