// One fighter on flat ground at height 0 for the timelines of techniques 58 to 87, with
// a short sound in every effect slot these techniques play, so that plays can be counted
// slot by slot (the audio clock stands still, so a started voice stays busy).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../engine/wave_test_data.h"
#include "chara/human.h"
#include "chara/human_action.h"
#include "chara/human_timeline.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "engine/effect_sound.h"
#include "engine/inputconvert.h"
#include "human_construct_fixture.h"
#include "platform/dsound.h"
#include "platform/headless/script.h"
#include "sphere/hit_sphere.h"

class Technique58Test : public ::testing::Test {
 protected:
  static constexpr int kSlots[] = {SoundPunch,     SoundKick,      SoundWeapon01,  SoundSpecial01,
                                   SoundSpecial03, SoundSpecial07, SoundSpecial14, SoundSpecial15,
                                   SoundSpecial16, SoundSpecial17, SoundSpecial18, SoundSpecial19};

  void SetUp() override {
    plat::headless::SetManualAudioClock(true);
    ASSERT_EQ(DirectSoundCreate8(nullptr, &g_pDirectSound, nullptr), DS_OK);
    ASSERT_EQ(g_pDirectSound->SetCooperativeLevel(nullptr, DSSCL_PRIORITY), DS_OK);
    std::string path = wavetest::WriteFile("technique58.wav", wavetest::Wave(1, 8, 8000, 800));
    for (int slot : kSlots) g_effectSounds[slot] = new EffectSound(path.c_str());
    s.facing = 1;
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

  // A fresh record for the next case; the fighter stays a player, so its pad stays ours.
  void Reset() {
    *h.status = Status();
    s.playerNumber = 1;
    s.facing = 1;
  }
  // What the start does around the row of a technique: flags cleared, the row, the move stored.
  void Start(short attackType) {
    s.techniqueFlag = false;
    s.followUpReady = false;
    ASSERT_TRUE(TechniqueStartRow58to87(h, attackType)) << attackType;
    s.attackType = attackType;
  }
  // The timeline of this frame; answers whether the group ran it.
  bool Frame() { return TechniqueFrame58to87(h); }
  // The next frame: the counters step and the upkeep drops the hit-copy flag first.
  void Next() {
    h.CountDown();
    s.targetOnHit = false;
    Frame();
  }
  // Runs the move from its start frame to its end; `check` sees each frame's count as the
  // timeline found it, after the frame.
  template <typename F>
  void Each(F check, int limit = 200) {
    int count = s.count;
    Frame();
    check(count);
    for (int i = 0; s.attackType != AttackNone && i < limit; ++i) {
      h.CountDown();
      s.targetOnHit = false;
      count = s.count;
      Frame();
      check(count);
    }
  }
  // Frames until the move ends or `limit` frames have passed; answers how many ran.
  int RunToEnd(int limit = 200) {
    int frames = 0;
    while (s.attackType != AttackNone && frames < limit) {
      Next();
      ++frames;
    }
    return frames;
  }
  // Whether the newest attack box is one not seen before; it is marked as seen. (A box
  // made after another was deleted may sit at the same address.)
  bool FreshBox() {
    if (h.hitSpheres.empty()) return false;
    std::vector<Status*>& marks = h.hitSpheres.back()->hitList;
    if (std::find(marks.begin(), marks.end(), &seen) != marks.end()) return false;
    marks.push_back(&seen);
    return true;
  }
  void Lift(double height) { s.z = s.topographyZ + height; }
  static int Busy(int slot) {
    int n = 0;
    for (int v = 0; v < EffectSoundVoices; ++v) n += g_effectSounds[slot]->IsBusy(v) ? 1 : 0;
    return n;
  }
  // Plays of every slot together.
  static int Playing() {
    int n = 0;
    for (int slot : kSlots) n += Busy(slot);
    return n;
  }

  Status seen;  // the mark of boxes already counted
  Inputconvert pad{};
  std::unique_ptr<Human> fighter{MakeFighter(FighterArgs().Player(1, &pad))};
  Human& h = *fighter;
  Status& s = *h.status;
};
