// A story party in a town building for the facility screen's own tests: the change
// fixture's members and records, the coin and transfer sounds, and frames of RunFacility
// driven by the players' pads.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "chara/weapon.h"
#include "chara/weapon_create.h"
#include "engine/audio.h"
#include "engine/effect_sound.h"
#include "screens/facility/home_states.h"
#include "screens/setup/change_fixture.h"
#include "story/party.h"
#include "text/speak_chara.h"

namespace frametest {

class FacilityFrameTest : public changetest::ChangeScreenTest {
 protected:
  void SetUp() override {
    changetest::ChangeScreenTest::SetUp();
    for (int slot : {SoundCoin1, SoundTransfer}) g_effectSounds[slot] = new EffectSound(g_effectSoundFiles[slot]);
    screen->screenMode = ScreenModeFacility;
    screen->facilityId = 0;
    screen->facilityParam = 0;
    screen->step = 0;
    screen->justOpened = 1;
    screen->messageSpeed = 0;
  }
  void TearDown() override {
    for (int slot : {SoundCoin1, SoundTransfer}) {
      delete g_effectSounds[slot];
      g_effectSounds[slot] = nullptr;
    }
    changetest::ChangeScreenTest::TearDown();
  }

  // A player in each of the first `players` slots and `companions` companions behind them.
  void MakeParty(int players, int companions = 0) {
    static const int ids[4] = {0, 2, 4, 5};
    for (int i = 0; i < players + companions; ++i) AddMember(ids[i], i + 1, i < players);
    screen->memberGestures.assign(static_cast<std::size_t>(players + companions), 0);
    screen->memberGestureTimers.assign(static_cast<std::size_t>(players + companions), 0);
  }
  // A loose object of `kind` lying on the stage (the screen owns it).
  void AddObject(short kind) {
    Weapon* w = WeaponCreate(*screen, 15, kind, 0, 0, 0);
    ASSERT_NE(w, nullptr);
    screen->charas.push_back(w);
  }
  Party& PartyAt(int slot) { return *screen->parties[static_cast<std::size_t>(slot)]; }

  // One facility frame with presses on pad `pad`: 'A', 'B', 'S' Start, 'E' Select,
  // 'U'/'D'/'L'/'R' pressed, 'u'/'d'/'l'/'r' held only, '.' nothing. Gives the sounds started.
  int Key(char key, int pad = 0) {
    return Frame(&CScreenStage::RunFacility, [&] { SetKey(key, pad); });
  }
  void SetKey(char key, int pad) {
    Inputconvert& p = Pad(pad);
    if (key == 'A') p.punchPush = 1;
    if (key == 'B') p.kickPush = 1;
    if (key == 'S') p.startPush = 1;
    if (key == 'E') p.selectPush = 1;
    if (key == 'U' || key == 'u') p.yHold = -1;
    if (key == 'D' || key == 'd') p.yHold = 1;
    if (key == 'L' || key == 'l') p.xHold = -1;
    if (key == 'R' || key == 'r') p.xHold = 1;
    if (key == 'U') p.yPush = -1;
    if (key == 'D') p.yPush = 1;
    if (key == 'L') p.xPush = -1;
    if (key == 'R') p.xPush = 1;
  }
  // Frames of keys in a row; gives the sounds started.
  int Keys(const char* keys, int pad = 0) {
    int n = 0;
    for (const char* k = keys; *k; ++k) n += Key(*k, pad);
    return n;
  }

  // The first and second line of the newest bubble, or "" without one.
  std::string Line1() const { return screen->messageWindows.empty() ? "" : screen->messageWindows.back()->line1; }
  std::string Line2() const { return screen->messageWindows.empty() ? "" : screen->messageWindows.back()->line2; }
  // "とらきち「" and line n of the shop lines.
  std::string HostLine(int n) const { return "とらきち「" + screen->ShopLineText(n); }
};

}  // namespace frametest
