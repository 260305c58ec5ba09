// The family talk as a battle starts: one bubble a line for its display time, the speaker
// named through the players' heroes, then the offer or the fight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chara/chara.h"
#include "chara/human.h"
#include "chara/status.h"
#include "engine/sound_globals.h"
#include "events_fixture.h"
#include "text/speak_chara.h"
#include "text/speech.h"

namespace {

class EventTalk : public EventsTest {
 protected:
  // A family of `members` meeting the players for the first time in the area being played.
  Family* meet(std::vector<std::int16_t> members, std::vector<int> talk) {
    Family* f = MakeTestFamily(std::move(members), s->stageNo, s->areaNo);
    f->typeColumn5 = std::move(talk);
    f->encounter = 1;
    s->families.push_back(f);
    s->familyBattle = 1;
    s->familyProgress = 0;
    s->screenMode = ScreenModeEventTalk;
    return f;
  }
};

TEST_F(EventTalk, EachLineStaysItsTimeAndTheNextComesTheFrameAfter) {
  s->speeches[SpeechTalk]->texts[40] = "○○○○○だ";
  s->speeches[SpeechTalk]->texts[41] = "つぎ";
  for (int speed : {0, 4}) {
    s->messageSpeed = speed;
    Family* f = meet({7, 1}, {400, 411});
    // Player 2 plays 7 and player 3 plays 2: the member is named as character 4.
    s->mainCharas = {0, 7, 2, 5};
    talkFrame();
    ASSERT_EQ(s->messageWindows.size(), 1u);
    EXPECT_EQ(s->messageWindows[0]->line1, s->charaNames[4] + "「" + s->charaNames[4] + "だ");
    int frames = 1;
    while (!s->messageWindows.empty()) {
      talkFrame();
      ++frames;
    }
    EXPECT_EQ(frames, 500 / (speed + 1) + 1) << speed;
    talkFrame();
    ASSERT_EQ(s->messageWindows.size(), 1u);
    EXPECT_EQ(s->messageWindows[0]->line1, s->charaNames[1] + "「つぎ");
    EXPECT_EQ(s->familyProgress, 2);
    EXPECT_EQ(s->screenMode, ScreenModeEventTalk);
    MenuDeleteWindows(s->messageWindows);
    talkFrame();
    EXPECT_EQ(s->screenMode, ScreenModePlay);
    EXPECT_TRUE(f->talked);
    s->families.clear();
    delete f;
  }
  // Each voice was loaded once, though each line was shown twice.
  EXPECT_EQ(s->familyVoiceLines, (std::vector<int>{40, 41}));
}

TEST_F(EventTalk, WaitsForTheFightersBubblesAndForItsBattle) {
  meet({1}, {10});
  s->speechSlots[1] = new SpeakChara(nullptr, "a", "b");
  s->RunEventTalk();
  EXPECT_TRUE(s->messageWindows.empty());
  delete s->speechSlots[1];
  s->speechSlots[1] = nullptr;
  s->familyBattle = 0;
  s->RunEventTalk();
  EXPECT_TRUE(s->messageWindows.empty());
  s->familyBattle = 1;
  s->families[0]->encounter = 3;  // neither met first nor again
  s->RunEventTalk();
  EXPECT_TRUE(s->messageWindows.empty());
  EXPECT_EQ(s->screenMode, ScreenModeEventTalk);
}

TEST_F(EventTalk, TheEndAsksTheFirstOfferingMemberOrStartsTheFight) {
  struct Case {
    std::vector<std::uint8_t> offers;
    std::vector<int> questionAt;
    int mode, choiceNo, progress;
  } cases[] = {
      {{1, 1}, {0, 1}, ScreenModeEventChoice, 0, 2},  // slot 0's last question is entry 2
      {{0, 1}, {0, 1}, ScreenModeEventChoice, 1, 1},
      {{0, 1}, {0, -1}, ScreenModePlay, 9, 0},  // the offering slot has no question
      {{0, 2}, {0, 1}, ScreenModePlay, 9, 0},
      {{}, {}, ScreenModePlay, 9, 0},
  };
  Human* fighter = h->AddFighter({});
  for (const Case& c : cases) {
    Family* f = meet({1, 2}, {});
    f->typeColumn1 = c.offers;
    f->typeColumn9 = {900, 911, 920};
    s->choiceLinePos = c.questionAt;
    s->choiceNo = 9;
    s->subCursor = 1;
    s->battleStarted = 1;
    fighter->status->neutral = true;
    s->RunEventTalk();
    EXPECT_EQ(s->screenMode, c.mode);
    EXPECT_EQ(s->choiceNo, c.choiceNo);
    EXPECT_EQ(s->familyProgress, c.progress);
    EXPECT_EQ(fighter->status->neutral, c.mode == ScreenModeEventChoice);
    EXPECT_EQ(s->subCursor, c.mode == ScreenModeEventChoice ? 0 : 1);
    EXPECT_TRUE(f->talked);
    EXPECT_EQ(s->battleStarted, 0);
    s->families.clear();
    delete f;
  }
}

}  // namespace
