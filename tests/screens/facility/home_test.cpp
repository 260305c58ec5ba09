// The home base: greeting, the story's home talk, the menu and its refusals, the farewell
// back to the stage and the way into the selections.
#include <gtest/gtest.h>

#include "chara/chara.h"
#include "chara/status.h"
#include "engine/sound.h"
#include "facility_frame_fixture.h"
#include "play/scenario.h"
#include "screen/game_state.h"
#include "screen/tables_codes.h"
#include "stage/stage.h"
#include "text/speech.h"

namespace {

class FacilityHome : public frametest::FacilityFrameTest {
 protected:
  // A process table of these kinds, none done, without conditions or flags.
  void SetProcesses(std::vector<int> kinds) {
    screen->processConditions.assign(kinds.size(), {});
    screen->processKinds.assign(kinds.begin(), kinds.end());
    screen->processParams.assign(kinds.size(), 0);
    screen->processSetFlags.assign(kinds.size(), {});
    screen->processSecondFlags.assign(kinds.size(), {});
    screen->processGates.clear();
    screen->processDone.assign(kinds.size(), false);
    screen->eventFlags.assign(4, false);
  }
  // A due home talk in process 1: speaker `speaker`, lines `lines` of the talk table.
  void PrepareTalk(int speaker, std::vector<int> lines) {
    SetProcesses({ProcessKindEventTalk, ProcessKindHomeTalk, ProcessKindEndFamily});
    screen->processSetFlags[1] = {40};
    // Process 2 waits for the talk's flag: it runs in the frame the talk closes.
    screen->processConditions[2] = {40};
    screen->homeTalkData = {static_cast<std::int16_t>(speaker)};
    screen->homeTalkLists = {lines};
    screen->eventProcess = 1;
    screen->eventTalkNo = 0;
    screen->familyProgress = 0;
  }
  Speech& Talk() { return *screen->speeches[SpeechTalk]; }
};

TEST_F(FacilityHome, TheGreetingAndTheReturnLineLeadToTheMenu) {
  MakeParty(1);
  Key('.');
  EXPECT_EQ(Line1(), HostLine(0));
  EXPECT_EQ(screen->animStep, 1);
  EXPECT_EQ(screen->animTimer, 51);  // 52, lowered once by the picture of the same frame
  Key('A');
  Key('.');
  EXPECT_EQ(screen->step, HomeStateWelcomeBack);
  EXPECT_EQ(Line1(), HostLine(1));
  Key('B');
  Key('.');
  EXPECT_EQ(screen->step, HomeStateMenu);
  EXPECT_TRUE(screen->messageWindows.empty());
}

TEST_F(FacilityHome, AHomeTalkPlaysLineByLineThenTheMenuAndClosesWhenThePartyLeaves) {
  MakeParty(2);
  screen->mainCharas = {0, 3, 4, 5};
  PrepareTalk(3, {0, 1, 2});
  Talk().texts[0] = "△△△△△、よく　きた-まってたぜ";
  Talk().texts[1] = "かぜが　ふいた-そとは　さむい";
  Talk().texts[2] = "あいつに　きをつけな";
  Talk().flaggedLines = {1};
  const std::string name = screen->charaNames[2];  // player 2's hero speaks as character 2
  const std::string leader = screen->charas[0]->status->name;
  Key('.');
  EXPECT_EQ(Line1(), name + "「" + leader + "、よく　きた");
  std::string indent;
  for (std::size_t i = 0; i <= name.size(); i += 2) indent += "　";
  EXPECT_EQ(Line2(), indent + "まってたぜ");
  Key('A');
  Key('.');
  EXPECT_EQ(Line1(), "かぜが　ふいた");  // flagged: nobody speaks, no indent
  EXPECT_EQ(Line2(), "そとは　さむい");
  Key('A');
  Key('.');
  EXPECT_EQ(Line1(), name + "「あいつに　きをつけな");
  Key('A');
  EXPECT_EQ(screen->step, HomeStateMenu);
  // Farewell, last line, out: the talk's flags are set before the frame's pass.
  Keys("DDDA.A.A");
  EXPECT_EQ(screen->screenMode, ScreenModePlay);
  EXPECT_TRUE(Scenario::Done(*screen, 1));
  EXPECT_TRUE(Scenario::Done(*screen, 2));
  EXPECT_FALSE(Scenario::Done(*screen, 0));
  EXPECT_EQ(screen->eventProcess, 0);
  EXPECT_EQ(screen->processTimer, 36000);
}

TEST_F(FacilityHome, TheHostSpeaksANegativeSpeakersLinesAndAnEmptyTalkGoesToTheMenu) {
  MakeParty(1);
  PrepareTalk(-1, {0});
  Talk().texts[0] = "おう";
  Talk().flaggedLines.clear();
  Key('.');
  EXPECT_EQ(Line1(), "とらきち「おう");
  EXPECT_EQ(screen->animTimer, 51);  // 52, lowered once by the picture of the same frame

  PrepareTalk(-1, {});
  screen->step = HomeStateGreeting;
  screen->justOpened = 1;
  Key('.');
  EXPECT_EQ(Line1(), HostLine(0));
  Key('A');
  EXPECT_EQ(screen->step, HomeStateMenu);
}

TEST_F(FacilityHome, NoTalkFoundDoesNotCloseProcessZero) {
  MakeParty(1);
  SetProcesses({ProcessKindEventTalk});  // the facility pass leaves it to play
  screen->processSetFlags[0] = {2};
  screen->eventProcess = 0;
  screen->homeTalkLists = {{5}};
  Keys(".A.A.");  // greeting, return line, menu
  EXPECT_EQ(screen->step, HomeStateMenu);
  Keys("BB.A.A");
  EXPECT_EQ(screen->screenMode, ScreenModePlay);
  EXPECT_FALSE(screen->processDone[0]);
  EXPECT_FALSE(screen->eventFlags[2]);
}

TEST_F(FacilityHome, TheMenuStopsAtItsEndsAndBJumpsToNothingElse) {
  MakeParty(1);
  screen->step = HomeStateMenu;
  Key('.');
  EXPECT_EQ(Key('U'), 0);
  EXPECT_EQ(screen->cursor, 0);
  EXPECT_EQ(Key('D'), 1);
  EXPECT_EQ(Key('B'), 1);
  EXPECT_EQ(screen->cursor, HomeMenuNothing);
  EXPECT_EQ(screen->step, HomeStateMenu);
  EXPECT_EQ(Key('D'), 0);
  EXPECT_EQ(Key('B'), 1);
  EXPECT_EQ(screen->step, HomeStateFarewell);
}

TEST_F(FacilityHome, WeaponsAreRefusedWhileTheLooseObjectsFillTheLimit) {
  MakeParty(1);
  screen->step = HomeStateMenu;
  screen->cursor = HomeMenuWeapon;
  const int limit = g_weaponLimit;
  g_weaponLimit = 1;
  AddObject(WeaponRock);
  Key('.');
  EXPECT_EQ(Key('A'), 1);
  EXPECT_EQ(screen->step, HomeStateMenu);
  g_weaponLimit = 2;
  Key('A');
  EXPECT_EQ(screen->step, HomeStateWeaponSelect);
  g_weaponLimit = limit;
}

TEST_F(FacilityHome, TheSelectionsOpenToTheMenuMusicAndLeavingSetsThePartyAtTheDoor) {
  MakeParty(1);
  screen->step = HomeStateMenu;
  Keys(".A.");
  EXPECT_EQ(screen->step, HomeStatePartySelect);
  EXPECT_EQ(Line1(), HostLine(4));
  Key('A');
  EXPECT_EQ(screen->screenMode, ScreenModePartySelect);
  EXPECT_EQ(screen->justOpened, 1);
  EXPECT_EQ(screen->pathBuffer, "Bgms/Menu.wav");

  delete screen->stage;
  screen->stage = new Stage(0, 0, false, false);
  ASSERT_FALSE(screen->stage->shopFacility.empty());
  screen->exitPoint = 0;
  screen->screenMode = ScreenModeFacility;
  screen->step = HomeStateLeave;
  screen->justOpened = 1;
  Status& st = *screen->charas[0]->status;
  st.exitRequest = true;
  Keys(".A");
  EXPECT_EQ(screen->screenMode, ScreenModePlay);
  EXPECT_FALSE(st.exitRequest);
  EXPECT_EQ(st.screenX, 304);
  EXPECT_EQ(st.areaXOA, screen->stage->shopPointCol[0][0]);
  EXPECT_EQ(st.areaYA, screen->stage->shopPointRow[0][0]);
  EXPECT_EQ(screen->pathBuffer, "Bgms/Stage0.wav");
}

}  // namespace
