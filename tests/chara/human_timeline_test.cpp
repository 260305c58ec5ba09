#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "../engine/wave_test_data.h"

#include "chara/human.h"
#include "chara/human_construct_fixture.h"
#include "chara/human_timeline.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "engine/effect_sound.h"
#include "platform/dsound.h"
#include "platform/headless/script.h"
#include "sphere/guard_sphere.h"
#include "sphere/hit_sphere.h"

namespace {

TEST(HumanTimeline, BoxesAreMadeForTheMoveAndClearedByKind) {
  std::unique_ptr<Human> h(MakeFighter());
  Status& s = *h->status;
  s.attackType = 101;
  s.facing = 0;
  TimelineHit(*h);
  TimelineHit(*h);
  TimelineGuard(*h, 3);
  ASSERT_EQ(h->hitSpheres.size(), 2u);
  EXPECT_EQ(h->hitSpheres[0]->createdAttackType, 101);
  EXPECT_EQ(h->hitSpheres[0]->createdFacing, 0);
  ASSERT_EQ(h->guardSpheres.size(), 1u);
  TimelineClearHits(*h);
  EXPECT_TRUE(h->hitSpheres.empty());
  EXPECT_EQ(h->guardSpheres.size(), 1u);
  TimelineClearGuards(*h);
  EXPECT_TRUE(h->guardSpheres.empty());
  TimelineClearGuards(*h);  // nothing left is no fault
}

TEST(HumanTimeline, ForwardFollowsTheFacing) {
  Status s;
  s.facing = 1;
  EXPECT_EQ(TimelineForward(s, 2.5), 2.5);
  s.facing = 0;
  EXPECT_EQ(TimelineForward(s, 2.5), -2.5);
}

}  // namespace

namespace {

// A fighter with a jump sound in its slot of the sound table.
class TimelineSounds : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::headless::SetManualAudioClock(true);
    ASSERT_EQ(DirectSoundCreate8(nullptr, &g_pDirectSound, nullptr), DS_OK);
    ASSERT_EQ(g_pDirectSound->SetCooperativeLevel(nullptr, DSSCL_PRIORITY), DS_OK);
    std::string path = wavetest::WriteFile("jump.wav", wavetest::Wave(1, 8, 8000, 800));
    g_effectSounds[SoundJump] = new EffectSound(path.c_str());
  }
  void TearDown() override {
    delete g_effectSounds[SoundJump];
    g_effectSounds[SoundJump] = nullptr;
    g_pDirectSound->Release();
    g_pDirectSound = nullptr;
    plat::headless::SetManualAudioClock(false);
  }
  int starts(const std::function<void()>& act) {
    int before = plat::headless::VirtualSoundStarts();
    act();
    return plat::headless::VirtualSoundStarts() - before;
  }
  std::unique_ptr<Human> h{MakeFighter()};
};

TEST_F(TimelineSounds, SoundPlaysAtTheFighter) {
  EXPECT_EQ(starts([&] { TimelineSound(*h, SoundJump); }), 1);
  EXPECT_EQ(starts([&] { TimelineSound(*h, -1); }), 0);  // no slot, no sound
}

// A jump is heard, save from a reaction or a move that jumps with its own sound.
TEST_F(TimelineSounds, JumpSoundExceptions) {
  struct Case {
    short attackType, hitType;
    int sounds;
  } cases[] = {{0, 0, 1}, {2, 0, 1}, {117, 0, 0}, {252, 0, 0}, {0, HitStrong, 0}};
  for (const Case& c : cases) {
    h->status->attackType = c.attackType;
    h->status->hitType = c.hitType;
    EXPECT_EQ(starts([&] { h->SetMoveState(MoveJump); }), c.sounds) << c.attackType << " " << c.hitType;
  }
}

}  // namespace
