// The frame every town building shares: whose pad serves the member, when a talk step moves
// on, the host's lines, the panel page, the counters, and the way back to the stage.
#include <gtest/gtest.h>

#include "engine/sound.h"
#include "facility_frame_fixture.h"
#include "screens/facility/facility_pad.h"
#include "story/shop_list.h"
#include "text/speech.h"

namespace {

using frametest::FacilityFrameTest;

// Plants values straight into the screen's fields and checks what the frame shared by the
// buildings makes of them. Some tests call one piece directly (ReadFacilityPad, TalkStepDone,
// MakeHostLine, LeaveFacility); the others feed Key one letter per frame and read the same fields
// back. MakeParty comes first in each test, so that there are members to serve. The step, its
// countdown and justOpened tie the talk tests together, while hudPage and hudPageX carry the
// panel's slide from frame to frame.
class FacilityFrame : public FacilityFrameTest {};

TEST_F(FacilityFrame, ACompanionIsServedByTheFirstPlayerWithAnyInput) {
  MakeParty(2, 1);
  struct Case {
    const char* name;
    // Zero-based: with two players and one companion, 1 is the second player and 2 the companion.
    int serving;
    void (*set)(Inputconvert& p1, Inputconvert& p2);
    // Positional values: pushX and pushY come first, holdY is fourth, buttonA and buttonB fifth
    // and sixth. A player's own pad keeps its raw numbers (2 and 3 below), while a companion's are
    // cut to their sign, so 5 becomes 1 and a hold of -3 becomes -1.
    FacilityPad want;
  } cases[] = {
      {"own pad as it stands",
       1,
       [](Inputconvert&, Inputconvert& p2) { p2.yPush = 2, p2.punchPush = 3; },
       {0, 2, 0, 0, 3, 0, 0, 0}},
      {"companion: player 2 presses",
       2,
       [](Inputconvert&, Inputconvert& p2) { p2.xPush = 5, p2.kickPush = 2; },
       {1, 0, 0, 0, 0, 1, 0, 0}},
      // A held direction makes player 1 the chosen one; player 2's press is lost.
      {"companion: held beats a later press",
       2,
       [](Inputconvert& p1, Inputconvert& p2) { p1.yHold = -3, p2.punchPush = 1; },
       {0, 0, 0, -1, 0, 0, 0, 0}},
      {"companion: nobody", 2, [](Inputconvert&, Inputconvert&) {}, {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Pad gives a reference to the live pad, so each case copies both pads first and puts them
    // back afterwards; otherwise one case's presses would leak into the next.
    Inputconvert blank1 = Pad(0), blank2 = Pad(1);
    c.set(Pad(0), Pad(1));
    screen->operatingPlayer = c.serving;
    const FacilityPad pad = screen->ReadFacilityPad(true);
    EXPECT_EQ(pad.pushX, c.want.pushX);
    EXPECT_EQ(pad.pushY, c.want.pushY);
    EXPECT_EQ(pad.holdY, c.want.holdY);
    EXPECT_EQ(pad.buttonA, c.want.buttonA);
    EXPECT_EQ(pad.buttonB, c.want.buttonB);
    Pad(0) = blank1;
    Pad(1) = blank2;
  }
}

TEST_F(FacilityFrame, ATalkStepMovesOnAtAPressOrWhenItsTimeIsUp) {
  MakeParty(1);
  // Time is still left, so in the checks below only the pad can end the step.
  screen->countdowns[0] = 10;
  FacilityPad held;
  held.holdX = 1;
  held.holdY = -1;
  EXPECT_FALSE(screen->TalkStepDone(held));
  // Walks the press fields by member pointer, one set at a time, to show that each of them is
  // enough alone.
  for (short FacilityPad::*field : {&FacilityPad::pushX, &FacilityPad::pushY, &FacilityPad::buttonA,
                                    &FacilityPad::buttonB, &FacilityPad::select, &FacilityPad::start}) {
    FacilityPad pad;
    pad.*field = 1;
    EXPECT_TRUE(screen->TalkStepDone(pad));
  }
  screen->countdowns[0] = 0;
  EXPECT_TRUE(screen->TalkStepDone(FacilityPad{}));
}

TEST_F(FacilityFrame, AStepWithoutALineStillWaitsTheMessageTime) {
  MakeParty(1);
  screen->homeSwitch = 1;  // no host at home: no line in any step
  screen->messageSpeed = 4;
  Key('.');
  EXPECT_TRUE(screen->messageWindows.empty());
  // The wait is set even though no line was made. Without it the step would end on the next frame.
  EXPECT_EQ(screen->countdowns[0], 100);
  EXPECT_EQ(screen->step, HomeStateGreeting);
  Key('u');  // a held direction is no key
  EXPECT_EQ(screen->step, HomeStateGreeting);
  // Zeroing the countdown by hand stands for waiting out the message time.
  screen->countdowns[0] = 0;
  Key('.');
  EXPECT_EQ(screen->step, HomeStateWelcomeBack);
  // The new step is marked as just opened again, which is what gets its own line made on the next
  // frame.
  EXPECT_EQ(screen->justOpened, 1);
}

TEST_F(FacilityFrame, TheHostLineNamesTheHostAndBreaksAtTheDash) {
  MakeParty(1);
  Speech& shop = *screen->speeches[SpeechShop];
  shop.texts[0] = "○○○○○の　いえだ-ゆっくり　しな";
  screen->MakeHostLine("とらきち", 0);
  EXPECT_EQ(Line1(), "とらきち「とらきちの　いえだ");
  // The five circles give way to the host's name, whatever its length. The second line is indented
  // by five wide spaces: four for the name and one for the opening bracket, so both lines of
  // speech start in the same column.
  EXPECT_EQ(Line2(), "　　　　　ゆっくり　しな");
  // A line the table does not have is empty.
  screen->MakeHostLine("おみつ", 100000);
  EXPECT_EQ(Line1(), "おみつ「");
  EXPECT_EQ(Line2(), "");
}

TEST_F(FacilityFrame, SelectTurnsThePanelPageAndTheCountersKeepTheirRanges) {
  MakeParty(1);
  // 31 is the last blink value before the wrap to 0. The wait of 1 falls to 0 in the same frame
  // and must not go below it in the 60 frames that follow.
  screen->blinkCount = 31;
  screen->gambleWait = 1;
  Key('E');
  EXPECT_EQ(screen->hudPage, 1);
  EXPECT_EQ(screen->hudPageX, -16);
  EXPECT_EQ(screen->blinkCount, 0);
  EXPECT_EQ(screen->gambleWait, 0);
  for (int i = 0; i < 60; ++i) Key('.');
  // The page slides 16 pixels a frame, so -640 is reached after 40 frames; the 61 run so far show
  // that it stops there.
  EXPECT_EQ(screen->hudPageX, -640);
  EXPECT_EQ(screen->gambleWait, 0);
  Key('E');
  EXPECT_EQ(screen->hudPage, 0);
  EXPECT_EQ(screen->hudPageX, -624);
}

// The gambling house reads its pads its own way; Select turns the page there too, open or closed.
TEST_F(FacilityFrame, SelectTurnsThePanelPageInTheGamblingHouse) {
  MakeParty(1);
  screen->facilityId = FacilityGamblingHouse;
  for (int open : {0, 1}) {
    screen->gamblingSwitch = static_cast<unsigned char>(open);
    // The mode, step and page are planted again for each pass, because the frame before has
    // changed them.
    screen->screenMode = ScreenModeFacility;
    screen->step = 0;
    screen->justOpened = 1;
    screen->hudPage = 0;
    Key('E');
    EXPECT_EQ(screen->hudPage, 1) << open;
  }
  screen->gamblingSwitch = 0;
}

TEST_F(FacilityFrame, AnEntranceNamingNoBuildingLeavesAtOnce) {
  MakeParty(1);
  for (int id : {-1, 12}) {
    // The first pass has already left the building, so the mode must be set back before the second
    // id is tried.
    screen->screenMode = ScreenModeFacility;
    screen->facilityId = id;
    Key('.');
    EXPECT_EQ(screen->screenMode, ScreenModePlay) << id;
    EXPECT_EQ(screen->pathBuffer, "Bgms/Stage0.wav");
  }
}

TEST_F(FacilityFrame, LeavingPlaysTheStageMusicOrTheFamilyBattlesOwn) {
  MakeParty(1);
  screen->stageNo = 3;
  screen->memberGestures = {1};
  screen->hudPage = 1;
  screen->hudPageX = -640;
  screen->LeaveFacility();
  EXPECT_EQ(screen->screenMode, ScreenModePlay);
  EXPECT_TRUE(screen->memberGestures.empty());
  EXPECT_EQ(screen->hudPage, 0);
  EXPECT_EQ(screen->hudPageX, 0);
  EXPECT_EQ(screen->pathBuffer, "Bgms/Stage3.wav");
  ASSERT_NE(screen->music, nullptr);
  EXPECT_TRUE(screen->music->IsPlaying());

  screen->familyBattle = 1;
  // The screen holds this pointer, so the old sound is deleted before the field is overwritten.
  delete screen->battleMusic;
  screen->battleMusic = new Sound("Bgms/Boss1.wav", "Bgms/Boss1.txt");
  screen->LeaveFacility();
  EXPECT_TRUE(screen->battleMusic->IsPlaying());
  // The stage music was still playing from the first departure; the second one has to stop it, not
  // just start the other.
  EXPECT_FALSE(screen->music->IsPlaying());
}

}  // namespace
