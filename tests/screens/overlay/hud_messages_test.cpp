// The overlay's texts: bubbles taken from the computer fighters into the two message
// slots, notices, learned-move windows, display times, the match clock, talk lines and
// the event question's cursor.
#include <gtest/gtest.h>

#include <string>

#include "com/com_action.h"
#include "screens/overlay/hud_fixture.h"
#include "text/speak_chara.h"

namespace {

class HudMessages : public HudOverlayTest {
 protected:
  // A computer fighter's controller (the screen owns it) with a new bubble.
  COMAction* Speaker(const std::string& text) {
    auto* a = new COMAction(nullptr, nullptr, field, nullptr, "", {});
    a->bubble = new SpeakChara(field, text);
    S().comActions.push_back(a);
    return a;
  }
  // One frame as the dispatcher runs it: the countdowns fall, then the overlay draws.
  void Frame() {
    for (int& c : S().countdowns)
      if (c > 0) --c;
    S().DrawFlashBackground();
    S().DrawOverlayMessages();
  }
  SpeakChara* Slot(int k) { return S().speechSlots[static_cast<std::size_t>(k)]; }
};

TEST_F(HudMessages, BubblesFillEmptySlotsThenDisplaceTheOneWithLessTime) {
  S().messageSpeed = 1;
  Speaker("あ");  // its bubble goes when the third takes its slot
  SpeakChara* second = Speaker("い")->bubble;
  COMAction* third = Speaker("う");
  SpeakChara* thirdBubble = third->bubble;
  S().DrawOverlayMessages();
  EXPECT_EQ(Slot(0), thirdBubble);  // equal times: slot 0 goes
  EXPECT_EQ(Slot(1), second);
  EXPECT_EQ(third->bubble, nullptr);
  EXPECT_EQ(S().countdowns, (std::vector<int>{250, 250}));
  EXPECT_TRUE(Shows(96, 416, 16, 16, kFieldColour));
  EXPECT_TRUE(Shows(96, 448, 16, 16, kFieldColour));

  S().countdowns = {100, 50};
  SpeakChara* fourth = Speaker("え")->bubble;
  S().DrawOverlayMessages();
  EXPECT_EQ(Slot(1), fourth);  // slot 1 had less time left
  EXPECT_EQ(S().countdowns[1], 250);

  // The line slides out with the pause panel.
  S().panelX = -64;
  Frame();
  EXPECT_TRUE(Shows(32, 416, 16, 16, kFieldColour));
  EXPECT_FALSE(Shows(96, 416, 16, 16, kFieldColour));
}

TEST_F(HudMessages, WindowsHoldBackBubblesAndNoticesAndDropTheMedicineNotice) {
  Human* red = Fighter(1);
  Human* blue = Fighter(2);
  COMAction* com = Speaker("あ");
  S().messageWindows.push_back(new SpeakChara(field, "まど", ""));
  S().countdowns = {2, 0};
  red->status->defeatNotice = true;
  blue->status->boostTimer = 1;
  Frame();
  EXPECT_NE(com->bubble, nullptr);
  EXPECT_TRUE(red->status->defeatNotice);
  EXPECT_EQ(Slot(0), nullptr);
  Frame();  // the window's time runs out in this frame
  EXPECT_TRUE(S().messageWindows.empty());
  EXPECT_EQ(Slot(0), nullptr);

  blue->status->boostTimer = 0;  // counted down meanwhile: the medicine notice is lost
  Speaker("い");
  Frame();
  EXPECT_EQ(com->bubble, nullptr);
  EXPECT_FALSE(red->status->defeatNotice);
  ASSERT_NE(Slot(0), nullptr);
  EXPECT_EQ(Slot(0)->text, "あかは　ちからつきた…");  // the notice replaced the first bubble
  ASSERT_NE(Slot(1), nullptr);
  EXPECT_EQ(Slot(1)->text, "い");

  blue->status->boostTimer = 1;
  Frame();
  EXPECT_EQ(Slot(0)->text, "ふしぎなくすりの　こうかがきれた…");
  EXPECT_EQ(blue->status->boostTimer, 1);
}

TEST_F(HudMessages, LearnedMovesShareOneCountdownWhichAlsoKeepsSlotZero) {
  Human* red = Fighter(1);
  Human* blue = Fighter(2);
  S().messageSpeed = 4;
  red->status->newTechnique = 0;
  blue->status->newTechnique = 1;
  S().speechSlots[0] = new SpeakChara(field, "あ");
  S().countdowns = {3, 0};
  Frame();
  ASSERT_EQ(S().messageWindows.size(), 2u);
  EXPECT_EQ(red->status->newTechnique, -1);
  EXPECT_EQ(blue->status->newTechnique, -1);
  const std::string& line = S().messageWindows[0]->line1;
  EXPECT_EQ(line.rfind("あかは　", 0), 0u);
  EXPECT_EQ(line.substr(line.size() - std::string("を　おぼえた！！").size()), "を　おぼえた！！");
  EXPECT_EQ(S().countdowns[0], 100);  // restarted: the line in slot 0 stays too
  for (int f = 0; f < 99; ++f) Frame();
  EXPECT_EQ(S().messageWindows.size(), 2u);
  EXPECT_NE(Slot(0), nullptr);
  Frame();
  EXPECT_TRUE(S().messageWindows.empty());
  EXPECT_EQ(Slot(0), nullptr);
}

TEST_F(HudMessages, DisplayTimeFollowsTheSpeedHeldWithinItsRange) {
  struct Case {
    int speed;
    int frames;  // frames the line is drawn in
  } cases[] = {{0, 501}, {4, 101}, {2, 167}, {-1, 501}, {9, 101}};
  for (const Case& c : cases) {
    S().messageSpeed = c.speed;
    COMAction* com = Speaker("あ");
    int drawn = 0;
    for (int f = 0; f < 1000 && (com->bubble || Slot(0)); ++f) {
      Frame();
      ++drawn;
    }
    EXPECT_EQ(drawn, c.frames) << c.speed;
  }
}

TEST_F(HudMessages, MatchClockOfContinuousDuelsAndArenaMatches) {
  S().matchClockMinutes = 3;
  S().matchClockSeconds = 5;
  Frame();
  EXPECT_FALSE(Shows(288, 80, 80, 16, kFieldColour));  // no clock in a story area
  g_duelKind = DuelKindContinuous;
  Frame();
  for (int x : {288, 304, 320, 336}) EXPECT_TRUE(Shows(x, 80, 16, 16, kFieldColour)) << x;
  EXPECT_FALSE(Shows(272, 80, 16, 16, kFieldColour));
  g_duelKind = DuelKindBattle;
  g_arenaMatch = 1;
  S().matchClockMinutes = 12;
  S().matchClockSeconds = 30;
  Frame();
  for (int x : {272, 288, 304, 320, 336}) EXPECT_TRUE(Shows(x, 80, 16, 16, kFieldColour)) << x;
}

TEST_F(HudMessages, TalkShownFollowsTheLastLineAndTheChoiceCursorWaitsForIt) {
  S().messageSpeed = 4;
  Frame();
  EXPECT_EQ(S().talkShown, 0);
  S().talkLines.push_back(new SpeakChara(field, "あ", ""));
  S().talkLines.push_back(new SpeakChara(field, "いいいいいい", "はい"));
  S().screenMode = ScreenModeEventChoice;
  S().subCursor = 1;
  int frames = 0;
  for (; frames < 200 && !S().talkShown; ++frames) {
    Frame();
    S().DrawChoiceCursor();
    EXPECT_EQ(Shows(384, 448, 16, 16, kFieldColour), S().talkShown == 1) << frames;
  }
  EXPECT_GT(frames, 2);  // the first line was complete long before
  Frame();
  S().DrawChoiceCursor();
  EXPECT_TRUE(Shows(384, 448, 16, 16, kFieldColour));
  g_duelActive = 1;  // not in a duel
  Frame();
  S().DrawChoiceCursor();
  EXPECT_FALSE(Shows(384, 448, 16, 16, kFieldColour));
}

}  // namespace
