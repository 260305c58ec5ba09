// A fighter running basic moves frame by frame, with the sounds the moves use loaded
// into their slots so a test can tell which of them a frame played.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../engine/wave_test_data.h"
#include "chara/human.h"
#include "chara/human_action.h"
#include "chara/human_construct_fixture.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "engine/effect_sound.h"
#include "engine/inputconvert.h"
#include "platform/dsound.h"
#include "platform/headless/script.h"

// What one frame of a move left behind.
struct BasicFrame {
  int count = 0;
  short attackType = 0;
  short takeType = 0;
  short facing = 0;
  std::size_t hits = 0;
  std::size_t guards = 0;
  bool runTime = false;
  bool chainOpen = false;
  bool followUp = false;  // any of the three
};

class BasicMoveTest : public ::testing::Test {
 protected:
  static constexpr int kSlots[] = {SoundPunch,    SoundKick,   SoundGuard,     SoundWeapon01,  SoundWeapon06,
                                   SoundWeapon12, SoundCatch0, SoundSpecial09, SoundSpecial23, SoundSpecial25};
  void SetUp() override {
    plat::headless::SetManualAudioClock(true);
    ASSERT_EQ(DirectSoundCreate8(nullptr, &g_pDirectSound, nullptr), DS_OK);
    ASSERT_EQ(g_pDirectSound->SetCooperativeLevel(nullptr, DSSCL_PRIORITY), DS_OK);
    std::string path = wavetest::WriteFile("basic.wav", wavetest::Wave(1, 8, 8000, 800));
    for (int slot : kSlots) g_effectSounds[slot] = new EffectSound(path.c_str());
  }
  void TearDown() override {
    for (int slot : kSlots) {
      delete g_effectSounds[slot];
      g_effectSounds[slot] = nullptr;
    }
    g_pDirectSound->Release();
    g_pDirectSound = nullptr;
    plat::headless::SetManualAudioClock(false);
  }

  // The slots that sounded since the last call; every voice is stopped again.
  std::vector<int> Played() {
    std::vector<int> slots;
    for (int slot : kSlots) {
      EffectSound* e = g_effectSounds[slot];
      bool busy = false;
      for (int v = 0; v < EffectSoundVoices; ++v) {
        busy = busy || e->IsBusy(v);
        if (e->voices[v]) e->voices[v]->Stop();
      }
      if (busy) slots.push_back(slot);
    }
    return slots;
  }

  // The start row, then the attackType stored as the start's epilogue does.
  void Start(short attackType) {
    ASSERT_TRUE(BasicMoveStartRow(h, attackType)) << attackType;
    s.attackType = attackType;
  }

  // One frame of the basic-move step, then the count moves toward 0 as at the next
  // frame's start. The per-frame flags are cleared first, as the action clears them.
  BasicFrame Step() {
    s.runTime = 0;
    s.followUpReady = false;
    s.punchFollowUp = s.kickFollowUp = s.weaponFollowUp = false;
    BasicMoveFrame(h);
    BasicFrame f{s.count,        s.attackType,        s.takeType,
                 s.facing,       h.hitSpheres.size(), h.guardSpheres.size(),
                 s.runTime != 0, s.followUpReady,     s.punchFollowUp || s.kickFollowUp || s.weaponFollowUp};
    if (s.count > 0) s.count -= 1;
    if (s.count < 0) s.count += 1;
    s.actionStart = false;
    return f;
  }
  // Frames until the move ends (at most `limit`), the ending frame included.
  std::vector<BasicFrame> RunToEnd(int limit = 80) {
    std::vector<BasicFrame> frames;
    for (int i = 0; i < limit; ++i) {
      frames.push_back(Step());
      if (s.attackType == AttackNone) break;
    }
    return frames;
  }

  std::unique_ptr<Human> fighter{MakeFighter()};
  Human& h = *fighter;
  Status& s = *h.status;
};

// The first count at which `pick` holds, or -99 when it never does.
template <typename F>
int FirstCount(const std::vector<BasicFrame>& frames, F pick) {
  for (const BasicFrame& f : frames)
    if (pick(f)) return f.count;
  return -99;
}
