// The opening of a new story game: its first frame, the storyteller and the three scenes with
// their cues, the skips, the title logo and the hand-over to the game-mode set-up.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "engine/effect_sound.h"
#include "engine/sound.h"
#include "engine/sound_globals.h"
#include "platform/gdi_objects.h"
#include "play/story_human.h"
#include "screen/game_state.h"
#include "screens/cutscene/cut_scene.h"
#include "screens/cutscene/cut_scene_fixture.h"
#include "screens/cutscene/opening.h"
#include "stage/stage.h"
#include "story/party.h"
#include "story/special_effects.h"
#include "support/old_mark.h"
#include "text/speech.h"

namespace {

using cuttest::CutSceneTest;

class Opening : public CutSceneTest {
 protected:
  const std::string& Name(int id) { return screen->charaNames[static_cast<std::size_t>(id)]; }
  const std::string& EventLine(int n) { return screen->speeches[SpeechEvent]->texts[static_cast<std::size_t>(n)]; }
  std::string BystanderName(int k) { return screen->sceneCharas[static_cast<std::size_t>(k)]->status->name; }

  // The card sent away by a held key; from then on nothing pressed.
  void ToScene1() {
    StartOpening();
    RunOpeningUntil([&] { return screen->step == OpeningStepScene1; }, 100, [&] { Pad(0).punchHold = 1; });
    Pad(0).punchHold = 0;
  }
};

TEST_F(Opening, TheTokenKeeperIsCharacter3UnlessAPlayerPlaysIt) {
  const struct {
    std::vector<int> mains;
    int token;
  } cases[] = {{{0, 2, 4, 5}, 3}, {{3, 2, 4, 5}, 0}, {{3, 0, 4, 5}, 2}, {{1, 3, 4, 5}, 2}, {{2, 4, 5, 3}, 5}};
  for (const auto& c : cases) {
    screen->mainCharas = c.mains;
    EXPECT_EQ(OpeningTokenChara(*screen), c.token) << c.mains[0] << c.mains[1];
  }
}

TEST_F(Opening, TheFirstFrameStartsANewStoryGame) {
  CScreenStage& s = *screen;
  s.mainCharas = {1, 2, 4, 5};
  s.sequenceCount = 40;  // left over: the card still starts from its first frame
  s.messageSpeed = 4;
  g_difficulty = 0;
  g_eventVoices.resize(3);
  StartOpening();
  Step(&CScreenStage::RunOpening);

  EXPECT_EQ(s.firstFrame, 0);
  EXPECT_EQ(s.sequenceCount, 1);
  EXPECT_EQ(s.messageSpeed, 2);
  EXPECT_EQ(g_difficulty, 3);
  EXPECT_EQ(s.waterCurrent, 2);
  EXPECT_EQ(s.effects, std::vector<std::uint8_t>(EffectSlotCount, 0));
  EXPECT_EQ(s.namingList, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(s.memberGestures, (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(s.slotFigureX, (std::vector<int>{0, 80, 160, 240}));
  ASSERT_EQ(s.parties.size(), 4u);
  for (const Party* p : s.parties) EXPECT_EQ(p->money, 200);
  ASSERT_EQ(s.sceneCharas.size(), 3u);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(BystanderName(k), s.neutralCharaNames[static_cast<std::size_t>(k)]);
  // The voices, in tables grown to the cut-scenes' last lines.
  ASSERT_GE(g_qelvornteiVoices.size(), 14u);
  ASSERT_GE(g_eventVoices.size(), 35u);
  for (int m = 2; m <= 9; ++m) EXPECT_NE(g_qelvornteiVoices[static_cast<std::size_t>(m)], nullptr) << m;
  for (int i = 0; i <= 16; ++i) EXPECT_NE(g_eventVoices[static_cast<std::size_t>(i)], nullptr) << i;
  EXPECT_EQ(g_eventVoices[17], nullptr);
  // Each slot's character grows from the slot's default character's base.
  ASSERT_EQ(s.partyCharas.size(), 4u);
  for (int j = 0; j < 4; ++j) {
    short want[10];
    ASSERT_TRUE(StoryCharaStats(s, OpeningDefaultCharas[j], s.mainCharas[static_cast<std::size_t>(j)], want));
    const Status& st = *s.partyCharas[static_cast<std::size_t>(j)]->status;
    EXPECT_EQ(st.storyCharaId, s.mainCharas[static_cast<std::size_t>(j)]);
    EXPECT_EQ(st.punch, want[0]) << j;
    EXPECT_EQ(st.toughness, want[7]) << j;
    for (int t = 144; t < 180; ++t) EXPECT_EQ(st.techniques[static_cast<std::size_t>(t)], 0) << t;
  }
}

TEST_F(Opening, WithoutKeysTheStorytellerThenThreeScenesSpeakTheirCues) {
  CScreenStage& s = *screen;
  StartOpening();
  Step(&CScreenStage::RunOpening);
  s.messageSpeed = 4;            // 113 frames a line
  std::vector<int> leaderState;  // figure 0's state as each scene line goes up
  while (s.screenMode == ScreenModeOpening && frame < 6000) {
    const std::size_t before = posted.size();
    Step(&CScreenStage::RunOpening);
    if (posted.size() > before) leaderState.push_back(s.memberGestures.empty() ? -1 : s.memberGestures[0]);
  }
  ASSERT_EQ(posted.size(), 8u + 17u);
  EXPECT_EQ(posted[8].frame, 2277);
  EXPECT_EQ(posted[9].frame, 2277 + 113);
  EXPECT_EQ(frame - 1, 4520);  // the logo's 320 frames after scene 3's end
  for (const cuttest::Posted& p : posted) EXPECT_EQ(p.voices, 1) << p.line1;

  const std::string b0 = BystanderName(0), b2 = BystanderName(2), token = Name(3);
  const std::string leader = Name(0);
  const std::string speakers[17] = {Name(2), Name(4), leader, Name(5), b0,    leader, b0,     b2,   leader,
                                    b2,      leader,  token,  token,   token, token,  leader, token};
  for (int i = 0; i < 17; ++i) {
    const cuttest::Posted& p = posted[8 + static_cast<std::size_t>(i)];
    EXPECT_EQ(p.line1.rfind(speakers[i] + "「", 0), 0u) << i << " " << p.line1;
    EXPECT_EQ(p.line1.find("△"), std::string::npos) << i;
    EXPECT_EQ(p.line1.find("□"), std::string::npos) << i;
    const std::string text = EventLine(i);
    if (text.find("△") == std::string::npos && text.find("□") == std::string::npos) {
      EXPECT_EQ(p.line1, speakers[i] + "「" + text.substr(0, text.find('-'))) << i;
    }
  }
  // Line 13 is the token keeper's, its second row under five spaces.
  EXPECT_EQ(posted[8 + 13].line2.rfind("　　　　　", 0), 0u);
  EXPECT_NE(posted[8 + 13].line2.rfind("　　　　　　", 0), 0u);
  // The leader talks with line 5 and stands plain with line 8.
  EXPECT_EQ(leaderState[8 + 5], 1);
  EXPECT_EQ(leaderState[8 + 8], 0);
  EXPECT_EQ(leaderState[8 + 10], 1);

  // The end: the set-up next, in the story's first area, with the menu music.
  EXPECT_EQ(s.screenMode, ScreenModeGameModeSetup);
  EXPECT_EQ(s.firstFrame, 1);
  EXPECT_EQ(s.step, OpeningStepLogo);
  ASSERT_NE(s.stage, nullptr);
  EXPECT_EQ(s.stage->fileName, "Stages/Stage0-0.txt");
  for (const COMAction* a : s.partyComActions) EXPECT_EQ(a->stage, s.stage);
  ASSERT_NE(s.music, nullptr);
  EXPECT_EQ(s.music->path, "Bgms/Menu.txt");
  EXPECT_TRUE(s.charas.empty());
  EXPECT_EQ(s.sceneCharas.size(), 3u);
  EXPECT_TRUE(s.memberGestureTimers.empty());
  EXPECT_TRUE(s.slotFigureX.empty());
  for (int m = 2; m <= 9; ++m) EXPECT_EQ(g_qelvornteiVoices[static_cast<std::size_t>(m)], nullptr) << m;
  for (int i = 0; i <= 16; ++i) EXPECT_EQ(g_eventVoices[static_cast<std::size_t>(i)], nullptr) << i;
}

TEST_F(Opening, StartSkipsEachSceneToTheLogoAndCutsTheLogoShort) {
  CScreenStage& s = *screen;
  for (int scene = OpeningStepScene1; scene <= OpeningStepScene3; ++scene) {
    ToScene1();
    s.messageSpeed = 4;
    // Start on the card does nothing.
    RunOpeningUntil([&] { return s.step == scene && !s.messageWindows.empty(); }, 3000);
    ASSERT_EQ(s.step, scene);
    ASSERT_NE(s.music, nullptr);
    harness::MarkOld(*s.music);  // the scene's track
    Step(&CScreenStage::RunOpening, [&] { Pad(1).startPush = 1; });
    EXPECT_EQ(s.step, OpeningStepLogo) << scene;
    EXPECT_EQ(s.animTimer, 319) << scene;
    EXPECT_TRUE(s.messageWindows.empty()) << scene;
    ASSERT_NE(s.music, nullptr) << scene;
    EXPECT_FALSE(harness::IsOld(*s.music)) << scene;
    EXPECT_EQ(s.music->path, "Bgms/Opening.txt") << scene;
    Step(&CScreenStage::RunOpening);
    EXPECT_EQ(s.screenMode, ScreenModeOpening);
    Step(&CScreenStage::RunOpening, [&] { Pad(0).startPush = 1; });
    EXPECT_EQ(s.screenMode, ScreenModeGameModeSetup) << scene;
    EXPECT_TRUE(s.memberGestures.empty()) << scene;
    // The next opening starts from a new game.
    s.TakePartyApart();
    s.namingList.clear();
    for (Chara* c : s.sceneCharas) delete c;
    s.sceneCharas.clear();
  }
}

TEST_F(Opening, StartOnTheCardDoesNothing) {
  StartOpening();
  Step(&CScreenStage::RunOpening);
  for (int i = 0; i < 30; ++i) Step(&CScreenStage::RunOpening, [&] { Pad(0).startPush = 1; });
  EXPECT_EQ(screen->step, OpeningStepNarrator);
  EXPECT_EQ(posted.size(), 1u);  // the first line came at 23, untouched by Start
}

TEST_F(Opening, TheLogoLettersSlideDropOrFadeIntoPlace) {
  struct Case {
    int t, k, slideX, dropY;
  } cases[] = {
      {295, 0, 640, -6},  {294, 0, 624, 2},   {278, 0, 368, 130},  {277, 0, 364, 138},
      {276, 0, 364, 140}, {267, 0, 364, 130}, {256, 0, 364, 145},  {255, 0, 364, 146},
      {137, 5, 512, 146}, {136, 5, 504, 146}, {215, 5, 1760, 130}, {205, 5, 1600, 146},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LogoSlideX(c.t, c.k), c.slideX) << c.t << " " << c.k;
    EXPECT_EQ(LogoDropY(c.t, c.k, 46), c.dropY) << c.t << " " << c.k;
  }
  // Letters of 46 rows land just as their hop begins.
  EXPECT_LE(screen->specialSheetInfo.bmHeight, 46);
  const int alphas[][2] = {{320, -1}, {305, -1}, {304, 0}, {303, 2}, {177, 254}, {176, 255}, {1, 255}};
  for (const auto& a : alphas) EXPECT_EQ(LogoFadeAlpha(a[0]), a[1]) << a[0];
}

TEST_F(Opening, TheFadeBlendsOverTheTitleOrCopiesWhenItCannot) {
  CScreenStage& s = *screen;
  ToScene1();
  Step(&CScreenStage::RunOpening, [&] { Pad(0).startPush = 1; });
  s.animStep = LogoStyleFade;
  auto logoPixel = [&] { return Pixel(364 + 14, 146 + 23); };
  auto workPixel = [&] { return reinterpret_cast<const std::uint32_t*>(s.workDC->bitmap->row(23))[14] & 0xFFFFFFu; };
  s.animTimer = 304;  // alpha 0: only the title
  Step(&CScreenStage::RunOpening);
  const std::uint32_t title = logoPixel();
  ASSERT_NE(title, workPixel());
  s.animTimer = 176;  // fully opaque
  Step(&CScreenStage::RunOpening);
  EXPECT_EQ(logoPixel(), workPixel());
  // A source the blend cannot take is copied as it stands.
  s.specialSheetInfo.bmWidth += 40;
  s.animTimer = 300;
  Step(&CScreenStage::RunOpening);
  EXPECT_EQ(logoPixel(), workPixel());
  s.specialSheetInfo.bmWidth -= 40;
}

TEST_F(Opening, ShortTablesRunClean) {
  CScreenStage& s = *screen;
  s.speeches[SpeechNarrator]->texts.resize(12);
  s.speeches[SpeechEvent]->texts.resize(5);
  g_eventVoices.resize(5);
  StartOpening();
  Step(&CScreenStage::RunOpening);
  s.messageSpeed = 4;
  while (s.screenMode == ScreenModeOpening && frame < 6000) Step(&CScreenStage::RunOpening);
  EXPECT_EQ(s.screenMode, ScreenModeGameModeSetup);
  ASSERT_EQ(posted.size(), 8u + 17u);
  EXPECT_EQ(posted[8 + 10].line1, Name(0) + "「");  // a line the table lacks is empty
}

}  // namespace
