// The scenario kinds that act on the party and the story state: a companion leaving and
// coming back, the item gift, the technique teaching, finished families, the switches, the
// story clear and the map change entries.
#include <gtest/gtest.h>

#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "play/scenario_fixture.h"
#include "play/story_human.h"
#include "screen/tables_codes.h"
#include "story/party.h"

namespace {

// Runs the scenario walk over processes written by hand and checks what each kind does to the
// party, the fighters on the stage, the families and the map entries. A test fills the table that
// a kind reads, adds processes whose parameter usually picks a row of it, calls
// RunScenarioProcesses() and looks at the changed lists, done bits and flags. Reset() has to come
// before Add(), since it empties the process lists; it leaves characters and parties alone, so
// loops over cases renew those themselves.
class ScenarioKindsTest : public ScenarioTest {
 protected:
  // A story fighter of `id` on `side`, not put in any list yet.
  Human* Fighter(int id, short side, Party* party = nullptr) {
    Human* h = BuildStoryHuman(*s, 0, side, 0);
    EXPECT_NE(h, nullptr);
    h->status->storyCharaId = id;
    h->status->side = side;
    // The purse points into the party itself, which ties the fighter to it, so the party must stay
    // at its address while the fighter is in use.
    h->status->purse = party ? &party->money : nullptr;
    return h;
  }
  // A companion in the party lists with its controller, away from the stage.
  Human* Companion(int id) {
    // Character and controller are appended together, so the same position in both lists belongs
    // to the same companion.
    Human* h = Fighter(id, 2);
    s->partyCharas.push_back(h);
    s->partyComActions.push_back(MakeController(*s, h));
    return h;
  }
};

// Two companions carry id 5 and one of them stands on the stage. That one holds back the whole
// process: the other stays in the party too, and the next walk tries again. Side -1 ends the wait
// although the fighter is still in s->charas.
TEST_F(ScenarioKindsTest, ALeavingCompanionWaitsWhileItFightsOnThePlayersSide) {
  s->partyLeaveCharas = {5};
  Human* other = Companion(3);
  Human* first = Companion(5);
  Human* second = Companion(5);
  s->charas.push_back(second);  // on the stage as well, on side 2
  Add({}, ProcessKindPartyLeave, 0, {1});
  s->RunScenarioProcesses();
  EXPECT_FALSE(Done(0));
  EXPECT_FALSE(Flag(1));
  EXPECT_EQ(s->partyCharas.size(), 3u);

  second->status->side = -1;  // no longer on the players' side
  s->RunScenarioProcesses();
  EXPECT_TRUE(Done(0) && Flag(1));
  // Both companions with id 5 go, in party order, and their controllers take the matching places
  // in outComActions.
  EXPECT_EQ(s->partyCharas, (std::vector<Chara*>{other}));
  EXPECT_EQ(s->outCharas, (std::vector<Chara*>{first, second}));
  ASSERT_EQ(s->partyComActions.size(), 1u);
  EXPECT_EQ(s->partyComActions[0]->chara, other);
  ASSERT_EQ(s->outComActions.size(), 2u);
  EXPECT_EQ(s->outComActions[0]->chara, first);
  EXPECT_EQ(s->outComActions[1]->chara, second);
}

// All three processes finish in one walk, because each sets the flag that the next one waits for.
// The party starts as 5, 3; the leave makes it 3, and the return puts 5 behind it.
TEST_F(ScenarioKindsTest, AComebackMovesTheCompanionToTheEndOfTheParty) {
  s->partyLeaveCharas = {5};
  s->partyComeBackCharas = {5, 8};
  Human* away = Companion(5);
  Human* stays = Companion(3);
  Add({}, ProcessKindPartyLeave, 0, {1});
  Add({1}, ProcessKindPartyComeBack, 1, {2});  // nobody has id 8: completes all the same
  Add({2}, ProcessKindPartyComeBack, 0, {3});
  s->RunScenarioProcesses();
  EXPECT_TRUE(Done(0) && Done(1) && Done(2) && Flag(3));
  EXPECT_EQ(s->partyCharas, (std::vector<Chara*>{stays, away}));
  ASSERT_EQ(s->partyComActions.size(), 2u);
  EXPECT_EQ(s->partyComActions[1]->chara, away);
  EXPECT_TRUE(s->outCharas.empty() && s->outComActions.empty());
}

TEST_F(ScenarioKindsTest, TheGiftGoesToTheFirstPartyWithRoomElseToTheStore) {
  struct Case {
    int items1, items2;
    int want1, want2, stored1;
  } cases[] = {
      {16, 3, 16, 4, 0},    // side 1 full: side 2 takes it
      {15, 3, 16, 3, 0},    // the sixteenth item
      {16, 16, 16, 16, 1},  // every bag full: the home-base store of side 1
  };
  s->itemEventItems = {7};
  while (s->parties.size() < 2) s->parties.push_back(new Party());  // freed with the screen
  for (const auto& c : cases) {
    Reset();
    Party& one = *s->parties[0];
    Party& two = *s->parties[1];
    // Assigning in place empties the party but keeps its address, so the references and purses
    // stay valid.
    one = Party();
    two = Party();
    one.items.assign(c.items1, 1);
    one.equipped.assign(c.items1, true);
    two.items.assign(c.items2, 1);
    two.equipped.assign(c.items2, true);
    s->playerNum = 1;
    s->comNum = 1;
    // The side 2 fighter stands first in the list, yet with 15 and 3 items the gift goes to side
    // 1: the side number decides, not the place in the list.
    s->charas = {Fighter(0, 2, &two), Fighter(2, 1, &one)};
    Add({}, ProcessKindItemGift, 0, {1});
    s->RunScenarioProcesses();
    EXPECT_TRUE(Done(0) && Flag(1));
    EXPECT_EQ(static_cast<int>(one.items.size()), c.want1) << c.items1 << " " << c.items2;
    EXPECT_EQ(static_cast<int>(two.items.size()), c.want2) << c.items1 << " " << c.items2;
    EXPECT_EQ(static_cast<int>(one.storedItems.size()), c.stored1);
    // With 16 and 3 items want1 equals items1 and want2 is 4, so this is side 2's party. With both
    // bags full it is null and the bag checks are passed over.
    Party* given = c.want1 > c.items1 ? &one : c.want2 > c.items2 ? &two : nullptr;
    if (given) {
      EXPECT_EQ(given->items.back(), 7);
      EXPECT_FALSE(given->equipped.back());
      EXPECT_EQ(given->equipped.size(), given->items.size());
    }
    // Reset() does not touch s->charas, so these fighters have to go before the next case replaces
    // the pointers.
    for (Chara* ch : s->charas) delete ch;
    s->charas.clear();
  }
}

TEST_F(ScenarioKindsTest, AGiftNamingNoItemIsSkipped) {
  s->parties.push_back(new Party());  // freed with the screen
  Party& one = *s->parties[0];
  one = Party();
  s->playerNum = 1;
  s->charas = {Fighter(0, 1, &one)};
  s->itemEventItems = {-4};
  // Parameter 0 names a valid row; the item number in it, -4, is what stops the gift. The process
  // stays pending instead of completing without effect.
  Add({}, ProcessKindItemGift, 0, {1});
  s->RunScenarioProcesses();
  EXPECT_FALSE(Done(0) || Flag(1));
  EXPECT_TRUE(one.items.empty());
}

// Technique 143 is learned and switched on, while 144 is left at 0. One already learned keeps both
// its values, so a learned 1 that is switched off stays off. The process completes in each case.
TEST_F(ScenarioKindsTest, TeachingReachesTheFightersOfThePlayersSideOnTheStage) {
  struct Case {
    int technique;
    unsigned char learned;
    unsigned char wantOn, wantLearned;
  } cases[] = {{143, 0, 1, 1}, {144, 0, 0, 0}, {20, 2, 2, 2}, {20, 1, 0, 1}};
  s->playerNum = 1;
  s->comNum = 1;
  for (const auto& c : cases) {
    Reset();
    s->specialEventTechniques = {static_cast<unsigned char>(c.technique)};
    Human* mine = Fighter(0, 2);
    Human* enemy = Fighter(9, -1);
    // One player and one companion make 1 + 1 = 2 the last side that is taught, so 3 lies just
    // outside.
    Human* beyond = Fighter(9, 3);  // a side beyond the players and companions
    s->charas = {mine, enemy, beyond};
    for (Human* h : {mine, enemy, beyond}) {
      h->status->techniques.assign(TechniqueCount, 0);
      h->status->learnedTechniques.assign(TechniqueCount, 0);
    }
    mine->status->learnedTechniques[c.technique] = c.learned;
    mine->status->techniques[c.technique] = c.learned == 2 ? 2 : 0;
    Add({}, ProcessKindTeachTechnique, 0, {1});
    s->RunScenarioProcesses();
    EXPECT_TRUE(Done(0) && Flag(1)) << c.technique;
    EXPECT_EQ(mine->status->techniques[c.technique], c.wantOn) << c.technique << " " << int(c.learned);
    EXPECT_EQ(mine->status->learnedTechniques[c.technique], c.wantLearned) << c.technique;
    EXPECT_EQ(enemy->status->learnedTechniques[c.technique], 0);
    EXPECT_EQ(beyond->status->learnedTechniques[c.technique], 0);
    for (Chara* ch : s->charas) delete ch;
    s->charas.clear();
  }
}

// The parameter is a family type, not a place in the list: 2 finishes the first and third entries.
// A type that no family has still completes and sets its flag.
TEST_F(ScenarioKindsTest, EndFamilyFinishesEveryFamilyOfThatType) {
  s->families = {MakeFamily(2), MakeFamily(1), MakeFamily(2)};
  Add({}, ProcessKindEndFamily, 2, {1});
  Add({}, ProcessKindEndFamily, 4, {2});  // no family of type 4
  s->RunScenarioProcesses();
  EXPECT_TRUE(s->families[0]->finished && s->families[2]->finished);
  EXPECT_FALSE(s->families[1]->finished);
  EXPECT_TRUE(Done(0) && Done(1) && Flag(1) && Flag(2));
}

// For the gambling switch and the tipster the parameter works in reverse, 0 giving 1 and 1 giving
// 0. The home switch gives 1 even for parameter 5.
TEST_F(ScenarioKindsTest, SwitchesAndTheStoryClear) {
  struct Case {
    int kind, param;
    unsigned char CScreenStage::*member;
    unsigned char want;
  } cases[] = {
      {ProcessKindGamblingSwitch, 0, &CScreenStage::gamblingSwitch, 1},
      {ProcessKindGamblingSwitch, 1, &CScreenStage::gamblingSwitch, 0},
      {ProcessKindAddTipster, 0, &CScreenStage::tipsterExtra, 1},
      {ProcessKindAddTipster, 1, &CScreenStage::tipsterExtra, 0},
      {ProcessKindHomeSwitch, 5, &CScreenStage::homeSwitch, 1},
      {ProcessKindStoryClear, 0, &CScreenStage::storyCleared, 1},
  };
  for (const auto& c : cases) {
    Reset();
    s->families = {MakeFamily(0), MakeFamily(3)};
    Add({}, c.kind, c.param, {1});
    s->RunScenarioProcesses();
    EXPECT_EQ(s->*c.member, c.want) << c.kind << " " << c.param;
    EXPECT_TRUE(Done(0) && Flag(1)) << c.kind;
    // The story clear also empties the family list; the other kinds here leave both families in
    // it.
    EXPECT_EQ(s->families.size(), c.kind == ProcessKindStoryClear ? 0u : 2u);
  }
}

// In the first walk process 0 finds no entry yet, processes 1 and 2 add entries in states 1 and 0,
// and process 3 finds its own in state 0. The second walk finishes process 0 and moves its entry
// from state 1 to 2. Process 3 follows in the third walk, once its entry has been set to 1 by
// hand.
TEST_F(ScenarioKindsTest, ARandomMapChangeWaitsForItsEntryToLeaveStateZero) {
  s->mapChangeX = {2, 4};
  s->mapChangeY = {0, 1};
  s->mapChangeState = {1, 0};
  int randomOne = Add({}, ProcessKindRandomMapChange, 0, {1});
  Add({}, ProcessKindAddMapChange, 0, {});
  Add({}, ProcessKindAddMapChange, 1, {});
  int randomTwo = Add({}, ProcessKindRandomMapChange, 1, {2});
  s->RunScenarioProcesses();
  EXPECT_EQ(s->extraMapX, (std::vector<int>{2, 4}));
  EXPECT_EQ(s->extraMapY, (std::vector<int>{0, 1}));
  EXPECT_FALSE(Done(randomOne));  // its entry came later in the walk
  EXPECT_FALSE(Done(randomTwo));  // its entry stands in state 0
  s->RunScenarioProcesses();
  EXPECT_TRUE(Done(randomOne) && Flag(1));
  EXPECT_EQ(s->extraMapState, (std::vector<std::uint8_t>{2, 0}));
  EXPECT_FALSE(Done(randomTwo));
  s->extraMapState[1] = 1;  // the facility visit
  s->RunScenarioProcesses();
  EXPECT_TRUE(Done(randomTwo) && Flag(2));
  EXPECT_EQ(s->extraMapState[1], 2);
}

}  // namespace
