// The running game after "ＯＫ" on the game-mode change: the slots handed over, the links
// that follow them or are cut, the gear and boosts, the pads and the camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "play/joins.h"
#include "screens/setup/change_fixture.h"
#include "screens/setup/game_mode_change.h"
#include "sphere/base_sphere.h"
#include "sphere/hold_sphere.h"

namespace {

using ApplyChange = changetest::ChangeScreenTest;

bool contains(const std::vector<Inputconvert*>& pads, const Inputconvert* pad) {
  return std::find(pads.begin(), pads.end(), pad) != pads.end();
}

// The change as the screen's pages leave it: counts, columns (party indices) and picks.
void choose(CScreenStage& s, int players, int coms, std::vector<int> columns, std::vector<int> picks) {
  s.newPlayerNum = players;
  s.newComNum = coms;
  s.newVersusMode = 0;
  s.columnCharas = std::move(columns);
  s.pickedColumns = std::move(picks);
}

TEST_F(ApplyChange, PlayersSwapACompanionLeavesAndAnotherJoins) {
  Chara* a = AddMember(0, 1, true);
  Chara* b = AddMember(2, 2, true);
  Chara* c = AddMember(4, 3);
  Chara* d = AddMember(5);
  COMAction* cCom = screen->partyComActions[2];
  COMAction* dCom = screen->partyComActions[3];
  Chara* e = BuildStoryHuman(*screen, 3, 0, 0);  // an enemy, with its controller
  e->status->side = -1;
  screen->charas.push_back(e);
  COMAction* eCom = MakeController(*screen, e);
  screen->comActions.push_back(eCom);
  a->status->x = 100, b->status->x = 300, c->status->x = 500, d->status->x = 900;
  a->status->movestate = MoveRun;
  a->bodySourceX = 34;
  // The enemy holds player 1's fighter and was hit by the companion; both stand on it. The
  // joining member's controller aims at that companion.
  delete a->holdSphere;
  a->holdSphere = new HoldSphere(a->status);
  a->holdSphere->taker = e->status;
  e->status->takeStatus = a->status;
  a->status->holdStatus = e->status;
  e->status->hitBy = c->status;
  e->baseSphere->riders = {c->status, a->status};
  dCom->target = c;
  HoldSphere* zone = a->holdSphere;
  Inputconvert* dPad = d->inputconvert;

  choose(*screen, 2, 1, {1, 0, 3}, {0, 1, 2});
  screen->ApplyGameModeChange();

  EXPECT_EQ(screen->charas, (std::vector<Chara*>{e, b, a, d}));
  EXPECT_EQ(screen->comActions, (std::vector<COMAction*>{eCom, dCom}));
  // Each takes the place and motion of the slot's old fighter.
  EXPECT_EQ(b->status->x, 100);
  EXPECT_EQ(b->status->movestate, MoveRun);
  EXPECT_EQ(b->bodySourceX, 34);
  EXPECT_EQ(a->status->x, 300);
  EXPECT_EQ(d->status->x, 500);
  // Slots, pads and records.
  EXPECT_EQ(b->status->playerNumber, 1);
  EXPECT_EQ(b->inputconvert, screen->inputs[0]);
  EXPECT_EQ(a->status->playerNumber, 2);
  EXPECT_EQ(a->inputconvert, screen->inputs[1]);
  EXPECT_EQ(d->status->side, 3);
  EXPECT_EQ(d->status->panelIndex, 2);
  EXPECT_EQ(d->inputconvert, dPad);
  EXPECT_EQ(d->status->purse, &screen->parties[2]->money);
  EXPECT_EQ(dCom->stage, screen->stage);
  // The companion who left waits with a pad of its own and no record; its controller rests.
  EXPECT_EQ(c->status->side, 0);
  EXPECT_EQ(c->status->purse, nullptr);
  EXPECT_NE(c->inputconvert, nullptr);
  EXPECT_FALSE(contains(screen->inputs, c->inputconvert));
  EXPECT_EQ(std::count(screen->comActions.begin(), screen->comActions.end(), cCom), 0);
  // Links follow their slots: the hold to slot 1, the hit and the riders to theirs.
  EXPECT_EQ(e->status->takeStatus, b->status);
  EXPECT_EQ(b->holdSphere, zone);
  EXPECT_EQ(zone->owner, b->status);
  EXPECT_EQ(zone->taker, e->status);
  EXPECT_EQ(a->holdSphere, nullptr);
  EXPECT_EQ(e->status->hitBy, d->status);
  EXPECT_EQ(e->baseSphere->riders, (std::vector<Status*>{d->status, b->status}));
  EXPECT_EQ(dCom->target, nullptr) << "a controller lets go of a member who waits";
  // The choices are the game's; the stage music waits for play.
  EXPECT_EQ(screen->playerNum, 2);
  EXPECT_EQ(screen->comNum, 1);
  EXPECT_EQ(g_soloPlay, 0);
  EXPECT_EQ(screen->screenMode, ScreenModePause);
  EXPECT_EQ(screen->pathBuffer, "Bgms/Stage0.wav");
  EXPECT_TRUE(screen->pickedColumns.empty());
}

TEST_F(ApplyChange, ACompanionWhoseSlotEndsIsLetGoOfByEveryone) {
  AddMember(0, 1, true);
  Chara* c = AddMember(4, 2);
  Chara* e = BuildStoryHuman(*screen, 3, 0, 0);
  e->status->side = -1;
  screen->charas.push_back(e);
  // The companion holds the enemy, which stood on it, was hit by it and is held by it.
  delete e->holdSphere;
  e->holdSphere = new HoldSphere(e->status);
  e->holdSphere->taker = c->status;
  e->status->holdType = 2;
  e->status->hitBy = c->status;
  c->status->takeStatus = e->status;
  c->baseSphere->riders = {e->status};
  e->baseSphere->riders = {c->status};
  delete c->holdSphere;
  c->holdSphere = new HoldSphere(c->status);

  choose(*screen, 1, 0, {0}, {0});
  screen->ApplyGameModeChange();

  EXPECT_EQ(c->status->side, 0);
  EXPECT_EQ(c->holdSphere, nullptr) << "its pick-up zone is gone";
  EXPECT_EQ(e->holdSphere->taker, nullptr);
  EXPECT_EQ(e->status->holdType, 0);
  EXPECT_EQ(e->status->hitType, HitDown);
  EXPECT_EQ(e->status->hitBy, nullptr);
  EXPECT_TRUE(e->baseSphere->riders.empty());
  EXPECT_TRUE(screen->comActions.empty());
  EXPECT_EQ(screen->comNum, 0);
}

TEST_F(ApplyChange, ANewSlotStartsStandingAtTheStandPointAndTheFighterKeepsItsPlace) {
  Chara* a = AddMember(0, 1, true);
  Chara* d = AddMember(5);
  COMAction* dCom = screen->partyComActions[1];
  a->status->x = 123;
  a->status->boostActive.assign(BoostEntryCount, false);
  const short punch = a->status->punch;
  a->status->boostActive[0] = a->status->boostActive[8] = true;
  a->status->punch = static_cast<short>(punch + 25);
  dCom->tactic = 5;
  d->bodySourceX = 99;
  Status expected = *d->status;
  expected.side = 2;
  screen->stage->PlaceAtStandPoint(&expected, 0);

  choose(*screen, 1, 1, {0, 1}, {0, 1});
  screen->ApplyGameModeChange();

  EXPECT_EQ(a->status->x, 123);
  EXPECT_EQ(a->status->punch, punch) << "the medicine's boost is gone";
  EXPECT_FALSE(a->status->boostActive[0]);
  EXPECT_FALSE(a->status->boostActive[8]);
  EXPECT_EQ(d->status->x, expected.x);
  EXPECT_EQ(d->status->y, expected.y);
  EXPECT_EQ(d->bodySourceX, 0);
  EXPECT_EQ(d->bodyWidth, 17);
  EXPECT_EQ(d->bodyHeight, 24);
  EXPECT_EQ(d->faceWidth, 16);
  EXPECT_EQ(d->faceHeight, 8);
  EXPECT_EQ(dCom->tactic, 5) << "a controller that did not run is not reset";
  EXPECT_EQ(screen->comActions, (std::vector<COMAction*>{dCom}));
}

TEST_F(ApplyChange, GearFollowsThePossessionRecordOfTheSlot) {
  Chara* a = AddMember(0, 1, true);
  Chara* b = AddMember(2, 2, true);
  screen->parties[0]->AddItem(59);  // worn stamina gear
  screen->parties[0]->equipped[0] = true;
  const short aMax = a->status->lifeMax, bMax = b->status->lifeMax;
  JoinWearGear(*screen, 1);
  ASSERT_GT(a->status->lifeMax, aMax);
  a->status->life = a->status->lifeMax;

  choose(*screen, 2, 0, {1, 0}, {0, 1});
  screen->ApplyGameModeChange();

  EXPECT_EQ(a->status->lifeMax, aMax);
  EXPECT_EQ(a->status->life, aMax) << "the gauge comes down to its maximum";
  EXPECT_GT(b->status->lifeMax, bMax);
}

TEST_F(ApplyChange, CameraFollowsTheNewFighters) {
  struct Case {
    double x1, x2;
    bool defeated;
    double cameraBefore, camera, screen1, screen2;
  } cases[] = {
      {500, 700, false, 0, -296, 204, 404},
      {100, 200, false, -50, 0, 100, 200},
      {500, 700, true, -10, -8, 492, 692},
  };
  Chara* a = AddMember(0, 1, true);
  Chara* b = AddMember(2, 2, true);
  screen->stageBackInfo.bmWidth = 1280;
  for (const Case& c : cases) {
    a->status->x = c.x1;
    b->status->x = c.x2;
    a->status->defeated = b->status->defeated = c.defeated;
    screen->cameraX = c.cameraBefore;
    choose(*screen, 2, 0, {0, 1}, {0, 1});
    screen->ApplyGameModeChange();
    EXPECT_EQ(screen->cameraX, c.camera) << c.x1;
    EXPECT_EQ(a->status->screenX, c.screen1) << c.x1;
    EXPECT_EQ(b->status->screenX, c.screen2) << c.x1;
  }
}

TEST_F(ApplyChange, OnePlayerAloneKeepsTheSoloFlag) {
  AddMember(0, 1, true);
  choose(*screen, 1, 0, {0}, {0});
  screen->ApplyGameModeChange();
  EXPECT_EQ(g_soloPlay, 1);
}

TEST_F(ApplyChange, PicksNamingOneMemberTwiceChangeNothing) {
  Chara* a = AddMember(0, 1, true);
  AddMember(2);
  choose(*screen, 1, 1, {0, 1}, {0, 0});
  screen->ApplyGameModeChange();
  EXPECT_EQ(screen->screenMode, ScreenModePause);
  EXPECT_EQ(a->status->side, 1);
  EXPECT_EQ(a->inputconvert, screen->inputs[0]);
  EXPECT_EQ(screen->comNum, 0);
}

}  // namespace
