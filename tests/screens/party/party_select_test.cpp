// The companion selection on a story party: the way out of the first slot, the page of
// choices, Start, and the rebuild that hands each slot to its chosen member.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/inputconvert.h"
#include "play/joins.h"
#include "screens/facility/home_states.h"
#include "screens/party/party_fixture.h"
#include "story/item_list.h"
#include "text/speak_chara.h"

namespace {

// Drives the companion selection one frame at a time and checks which member each slot chooses,
// how the figures react, and what the rebuild leaves on the stage. A test adds its members first,
// because the opening frame takes the slot choices from the members present at that moment.
// Presses then move or confirm the operating slot until the last confirmation, or Start, sets step
// to 1. Finish runs frames without presses until the screen is back at the home base, and the new
// sides, pads, purses and carried objects are checked after that.
class PartySelect : public partytest::PartyScreenTest {
 protected:
  // This name hides the fixture's own Open, so the call has to be qualified; unqualified, it would
  // find this method without arguments and fail to compile.
  void Open() { partytest::PartyScreenTest::Open(&CScreenStage::RunPartySelect, ScreenModePartySelect); }
  int Press(char key, int pad = 0) {
    return partytest::PartyScreenTest::Press(&CScreenStage::RunPartySelect, key, pad);
  }
  void Presses(const char* keys) {
    for (const char* k = keys; *k; ++k) Press(*k);
  }
  int Finish() { return RunUntilHome(&CScreenStage::RunPartySelect); }
  bool OnStage(const Chara* c) const {
    return std::find(screen->charas.begin(), screen->charas.end(), c) != screen->charas.end();
  }
  bool Active(const COMAction* a) const {
    return std::find(screen->comActions.begin(), screen->comActions.end(), a) != screen->comActions.end();
  }
};

// Choices are indexes into the party in the order of AddMember. The second member has no side and
// waits, so the two slots hold members 0 and 2, not 0 and 1.
TEST_F(PartySelect, OpensOnThePresentMembersWithItsLine) {
  AddMember(0, 1, true);
  AddMember(4);
  AddMember(2, 2);
  screen->messageSpeed = 0;
  Open();
  EXPECT_EQ(screen->slotChoices, (std::vector<int>{0, 2}));
  EXPECT_EQ(screen->slotFigureX, (std::vector<int>{638, 640})) << "the operating slot's figure walks in";
  EXPECT_EQ(screen->step, 0);
  ASSERT_EQ(screen->messageWindows.size(), 1u);
  EXPECT_EQ(screen->countdowns[0], 500);
  EXPECT_EQ(screen->justOpened, 0);
}

// With 13 members the page follows the operating slot's choice; an earlier slot's label
// shows only on its own page, the operating one's only in the upper half of the blink.
TEST_F(PartySelect, ThePageFollowsTheOperatingSlotsChoice) {
  AddMember(0, 1, true);
  AddMember(2, 2);
  // Two members from above and eleven here make indexes 0 to 12. The six downs below then go 2, 4,
  // 6, 8, 10, 12 in the left column, clear of the companion slot's choice 1.
  for (int k = 0; k < 11; ++k) AddMember(k % 2 == 0 ? 4 : 5);
  screen->partyCharas[0]->status->name = "あ";
  screen->partyCharas[12]->status->name = "ん";
  UseProbeFonts();
  Open();
  for (int k = 0; k < 6; ++k) Press('D');
  ASSERT_EQ(screen->slotChoices[0], 12);
  screen->blinkCount = 16;
  Press('.');
  EXPECT_EQ(CellAt(176, 144), CellOf("ん"));
  EXPECT_EQ(CellAt(160, 144), CellOf("1P"));
  screen->blinkCount = 0;
  Press('.');
  EXPECT_EQ(CellAt(160, 144), -1) << "the operating slot's label blinks";
  Press('A');  // slot 1 chooses on the first page
  ASSERT_EQ(screen->slotChoices[1], 1);
  screen->blinkCount = 16;
  Press('.');
  EXPECT_EQ(CellAt(176, 144), CellOf("あ"));
  EXPECT_EQ(CellAt(368, 144), CellOf("Co"));
  EXPECT_EQ(CellAt(160, 144), -1) << "slot 0's choice is on the other page";
}

TEST_F(PartySelect, KickInTheFirstSlotReturnsAtOnceWithNothingChanged) {
  Chara* a = AddMember(0, 1, true);
  Chara* b = AddMember(2, 2);
  Chara* c = AddMember(4);
  Open();
  Press('D');  // slot 0 onto the waiting member
  ASSERT_EQ(screen->slotChoices[0], 2);
  // ExpectHome follows directly, without Finish: cancelling in the first slot has no walk-off, and
  // the choice of member 2 made above must not reach the stage.
  Press('B', 0);
  ExpectHome();
  EXPECT_EQ(screen->charas, (std::vector<Chara*>{a, b}));
  EXPECT_EQ(a->status->side, 1);
  EXPECT_EQ(c->status->side, 0);
  EXPECT_EQ(screen->comActions, (std::vector<COMAction*>{screen->partyComActions[1]}));
}

TEST_F(PartySelect, AnyPlayerCancelsAndTheSlotBeforeChoosesAgain) {
  AddMember(0, 1, true);
  AddMember(2, 2, true);
  AddMember(4, 3);
  Open();
  Press('A', 0);
  ASSERT_EQ(screen->operatingPlayer, 1);
  Press('B', 0);  // player 1 kicks while player 2 chooses
  EXPECT_EQ(screen->operatingPlayer, 0);
  // Both the slot that was choosing and the one before it are cancelled; the third has not had its
  // turn and keeps its gesture.
  EXPECT_EQ(screen->memberGestures, (std::vector<int>{FigureCancelled, FigureCancelled, FigureChoosing}));
  EXPECT_EQ(screen->screenMode, ScreenModePartySelect);
}

TEST_F(PartySelect, ACompanionSlotReadsTheFirstPlayerWithAPress) {
  AddMember(0, 1, true);
  AddMember(2, 2, true);
  AddMember(4, 3);
  AddMember(5);
  Open();
  Presses("A");
  Press('A', 1);
  ASSERT_EQ(screen->operatingPlayer, 2);
  Press('R', 1);  // player 2 moves the companion's cursor
  EXPECT_EQ(screen->slotChoices[2], 3);
  Press('D', 0);  // nothing below: refused
  EXPECT_EQ(screen->slotChoices[2], 3);
}

TEST_F(PartySelect, AHeldDirectionRepeatsOnItsThirtySecondFrameThenEveryFourth) {
  AddMember(0, 1, true);
  // Twelve members give six rows, so the four moves from 0 to 8 all have room and none is refused
  // at the end of the list.
  for (int id : {2, 4, 5, 3, 0, 2, 4, 5, 3, 0, 2}) AddMember(id);
  Open();
  std::vector<int> moves;
  for (int f = 1; f <= 40; ++f) {
    const int before = screen->slotChoices[0];
    Frame(&CScreenStage::RunPartySelect, [&] {
      Pad(0).yHold = 1;
      if (f == 1) Pad(0).yPush = 1;
    });
    if (screen->slotChoices[0] != before) moves.push_back(f);
  }
  EXPECT_EQ(moves, (std::vector<int>{1, 32, 36, 40}));
}

TEST_F(PartySelect, StartMovesTheOperatingSlotOffALaterSlotsMember) {
  AddMember(0, 1, true);
  AddMember(2, 2);
  AddMember(4);
  Open();
  // A slot skips only the choices of earlier slots, and slot 0 has none before it, so it may land
  // on slot 1's member. Start has to undo the double: 1 goes down to 0.
  Press('R');  // slot 0 onto slot 1's member
  ASSERT_EQ(screen->slotChoices, (std::vector<int>{1, 1}));
  Press('S');
  EXPECT_EQ(screen->slotChoices, (std::vector<int>{0, 1}));
  EXPECT_EQ(screen->step, 1);
  EXPECT_EQ(screen->memberGestures, (std::vector<int>{FigureConfirmed, FigureConfirmed}));
}

TEST_F(PartySelect, TheChosenMemberTakesTheCompanionSlotAndTheOldOneWaits) {
  Chara* a = AddMember(0, 1, true);
  Chara* b = AddMember(2, 2);
  Chara* c = AddMember(4);
  COMAction* bCom = screen->partyComActions[1];
  COMAction* cCom = screen->partyComActions[2];
  Open();
  Presses("A");  // slot 0 keeps player 1's member
  // From 1 a row down would be 3, which does not exist with three members, so the cursor lands on
  // the last one, 2.
  Presses("D");  // the companion slot moves from b down to c
  ASSERT_EQ(screen->slotChoices[1], 2);
  Presses("A");
  ASSERT_EQ(screen->step, 1);
  EXPECT_EQ(screen->screenMode, ScreenModePartySelect) << "the figures walk off first";
  Finish();
  ExpectHome();
  EXPECT_EQ(screen->charas, (std::vector<Chara*>{a, c}));
  EXPECT_EQ(c->status->side, 2);
  EXPECT_EQ(c->status->panelIndex, 1);
  EXPECT_EQ(c->status->purse, &screen->parties[1]->money);
  EXPECT_TRUE(Active(cCom));
  EXPECT_EQ(cCom->stage, screen->stage);
  EXPECT_FALSE(OnStage(b));
  EXPECT_FALSE(Active(bCom));
  EXPECT_EQ(b->status->side, 0);
  EXPECT_EQ(b->status->purse, nullptr);
  EXPECT_EQ(a->inputconvert, screen->inputs[0]);
  EXPECT_EQ(a->status->playerNumber, 1);
  EXPECT_EQ(screen->currentChara, nullptr);
}

TEST_F(PartySelect, PlayersSwapPadsAndNoOwnPadIsLost) {
  Chara* a = AddMember(0, 1, true);
  Chara* b = AddMember(2, 2);
  Open();
  Presses("RA");  // player 1 takes the companion; the companion slot is moved off him onto a
  ASSERT_EQ(screen->slotChoices, (std::vector<int>{1, 0}));
  Press('A');
  Finish();
  EXPECT_EQ(b->inputconvert, screen->inputs[0]);
  EXPECT_EQ(b->status->playerNumber, 1);
  EXPECT_EQ(a->status->playerNumber, 0);
  EXPECT_EQ(a->status->side, 2);
  EXPECT_NE(a->inputconvert, nullptr);
  // The new companion needs an input object apart from the players' list; if he kept pad 0, player
  // 1's presses would drive both members.
  EXPECT_EQ(std::count(screen->inputs.begin(), screen->inputs.end(), a->inputconvert), 0);
}

TEST_F(PartySelect, TheDownFlagAndTheCarriedObjectStayWithTheSlot) {
  AddMember(0, 1, true);
  Chara* b = AddMember(2, 2);
  Chara* c = AddMember(4);
  Weapon* bomb = AddObject(WeaponBomb, b->status);
  b->status->defeated = true;
  Open();
  Presses("ADA");
  Finish();
  // The flag is copied, so both members end up down, while the object is moved: the newcomer's and
  // the bomb's links point at each other and the old holder's are cleared.
  EXPECT_TRUE(c->status->defeated) << "the newcomer in the slot is down";
  EXPECT_TRUE(b->status->defeated) << "the one who left keeps its own flag";
  EXPECT_EQ(c->status->takeStatus, bomb->status);
  EXPECT_EQ(c->status->carryType, WeaponBomb);
  EXPECT_EQ(c->status->takeType, 2);
  EXPECT_EQ(bomb->status->holdStatus, c->status);
  EXPECT_EQ(bomb->holdSphere->taker, c->status);
  EXPECT_EQ(bomb->status->hitType, HitCarried);
  EXPECT_EQ(b->status->takeStatus, nullptr);
  EXPECT_EQ(b->status->carryType, 0);
}

// A member carrying another drops him at the rebuild, whichever of them the stage lists first.
TEST_F(PartySelect, AMemberCarryingAnotherDropsHim) {
  Chara* a = AddMember(0, 1, true);
  Chara* b = AddMember(2, 2);
  Chara* c = AddMember(4, 3);
  Chara* d = AddMember(5, 4);
  // Here the carrier comes before the carried one in the member order; in the next line the
  // carried c comes before his carrier d.
  Hold(*a->status, *b);
  Hold(*d->status, *c);
  Open();
  Press('S');
  Finish();
  for (Chara* carrier : {a, d}) {
    EXPECT_EQ(carrier->status->takeStatus, nullptr) << carrier->status->side;
    EXPECT_EQ(carrier->status->carryType, 0) << carrier->status->side;
  }
}

TEST_F(PartySelect, DoubledGearFollowsTheSlotToItsNewHolder) {
  AddMember(0, 1, true);
  Chara* b = AddMember(2, 2);
  Chara* c = AddMember(4);
  screen->parties[1]->AddItem(ItemIdEffectDouble);
  screen->parties[1]->AddItem(59);  // stamina gear
  screen->parties[1]->equipped = {true, true};
  // The bare maximums are read before the gear goes on, so the bonus is measured as a difference
  // and needs no fixed number.
  const short bMax = b->status->lifeMax, cMax = c->status->lifeMax;
  JoinWearGear(*screen, 2);
  const int doubled = b->status->lifeMax - bMax;
  // With a bonus of zero the comparisons after the rebuild would hold even if no gear had been
  // handed over.
  ASSERT_GT(doubled, 0);
  Open();
  Presses("ADA");
  Finish();
  EXPECT_EQ(b->status->lifeMax, bMax) << "the bonus comes off at the doubled rate";
  EXPECT_EQ(c->status->lifeMax - cMax, doubled);
  EXPECT_LE(b->status->life, b->status->lifeMax);
}

}  // namespace
