// The camera: the single player's dead zone, the group's centre, the duel's glide, the
// drift with nobody up, the pixel snap and the leaving of an area.
#include <cmath>

#include "engine/audio.h"
#include "match_fixture.h"
#include "platform/dsound.h"
#include "support/sound_recorder.h"

TEST(SnapToPixel, SnapsOnTheScrollsGridWithHalvesGoingUp) {
  struct Case {
    double s, camera, expected;
  };
  // The last two-argument cases fit rounding the place and the scroll apart: 89.8 on -10.6 is
  // place 100.4, so 100 and -11 give 89. The -0.9999995 case tells floor(s + 0.5) from a cast,
  // which would cut -0.4999995 to 0.
  for (const Case& c : {Case{-12.5, 0, -12}, Case{12.5, 0, 13}, Case{3.7, 0, 4}, Case{3.3, 0, 3}, Case{89.8, -10.6, 89},
                        Case{89.1, -10.4, 90}, Case{-0.9999995, 0, -1}}) {
    EXPECT_EQ(CScreenStage::SnapToPixel(c.s, c.camera), c.expected) << c.s << " on " << c.camera;
  }
  EXPECT_EQ(CScreenStage::SnapToPixel(-12.5), -12);
}

// The walk from 400 in steps of 3 lands on 430 at the tenth tick; from then on the scroll alone
// must absorb each step.
TEST_F(MatchTest, SinglePlayerIsHeldAt430WhileTheScrollTakesTheWalk) {
  StoryArea(1, 2000);
  Status& p = F(0);
  p.x = 400;
  p.screenX = 400;
  p.moveX = 3;
  bool reached = false;
  for (int tick = 0; tick < 200; ++tick) {
    p.x += p.moveX;
    s->UpdateCamera();
    if (p.screenX == 430) reached = true;
    if (reached) {
      ASSERT_EQ(p.screenX, 430) << tick;
      ASSERT_EQ(s->cameraX, std::floor(430 - p.x + 0.5));
    }
  }
  EXPECT_TRUE(reached);
  EXPECT_EQ(h->layer->status->screenX, s->cameraX) << "the scenery holds the scroll";
  const double held = s->cameraX;
  p.moveX = 0;
  s->UpdateCamera();
  EXPECT_EQ(p.screenX, 430) << "stopped, it stays";
  EXPECT_EQ(s->cameraX, held);

  // At the right end the scroll stops and the player walks on toward the edge.
  p.moveX = 3;
  // The scroll can hold the player only until x passes 1790, where 430 - 1790 meets the limit of
  // 640 - 2000 = -1360. These ticks walk well beyond that.
  for (int tick = 0; tick < 600; ++tick) {
    p.x += p.moveX;
    s->UpdateCamera();
  }
  EXPECT_EQ(s->cameraX, 640 - 2000);
  EXPECT_GT(p.screenX, 430);
  EXPECT_DOUBLE_EQ(p.screenX, p.x + s->cameraX);
}

// The steps of 4 pass 430 at the third tick, where a wide picture would scroll. Here 640 - 300 is
// positive, so it cannot serve as the right-hand limit.
TEST_F(MatchTest, PictureNarrowerThanTheScreenDoesNotScroll) {
  StoryArea(1, 300);
  Status& p = F(0);
  p.x = p.screenX = 420;
  p.moveX = 4;
  for (int tick = 0; tick < 20; ++tick) {
    p.x += p.moveX;
    s->UpdateCamera();
    ASSERT_EQ(s->cameraX, 0);
  }
  EXPECT_DOUBLE_EQ(p.screenX, p.x);
}

TEST_F(MatchTest, GroupIsCentredAt304WithinTheStage) {
  struct Case {
    double x1, x2, camera;
  };
  StoryArea(2, 2000);
  // The midpoint 600 gives 304 - 600 = -296. Midpoint 150 would give 154 and is held at 0; 1900
  // would give -1596 and is held at -1360. One call gets there, without a glide.
  for (const Case& c : {Case{500, 700, -296}, Case{100, 200, 0}, Case{1800, 2000, 640 - 2000}}) {
    F(0).x = c.x1;
    F(1).x = c.x2;
    s->UpdateCamera();
    EXPECT_EQ(s->cameraX, c.camera) << c.x1;
    EXPECT_EQ(F(0).screenX, c.x1 + c.camera);
  }
}

TEST_F(MatchTest, DuelCameraGlidesAndSnapsWithinTwoPixels) {
  Duel(2);
  s->stageBackInfo.bmWidth = 2000;
  s->cameraX = 0;
  F(0).x = 500;
  F(1).x = 700;  // centred at -296
  s->UpdateCamera();
  // 296 / 16 + 1 = 19.5, and -19.5 rounds up to -19.
  EXPECT_EQ(s->cameraX, -19) << "a sixteenth of 296 and one pixel, rounded";
  int ticks = 1;
  // The extra pixel keeps the glide moving: with 7 left, 7 / 16 alone would round to no step. The
  // tick limit ends the loop should it stall.
  while (s->cameraX != -296 && ticks < 200) {
    const double before = s->cameraX;
    s->UpdateCamera();
    ASSERT_LT(s->cameraX, before) << "always on its way";
    ++ticks;
  }
  EXPECT_EQ(s->cameraX, -296);
  EXPECT_GT(ticks, 20);
}

TEST_F(MatchTest, WithEveryPlayerDownTheScrollDriftsToTheLeftEnd) {
  StoryArea(1, 2000);
  F(0).defeated = true;
  s->cameraX = -5;
  s->UpdateCamera();
  EXPECT_EQ(s->cameraX, -3);
  s->UpdateCamera();
  s->UpdateCamera();
  // Steps of 2 go -5, -3, -1; the last is cut short at 0 instead of reaching 1.
  EXPECT_EQ(s->cameraX, 0);
  EXPECT_EQ(F(0).screenX, std::floor(F(0).x + 0.5));
}

TEST_F(MatchTest, AreaIsLeftWhenEveryStandingPlayerIsInAnExit) {
  StoryArea(2, 2000);
  F(0).exitRequest = true;
  s->CheckAreaExit();
  EXPECT_EQ(s->screenMode, ScreenModePlay) << "player 2 is not in an exit";
  F(1).defeated = true;
  F(0).inExitZone = F(1).inExitZone = true;
  s->CheckAreaExit();
  EXPECT_EQ(s->screenMode, ScreenModeStageStart) << "only the one up must reach it";
  // Requesters are listed by player number, counted from 1, so F(0) appears as 1.
  EXPECT_EQ(s->exitRequesters, (std::vector<int>{1}));
  EXPECT_FALSE(F(0).inExitZone);
  EXPECT_FALSE(F(1).inExitZone);

  s->screenMode = ScreenModePlay;
  g_duelActive = 1;
  s->CheckAreaExit();
  EXPECT_EQ(s->screenMode, ScreenModePlay) << "duels never leave";
  // The list still held player 1 from the exit above, so the call must empty it even when a duel
  // keeps the area.
  EXPECT_TRUE(s->exitRequesters.empty());
}

TEST_F(MatchTest, ListenerMovesWithTheScroll) {
  harness::SoundRecorder sounds;  // the device the listener belongs to
  DSBUFFERDESC desc{};
  desc.dwSize = 36;
  desc.dwFlags = DSBCAPS_PRIMARYBUFFER | DSBCAPS_CTRL3D;
  IDirectSoundBuffer* primary = nullptr;
  ASSERT_TRUE(SUCCEEDED(g_pDirectSound->CreateSoundBuffer(&desc, &primary, nullptr)));
  ASSERT_TRUE(SUCCEEDED(primary->QueryInterface(IID_IDirectSound3DListener, reinterpret_cast<void**>(&g_pListener))));
  // The listener holds its own reference, so the primary buffer's can go now.
  primary->Release();

  StoryArea(2, 2000);
  F(0).x = 500;
  F(1).x = 700;
  s->UpdateCamera();  // from 0 to -296 at once
  D3DVECTOR v = {};
  g_pListener->GetVelocity(&v);
  // Velocity is the scroll's change in this tick times 0.025, here -7.4; the next call must write
  // 0 over it.
  EXPECT_FLOAT_EQ(v.x, -296 * 0.025f);
  s->UpdateCamera();
  g_pListener->GetVelocity(&v);
  EXPECT_EQ(v.x, 0) << "the camera stands still";

  // Released while the recorder still lives, and cleared so that later tests find no stale
  // listener.
  g_pListener->Release();
  g_pListener = nullptr;
}
