// The end of a fight: who is still standing, the arena clock, the duel's result with its
// countdown and music, the story's lose sequence and the way home.
#include <string>
#include <vector>

#include "engine/audio.h"
#include "match_fixture.h"
#include "story/family.h"
#include "support/sound_recorder.h"
#include "text/speak_chara.h"

namespace {

// The sign of side matters: the tests here use negative sides for enemies and positive ones for
// players or duel teams.
struct Fighter {
  short side;
  bool defeated;
};

struct OverCase {
  const char* name;
  bool duel;
  int kind;
  std::vector<Fighter> fighters;
  bool over;
};

// The wave file of the music that was started last.
std::string MusicPath(const CScreenStage& s) { return s.music ? s.pathBuffer : std::string(); }

}  // namespace

// A battle is over once at most one side still stands, so two survivors of side 1 end it and so
// does a double knockout. A continuous duel asks whether the player is up and an enemy exists,
// even a downed one. Story play asks only whether some player stands: its row with side 2 alone
// still up would be over by the battle rule, yet must not be.
TEST_F(MatchTest, FightIsOverWhenTheRulesOfItsKindSaySo) {
  const std::vector<OverCase> cases = {
      {"battle, two sides up", true, DuelKindBattle, {{1, false}, {2, false}}, false},
      {"battle, the last two of one team", true, DuelKindBattle, {{1, false}, {1, false}, {2, true}}, true},
      {"battle, everybody down", true, DuelKindBattle, {{1, true}, {2, true}}, true},
      {"continuous, a downed enemy still counts", true, DuelKindContinuous, {{1, false}, {-1, true}}, false},
      {"continuous, the player down", true, DuelKindContinuous, {{1, true}, {-1, false}}, true},
      {"continuous, no enemy", true, DuelKindContinuous, {{1, false}}, true},
      {"story, one player still up", false, DuelKindBattle, {{1, true}, {2, false}}, false},
      {"story, every player down", false, DuelKindBattle, {{1, true}, {2, true}}, true},
  };
  for (const OverCase& c : cases) {
    SCOPED_TRACE(c.name);
    Duel(static_cast<int>(c.fighters.size()), !c.duel);
    // These globals outlive a case and a test, so each row sets all three. They are set after Duel
    // so that the row's values are the ones UpdateMatchState reads.
    g_duelActive = c.duel;
    g_duelKind = c.kind;
    g_arenaMatch = 0;
    s->playerNum = static_cast<int>(c.fighters.size());
    for (std::size_t i = 0; i < c.fighters.size(); ++i) {
      F(static_cast<int>(i)).side = c.fighters[i].side;
      F(static_cast<int>(i)).defeated = c.fighters[i].defeated;
    }
    s->UpdateMatchState();
    EXPECT_EQ(s->fightOver, c.over);
  }
}

// From 0:04 with no frames left, tick 1 borrows a second and shows 0:03 with 59 frames. Each
// further second takes 60 ticks, so 0:02 comes at tick 61, 0:01 at 121 and 0:00 at 181. That last
// change calls the draw without a beep, which is why the clock is left at 59 frames.
TEST_F(MatchTest, ArenaClockBeepsTheLastThreeSecondsAndEndsAsADraw) {
  harness::SoundRecorder sounds;
  Duel(2);
  g_arenaMatch = 1;
  g_duelKind = DuelKindBattle;
  s->matchClockMinutes = 0;
  s->matchClockSeconds = 4;
  s->matchClockFrames = 0;
  std::vector<int> beepsAt;
  for (int tick = 1; tick <= 4 * 60 && !s->duelDraw; ++tick) {
    s->UpdateMatchState();
    if (sounds.Heard(SoundCount)) beepsAt.push_back(tick);
    // Emptied after each tick, so that a beep counts for its own tick and not for the ones after
    // it.
    sounds.Clear();
  }
  EXPECT_EQ(beepsAt, (std::vector<int>{1, 61, 121})) << "0:03, 0:02 and 0:01";
  EXPECT_TRUE(s->duelDraw);
  EXPECT_EQ(s->matchClockSeconds, 0);
  EXPECT_EQ(s->matchClockFrames, 59);
  EXPECT_FALSE(s->fightOver) << "both still stand: only the clock ended it";

  // duelDraw alone has to be enough to end the match here, since fightOver is still false.
  s->DecideFightEnd();
  EXPECT_EQ(s->screenMode, ScreenModeDuelResult);
  EXPECT_EQ(s->duelCountdown, 270);
  EXPECT_EQ(MusicPath(*s), "Bgms/DuelDraw.wav");
}

// Whether the duel was drawn picks the countdown and the music; the kind decides the scores. Only
// a continuous duel adds the fighter's own score to its side's total, 3 + 5 = 8, while a battle
// leaves the 3 alone.
TEST_F(MatchTest, DuelEndsWithItsCountdownMusicScoresAndTotalTime) {
  struct Case {
    bool draw;
    int kind;
    int countdown;
    const char* music;
    short sideOneScore;
  };
  for (const Case& c : {Case{false, DuelKindBattle, 240, "Bgms/DuelFinish.wav", 3},
                        Case{true, DuelKindBattle, 270, "Bgms/DuelDraw.wav", 3},
                        Case{false, DuelKindContinuous, 240, "Bgms/DuelFinish.wav", 8}}) {
    SCOPED_TRACE(c.music);
    Duel(2);
    // A negative side has no place in duelScores, so this fighter's 7 points must not reach either
    // entry.
    F(1).side = -1;
    F(0).duelScore = 5;
    F(1).duelScore = 7;
    g_duelKind = c.kind;
    s->duelDraw = c.draw;
    s->duelScores = {3, 0};
    // The match time is added with carries: 30 + 40 frames make 1 second and 10 frames, 59 + 1 + 1
    // seconds make 1 minute and 1 second, and 0 + 1 + 1 minutes make 2.
    s->totalClockMinutes = 0;
    s->totalClockSeconds = 59;
    s->totalClockFrames = 30;
    s->matchClockMinutes = 1;
    s->matchClockSeconds = 1;
    s->matchClockFrames = 40;
    s->screenMode = ScreenModePlay;
    s->DecideFightEnd();
    EXPECT_EQ(s->screenMode, ScreenModeDuelResult);
    EXPECT_EQ(s->duelCountdown, c.countdown);
    EXPECT_EQ(MusicPath(*s), c.music);
    EXPECT_EQ(s->duelScores, (std::vector<std::int16_t>{c.sideOneScore, 0})) << "enemies book nothing";
    EXPECT_EQ(s->totalClockMinutes, 2);
    EXPECT_EQ(s->totalClockSeconds, 1);
    EXPECT_EQ(s->totalClockFrames, 10);
  }
}

// The first DecideFightEnd after the defeat starts the music and the countdown, later ones wait,
// and the one that finds the countdown at 0 files an exit request for both players. CheckAreaExit
// then turns those requests into a stage start.
TEST_F(MatchTest, LostStoryFightPlaysTheLoseMusicThenSendsThePlayersHome) {
  harness::SoundRecorder sounds;  // the music keeps playing on the still mixer clock
  Duel(2, true);
  g_duelActive = 0;
  s->playerNum = 2;
  F(0).defeated = F(1).defeated = true;
  s->UpdateMatchState();
  ASSERT_TRUE(s->fightOver);
  s->DecideFightEnd();
  EXPECT_EQ(s->loseState, 1);
  EXPECT_EQ(s->loseCountdown, 300);
  EXPECT_EQ(MusicPath(*s), "Bgms/Lose.wav");

  // The music plays and the countdown runs: nobody leaves yet.
  s->loseCountdown = 120;
  F(0).exitRequest = true;  // standing in an exit zone as the exit test left it
  F(0).exitStage = 3;
  s->DecideFightEnd();
  s->CheckAreaExit();
  EXPECT_EQ(F(1).exitRequest, false);
  EXPECT_EQ(s->screenMode, ScreenModePlay);

  // The play tick counts loseCountdown down, not DecideFightEnd, so the test sets the end of the
  // wait by hand.
  s->loseCountdown = 0;
  s->DecideFightEnd();
  for (int i : {0, 1}) {
    EXPECT_TRUE(F(i).exitRequest);
    EXPECT_EQ(F(i).exitStage, 0) << "home overrides the exit zone";
    EXPECT_EQ(F(i).exitArea, 0);
    EXPECT_EQ(F(i).exitPoint, 0);
  }
  s->CheckAreaExit();
  EXPECT_EQ(s->screenMode, ScreenModeStageStart);
  // The requesters are listed by player number, counted from 1, not by their index in the
  // character list.
  EXPECT_EQ(s->exitRequesters, (std::vector<int>{1, 2}));
  EXPECT_EQ(s->exitCheckFlag, 1);
}

// A family battle puts its talk before the lose sequence. Each DecideFightEnd that finds no
// message window open says one line and advances familyProgress; with a window open it changes
// nothing. Once the last line's window has closed, the next call sets loseTalkDone, resets the
// progress and starts the music.
TEST_F(MatchTest, LostFamilyBattleSaysOneVictoryLinePerFreeMessageBox) {
  harness::SoundRecorder sounds;
  Duel(1, true);
  g_duelActive = 0;
  s->playerNum = 1;
  F(0).defeated = true;
  s->stageNo = 4;
  s->areaNo = 1;
  s->familyBattle = 1;
  auto* family = new Family(0, {0, 1, 2}, {1, 0, 0}, 0, -1, {}, "", {}, 0, {}, {}, {10, 21, 32}, {}, {}, {}, 0, {}, {},
                            {}, s->fonts[FontWhite], s->speeches[SpeechTalk], 0, -1);
  // The family stands on the same stage and area as the screen, 4 and 1, which ties it to the
  // battle being lost.
  family->stage = 4;
  family->area = 1;
  s->families.push_back(family);
  auto openWindow = [&] { s->messageWindows.push_back(new SpeakChara(s->fonts[FontWhite], "", "")); };
  // The list holds plain pointers, so the windows are deleted before it is cleared.
  auto closeWindows = [&] {
    for (SpeakChara* w : s->messageWindows) delete w;
    s->messageWindows.clear();
  };

  for (int line = 1; line <= 3; ++line) {
    SCOPED_TRACE(line);
    closeWindows();
    s->screenMode = ScreenModeEventTalk;
    s->DecideFightEnd();
    EXPECT_EQ(s->familyProgress, line);
    EXPECT_EQ(s->screenMode, ScreenModePlay) << "the talk waits; play goes on";
    openWindow();
    s->DecideFightEnd();
    EXPECT_EQ(s->familyProgress, line) << "the next line waits for the box";
  }
  EXPECT_EQ(s->loseState, 0) << "the third line's box is still open";
  closeWindows();
  s->DecideFightEnd();
  EXPECT_EQ(s->loseTalkDone, 1);
  EXPECT_EQ(s->familyProgress, 0);
  EXPECT_EQ(s->loseState, 1);
  EXPECT_EQ(s->loseCountdown, 300);
  EXPECT_EQ(MusicPath(*s), "Bgms/Lose.wav");
  s->DecideFightEnd();
  EXPECT_FALSE(F(0).exitRequest);
  s->loseCountdown = 0;
  s->DecideFightEnd();
  EXPECT_TRUE(F(0).exitRequest);

  // A family without victory lines starts the lose sequence as soon as the box is free.
  family->typeColumn7.clear();
  // Both go back to 0 so that the sequence can start a second time; familyProgress is already 0
  // after the last line.
  s->loseState = s->loseTalkDone = 0;
  openWindow();
  s->DecideFightEnd();
  EXPECT_EQ(s->loseState, 0);
  closeWindows();
  s->DecideFightEnd();
  EXPECT_EQ(s->loseState, 1);
}
