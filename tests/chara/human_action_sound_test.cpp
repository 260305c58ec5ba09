// The sounds of jumps and guards as the action plays them.
#include "engine/audio.h"
#include "human_action_fixture.h"
#include "support/sound_recorder.h"

namespace {

class ActionSounds : public ActionTest {
 protected:
  harness::SoundRecorder sounds;
};

TEST_F(ActionSounds, JumpSoundsExceptInTheMovesThatJumpOnTheirOwn) {
  struct Case {
    short attackType;
    short hitType;
    bool sound;
  } cases[] = {{0, 0, true}, {1, 0, true}, {106, 0, false}, {117, 0, false}, {133, 0, false},
               {159, 0, false}, {251, 0, false}, {252, 0, false}, {0, HitStumble, false}};
  for (const Case& c : cases) {
    h->ResetState();
    s->attackType = c.attackType;
    s->hitType = c.hitType;
    sounds.Clear();
    h->SetMoveState(MoveJump);
    EXPECT_EQ(sounds.Heard(SoundJump), c.sound) << "attackType " << c.attackType << " hitType " << c.hitType;
  }
}

TEST_F(ActionSounds, BothButtonsJumpWithItsSound) {
  ForgetAll();
  Frame();
  sounds.Clear();
  Punch();
  Kick();
  Frame();
  EXPECT_EQ(s->movestate, MoveJump);
  EXPECT_TRUE(sounds.Heard(SoundJump));

}

// A guard begun while the last one still runs stays quiet until its last two frames.
TEST_F(ActionSounds, GuardSoundsOnceUntilItsLastTwoFrames) {
  h->StartTechnique(10);
  EXPECT_TRUE(sounds.Heard(SoundGuard));
  for (int count : {8, 3, 2}) {
    sounds.Clear();
    s->count = count;
    h->StartTechnique(10);
    EXPECT_EQ(sounds.Heard(SoundGuard), count <= 2) << "count " << count;
  }
}

}  // namespace
