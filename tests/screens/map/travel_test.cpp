// The travel from the map on the data set's stages: the old area goes with every link to
// it, area 0 of the chosen stage is built, the pads are released and the tracks wait.
#include <gtest/gtest.h>

#include <algorithm>

#include "chara/back.h"
#include "chara/human.h"
#include "chara/status.h"
#include "chara/weapon.h"
#include "chara/weapon_states.h"
#include "com/com_action.h"
#include "engine/inputconvert.h"
#include "engine/sound.h"
#include "platform/random.h"
#include "play/stage_start_fixture.h"
#include "play/story_human.h"
#include "screen/screen_stage.h"
#include "sphere/hold_sphere.h"
#include "stage/stage.h"
#include "story/family.h"

namespace {

class Travel : public PlayerInArea {
 protected:
  void TearDown() override {
    s->partyComActions.clear();  // the same controllers as comActions, which the fixture frees
    for (Family* f : s->families) delete f;
    s->families.clear();
    PlayerInArea::TearDown();
  }
  bool OnStage(const void* c) const {
    return std::find(s->charas.begin(), s->charas.end(), static_cast<const Chara*>(c)) != s->charas.end();
  }
  void TravelTo(int stage) {
    s->screenMode = ScreenModeMap;
    s->mapCursorStage = stage;
    s->TravelFromMap();
  }
};

TEST_F(Travel, TheOldAreaGoesWithEveryLinkToItAndThePartyKeepsWhatItHolds) {
  harness::FighterSetup other;
  other.side = 2;
  Human* companion = h->AddFighter(other);
  other.side = 3;
  Human* enemy = h->AddFighter(other);
  ASSERT_TRUE(companion && enemy);
  enemy->status->side = -1;
  COMAction* brain = MakeController(*s, companion);
  s->comActions = {brain, MakeController(*s, enemy)};
  s->partyComActions = {brain};
  brain->target = enemy;
  // The enemy holds the player; the player's companion holds a bucket; a rock lies about.
  enemy->status->takeStatus = player->status;
  player->status->holdStatus = enemy->status;
  if (player->holdSphere) player->holdSphere->taker = enemy->status;
  Weapon* lying = h->AddWeapon(WeaponRock, 200, 300);
  Weapon* held = h->AddWeapon(WeaponBucket, 100, 300);
  held->holdSphere->taker = companion->status;
  held->status->holdStatus = companion->status;
  companion->status->takeStatus = held->status;
  companion->status->takeType = TakeCarry;
  companion->status->carryType = WeaponBucket;
  held->status->holdType = TakeCarry;
  held->status->hitType = WeaponCarried;  // as a take leaves it: a lying object lets go in its tick
  brain->objectTarget = lying;
  MarkLeaving(*enemy);
  MarkLeaving(*lying);
  s->families.push_back(
      new Family(0, {7}, {1}, 0, 0, {}, "", {}, 0, {}, {}, {}, {}, {}, {}, 0, {}, {}, {}, nullptr, nullptr, 3, 0));
  s->families.back()->stage = 1;
  s->families.back()->area = 0;
  Inputconvert& pad = *s->inputs[0];
  pad.xHold = pad.punchPush = pad.startPush = 1;
  pad.techniquePush.assign(TechniqueCount, 1);

  TravelTo(1);

  EXPECT_EQ(s->stageNo, 1);
  EXPECT_EQ(s->areaNo, 0);
  EXPECT_EQ(s->screenMode, ScreenModePause);
  ASSERT_NE(s->stage, nullptr);
  EXPECT_EQ(s->stage->stageNo, 1);
  EXPECT_TRUE(OnStage(player) && OnStage(companion) && OnStage(held));
  EXPECT_FALSE(LeavingOnStage());
  EXPECT_EQ(player->status->holdStatus, nullptr);
  if (player->holdSphere) {
    EXPECT_EQ(player->holdSphere->taker, nullptr);
  }
  EXPECT_EQ(companion->status->takeStatus, held->status);
  EXPECT_EQ(held->status->holdStatus, companion->status);
  // The companion keeps its controller; the enemy's went with it. People of the new area
  // (passers-by, a family standing there) come with controllers of their own.
  EXPECT_NE(std::find(s->comActions.begin(), s->comActions.end(), brain), s->comActions.end());
  for (const COMAction* a : s->comActions) EXPECT_TRUE(OnStage(a->chara));
  EXPECT_EQ(brain->target, nullptr);
  EXPECT_EQ(brain->objectTarget, nullptr);
  // The weapon points give new objects, index 15.
  const Stage& st = *s->stage;
  int fresh = 0;
  for (const Chara* c : s->charas)
    fresh += c->status->charaType >= 2 && c != held && c->status->charaIndex == 15 ? 1 : 0;
  EXPECT_EQ(fresh, static_cast<int>(st.weaponKinds.size()));
  // The party at stand row 0, the pads released but the technique lists kept.
  EXPECT_NEAR(player->status->x, (st.standPointCol[0][0] - st.outsideLeft) * 16.0, 16.0);
  EXPECT_EQ(pad.xHold, 0);
  EXPECT_EQ(pad.punchPush, 0);
  EXPECT_EQ(pad.startPush, 0);
  EXPECT_EQ(pad.techniquePush[0], 1);
  // The stage's track and the family's are made and wait for the pause menu.
  ASSERT_TRUE(s->music && s->battleMusic);
  EXPECT_EQ(s->music->path, "Bgms/Stage1.txt");
  EXPECT_FALSE(s->music->IsPlaying());
  EXPECT_EQ(s->battleMusic->path, "Bgms/Boss3.txt");
  EXPECT_FALSE(s->battleMusic->IsPlaying());
  EXPECT_EQ(s->familyBattle, 0);
}

TEST_F(Travel, TheMapChangeEntriesChooseTheChangedLayout) {
  s->extraMapX = {2};
  s->extraMapY = {0};
  for (int state : {0, 1}) {
    s->extraMapState = {static_cast<unsigned char>(state)};
    TravelTo(2);
    EXPECT_EQ(s->stage->sVariant, state == 0) << state;
  }
  s->extraMapState = {2};
  plat::SeedRand(7);
  int changed = 0;
  for (int i = 0; i < 16; ++i) {
    TravelTo(2);
    changed += s->stage->sVariant ? 1 : 0;
  }
  EXPECT_GT(changed, 2);
  EXPECT_LT(changed, 14);
}

TEST_F(Travel, TravellingToTheCurrentStageRebuildsItsFirstArea) {
  s->areaNo = 1;
  TravelTo(0);
  EXPECT_EQ(s->stageNo, 0);
  EXPECT_EQ(s->areaNo, 0);
  EXPECT_EQ(s->stage->subNo, 0);
  EXPECT_LE(s->cameraX, 0.0);
  EXPECT_EQ(s->scenery->status->screenX, s->cameraX);
}

}  // namespace
