// The battle kind's result: the menu and its box, the rematch on the same stage and the
// ways back to the versus set-up's pages.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "boss_music_only.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "engine/sound.h"
#include "play/camera.h"
#include "play/stage_start_shared.h"
#include "play/story_human.h"
#include "screens/betting/duel_result_fixture.h"
#include "screens/versus/duel_setup.h"
#include "stage/stage.h"
#include "support/versus_match.h"
#include "text/speak_chara.h"

namespace {

// Drives the battle result menu with pad pushes and checks where each entry leads: a rematch on
// the same stage, or one of three pages of the versus set-up. Match starts a real versus battle
// and then switches the screen to the result mode, so the tests act on live fighters, stage and
// music. The cursor selects the entry, 0 for the rematch and 1 to 3 for the ways out. Some tests
// call LeaveBattleResult or PickFallbackMusic directly to check one step without the menu.
class BattleResult : public resulttest::DuelResultTest {
 protected:
  void SetUp() override {
    DuelResultTest::SetUp();
    g_duelKind = DuelKindBattle;
    g_duelWeaponMax = 8;
    screen->screenMode = ScreenModeDuelResult;
  }

  // A match on duel stage 0 (see harness::StartVersusBattle), shown on this screen; the
  // slots' weapon choices are set afterwards, as the rematch reads them.
  void Match(const std::vector<int>& entrants, int players, const std::vector<int>& weapons = {}) {
    // A failed ASSERT_TRUE returns from this helper only; the calling test goes on.
    ASSERT_TRUE(harness::StartVersusBattle(*screen, 0, entrants, players));
    // Without a list, the choices stay as the started battle left them.
    if (!weapons.empty()) screen->duelWeaponChoice = weapons;
    screen->screenMode = ScreenModeDuelResult;
    // Zeroed so that a countdown of 64 seen later can only come from the rematch.
    screen->duelCountdown = 0;
  }

  // Counts by type, where 2 and above is taken as a weapon, so fighters are left out.
  int Weapons() const {
    int n = 0;
    for (const Chara* c : screen->charas) n += c->status->charaType >= 2 ? 1 : 0;
    return n;
  }
  // Relies on the fighters standing at the front of charas in entrant order, ahead of any loose
  // weapons.
  Status& Fighter(std::size_t k) { return *screen->charas[k]->status; }
  // The music's path holds the loop text's name, ending in .txt; the .wav name is found in
  // pathBuffer.
  bool MusicIs(const std::string& loopText) const { return screen->music && screen->music->path == loopText; }
};

TEST_F(BattleResult, TheCursorWrapsWithASoundOnEveryPressAndConfirmsWhereItMoved) {
  struct Case {
    int from, push, to;
  } cases[] = {{0, -1, 3}, {3, 1, 0}, {1, 1, 2}, {7, 1, 1}, {-2, 0, 0}};
  // The last two cases start outside 0 to 3. Such a cursor counts as 0 before the push is applied:
  // 7 with a push down gives 1, whereas a plain wrap of 7 + 1 over four entries would give 0.
  // Without a push, -2 becomes 0 silently.
  for (const Case& c : cases) {
    screen->cursor = c.from;
    const int sounds = Frame(&CScreenStage::UpdateBattleResult, [&] { Pad(0).yPush = c.push; });
    EXPECT_EQ(screen->cursor, c.to) << c.from << " " << c.push;
    EXPECT_EQ(sounds, c.push != 0 ? 1 : 0) << c.from;
  }
  // Kick, Select and the sides do nothing.
  screen->cursor = 1;
  EXPECT_EQ(Frame(&CScreenStage::UpdateBattleResult,
                  [&] {
                    Pad(0).kickPush = Pad(0).selectPush = 1;
                    Pad(0).xPush = 1;
                  }),
            0);
  EXPECT_EQ(screen->cursor, 1);
  EXPECT_EQ(screen->screenMode, ScreenModeDuelResult);
  // Down and punch together on "つづける" take "すてーじせんたく".
  screen->cursor = 0;
  // The move is applied before the confirmation within one frame, so the cursor goes from 0 to 1
  // and punch takes entry 1.
  Run([&] { Pad(0).yPush = Pad(0).punchPush = 1; });
  EXPECT_EQ(screen->screenMode, ScreenModeDuelSetup);
  EXPECT_EQ(screen->step, DuelPageStageSelect);
}

TEST_F(BattleResult, TheBoxShowsTheEntriesAndTheMarkInTheUpperBlink) {
  UseProbeFonts();
  screen->cursor = 2;
  screen->blinkCount = 16;
  Run();
  EXPECT_EQ(Pixel(160, 160), 0x050505u);
  EXPECT_EQ(Pixel(480, 320), 0x050505u);
  EXPECT_EQ(Pixel(470, 310), 0x1B3F5Fu);
  // Each entry is recognised by its first glyph. The rows are 32 pixels apart from 192, so cursor
  // 2 has its mark at 192 + 2 * 32 = 256, one 16-pixel cell left of the text.
  for (auto [y, glyph] : {std::pair<int, const char*>{192, "つ"}, {224, "す"}, {256, "き"}, {288, "は"}})
    EXPECT_EQ(CellAt(224, y), CellOf(glyph)) << y;
  EXPECT_EQ(CellAt(208, 256), CellOf("＞"));
  screen->blinkCount = 0;
  Run();
  EXPECT_NE(CellAt(208, 256), CellOf("＞"));
}

TEST_F(BattleResult, ARematchStandsEveryoneUpAgainWithNewWeaponsAndTheCountdown) {
  Match({0, 2, 4}, 2, {3, 0, 5});
  // The reference is read again after the rematch, which therefore has to keep this very stage
  // object.
  const Stage& st = *screen->stage;
  std::vector<double> standX;
  for (std::size_t k = 0; k < 3; ++k) standX.push_back(Fighter(k).x);
  // The match as it ended: one fighter beaten, one carrying the other, all moved.
  for (std::size_t k = 0; k < 3; ++k) {
    Fighter(k).x += 100;
    Fighter(k).wantedWeapon = 0;
  }
  Fighter(1).life = 0;
  Fighter(1).defeated = true;
  Fighter(1).place = 3;
  Fighter(2).place = 2;
  Fighter(0).place = 1;
  // The carried fighter is linked by pointer, so the link and both type fields must be cleared
  // together.
  Fighter(0).takeStatus = &Fighter(1);
  Fighter(0).takeType = Fighter(0).carryType = 3;
  Fighter(2).exitRequest = true;
  screen->speechSlots[0] = new SpeakChara(nullptr, "あ");
  screen->cursor = 0;
  Run([&] { Pad(0).startPush = 1; });

  EXPECT_EQ(screen->screenMode, ScreenModePlay);
  EXPECT_EQ(screen->duelCountdown, 64);
  // The next place to hand out starts at the number of fighters, since the first one beaten comes
  // last.
  EXPECT_EQ(screen->duelNextPlace, 3);
  EXPECT_EQ(screen->cursor, 0);  // the next result opens on "つづける" again
  EXPECT_EQ(screen->speechSlots[0], nullptr);
  EXPECT_EQ(screen->warpLock, 1);
  double sum = 0;
  for (std::size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const Status& f = Fighter(k);
    EXPECT_EQ(f.life, f.lifeMax);
    EXPECT_EQ(f.spirit, f.spiritMax);
    EXPECT_FALSE(f.defeated);
    EXPECT_EQ(f.place, 0);
    EXPECT_EQ(f.takeStatus, nullptr);
    EXPECT_EQ(f.takeType, 0);
    EXPECT_EQ(f.carryType, 0);
    EXPECT_FALSE(f.exitRequest);
    EXPECT_NEAR(f.x, standX[k], 0.01);
    // Even panels face 1 and odd ones 0, whatever way the fighters faced at the end.
    EXPECT_EQ(f.facing, f.panelIndex % 2 == 0 ? 1 : 0);
    sum += f.x;
  }
  // Stand points are stage columns. Taking off the columns outside the left edge and multiplying
  // by 16 gives the position in pixels.
  EXPECT_NEAR(Fighter(0).x, (st.duelStandPointCol[0] - st.outsideLeft) * 16.0, 0.01);
  // Players get their slot's weapon; the computer's slot choice is not its own.
  EXPECT_EQ(Fighter(0).wantedWeapon, 14);
  EXPECT_EQ(Fighter(1).wantedWeapon, 0);
  // The camera is centred on the mean x of the three fighters after they are back on their stand
  // points.
  EXPECT_DOUBLE_EQ(screen->cameraX, CentredScroll(sum / 3, screen->stageBackInfo.bmWidth));
  ASSERT_NE(screen->music, nullptr);
  EXPECT_EQ(screen->music->path, "Bgms/Duel0.txt");
  EXPECT_FALSE(screen->music->looping);  // started by the countdown
}

TEST_F(BattleResult, TheRematchPlacesLooseWeaponsUpToTheVersusLimit) {
  Match({0, 2}, 1);
  const int points = static_cast<int>(screen->stage->weaponKinds.size());
  ASSERT_GT(points, 0);
  for (int limit : {0, points + 1}) {
    SCOPED_TRACE(limit);
    g_duelWeaponMax = limit;
    // The rematch switches to play, so each pass has to return to the result menu first. The pass
    // with limit 0 also shows that no loose weapon survives from the match before.
    screen->screenMode = ScreenModeDuelResult;
    screen->cursor = 0;
    Run([&] { Pad(0).punchPush = 1; });
    EXPECT_EQ(Weapons(), limit == 0 ? 0 : points);
  }
}

TEST_F(BattleResult, EveryWayOutFreesTheMatchAndOpensItsPageWithItsMusic) {
  struct Case {
    int entry, page;
    const char* music;
  } cases[] = {{1, DuelPageStageSelect, "Bgms/Menu.txt"},
               {2, DuelPageCharaSelect, "Bgms/Menu.txt"},
               {3, DuelPageKind, "Bgms/Opening.txt"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // Leaving frees the stage and the fighters, so each way out needs a match of its own.
    Match({0, 2}, 1, {1, 0});
    screen->duelMatchNum = screen->duelRoundNo = 2;
    screen->duelStageCursor = 5;
    // Both values differ from the 3 and 6 that entry 3 sets, so a reset and an untouched value can
    // be told apart.
    g_difficulty = 0;
    g_weaponLimit = 2;
    screen->cursor = c.entry;
    Run([&] { Pad(0).punchPush = 1; });
    EXPECT_EQ(screen->screenMode, ScreenModeDuelSetup);
    EXPECT_EQ(screen->step, c.page);
    EXPECT_EQ(screen->stage, nullptr);
    EXPECT_EQ(screen->scenery, nullptr);
    EXPECT_TRUE(screen->charas.empty());
    EXPECT_TRUE(screen->comActions.empty());
    EXPECT_EQ(screen->duelStageCursor, 0);
    EXPECT_TRUE(MusicIs(c.music));
    EXPECT_TRUE(screen->music->looping);
    // The stage page keeps the fighters' choices; "はじめから" resets all but a series' counters.
    EXPECT_EQ(screen->duelWeaponChoice.size(), c.entry == 3 ? 0u : 2u);
    EXPECT_EQ(g_difficulty, c.entry == 3 ? 3 : 0);
    EXPECT_EQ(g_weaponLimit, c.entry == 3 ? 6 : 2);
    EXPECT_EQ(screen->duelMatchNum, 2);
    EXPECT_EQ(screen->duelRoundNo, 2);
  }
}

TEST_F(BattleResult, TheCharacterPageGetsTheFirstEntrantsAndItsPrompt) {
  struct Case {
    int slots, pool;
    std::vector<int> choices;
  } cases[] = {{3, 10, {0, 1, 2}}, {5, 3, {0, 1, 2, 2, 2}}};
  screen->talkLines.push_back(new SpeakChara(nullptr, "まえ", ""));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pool);
    screen->duelMainCharas.assign(static_cast<std::size_t>(c.pool), 0);
    screen->duelMainCharaOn.assign(static_cast<std::size_t>(c.pool), true);
    screen->duelFighterNum = c.slots;
    screen->duelWeaponChoice.assign(static_cast<std::size_t>(c.slots), 4);
    const std::size_t lines = screen->talkLines.size();
    screen->LeaveBattleResult(2);
    EXPECT_EQ(screen->duelCharaChoice, c.choices);
    EXPECT_EQ(screen->duelWeaponChoice, std::vector<int>(static_cast<std::size_t>(c.slots), 0));
    ASSERT_EQ(screen->talkLines.size(), lines + 1);
    // The prompt is added behind the lines already there, so the oldest line stays in front.
    EXPECT_EQ(screen->talkLines.front()->line1, "まえ");
    EXPECT_EQ(screen->talkLines.back()->line1, "←→できゃら　↑↓でぶき　Ａ＋Ｂできりかえ");
  }
  // A family counts twenty entrants.
  screen->duelMainCharaOn.assign(1, true);
  screen->duelFamilies = {0};
  screen->duelFamilyOn = {true};
  screen->duelFighterNum = 8;
  screen->LeaveBattleResult(2);
  EXPECT_EQ(screen->duelCharaChoice.back(), 7);
}

TEST_F(BattleResult, WithoutStageMusicTheDrawnEntrantsBossMusicPlaysAndAnUnderlingLeavesSilence) {
  Match({0, 2}, 1);
  // One imported character (story character 3), two versus rows of the first table and one
  // of the second, then a family's underlings.
  screen->importCharaNumbers = {{{3, 0}}};
  screen->duelMainCharas = {0, 1, 0};
  screen->duelMainCharaOn = {true, true, true};
  // The rows are just wide enough for the boss music column: index 11 in the first table, 16 in
  // the second.
  screen->duelCharaData.assign(2, std::vector<std::int16_t>(12, 0));
  screen->duelCharaData2.assign(1, std::vector<std::int16_t>(17, 0));
  screen->duelCharaData[0][11] = 1;
  screen->duelCharaData[1][11] = 2;
  screen->duelCharaData2[0][16] = 3;
  ASSERT_GT(screen->charaData.size(), 3u);
  ASSERT_GT(screen->charaData[3].size(), static_cast<std::size_t>(StoryCharaBossMusic));
  screen->charaData[3][StoryCharaBossMusic] = 4;
  screen->duelFamilies = {0};
  screen->duelFamilyOn = {true};
  struct Case {
    int entrant;
    const char* music;
  } cases[] = {{0, "Bgms/Boss4"}, {1, "Bgms/Boss1"}, {2, "Bgms/Boss2"}, {3, "Bgms/Boss3"}, {4, "Bgms/Stage900"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entrant);
    // Sets the music back to the stage's before every pass; otherwise the underling's case would
    // see the boss music of the pass before.
    ReplaceStageMusic(*screen, screen->music, "Stage", 900);
    // With a single choice the draw can only give index 0, which makes the result certain.
    screen->duelCharaChoice = {c.entrant};
    screen->PickFallbackMusic();
    EXPECT_EQ(screen->randomIndex, 0);
    ASSERT_NE(screen->music, nullptr);
    EXPECT_TRUE(MusicIs(std::string(c.music) + ".txt"));
    EXPECT_EQ(screen->pathBuffer, std::string(c.music) + ".wav");
  }

  // "つづける" on a stage whose music is gone falls back the same way.
  bettingtest::KeepOnlyBossMusic(dir_);
  screen->duelCharaChoice = {2};
  screen->cursor = 0;
  Run([&] { Pad(0).punchPush = 1; });
  EXPECT_EQ(screen->screenMode, ScreenModePlay);
  EXPECT_TRUE(MusicIs("Bgms/Boss2.txt"));
  ASSERT_NE(screen->music, nullptr);
  // A buffer shows that the boss music was really loaded, not just named.
  EXPECT_NE(screen->music->buffer, nullptr);
}

}  // namespace
