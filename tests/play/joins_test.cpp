// Story characters joining: a group into the party lists, and one who takes a defeated
// fighter's place with its side, purse, panel, pad and what it carried.
#include <algorithm>
#include <string>

#include "chara/human.h"
#include "chara/status.h"
#include "chara/weapon.h"
#include "engine/sound_globals.h"
#include "family_fixture.h"
#include "play/joins.h"
#include "play/story_human.h"
#include "screen/tables_codes.h"
#include "sphere/hold_sphere.h"
#include "stage/stage.h"
#include "text/speak_chara.h"
#include "text/speech.h"

namespace {

// Checks how characters enter the party and the stage. JoinInPlaceOf looks for a defeated fighter
// and puts a new character in its place; JoinParty only adds to the party lists. The tests follow
// a fighter through two pairs of lists: partyCharas and partyComActions hold the whole party,
// while charas and comActions hold those in play. Side, purse, panel, pad and carried object must
// move from the fallen to the newcomer together. The last tests cover the choice of entry area and
// requests that must change nothing.
template <class T>
bool has(const std::vector<T*>& list, const void* p) {
  return std::find(list.begin(), list.end(), p) != list.end();
}

}  // namespace

// Starts each test with a person's fighter on side 1 and a computer companion on side 2, both
// already in the party. Only the companion's controller is put in comActions, and it is the last
// one there.
class JoinTest : public FamilyPlayTest {
 protected:
  void SetUp() override {
    FamilyPlayTest::SetUp();
    s->processParams = {0};
    s->processKinds = {ProcessKindDirectJoin};
    player = addPartyFighter(1, true);
    companion = addPartyFighter(2, false);
    s->comActions.push_back(s->partyComActions.back());
  }

  // Side is counted from 1 and picks the purse, so side 2 shares the money of parties[1]. A
  // controller is made for a person's fighter too, which keeps partyCharas and partyComActions
  // matched index by index.
  Human* addPartyFighter(short side, bool person) {
    harness::FighterSetup setup;
    setup.side = side;
    setup.player = person;
    Human* f = h->AddFighter(setup);
    f->status->purse = &s->parties[static_cast<std::size_t>(side - 1)]->money;
    s->partyCharas.push_back(f);
    s->partyComActions.push_back(MakeController(*s, f));
    return f;
  }

  // Means the newcomer only after a join has succeeded; before that the last party member is the
  // companion.
  Human* newcomer() const { return static_cast<Human*>(s->partyCharas.back()); }

  Human* player = nullptr;
  Human* companion = nullptr;
};

TEST_F(JoinTest, DirectJoinWaitsThenTakesACompanionsPlace) {
  // With nobody defeated the request is refused and the party stays at two.
  EXPECT_FALSE(s->JoinInPlaceOf(0));
  EXPECT_EQ(s->partyCharas.size(), 2u);

  // The hyphen splits the speech: the part before it ends up in line1 after the name, the part
  // after it in line2.
  s->speeches[SpeechTalk]->texts[36] = "あ-い";
  s->messageSpeed = 1;
  // Kept from before the join, which takes this controller out of comActions and puts the
  // newcomer's in.
  COMAction* oldController = s->comActions.back();
  companion->status->defeated = true;
  ASSERT_TRUE(s->JoinInPlaceOf(0));
  ASSERT_EQ(s->partyCharas.size(), 3u);
  const Status& n = *newcomer()->status;
  EXPECT_EQ(n.name, s->charaNames[1]);
  EXPECT_EQ(n.side, 2);
  EXPECT_EQ(n.panelIndex, 1);
  EXPECT_EQ(n.purse, &s->parties[1]->money);
  EXPECT_EQ(n.playerNumber, 0);
  EXPECT_TRUE(has(s->charas, newcomer()));
  EXPECT_TRUE(has(s->comActions, s->partyComActions.back()));
  EXPECT_FALSE(has(s->comActions, oldController));
  // The fallen companion waits in the party, on no side.
  const Status& f = *companion->status;
  EXPECT_FALSE(has(s->charas, companion));
  EXPECT_TRUE(has(s->partyCharas, companion));
  EXPECT_EQ(f.side, 0);
  EXPECT_EQ(f.panelIndex, 0);
  EXPECT_EQ(f.purse, nullptr);
  // Its line: a name of six bytes sets the second line four spaces in.
  ASSERT_EQ(s->messageWindows.size(), 1u);
  EXPECT_EQ(s->messageWindows[0]->line1, s->charaNames[1] + "「あ");
  EXPECT_EQ(s->messageWindows[0]->line2, "　　　　い");
  EXPECT_EQ(s->countdowns[0], 250);
  EXPECT_NE(g_talkVoices[36], nullptr);
  // Already done: nobody else is down.
  EXPECT_FALSE(s->JoinInPlaceOf(0));
}

TEST_F(JoinTest, PlayerOnesPlaceGoesToTheNewcomerWithThePad) {
  // Saved first, since the join must leave the fallen player with some other pad object.
  Inputconvert* pad = player->inputconvert;
  player->status->defeated = true;
  ASSERT_TRUE(s->JoinInPlaceOf(0));
  const Status& n = *newcomer()->status;
  EXPECT_EQ(n.side, 1);
  EXPECT_EQ(n.panelIndex, 0);
  EXPECT_EQ(n.playerNumber, 1);
  EXPECT_EQ(n.purse, &s->parties[0]->money);
  EXPECT_EQ(newcomer()->inputconvert, s->inputs[0]);
  // A newcomer led by a person still has a controller in the party list, but it must not be among
  // the active ones.
  EXPECT_FALSE(has(s->comActions, s->partyComActions.back()));
  EXPECT_TRUE(s->messageWindows.empty());
  EXPECT_EQ(player->status->playerNumber, 0);
  EXPECT_NE(player->inputconvert, pad);
}

TEST_F(JoinTest, WhatTheFallenCarriedPassesToTheNewcomer) {
  Weapon* w = h->AddWeapon(2, 100, 300);
  ASSERT_NE(w, nullptr);
  Status& c = *companion->status;
  // Carrying is recorded on both ends: the carrier's takeStatus, the object's holdStatus and its
  // hold sphere's taker. All three have to move to the newcomer, or the object would stay tied to
  // a fighter who has left the stage.
  c.takeStatus = w->status;
  c.takeType = TakeCarry;
  c.carryType = w->status->charaType;
  w->status->holdStatus = &c;
  w->status->hitType = HitCarried;
  w->holdSphere->taker = &c;
  c.defeated = true;
  ASSERT_TRUE(s->JoinInPlaceOf(0));
  const Status& n = *newcomer()->status;
  EXPECT_EQ(n.takeStatus, w->status);
  EXPECT_EQ(n.takeType, TakeCarry);
  EXPECT_EQ(n.carryType, w->status->charaType);
  EXPECT_EQ(w->status->holdStatus, &n);
  EXPECT_EQ(w->status->hitType, HitCarried);
  EXPECT_EQ(w->holdSphere->taker, &n);
  EXPECT_EQ(c.takeStatus, nullptr);
}

TEST_F(JoinTest, CharacterAPlayerPlaysJoinsAsThatPlayersHero) {
  // Character 9 stands at index 1 of mainCharas, so the newcomer takes id 2 and charaNames[2], not
  // the name at 9.
  s->mainCharas = {0, 9, 4, 5};
  s->directJoinCharas[0] = 9;
  companion->status->defeated = true;
  ASSERT_TRUE(s->JoinInPlaceOf(0));
  const Status& n = *newcomer()->status;
  EXPECT_EQ(n.storyCharaId, 2);
  EXPECT_EQ(n.name, s->charaNames[2]);
  short stats[10];
  ASSERT_TRUE(StoryCharaStats(*s, 9, 2, stats));
  EXPECT_EQ(n.statLevel[9], stats[9]);
}

TEST_F(JoinTest, StageWithoutEntryAreaOrRowWaits) {
  companion->status->defeated = true;
  s->directJoinCharas.clear();
  EXPECT_FALSE(s->JoinInPlaceOf(0));
  // Index 3 lies past the single entry in processParams.
  EXPECT_FALSE(s->JoinInPlaceOf(3));
  // The join row is filled again so that the emptied entry areas alone cause the next refusal.
  s->directJoinCharas = {1};
  s->directJoinParams = {36};
  Stage& st = *s->stage;
  st.followerAreaCol1.clear();
  EXPECT_FALSE(s->JoinInPlaceOf(0));
  EXPECT_EQ(s->partyCharas.size(), 2u);
  EXPECT_TRUE(has(s->charas, companion));
}

TEST_F(JoinTest, NewcomerComesInOffScreenElseFarthestFromTheOnePlayer) {
  Stage& st = *s->stage;
  const int o = st.outsideLeft;
  auto rows = [&](std::vector<int> firsts) {
    st.followerAreaCol1.clear();
    st.followerAreaCol2.clear();
    for (int c : firsts) {
      st.followerAreaCol1.push_back(static_cast<std::int16_t>(o + c));
      st.followerAreaCol2.push_back(static_cast<std::int16_t>(o + c + 4));
    }
    st.followerAreaRow1.assign(firsts.size(), st.followerAreaRow1.front());
    st.followerAreaRow2.assign(firsts.size(), st.followerAreaRow2.front());
    st.followerAreaHeight.assign(firsts.size(), st.followerAreaHeight.front());
  };
  s->cameraX = 0;  // columns 0 to 40 on screen
  // With columns 0 to 40 on screen and the player at 4, areas starting at 2, 10 and 30 are all
  // visible, so the farthest, row 2, wins; at 33 it is row 0. An area at 50 is off screen and wins
  // outright. Two equal areas give the first.
  struct Case {
    std::vector<int> firsts;
    int playerColumn;
    int row;
  } cases[] = {{{2, 10, 30}, 4, 2}, {{2, 10, 30}, 33, 0}, {{2, 50, 30}, 4, 1}, {{10, 10}, 0, 0}};
  for (const Case& c : cases) {
    rows(c.firsts);
    player->status->areaXOA = o + c.playerColumn;
    EXPECT_EQ(JoinFollowerArea(*s), c.row) << c.playerColumn;
  }
  // More people: any row.
  s->playerNum = 2;
  rows({2, 10, 30});
  // The row may differ from call to call, so only its range is checked, over several calls.
  for (int i = 0; i < 10; ++i) {
    const int r = JoinFollowerArea(*s);
    EXPECT_TRUE(r >= 0 && r < 3);
  }
}

// Uses the base fixture, whose party is empty, so the three listed characters are the whole party,
// in the order of the data row.
TEST_F(FamilyPlayTest, PartyJoinListsEveryCharacterOffTheStage) {
  s->processParams = {0};
  s->partyJoinData[0] = {3, 10, 6};
  const std::size_t onStage = s->charas.size();
  s->JoinParty(0);
  ASSERT_EQ(s->partyCharas.size(), 3u);
  ASSERT_EQ(s->partyComActions.size(), 3u);
  const int ids[] = {3, 10, 6};
  for (std::size_t i = 0; i < 3; ++i) {
    const Status& st = *s->partyCharas[i]->status;
    EXPECT_EQ(st.name, s->charaNames[static_cast<std::size_t>(ids[i])]);
    EXPECT_EQ(st.side, 0);
    EXPECT_EQ(st.panelIndex, 0);
    EXPECT_EQ(s->partyComActions[i]->chara, s->partyCharas[i]);
  }
  // Joining the party puts nobody on the stage and starts no controller.
  EXPECT_EQ(s->charas.size(), onStage);
  EXPECT_TRUE(s->comActions.empty());
  // A row that does not exist adds nobody.
  s->processParams = {77};
  s->JoinParty(0);
  // Here the index itself is past the end of processParams, while the call before had a valid
  // index naming a missing row.
  s->JoinParty(4);
  EXPECT_EQ(s->partyCharas.size(), 3u);
}
