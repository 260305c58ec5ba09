// The scene with a visiting townsperson: the visitor made and placed, the lines with their
// speakers and poses, the skip, the end, and the camera that holds the view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chara/chara.h"
#include "chara/human.h"
#include "chara/status.h"
#include "events_fixture.h"
#include "screens/events/event_scene.h"
#include "stage/stage.h"
#include "text/speak_chara.h"
#include "text/speech.h"

namespace {

class EventScene : public EventsTest {
 protected:
  Human* fighter(short side, bool player = false) {
    harness::FighterSetup setup;
    setup.side = side;
    setup.player = player;
    return h->AddFighter(setup);
  }
  // A scene of bystander row 0 with `lines`, whose process 1 sets `flags`.
  void open(std::vector<int> lines, std::vector<std::int16_t> flags = {}) {
    s->eventTalkData = {{0, 1}};
    s->eventTalkLists = {std::move(lines)};
    s->processSetFlags = {{}, std::move(flags)};
    s->eventTalkNo = 0;
    s->eventProcess = 1;
    s->justOpened = 1;
    s->screenMode = ScreenModeEventScene;
  }
  Human* partner() {
    Human* p = h->AddFighter({});
    p->status->name = "たろう";
    p->status->inExitZone = false;
    return p;
  }
};

TEST_F(EventScene, LinesAlternateSpeakersAndPunchSkipsToTheNext) {
  Human* p = partner();
  Human* enemy = fighter(2);
  enemy->status->inExitZone = true;
  s->speeches[SpeechTalk]->texts[65] = "○○○○○です-○○○○○と△△△△△△△△△△△△△△△";
  s->speeches[SpeechTalk]->texts[66] = "はい";
  open({650, 663, 661}, {40});
  s->eventFlags.assign(5, false);
  const std::size_t before = s->charas.size();
  s->RunEventScene();
  ASSERT_EQ(s->charas.size(), before + 1);
  Chara* visitor = s->charas.back();
  EXPECT_EQ(visitor->status->name, s->neutralCharaNames[0]);
  EXPECT_EQ(visitor->status->facing, p->status->x <= visitor->status->x ? 0 : 1);
  ASSERT_EQ(s->messageWindows.size(), 1u);
  EXPECT_EQ(s->messageWindows[0]->line1, "たろう「たろうです");
  EXPECT_EQ(s->messageWindows[0]->line2, "　　　　○○○○○とたろうたろうたろう");
  EXPECT_EQ(p->status->movestate, MoveTalk);
  EXPECT_EQ(visitor->status->movestate, MoveListen);
  EXPECT_EQ(p->status->count, SceneTalkCycle);

  // Slot 3 is the visitor's, like slot 1; punch skips the line and shows the next at once.
  press(0, 0, true, false);
  s->RunEventScene();
  ASSERT_EQ(s->messageWindows.size(), 1u);
  EXPECT_EQ(s->messageWindows[0]->line1, s->neutralCharaNames[0] + "「はい");
  EXPECT_EQ(visitor->status->movestate, MoveTalk);
  EXPECT_EQ(p->status->movestate, MoveListen);
  release();
  s->RunEventScene();
  EXPECT_EQ(s->familyProgress, 2);

  // A kick on the last line ends the scene in the same frame.
  press(0, 0, false, true);
  s->RunEventScene();
  press(0, 0, false, true);
  s->RunEventScene();
  EXPECT_EQ(s->screenMode, ScreenModePlay);
  EXPECT_EQ(s->charas.size(), before);
  EXPECT_EQ(s->sceneVisitor, nullptr);
  EXPECT_FALSE(enemy->status->inExitZone);
  EXPECT_EQ(p->status->movestate, 0);
  ASSERT_EQ(s->eventFlags.size(), 41u);
  EXPECT_TRUE(s->eventFlags[40]);
  EXPECT_FALSE(s->eventFlags[20]);
  EXPECT_EQ(s->eventTalkNo, 0);
  EXPECT_EQ(s->eventProcess, 0);
  ASSERT_NE(s->music, nullptr);
}

TEST_F(EventScene, EmptySceneEndsInItsFirstFrameAndNoPartnerTalksUnnamed) {
  open({});
  const std::size_t before = s->charas.size();
  s->RunEventScene();
  EXPECT_EQ(s->screenMode, ScreenModePlay);
  EXPECT_EQ(s->charas.size(), before);

  // Nobody on side 1: the visitor still comes; slot-0 lines have no name, no pose changes.
  s->speeches[SpeechTalk]->texts[65] = "△△△△△さん";
  open({650});
  s->RunEventScene();
  ASSERT_EQ(s->charas.size(), before + 1);
  ASSERT_EQ(s->messageWindows.size(), 1u);
  EXPECT_EQ(s->messageWindows[0]->line1, "「さん");
  EXPECT_EQ(s->charas.back()->status->movestate, 0);
  MenuDeleteWindows(s->messageWindows);
  s->RunEventScene();
  EXPECT_EQ(s->charas.size(), before);
}

TEST_F(EventScene, VisitorComesIntoTheFirstSpawnAreaWhollyInView) {
  Stage& st = *h->stage;
  st.outsideLeft = 2;
  st.followerAreaCol1 = {1, 30, 42};
  st.followerAreaCol2 = {20, 40, 60};
  // At scroll 0 the columns 0-40 of the area are in view; area 0 reaches one out of them.
  EXPECT_EQ(SceneVisitorArea(st, 0), 1);
  EXPECT_EQ(SceneVisitorArea(st, -200), 1);
  EXPECT_EQ(SceneVisitorArea(st, -500), 2);
  EXPECT_EQ(SceneVisitorArea(st, -900), 0);  // none in view
}

TEST_F(EventScene, CameraHoldsTheViewWithinTheStage) {
  s->stageBackInfo.bmWidth = 1280;
  Human* a = fighter(1, true);
  Human* b = fighter(2, true);
  Human* other = fighter(3);
  struct Case {
    bool two;
    double x, screenX, moveX, camera;
    double wantScreenX, wantCamera;
  } cases[] = {
      {false, 100, 304, 0, 0, 100, 0},          // the left edge holds
      {false, 1200, 304, 0, 0, 560, -640},      // the right edge holds
      {false, 600, 304, 0, -296, 304, -296},    // in the middle nothing moves
      {false, 500, 200, 0, -300, 200, -300},    // standing still left of the line: no nudge
      {false, 500, 180, -10, -320, 176, -324},  // a push over the left line scrolls
      {true, 400, 0, 0, 0, 204, -196},          // two players are centred
  };
  for (const Case& c : cases) {
    a->status->x = c.x;
    a->status->screenX = c.screenX;
    a->status->moveX = c.moveX;
    b->status->playerNumber = c.two ? 2 : 0;
    b->status->x = 600;
    other->status->x = 193.5;
    s->cameraX = c.camera;
    SceneCameraStep(*s);
    EXPECT_EQ(a->status->screenX, c.wantScreenX) << c.x;
    EXPECT_EQ(s->cameraX, c.wantCamera) << c.x;
    if (c.two) {
      EXPECT_EQ(b->status->screenX, 404);
      EXPECT_EQ(other->status->screenX, -2);  // -2.5 rounds up
    }
  }
}

}  // namespace
