// Building an area after the stage change: the old area goes, the party enters at its
// row, the area's objects, event talk, battle music and camera are set up.
#include <gtest/gtest.h>

#include <algorithm>

#include "chara/back.h"
#include "chara/neutral_human.h"
#include "chara/status.h"
#include "chara/weapon.h"
#include "com/com_action.h"
#include "engine/sound.h"
#include "play/stage_start_shared.h"
#include "play/stage_world.h"
#include "play/story_human.h"
#include "screen/screen_stage.h"
#include "sphere/hold_sphere.h"
#include "stage/stage.h"
#include "stage_start_fixture.h"
#include "story/family.h"

namespace {

class AreaBuild : public PlayerInArea {
 protected:
  // What the stage change leaves for the build: the new stage and the destination.
  void HeadFor(int stage, int area, int point) {
    delete s->stage;
    s->stage = new Stage(stage, area, false, false);
    s->exitStage = stage;
    s->exitArea = area;
    s->exitPoint = point;
    s->screenMode = ScreenModeStageStart;
    s->stageStartStep = 2;
  }

  bool OnStage(const void* c) const {
    return std::find(s->charas.begin(), s->charas.end(), static_cast<const Chara*>(c)) != s->charas.end();
  }
};

TEST_F(AreaBuild, TheOldAreaGoesAndThePartyEntersAtItsRow) {
  harness::FighterSetup other;
  other.side = 2;
  Human* companion = h->AddFighter(other);
  other.side = 3;
  Human* enemy = h->AddFighter(other);
  other.side = 4;
  Human* kept = h->AddFighter(other);
  ASSERT_TRUE(companion && enemy && kept);
  enemy->status->side = -1;
  kept->status->side = -2;
  s->savedCharas.push_back(kept);  // a saved list holds it: it leaves the stage alive
  COMAction* companionBrain = MakeController(*s, companion);
  companionBrain->active = true;
  s->comActions = {companionBrain, MakeController(*s, enemy)};
  companionBrain->target = enemy;
  Weapon* lying = h->AddWeapon(WeaponRock, 200, 300);
  Weapon* carried = h->AddWeapon(WeaponBucket, 100, 300);
  ASSERT_TRUE(lying && carried);
  carried->holdSphere->taker = player->status;
  carried->status->holdStatus = player->status;
  player->status->takeStatus = carried->status;
  enemy->status->attacker = player->status;
  player->status->hitBy = enemy->status;
  ASSERT_NE(h->AddBystander(0, 300, 300, 1.0), nullptr);
  MarkLeaving(*enemy);
  MarkLeaving(*lying);
  const std::size_t oldObjects = h->objects.size();
  ASSERT_GT(oldObjects, 0u);

  HeadFor(0, 1, 1);
  s->BuildStageArea();

  EXPECT_EQ(s->screenMode, ScreenModePlay);
  EXPECT_EQ(s->stageStartStep, 0);
  EXPECT_EQ(s->stageNo, 0);
  EXPECT_EQ(s->areaNo, 1);
  EXPECT_TRUE(OnStage(player) && OnStage(companion) && OnStage(carried));
  EXPECT_FALSE(OnStage(kept));
  EXPECT_FALSE(LeavingOnStage());
  EXPECT_EQ(kept->status->side, -2);  // alive in the saved list
  EXPECT_EQ(player->status->takeStatus, carried->status);
  EXPECT_EQ(player->status->hitBy, nullptr);
  for (const Chara* c : s->charas) EXPECT_FALSE(c->status->bystander || c->status->side < 0);
  // The companion keeps its controller, reset; the enemy's went with it.
  ASSERT_EQ(s->comActions.size(), 1u);
  EXPECT_EQ(s->comActions[0], companionBrain);
  EXPECT_FALSE(companionBrain->active);
  EXPECT_EQ(companionBrain->target, nullptr);
  // Party, carried object, then the area's weapons and objects.
  const Stage& st = *s->stage;
  const std::size_t expected = 3 + st.weaponKinds.size() + st.objectSrcX.size() + st.moveObjectKind.size();
  EXPECT_EQ(s->charas.size(), expected);
  const double x = (st.standPointCol[1][0] - st.outsideLeft) * 16.0;
  EXPECT_NEAR(player->status->x, x, 0.01);
  EXPECT_NEAR(player->status->screenX, player->status->x + s->cameraX, 0.5);
  ASSERT_NE(s->scenery, nullptr);
  EXPECT_NE(s->stageBackDC, nullptr);
  EXPECT_EQ(s->scenery->pictureDC, s->stageBackDC);
  EXPECT_EQ(s->scenery->status->screenX, s->cameraX);
  EXPECT_LE(s->cameraX, 0.0);
  EXPECT_GE(s->cameraX, 640.0 - s->stageBackInfo.bmWidth);
  EXPECT_TRUE(s->music->looping);
}

// An aim names a place in the stage list: it follows its character when those before it go,
// and an aim at one that went is dropped.
TEST_F(AreaBuild, AimsFollowTheirCharactersWhenTheOldAreaGoes) {
  harness::FighterSetup other;
  other.side = 3;
  Human* enemy = h->AddFighter(other);
  other.side = 2;
  Human* companion = h->AddFighter(other);
  ASSERT_TRUE(enemy && companion);
  enemy->status->side = -1;
  const auto indexOf = [&](const Chara* c) {
    return static_cast<int>(std::find(s->charas.begin(), s->charas.end(), c) - s->charas.begin());
  };
  ASSERT_LT(indexOf(enemy), indexOf(companion));
  player->status->objectLink = indexOf(companion);
  companion->status->objectLink = indexOf(enemy);
  DropOldArea(*s);
  ASSERT_TRUE(OnStage(player) && OnStage(companion));
  EXPECT_EQ(player->status->objectLink, indexOf(companion));
  EXPECT_EQ(companion->status->objectLink, -1);
}

TEST_F(AreaBuild, EnteringFromTheRightShowsTheRightEnd) {
  HeadFor(0, 1, 2);
  s->BuildStageArea();
  ASSERT_GT(s->stageBackInfo.bmWidth, 640);
  EXPECT_EQ(s->cameraX, 640.0 - s->stageBackInfo.bmWidth);
  EXPECT_NEAR(player->status->screenX, player->status->x + s->cameraX, 0.5);
}

TEST_F(AreaBuild, AnEntryRowTheStageLacksIsItsFirst) {
  HeadFor(0, 1, 50);
  s->BuildStageArea();
  const Stage& st = *s->stage;
  EXPECT_NEAR(player->status->x, (st.standPointCol[0][0] - st.outsideLeft) * 16.0, 0.01);
}

TEST_F(AreaBuild, TheFirstEventTalkDueStartsOnlyInABossArea) {
  harness::FighterSetup other;
  other.side = 2;
  Human* companion = h->AddFighter(other);
  ASSERT_NE(companion, nullptr);
  s->eventFlags.assign(4, false);
  s->eventFlags[3] = true;  // the talk of the story's second family is over
  HeadFor(0, 1, 1);
  ASSERT_FALSE(s->stage->bossStage);
  s->BuildStageArea();
  EXPECT_EQ(s->screenMode, ScreenModePlay);

  HeadFor(0, 2, 1);
  ASSERT_TRUE(s->stage->bossStage);
  s->BuildStageArea();
  ASSERT_EQ(s->screenMode, ScreenModeEventScene);
  const int p = s->eventProcess;
  ASSERT_GE(p, 0);
  EXPECT_EQ(s->processKinds[static_cast<std::size_t>(p)], 2);
  EXPECT_TRUE(s->processDone[static_cast<std::size_t>(p)]);
  EXPECT_EQ(s->eventTalkNo, s->processParams[static_cast<std::size_t>(p)]);
  EXPECT_EQ(s->justOpened, 1);
  EXPECT_TRUE(companion->status->inExitZone);
  EXPECT_FALSE(player->status->inExitZone);
  char loop[32];
  std::snprintf(loop, sizeof loop, "Bgms/Boss%d.txt", s->eventTalkData[static_cast<std::size_t>(s->eventTalkNo)][1]);
  EXPECT_EQ(s->music->path, loop);
  EXPECT_TRUE(s->music->looping);
}

TEST_F(AreaBuild, AFamilyStandingThereBringsItsBattleMusicUnplayed) {
  s->families.push_back(
      new Family(0, {7}, {1}, 0, 0, {}, "", {}, 0, {}, {}, {}, {}, {}, {}, 0, {}, {}, {}, nullptr, nullptr, 3, 0));
  s->families.back()->stage = 0;
  s->families.back()->area = 1;
  HeadFor(0, 1, 1);
  s->BuildStageArea();
  ASSERT_NE(s->battleMusic, nullptr);
  EXPECT_EQ(s->battleMusic->path, "Bgms/Boss3.txt");
  EXPECT_FALSE(s->battleMusic->looping);
}

TEST_F(AreaBuild, MovingObjectsStartWhereTheFirstTimerHasBroughtThem) {
  for (int start : {0, 5}) {
    SCOPED_TRACE(start);
    HeadFor(0, 1, 1);
    Stage& st = *s->stage;
    ASSERT_FALSE(st.timerCount.empty());
    ASSERT_FALSE(st.moveObjectKind.empty());
    st.timerCount[0] = static_cast<std::int16_t>(start);
    const std::size_t before = s->charas.size();
    AddStageObjects(*s);
    const Chara* cart = s->charas[before + st.objectSrcX.size()];
    // The cart rolls right at one pixel a frame from the first count on.
    EXPECT_DOUBLE_EQ(cart->status->x, st.moveObjectX[0] + start);
  }
}

TEST_F(AreaBuild, AMissingPictureDrawsNothing) {
  delete s->stage;
  s->stage = new Stage(0, 1, false, false);
  s->stage->fileName = "Stages/NoSuchStage.txt";
  s->LoadStagePictures();
  EXPECT_EQ(s->stageBackDC, nullptr);
  EXPECT_EQ(s->stageObjectDC, nullptr);
  EXPECT_EQ(s->stageBackInfo.bmWidth, 0);
  MakeSceneryLayer(*s);  // the harness's own layer goes
  h->layer = nullptr;
  s->scenery->Draw(s->backBufferDC);
  // Only the layer's dark fill: no picture over it.
  for (int y : {10, 240, 399}) EXPECT_EQ(h->Pixel(320, y), 0x050505u) << y;
}

}  // namespace
