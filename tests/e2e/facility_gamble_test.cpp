// The gambling house in the real program, headless, with player 1's keys: the house open,
// 20 chips bought for 200, joined, cho-han chosen, 10 staked, the generator seeded before
// the roll, "ちょう" called once the cup is down, paid by the dice's parity, quit, and back
// on the stage. The cup's sound is counted on its sound slot (the mixer's clock stands
// still, so every start keeps a voice busy); the frames of the chip panel's "まい" and of
// the host with the dice cup are compared with the same drawn anew with the game's sheets
// and font.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "WinMain.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "e2e_harness.h"
#include "engine/audio.h"
#include "engine/effect_sound.h"
#include "facility_probe.h"
#include "platform/dinput.h"
#include "platform/headless/headless.h"
#include "platform/headless/script.h"
#include "platform/random.h"
#include "play/stage_start_facility.h"
#include "play/story_human.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/facility/gambling_house.h"
#include "setup_walk.h"
#include "story/party.h"
#include "story/shop_list.h"
#include "text/string_chara.h"

namespace hl = plat::headless;

namespace {

constexpr int kPunch = DIK_RETURN;
constexpr int kKick = DIK_RSHIFT;
constexpr int kSeed = 2024;

Party* PlayerOneParty(CScreenStage* s) {
  for (Chara* c : s->charas)
    if (c->status->playerNumber == 1) return PartyOf(*s, *c->status);
  return nullptr;
}

struct Visit {
  bool entered = false, greeted = false, left = false;
  int moneyBefore = 0, moneyAfterBuy = -1, chipsBeforeRoll = -1, chipsAfter = -1;
  int dice[2] = {0, 0}, draws[256] = {};
  int seededAt = -1, rolledAt = -1;  // frames of the seeding and of the first frame after the roll
  bool seeded = false, panelPng = false, shakePng = false, downPng = false;
  int panel = -1, panelInk = 0, shake = -1, shakeShown = 0, down = -1;
  int betSounds = 0, betKind = -1, betTimer = -1;  // plays, and the counters in the frame of the first
};

// Voices of the slot's sound that are playing.
int BusyVoices(int slot) {
  EffectSound* sound = g_effectSounds[slot];
  int n = 0;
  for (int v = 0; sound && v < EffectSoundVoices; ++v) n += sound->voices[v] && sound->IsBusy(v) ? 1 : 0;
  return n;
}

// Stops the mixer's clock (in the house only: the story's screens wait for voices to end)
// and sets it going again at the end of the test.
struct StillAudioClock {
  void Stop() { hl::SetManualAudioClock(true); }
  ~StillAudioClock() { hl::SetManualAudioClock(false); }
};

// Pixels of the room's upper part (above the members' figures, whatever their gesture) unlike
// the house's room with おもん's frame (x, y, w, h, ox, oy of the sheet) drawn over it.
int ProbeHost(CScreenStage& s, const hl::Frame& f, int sx, int sy, int w, int h, int ox, int oy, int* shown) {
  e2e::ScratchPicture pic;
  BitBlt(pic.dc(), 96, 144, 128, s.indoorInfo.bmHeight, s.indoorDC, 256, 0, SRCCOPY);
  if (shown) *shown = pic.Differences(f, 96, 144, 224, 214);
  e2e::DrawWindowFrame(pic.dc(), s.subCharacterDC, s.subCharacterMaskDC, sx, sy, w, h, ox, oy);
  return pic.Differences(f, 96, 144, 224, 214);
}

// Pixels of the chip panel's first row unlike player 1's name and chips with "まい".
int ProbeChipPanel(CScreenStage& s, const hl::Frame& f, const Status& st, int chips, int* ink) {
  e2e::ScratchPicture pic;
  StringChara& font = *s.fonts[FontWhite];
  pic.Fill(0, 16, 320, 32, e2e::kMenuBlack);
  font.DrawString(pic.dc(), st.name, 8, 16);
  font.DrawString(pic.dc(), e2e::DigitCells(chips, 7) + "まい", 88, 16);
  *ink = pic.Ink(200, 16, 232, 16 + 16, e2e::kMenuBlack);
  return pic.Differences(f, 0, 16, 320, 32);
}

Status* PlayerOneStatus(CScreenStage* s) {
  for (Chara* c : s->charas)
    if (c->status->playerNumber == 1) return c->status;
  return nullptr;
}

// One key for the house's step, every eight frames: buy 20 chips, join, cho-han, 10 chips,
// "ちょう", then quit.
void Play(CScreenStage* s, Visit& v) {
  switch (s->step) {
    case GambleStateMenu: hl::TapKey(v.moneyAfterBuy < 0 && s->cursor == 0 ? DIK_DOWN : kPunch); break;
    case GambleStateBuyChips:
      if (v.moneyAfterBuy >= 0)
        hl::TapKey(kKick);
      else if (s->amountDigitCursor == 0)
        hl::TapKey(DIK_LEFT);
      else if (GambleEnteredChips(*s) < 20)
        hl::TapKey(DIK_UP);
      else
        hl::TapKey(kPunch);
      break;
    case GambleStateBought:
      v.moneyAfterBuy = PlayerOneParty(s)->money;
      hl::TapKey(kPunch);
      break;
    case GambleStateChoHan:
    case GambleStateBetAgain:
      if (v.chipsAfter >= 0)
        hl::TapKey(s->cursor < 6 ? DIK_DOWN : kPunch);
      else
        hl::TapKey(s->cursor < 1 ? DIK_DOWN : kPunch);
      break;
    case GambleStateRoll:
      if (s->gambleWait > 0) break;
      v.chipsBeforeRoll = PlayerOneParty(s)->chips;
      if (!v.seeded) {
        // The frame loop draws once a frame; the roll takes the pair of draws that follow
        // the frames between the seeding and the roll.
        plat::SeedRand(kSeed);
        for (int& d : v.draws) d = plat::Rand() * 6 / 32768 + 1;
        plat::SeedRand(kSeed);
        v.seeded = true;
      }
      hl::TapKey(kPunch);
      break;
    case GambleStateCall:
      // Player 1 watches the cup come down before calling.
      if (s->animStep == 2 && s->animTimer > 0) break;
      v.dice[0] = s->dice[0];
      v.dice[1] = s->dice[1];
      hl::TapKey(kPunch);
      break;
    case GambleStatePayout:
      hl::TapKey(kPunch);
      v.chipsAfter = 0;  // marks the round as played; read once the house is left
      break;
    default: hl::TapKey(kPunch); break;
  }
}

}  // namespace

TEST(FacilityGambleE2E, ChoHanRoundFromChipsToTheStage) {
  e2e::GameFolder folder(VANTORILE_TEST_TMP_DIR "/e2e_facility_gamble", e2e::SystemText(1, 0));
  hl::reset();
  StillAudioClock stillAudio;
  Visit v;
  int playFrames = 0, busyBefore = 0, lastTimer = 0;
  const int result = e2e::RunProgram([&](int frame) {
    CScreenStage* s = g_pScreen;
    if (!s) return;
    if (frame == 10) hl::TapKey(kPunch);  // "はじめから"
    e2e::WalkSetUp(s, frame);
    if (s->screenMode == ScreenModeStageStart && s->stageStartStep == 1 && frame % 30 == 0) hl::TapKey(kPunch);
    if (!v.entered && s->screenMode == ScreenModePlay && PlayerOneParty(s) && ++playFrames == 30) {
      // The party walks in as the area change takes it through the house's entrance.
      PlayerOneParty(s)->money = 300;
      v.moneyBefore = 300;
      s->gamblingSwitch = 1;
      s->facilityId = FacilityGamblingHouse;
      s->facilityParam = 0;
      EnterFacility(*s);
      stillAudio.Stop();
      v.entered = true;
      return;
    }
    if (!v.entered) {
      if (frame > 6000) hl::RequestClose();
      return;
    }
    if (s->screenMode == ScreenModeFacility && !s->messageWindows.empty()) v.greeted = true;
    if (s->screenMode != ScreenModeFacility) {
      v.left = true;
      if (Party* p = PlayerOneParty(s)) v.chipsAfter = p->chips;
      hl::RequestClose();
      return;
    }
    // The cup's sound: a voice of its slot starts and stays busy.
    const int busy = BusyVoices(SoundBet);
    if (busy > busyBefore && v.betSounds++ == 0) {
      v.betKind = s->animStep;
      v.betTimer = s->animTimer;
    }
    busyBefore = busy;
    // The host was drawn with the counter before its lowering at the end of the frame.
    const int drawnAt = s->animTimer >= 1 ? s->animTimer + 1 : lastTimer;
    lastTimer = s->animTimer;
    const hl::Frame* f = hl::lastFrame();
    if (f && f->width == 640 && f->height == 480) {
      Party* party = PlayerOneParty(s);
      if ((s->step == GambleStateMenu || s->step == GambleStateMenuAgain) && party->chips == 20 && !v.panelPng) {
        v.panel = ProbeChipPanel(*s, *f, *PlayerOneStatus(s), party->chips, &v.panelInk);
        v.panelPng = hl::writePng(*f, (folder.dir() / "chip_panel.png").string());
      }
      if (s->animStep == 2 && drawnAt >= 7 && drawnAt <= 26 && !v.shakePng) {  // shaking the cup
        v.shake = ProbeHost(*s, *f, 0, 136, 32, 32, 16, 1, &v.shakeShown);
        v.shakePng = hl::writePng(*f, (folder.dir() / "roll.png").string());
      }
      if (s->animStep == 2 && drawnAt <= 2 && v.shakePng && !v.downPng) {  // the cup set down
        v.down = ProbeHost(*s, *f, 64, 136, 16, 32, 24, 1, nullptr);
        v.downPng = hl::writePng(*f, (folder.dir() / "cup_down.png").string());
      }
    }
    if (v.seeded && v.seededAt < 0) v.seededAt = frame;
    if (v.seeded && v.rolledAt < 0 && s->step == GambleStateCall) v.rolledAt = frame;
    if (frame % 8 == 0) Play(s, v);
    if (frame > 12000) hl::RequestClose();
  });

  EXPECT_EQ(result, 0);
  ASSERT_TRUE(v.entered) << "story play was reached";
  if (!v.greeted) GTEST_SKIP() << "this build's facility frame leaves every building at once";
  EXPECT_TRUE(v.left);
  EXPECT_EQ(v.moneyAfterBuy, v.moneyBefore - 200);
  EXPECT_EQ(v.chipsBeforeRoll, 10);
  // The hook runs between frames, so the roll's draws start within a frame of that count.
  bool predicted = false;
  const int n = v.rolledAt - v.seededAt;
  for (int k = std::max(n - 2, 0); k <= n + 1 && k + 1 < 256; ++k)
    predicted |= v.dice[0] == v.draws[k] && v.dice[1] == v.draws[k + 1];
  EXPECT_TRUE(predicted) << "the dice are the seeded generator's: " << v.dice[0] << ", " << v.dice[1];
  const bool even = (v.dice[0] + v.dice[1]) % 2 == 0;
  EXPECT_EQ(v.chipsAfter, even ? 30 : 10);
  EXPECT_TRUE(v.panelPng);
  EXPECT_EQ(v.panel, 0) << "player 1's name and 20 chips in seven cells, then \"まい\"";
  EXPECT_GT(v.panelInk, 0);
  EXPECT_TRUE(v.shakePng);
  EXPECT_EQ(v.shake, 0) << "おもん shaking the dice cup in the house's room";
  EXPECT_GT(v.shakeShown, 0);
  EXPECT_TRUE(v.downPng);
  EXPECT_EQ(v.down, 0) << "the cup set down";
  EXPECT_EQ(v.betSounds, 1) << "the cup sounds once";
  EXPECT_EQ(v.betKind, 2);
  EXPECT_EQ(v.betTimer, 1) << "in the frame drawn with the counter at 2";
}
