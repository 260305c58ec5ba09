// A member's yes/no offer: the question in the bottom box, the cursor and the answer only
// once it stands in full, and the offer state each answer leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events_fixture.h"
#include "text/speak_chara.h"
#include "text/speech.h"

namespace {

const std::string kAnswers = "　　　　　　　はい　　　　　　　　　　いいえ";

class EventChoice : public EventsTest {
 protected:
  // Member 0 of a family here asks in offer state `state`; its question is line 90.
  Family* ask(int state, int offerMode = 0) {
    Family* f = MakeTestFamily({7, 1}, s->stageNo, s->areaNo);
    f->typeColumn9 = {900, 910, 921};
    f->typeColumn12 = {901};
    f->typeColumn11 = offerMode;
    s->families.push_back(f);
    s->talkStates = {state, 0};
    s->choiceNo = 0;
    s->familyProgress = 0;
    s->subCursor = 0;
    s->screenMode = ScreenModeEventChoice;
    s->speeches[SpeechTalk]->texts[90] = "○○○○○だ-きられる";
    return f;
  }
  void run(int x, bool punch, bool kick) {
    press(0, x, punch, kick);
    s->RunEventChoice();
  }
};

TEST_F(EventChoice, QuestionStandsOverTheAnswersAndTheAskersLinesArePassed) {
  ask(0);
  s->messageWindows.push_back(new SpeakChara(nullptr, "a", "b"));
  run(0, false, false);
  EXPECT_TRUE(s->talkLines.empty());  // a talk bubble is still up
  MenuDeleteWindows(s->messageWindows);
  run(0, false, false);
  ASSERT_EQ(s->talkLines.size(), 1u);
  EXPECT_EQ(s->talkLines[0]->line1, s->charaNames[7] + "「" + s->charaNames[7] + "だ");
  EXPECT_EQ(s->talkLines[0]->line2, kAnswers);
  EXPECT_EQ(s->familyProgress, 2);
  EXPECT_TRUE(s->messageWindows.empty());  // no display time: it waits for the answer
  run(0, false, false);
  EXPECT_EQ(s->talkLines.size(), 1u);
  EXPECT_EQ(s->screenMode, ScreenModeEventChoice);
}

TEST_F(EventChoice, PressesCountOnlyOnceTheQuestionIsRevealed) {
  ask(0);
  run(1, true, false);
  EXPECT_EQ(s->subCursor, 0);
  EXPECT_EQ(s->screenMode, ScreenModeEventChoice);
  s->talkShown = 1;
  const struct {
    int x;
    int cursor;
  } moves[] = {{1, 1}, {1, 1}, {-1, 0}, {-1, 0}, {1, 1}};
  for (const auto& m : moves) {
    run(m.x, false, false);
    EXPECT_EQ(s->subCursor, m.cursor);
  }
  // Player 1 presses up as player 2 punches: player 1 is read, nothing is answered.
  s->playerNum = 2;
  release();
  s->inputs[0]->yPush = 1;
  s->inputs[1]->punchPush = 1;
  s->RunEventChoice();
  EXPECT_EQ(s->screenMode, ScreenModeEventChoice);
  // Kick answers no even on "はい".
  run(-1, false, true);
  EXPECT_EQ(s->screenMode, ScreenModePlay);
  EXPECT_EQ(s->choiceAnswer, 0);
  EXPECT_EQ(s->talkStates[0], 1);
  EXPECT_TRUE(s->talkLines.empty());
  EXPECT_EQ(s->familyProgress, 0);
}

TEST_F(EventChoice, AnswersMoveTheOfferStateByTheFamilysRule) {
  struct Case {
    int state, offerMode, cursor;
    bool punch;
    int after, answer;
  } cases[] = {
      {0, 0, 0, true, 2, 1},  {0, 0, 1, true, 1, 0}, {0, 0, 0, false, 1, 0}, {0, 1, 0, true, 1, 1},
      {0, 1, 0, false, 3, 0}, {1, 1, 0, true, 2, 1}, {1, 0, 1, true, 3, 0},
  };
  for (const Case& c : cases) {
    Family* f = ask(c.state, c.offerMode);
    run(0, false, false);
    ASSERT_EQ(s->talkLines.size(), 1u) << c.state;
    s->talkShown = 1;
    s->subCursor = c.cursor;
    run(0, c.punch, !c.punch);
    EXPECT_EQ(s->talkStates[0], c.after) << c.state << c.offerMode << c.cursor << c.punch;
    EXPECT_EQ(s->choiceAnswer, c.answer);
    EXPECT_EQ(s->screenMode, ScreenModePlay);
    s->talkShown = 0;
    s->families.clear();
    delete f;
  }
}

TEST_F(EventChoice, NothingToAskGoesBackToPlay) {
  const struct {
    int state;
    bool here;
    int progress;
  } cases[] = {{0, false, 0}, {2, true, 0}, {3, true, 0}, {0, true, 3}, {1, true, 1}};
  for (const auto& c : cases) {
    Family* f = ask(c.state);
    if (!c.here) f->stage = s->stageNo + 1;
    s->familyProgress = c.progress;
    s->choiceAnswer = 7;
    run(0, true, false);
    EXPECT_EQ(s->screenMode, ScreenModePlay) << c.state << c.here << c.progress;
    EXPECT_EQ(s->talkStates[0], c.state);
    EXPECT_EQ(s->choiceAnswer, 7);
    s->families.clear();
    delete f;
  }
}

}  // namespace
