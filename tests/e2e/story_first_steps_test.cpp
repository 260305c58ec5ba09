// A new story played as the README tells a new player, headless through the real frame loop:
// "はじめから", the opening skipped with Start, one player with one companion; player 1 walks
// the first town to and fro with the arrow keys until the family that roams it shows up,
// punches its henchmen (Enter), and then walks on past them, off the town's last area into the
// next stage, whose card names the new place. And the town's pit, which a fighter climbs out of.
#include <gtest/gtest.h>

#include <cmath>

#include "WinMain.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "e2e_harness.h"
#include "platform/dinput.h"
#include "platform/headless/headless.h"
#include "platform/headless/script.h"
#include "platform/random.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "setup_walk.h"
#include "stage/stage.h"

namespace hl = plat::headless;

namespace {

constexpr int kPunch = DIK_RETURN;

Status* PlayerOne(CScreenStage* s) {
  for (Chara* c : s->charas)
    if (c->status->playerNumber == 1) return c->status;
  return nullptr;
}

bool IsEnemy(const Status& st) {
  return st.charaType == CharaTypeHuman && st.side <= 0 && !st.bystander && !st.neutral && !st.removed;
}

// The nearest enemy still on its feet, or null.
Status* NearestEnemy(CScreenStage* s, const Status& me) {
  Status* best = nullptr;
  for (Chara* c : s->charas) {
    Status& st = *c->status;
    if (!IsEnemy(st) || st.defeated) continue;
    if (!best || std::fabs(st.x - me.x) < std::fabs(best->x - me.x)) best = &st;
  }
  return best;
}

// Holds exactly the arrow keys asked for.
void Steer(int dx, int dy) {
  (dx > 0 ? hl::PressKey : hl::ReleaseKey)(DIK_RIGHT);
  (dx < 0 ? hl::PressKey : hl::ReleaseKey)(DIK_LEFT);
  (dy > 0 ? hl::PressKey : hl::ReleaseKey)(DIK_DOWN);
  (dy < 0 ? hl::PressKey : hl::ReleaseKey)(DIK_UP);
}

struct Seen {
  int playFrame = 0;
  int fightFrame = 0;  // enemies first stood in the player's area
  int hitFrame = 0;    // player 1's first blow on an enemy
  int fightStage = -1;
  int introFrames = 0;  // the next stage's card
  int stageAtEnd = -1;
  bool fightPng = false;
};

}  // namespace

TEST(StoryFirstSteps, FromTheOpeningToTheFirstFightAndOnToTheNextStage) {
  e2e::GameFolder folder(VANTORILE_TEST_TMP_DIR "/e2e_story_first_fight", e2e::SystemText(1, 0));
  hl::reset();
  Seen seen;
  bool walkLeft = false, blocked = false;
  double lastX = 0;
  const int result = e2e::RunProgram([&](int frame) {
    CScreenStage* s = g_pScreen;
    if (!s) return;
    hl::setKeepingFrames(!seen.hitFrame && seen.fightFrame);  // the fight's frames only
    if (frame == 5) plat::SeedRand(4);                        // the game seeds with the time: one run, one story
    if (frame == 10) hl::TapKey(DIK_RETURN);                  // "はじめから"
    e2e::WalkSetUp(s, frame, 1);
    if (frame > 40000) hl::RequestClose();
    if (s->screenMode == ScreenModeStageStart && s->stageStartStep == 1) ++seen.introFrames;
    if (s->screenMode == ScreenModeEventTalk || s->screenMode == ScreenModeEventChoice) {
      Steer(0, 0);
      if (frame % 8 == 0) hl::TapKey(kPunch);  // the next line; "はい" stands first
    }
    Status* me = s->screenMode == ScreenModePlay ? PlayerOne(s) : nullptr;
    if (!me) return;
    if (!seen.playFrame) seen.playFrame = frame;
    for (Chara* c : s->charas) {
      const Status& st = *c->status;
      if (!IsEnemy(st)) continue;
      if (!seen.fightFrame) {
        seen.fightFrame = frame;
        seen.fightStage = s->stageNo;
      }
      if (!seen.hitFrame && st.hitBy == me && st.life < st.lifeMax) {
        seen.hitFrame = frame;
        if (const hl::Frame* f = hl::lastFrame())
          seen.fightPng = hl::writePng(*f, (folder.dir() / "fight.png").string());
      }
    }
    Status* foe = NearestEnemy(s, *me);
    if (foe && !seen.hitFrame) {
      // Face the enemy on its row and punch.
      const double dx = foe->x - me->x, dy = foe->y - me->y;
      Steer(std::fabs(dx) > 40 ? (dx > 0 ? 1 : -1) : 0, std::fabs(dy) > 6 ? (dy > 0 ? 1 : -1) : 0);
      if (std::fabs(dx) <= 40 && ((dx > 0) != (me->facing == 1))) Steer(dx > 0 ? 1 : -1, 0);
      if (frame % 6 == 0) hl::TapKey(kPunch);
    } else if (!seen.hitFrame) {
      // Until the first fight the party walks the town to and fro, looking for the family.
      const double right = (s->stage->mapWidth - 2 * s->stage->outsideLeft) * 16;
      if (s->areaNo == 2 && me->x > right - 160) walkLeft = true;
      if (s->areaNo == 0 && me->x < 160) walkLeft = false;
      Steer(walkLeft ? -1 : 1, 0);
    } else {
      // Then on to the right, round whoever stands in the way: the town's last area leads
      // into the next stage.
      if (frame % 30 == 0) {
        blocked = me->x < lastX + 8;
        lastX = me->x;
      }
      Steer(1, blocked ? ((frame / 90) % 2 ? 1 : -1) : 0);
    }
    if (s->stageNo != 0) {
      seen.stageAtEnd = s->stageNo;
      Steer(0, 0);
      hl::RequestClose();
    }
  });

  EXPECT_EQ(result, 0);
  EXPECT_GT(seen.playFrame, 0);
  EXPECT_GT(seen.fightFrame, 0) << "an enemy family meets the party in the first town";
  EXPECT_EQ(seen.fightStage, 0);
  EXPECT_GT(seen.hitFrame, 0) << "player 1's punch lands on an enemy";
  EXPECT_TRUE(seen.fightPng);
  EXPECT_EQ(seen.stageAtEnd, 1) << "the road leads on from the town's last area";
  EXPECT_GT(seen.introFrames, 0) << "the new stage shows its card";
}

// The pit in the town's second area: player 1 stands before the dark strip under the long
// bench and holds Up; the fighter drops into the pit, and the fall leads the party out at once,
// back to the area's start, where player 1 plays on.
TEST(StoryFirstSteps, AFighterWhoFallsIntoThePitClimbsOutAtTheAreasStart) {
  e2e::GameFolder folder(VANTORILE_TEST_TMP_DIR "/e2e_story_pit", e2e::SystemText(1, 0));
  hl::reset();
  int fellFrame = 0, backFrame = 0, areaBack = -1;
  double xBack = 0;
  bool activeAgain = false;
  const int result = e2e::RunProgram([&](int frame) {
    CScreenStage* s = g_pScreen;
    if (!s) return;
    hl::setKeepingFrames(false);
    if (frame == 5) plat::SeedRand(4);
    if (frame == 10) hl::TapKey(DIK_RETURN);
    e2e::WalkSetUp(s, frame, 1);
    if (frame > 6000) hl::RequestClose();
    Status* me = s->screenMode == ScreenModePlay ? PlayerOne(s) : nullptr;
    if (!me || s->stageNo != 0) return;
    if (s->areaNo == 0) Steer(1, 0);
    if (s->areaNo != 1) return;
    if (!fellFrame) {
      // Before the pit's columns (15 to 19), then up toward the bench.
      const double dx = 272 - me->x;
      Steer(std::fabs(dx) > 8 ? (dx > 0 ? 1 : -1) : 0, std::fabs(dx) > 8 ? 0 : -1);
      if (me->z < -8) {
        fellFrame = frame;
        Steer(0, 0);
      }
      return;
    }
    if (!backFrame && me->z == 0) {
      backFrame = frame;
      areaBack = s->areaNo;
      xBack = me->x;
    }
    if (backFrame && frame == backFrame + 30) {
      activeAgain = !me->fellOut && !me->defeated;
      hl::RequestClose();
    }
  });
  EXPECT_EQ(result, 0);
  ASSERT_GT(fellFrame, 0) << "holding Up before the bench walks into the pit";
  ASSERT_GT(backFrame, 0) << "the fallen fighter comes back";
  EXPECT_LT(backFrame - fellFrame, 120) << "the fall leads out at once";
  EXPECT_EQ(areaBack, 1);
  EXPECT_NEAR(xBack, 112.0, 0.01) << "at the area's start";
  EXPECT_TRUE(activeAgain);
}
