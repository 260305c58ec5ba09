// The change of stage: where the party goes, the music it hears, the new stage and the
// fight state of the old area.
#include <gtest/gtest.h>

#include "chara/status.h"
#include "engine/sound.h"
#include "platform/random.h"
#include "screen/screen_stage.h"
#include "stage/stage.h"
#include "stage_start_fixture.h"
#include "story/shop_list.h"
#include "support/old_mark.h"

namespace {

// Drives the first stage change step by writing an exit into the player's status, calling
// BeginStageChange with a player number and reading the results off the shared screen object. The
// fixture supplies stage 0 area 0, one fighter and stage music; battle music is added here so that
// a test can tell whether it is kept or dropped. The exit must be set before the call, since the
// destination is taken from it.
class StageChange : public PlayerInArea {
 protected:
  void SetUp() override {
    PlayerInArea::SetUp();
    s->battleMusic = new Sound("Bgms/Boss1.wav", "Bgms/Boss1.txt");
  }

  // The player's exit: an area of a stage, or a facility.
  void ExitTo(int stage, int area, int point, int facility = -1) {
    Status& st = *player->status;
    st.exitStage = stage;
    st.exitArea = area;
    st.exitPoint = point;
    st.exitFacility = static_cast<short>(facility);
    // Without a facility both facility fields hold -1; with one, the parameter is 0.
    st.exitFacilityParam = static_cast<short>(facility < 0 ? -1 : 0);
  }
};

// The rows run in order on one screen, so what a row leaves behind is put right or made again at
// the top of the loop.
TEST_F(StageChange, EachBranchPicksItsStepMusicAndStage) {
  struct Case {
    const char* name;
    bool defeat, familyBattle;
    int stage, area, facility;
    int step, mode;
    const char* music;  // loop text of the music afterwards; null: the same track kept
    bool battleKept;
    bool stageRebuilt;
  } cases[] = {
      {"defeat", true, false, 1, 0, -1, 2, ScreenModeStageStart, "Bgms/Stage1.txt", false, true},
      {"another stage", false, false, 1, 0, -1, 1, ScreenModeStageStart, "Bgms/Stage1.txt", false, true},
      {"same stage", false, false, 0, 1, -1, 2, ScreenModeStageStart, nullptr, true, true},
      {"same stage in battle", false, true, 0, 1, -1, 2, ScreenModeStageStart, "Bgms/Stage0.txt", false, true},
      {"shop", false, false, -1, -1, FacilityUdonShop, 0, ScreenModeFacility, "Bgms/Map.txt", true, false},
      {"gambling house", false, false, -1, -1, FacilityGamblingHouse, 0, ScreenModeFacility, "Bgms/Opening.txt", true,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    delete s->stage;
    s->stage = new Stage(0, 0, false, false);
    // Marks tell a kept object from a new one; comparing pointers could fail, because a new object
    // may get the address of the one just deleted.
    harness::MarkOld(*s->stage);
    if (!s->music) s->music = new Sound("Bgms/Stage0.wav", "Bgms/Stage0.txt");
    // A row that drops the battle music leaves null here, as the defeat row does, so the next row
    // needs a new one.
    if (!s->battleMusic) s->battleMusic = new Sound("Bgms/Boss1.wav", "Bgms/Boss1.txt");
    harness::MarkOld(*s->music);
    harness::MarkOld(*s->battleMusic);
    s->screenMode = ScreenModeStageStart;
    s->stageStartStep = 0;
    s->loseState = c.defeat;
    s->familyBattle = c.familyBattle;
    ExitTo(c.stage, c.area, 0, c.facility);
    s->BeginStageChange(1);
    EXPECT_EQ(s->screenMode, c.mode);
    // The facility rows list step 0 only as a filler; their step is not checked.
    if (c.mode == ScreenModeStageStart) {
      EXPECT_EQ(s->stageStartStep, c.step);
    }
    ASSERT_NE(s->music, nullptr);
    if (c.music) {
      EXPECT_EQ(s->music->path, c.music);
    } else {
      // The same stage row starts with the Stage1 track left by the row before it, so the mark is
      // checked and not a path.
      EXPECT_TRUE(harness::IsOld(*s->music));
    }
    // The null test comes first because the mark is read through the pointer. False here means
    // dropped or replaced; the check below narrows it to dropped.
    EXPECT_EQ(s->battleMusic && harness::IsOld(*s->battleMusic), c.battleKept);
    if (!c.battleKept) {
      EXPECT_EQ(s->battleMusic, nullptr);
    }
    ASSERT_NE(s->stage, nullptr);
    EXPECT_EQ(!harness::IsOld(*s->stage), c.stageRebuilt);
    if (c.stageRebuilt) {
      EXPECT_EQ(s->stage->stageNo, c.stage);
      EXPECT_EQ(s->stage->subNo, c.area);
      EXPECT_FALSE(s->loseState);
      EXPECT_FALSE(s->familyBattle);
    }
  }
}

// Step 1 is the result for another stage: with stage 0 still loaded, this same exit would give
// step 2.
TEST_F(StageChange, NoStageAtAllCountsAsAnotherStage) {
  delete s->stage;
  s->stage = nullptr;
  ExitTo(0, 0, 0);
  s->BeginStageChange(1);
  EXPECT_EQ(s->stageStartStep, 1);
  ASSERT_NE(s->stage, nullptr);
  EXPECT_EQ(s->stage->stageNo, 0);
}

// Player 1's fighter holds a valid exit to stage 1 and a facility, so zeros and -1 afterwards show
// that its exit was not borrowed for player 3.
TEST_F(StageChange, WithoutAnExitCharacterTheStoryStartsAgainAtItsFirstArea) {
  ExitTo(1, 0, 2, FacilityHome);
  s->exitChara = 99;  // nobody with player number 3, and no earlier exit character
  s->BeginStageChange(3);
  EXPECT_EQ(s->exitStage, 0);
  EXPECT_EQ(s->exitArea, 0);
  EXPECT_EQ(s->exitPoint, 0);
  EXPECT_EQ(s->facilityId, -1);
  EXPECT_NE(s->screenMode, ScreenModeFacility);
  EXPECT_EQ(s->stageStartStep, 2);  // the same stage 0
}

TEST_F(StageChange, TheLastCharacterOfThePlayerGivesTheExit) {
  harness::FighterSetup two;
  two.side = 2;
  two.player = true;
  Human* second = h->AddFighter(two);
  ASSERT_NE(second, nullptr);
  second->status->playerNumber = 1;  // both answer to player 1; the later one wins
  ExitTo(1, 0, 0);
  second->status->exitStage = 2;
  second->status->exitArea = 0;
  s->BeginStageChange(1);
  EXPECT_EQ(s->exitChara, 1);
  // The first fighter asks for stage 1, so a 2 can only come from the second.
  EXPECT_EQ(s->exitStage, 2);
}

// Each field starts with a value other than its cleared one, so a reset that was skipped shows up.
TEST_F(StageChange, TheFightStateOfTheOldAreaIsCleared) {
  s->fieldedMembers = {1, 2};
  s->talkStates = {1};
  s->firstLinePos = s->choiceLinePos = s->secondLinePos = s->yesLinePos = s->noLinePos = s->victoryLinePos = {3};
  s->membersPresent = {true};
  s->membersRevived = 1;
  s->battleStarted = 1;
  s->familyProgress = 4;
  s->loseCountdown = 9;
  s->loseTalkDone = 1;
  s->choiceAnswer = 0;
  s->panelX = -64;
  s->warpLock = 0;
  // The exit stays within stage 0, so the clearing is shown not to depend on a change of stage
  // number.
  ExitTo(0, 1, 0);
  s->BeginStageChange(1);
  EXPECT_TRUE(s->fieldedMembers.empty());
  EXPECT_TRUE(s->talkStates.empty());
  EXPECT_TRUE(s->firstLinePos.empty() && s->choiceLinePos.empty() && s->secondLinePos.empty());
  EXPECT_TRUE(s->yesLinePos.empty() && s->noLinePos.empty() && s->victoryLinePos.empty());
  EXPECT_TRUE(s->membersPresent.empty());
  EXPECT_EQ(s->membersRevived, 0);
  EXPECT_EQ(s->battleStarted, 0);
  EXPECT_EQ(s->familyProgress, 0);
  EXPECT_EQ(s->loseCountdown, 0);
  EXPECT_EQ(s->loseTalkDone, 0);
  // The choice answer and the warp lock are reset to 1, not 0, which is why they were set to 0
  // above.
  EXPECT_EQ(s->choiceAnswer, 1);
  EXPECT_EQ(s->panelX, 0);
  EXPECT_EQ(s->warpLock, 1);
}

TEST_F(StageChange, MapChangeEntriesChooseTheChangedLayout) {
  // Stage 2 area 0 has a changed layout.
  auto variantShare = [&](std::uint8_t state, int trials) {
    // The three lists run in parallel: entry 0 names stage 2, area 0 and its state. State 0 gives
    // the changed layout every time, state 1 never, and state 2 by chance.
    s->extraMapX = {2};
    s->extraMapY = {0};
    s->extraMapState = {state};
    int variants = 0;
    for (int i = 0; i < trials; ++i) {
      ExitTo(2, 0, 0);
      s->BeginStageChange(1);
      if (s->stage->sVariant) ++variants;
    }
    return variants;
  };
  plat::SeedRand(7);
  EXPECT_EQ(variantShare(0, 5), 5);
  EXPECT_EQ(variantShare(1, 5), 0);
  // At even odds 200 trials average 100 with a deviation of about 7, so the bounds 60 and 140 lie
  // more than five deviations out; the fixed seed keeps the run repeatable.
  const int half = variantShare(2, 200);
  EXPECT_GT(half, 60);
  EXPECT_LT(half, 140);
}

TEST_F(StageChange, AFacilitySetsThePartyDownAtItsReturnPoint) {
  ASSERT_FALSE(s->stage->shopPointCol.empty());
  harness::MarkOld(*s->stage);
  // 999 is a marker position: any other x afterwards shows that the player was set down anew.
  player->status->x = 999;
  ExitTo(-1, -1, 0, FacilityUdonShop);
  s->comNum = 1;
  s->BeginStageChange(1);
  ASSERT_NE(s->stage, nullptr);
  EXPECT_TRUE(harness::IsOld(*s->stage)) << "the area is kept";
  EXPECT_NE(player->status->x, 999);
  EXPECT_EQ(player->status->screenX, 304.0);
  // One entry more than comNum, which was set to 1.
  EXPECT_EQ(s->memberGestures.size(), 2u);
  EXPECT_EQ(s->justOpened, 1);
  EXPECT_TRUE(s->music->looping);
}

TEST_F(StageChange, TheHomeBaseAfterTheClearStartsTheEndingInPlace) {
  player->status->x = 999;
  s->storyCleared = 1;
  ExitTo(-1, -1, 0, FacilityHome);
  s->BeginStageChange(1);
  EXPECT_EQ(s->screenMode, ScreenModeEnding);
  EXPECT_EQ(s->endingDelay, 14);
  EXPECT_EQ(s->firstFrame, 1);
  // Unlike the shop visit, the marker position survives: the party is not moved.
  EXPECT_EQ(player->status->x, 999);
  EXPECT_FALSE(s->music->looping);
}

TEST_F(StageChange, AHomeTalkSpeakerPlayedByAPlayerShowsAsThatSlotsHero) {
  ASSERT_FALSE(s->homeTalkData.empty());
  s->homeTalkData[0] = 7;  // the first home talk of the story says its lines as character 7
  // Character 7 sits at index 1 of the party slots, and the colours expected below come from
  // charaData row 2, not row 7.
  s->mainCharas = {0, 7, 4, 5};
  ExitTo(-1, -1, 0, FacilityHome);
  s->BeginStageChange(1);
  // Checked before the casts below, where a negative index would turn into a huge one.
  ASSERT_GE(s->eventProcess, 0);
  EXPECT_EQ(s->processKinds[static_cast<std::size_t>(s->eventProcess)], 4);
  const auto& hero = s->charaData[2];
  // Columns 7 and 10 of the hero's row are indexes into the clothes and eye colour lists, not
  // colours themselves.
  EXPECT_EQ(s->hostClothesColor, s->clothesColors[static_cast<std::size_t>(hero[7])]);
  EXPECT_EQ(s->hostEyeColor, s->eyeColors[static_cast<std::size_t>(hero[10])]);
  // The home talk is chosen but not yet marked done, unlike a boss area's event talk, which is
  // marked as soon as the area is built.
  EXPECT_FALSE(s->processDone[static_cast<std::size_t>(s->eventProcess)]);
}

}  // namespace
