// The first family's offer in the real program, headless, with one player and one companion:
// the family brought into the party's area talks one bubble per line with its voices, asks,
// and the "＞" shows once the question is revealed; punch accepts, the asker joins, and the
// companion selection puts him in the companion's slot, back in the home base.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "WinMain.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "e2e_harness.h"
#include "platform/dinput.h"
#include "platform/headless/headless.h"
#include "platform/headless/script.h"
#include "platform/random.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/facility/home_states.h"
#include "setup_walk.h"
#include "story/family.h"
#include "support/old_mark.h"

namespace hl = plat::headless;

namespace {

constexpr int kPunch = DIK_RETURN;
constexpr int kAsker = 7;  // the story character who offers to join

Chara* PlayerOne(CScreenStage* s) {
  for (Chara* c : s->charas)
    if (c->status->playerNumber == 1) return c;
  return nullptr;
}

Family* Offering(CScreenStage* s) {
  for (Family* f : s->families)
    if (std::find(f->memberCharas.begin(), f->memberCharas.end(), kAsker) != f->memberCharas.end()) return f;
  return nullptr;
}

int PartyIndexOf(const CScreenStage* s, int storyChara) {
  for (std::size_t i = 0; i < s->partyCharas.size(); ++i)
    if (s->partyCharas[i] && s->partyCharas[i]->status->storyCharaId == storyChara) return static_cast<int>(i);
  return -1;
}

struct Seen {
  int talkFrames = 0, choiceFrames = 0, maxWindows = 0, lines = 0, bubblePixels = 0, voiced = 0;
  bool markWhileShown = false, markBeforeShown = false, answered = false;
  bool joined = false, selecting = false;
  int mode = -1, step = -1, side2Chara = -1;
  bool side2Controlled = false, oldWaitsWithoutPurse = false;
  std::string track;
};

}  // namespace

TEST(FamilyOfferE2E, TheAskerJoinsAndTakesTheCompanionSlot) {
  e2e::GameFolder folder(VANTORILE_TEST_TMP_DIR "/e2e_family_offer", e2e::SystemText(1, 0));
  hl::reset();
  int playFrames = 0, broughtAt = 0, selectAt = 0, oldCompanion = -1;
  Seen seen;
  int soundsBefore = 0;

  const int result = e2e::RunProgram([&](int frame) {
    CScreenStage* s = g_pScreen;
    if (!s) return;
    if (frame == 5) plat::SeedRand(4);
    if (frame == 10) hl::TapKey(kPunch);  // "はじめから"
    e2e::WalkSetUp(s, frame, 1);
    if (s->screenMode == ScreenModeStageStart && s->stageStartStep == 1 && frame % 30 == 0) hl::TapKey(kPunch);
    // Some frames into play the offering family is brought into the party's area.
    if (!broughtAt && s->screenMode == ScreenModePlay && PlayerOne(s) && ++playFrames == 30) {
      if (Family* f = Offering(s)) {
        f->stage = s->stageNo;
        f->area = s->areaNo;
        s->enemyAppearance = 0;  // no henchmen first: the family comes out at once
        soundsBefore = hl::VirtualSoundStarts();
        broughtAt = frame;
      }
    }
    if (!broughtAt) return;
    // The home area is wider than the screen: player 1 walks right until the family, come out
    // at the area's far end, stands on the screen and talks.
    if (!seen.talkFrames && s->screenMode == ScreenModePlay)
      hl::PressKey(DIK_RIGHT);
    else
      hl::ReleaseKey(DIK_RIGHT);
    if (s->screenMode == ScreenModeEventTalk) {
      ++seen.talkFrames;
      seen.maxWindows = std::max(seen.maxWindows, static_cast<int>(s->messageWindows.size()));
      // A line's window is marked once counted: the next may be given the same address.
      if (SpeakChara* w = s->messageWindows.empty() ? nullptr : s->messageWindows.back(); w && !harness::IsOld(*w)) {
        EXPECT_TRUE(harness::MarkOld(*w)) << "a line's window has two rows";
        ++seen.lines;
        // Its voice starts with it (the line's frame already ran).
        seen.voiced += hl::VirtualSoundStarts() > soundsBefore ? 1 : 0;
      }
      soundsBefore = hl::VirtualSoundStarts();
      // The bubble's first row, drawn from (96, 416).
      if (const hl::Frame* f = hl::lastFrame(); f && !s->messageWindows.empty())
        seen.bubblePixels = std::max(seen.bubblePixels, e2e::CountColour(*f, 96, 416, 400, 432, 0xFFFFFFu));
    }
    if (s->screenMode == ScreenModeEventChoice && !seen.answered) {
      ++seen.choiceFrames;
      // The picture presented last: the mark before "はい" once the question is revealed.
      if (const hl::Frame* f = hl::lastFrame()) {
        const bool mark = e2e::CountColour(*f, 192, 448, 208, 464, 0xFFFFFFu) > 0;
        (s->talkShown ? seen.markWhileShown : seen.markBeforeShown) |= mark;
      }
      if (s->talkShown && seen.choiceFrames % 8 == 0) {
        hl::TapKey(kPunch);
        seen.answered = true;
      }
    }
    if (seen.answered && !seen.joined && PartyIndexOf(s, kAsker) >= 0 && s->screenMode == ScreenModePlay) {
      seen.joined = true;
      // The home base opens the companion selection: its entry contract.
      oldCompanion = -1;
      for (std::size_t i = 0; i < s->partyCharas.size(); ++i)
        if (s->partyCharas[i] && s->partyCharas[i]->status->side == 2) oldCompanion = static_cast<int>(i);
      s->screenMode = ScreenModePartySelect;
      s->justOpened = 1;
      selectAt = frame;
    }
    if (selectAt && frame > selectAt) {
      const int t = frame - selectAt;
      if (s->screenMode == ScreenModePartySelect && s->step == 0 && t % 8 == 0) {
        const int want = s->operatingPlayer == 0 ? s->slotChoices[0] : PartyIndexOf(s, kAsker);
        const int at = s->slotChoices[static_cast<std::size_t>(s->operatingPlayer)];
        // Two columns: the column first, then the row.
        if (at % 2 != want % 2)
          hl::TapKey(at % 2 < want % 2 ? DIK_RIGHT : DIK_LEFT);
        else if (at != want)
          hl::TapKey(at < want ? DIK_DOWN : DIK_UP);
        else
          hl::TapKey(kPunch);
      }
      if (s->screenMode == ScreenModeFacility && !seen.selecting) {
        seen.selecting = true;
        seen.mode = s->screenMode;
        seen.step = s->step;
        seen.track = s->pathBuffer;
        for (Chara* c : s->charas)
          if (c->status->side == 2) {
            seen.side2Chara = c->status->storyCharaId;
            for (COMAction* a : s->comActions) seen.side2Controlled |= a && a->chara == c;
          }
        if (oldCompanion >= 0 && static_cast<std::size_t>(oldCompanion) < s->partyCharas.size()) {
          const Status& old = *s->partyCharas[static_cast<std::size_t>(oldCompanion)]->status;
          seen.oldWaitsWithoutPurse = old.side != 2 && old.purse == nullptr;
        }
        hl::RequestClose();
      }
    }
    if (frame > 9000) hl::RequestClose();
  });

  EXPECT_EQ(result, 0);
  ASSERT_GT(broughtAt, 0) << "the offering family exists";
  EXPECT_GT(seen.talkFrames, 0) << "the family talks";
  EXPECT_EQ(seen.maxWindows, 1) << "one bubble per line";
  EXPECT_GE(seen.lines, 2);
  EXPECT_EQ(seen.voiced, seen.lines) << "every line with its voice";
  EXPECT_GT(seen.bubblePixels, 20) << "the line's text at (96, 416)";
  EXPECT_TRUE(seen.answered) << "the question was asked";
  EXPECT_TRUE(seen.markWhileShown);
  EXPECT_FALSE(seen.markBeforeShown) << "\"＞\" only once the question is revealed";
  ASSERT_TRUE(seen.joined) << "the asker joined the party";
  ASSERT_TRUE(seen.selecting) << "the selection returned to the home base";
  EXPECT_EQ(seen.mode, ScreenModeFacility);
  EXPECT_EQ(seen.step, HomeStateWelcomeBack);
  EXPECT_EQ(seen.track, "Bgms/Map.wav");
  EXPECT_EQ(seen.side2Chara, kAsker) << "the asker stands in the companion slot";
  EXPECT_TRUE(seen.side2Controlled);
  EXPECT_TRUE(seen.oldWaitsWithoutPurse) << "the old companion waits without a purse";
}
