// The name-entry screen frame by frame: the walk, the cursor with its wrap and repeat, entries
// and deletes with the letter position's clamp, the reserved names and the way out.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "chara/back.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "engine/effect_sound.h"
#include "screen/game_state.h"
#include "screens/title_screen_fixture.h"
#include "story/party.h"
#include "story/special_effects.h"
#include "text/speak_chara.h"

namespace {

// A glyph here takes two bytes, so a full name of five glyphs is ten bytes long and the tests
// below find the fifth letter with substr(8, 2).
const std::string kBlank = "　";
const std::string kFiveBlanks = kBlank + kBlank + kBlank + kBlank + kBlank;
// Step reports only the sounds listed here. A test that expects another sound must add it to this
// list or count sounds through Frame.
constexpr int kSounds[] = {SoundHit2, SoundHit3, SoundUp, SoundStart};

// Drives RunNameEntry directly, one call a frame, on a party the test builds with AddMember. The
// usual order is AddMember, Open until the figure stands, then Enter, Delete or Step. Before step
// is 1, Enter and Delete have no effect on the name.
class NameEntryTest : public menutest::MenuScreenTest {
 protected:
  void SetUp() override {
    menutest::MenuScreenTest::SetUp();
    for (int sound : kSounds) g_effectSounds[sound] = new EffectSound(g_effectSoundFiles[sound]);
    screen->playerNum = 1;
    screen->screenMode = ScreenModeNameEntry;
    screen->effects.assign(18, ToggleNone);
    // One effect is already on while the others are ToggleNone, so the reward test can tell "made
    // available" (ToggleOff) from "left as it was" (ToggleOn).
    screen->effects[2] = ToggleOn;
  }
  void TearDown() override {
    for (int sound : kSounds) {
      delete g_effectSounds[sound];
      g_effectSounds[sound] = nullptr;
    }
    // The reserved-name test writes this global, and a value left behind would decide whether
    // later tests may use such a name.
    g_bestClearDifficulty = 0;
    menutest::MenuScreenTest::TearDown();
  }

  // A party character with its own player slot's record; the screen owns both.
  Status& AddMember(const std::string& name) {
    auto* c = new Back(nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, BackDrawSprite, 0, 0, 0, 8, 8, 8);
    c->status->name = name;
    c->status->techniques.assign(180, ToggleNone);
    c->status->learnedTechniques.assign(180, ToggleNone);
    // Technique 3 starts switched on, which lets the reward test check that a reward does not turn
    // it back to ToggleOff.
    c->status->techniques[3] = ToggleOn;
    auto* party = new Party();
    party->money = 200;
    screen->parties.push_back(party);
    // The purse points into the party record, so money given through the character shows up in
    // party->money. The record has to outlive the character's use of it.
    c->status->purse = &party->money;
    screen->partyCharas.push_back(c);
    return *c->status;
  }
  Status& Member(int i) { return *screen->partyCharas[static_cast<std::size_t>(i)]->status; }

  // One frame; gives the effect sounds (of kSounds) it started.
  std::set<int> Step(const std::function<void(Inputconvert&)>& press = {}) {
    if (press) press(Pad(0));
    screen->RunNameEntry();
    std::set<int> played;
    for (int sound : kSounds) {
      for (int v = 0; v < EffectSoundVoices; ++v) {
        if (g_effectSounds[sound]->IsBusy(v)) played.insert(sound);
      }
    }
    // The voices are read before the clock moves on. Advancing it afterwards lets them run out, so
    // that the next Step does not report this frame's sounds again.
    plat::headless::AdvanceAudioClock(5000);
    for (Inputconvert* pad : screen->inputs) {
      // Holds are cleared along with presses, on every pad. A test that holds a direction must
      // therefore set it again in each frame.
      pad->xPush = pad->yPush = pad->xHold = pad->yHold = 0;
      pad->punchPush = pad->kickPush = pad->startPush = pad->selectPush = 0;
    }
    return played;
  }
  // Opens the screen and lets the first figure walk in.
  void Open() {
    screen->justOpened = 1;
    for (int f = 0; f < 16; ++f) Step();
    // A failed ASSERT leaves only Open, not the calling test, which then goes on with a figure
    // that is still walking.
    ASSERT_EQ(screen->step, 1);
  }
  // Places the grid cursor directly and presses the entry button, skipping all cursor movement.
  // Cells used below: row 0 starts with あ, row 1 with か; (15,0) is the voiced mark, (16,0) the
  // semi-voiced one, (6,2) a space, (15,4) Forward, (15,5) Back and (15,6) the finish cell.
  std::set<int> Enter(int column, int row) {
    screen->subCursor = column;
    screen->cursor = row;
    return Step([](Inputconvert& p) { p.punchPush = 1; });
  }
  // Works on the letter at namePos; the grid cursor plays no part.
  std::set<int> Delete() {
    return Step([](Inputconvert& p) { p.kickPush = 1; });
  }
};

// Every field the opening must reset is first given a stale value, including the second character
// as the current one.
TEST_F(NameEntryTest, OpeningStartsAtTheFirstCharacterWhoseFigureWalksIn) {
  AddMember("あ");
  AddMember("い");
  screen->nameChara = screen->nameNextChara = 1;
  screen->namePos = 3;
  screen->subCursor = 7;
  screen->cursor = 2;
  screen->step = 1;
  screen->justOpened = 1;
  for (int f = 1; f <= 15; ++f) {
    Step();
    EXPECT_EQ(screen->step, 0) << f;
    EXPECT_EQ(screen->nameFigurePose, 0);
  }
  EXPECT_EQ(screen->nameChara, 0);
  EXPECT_EQ(screen->subCursor + screen->cursor + screen->namePos, 0);
  // The sixteenth frame reaches x 384, and the name's editing begins filled up with blanks.
  Step();
  EXPECT_EQ(screen->step, 1);
  EXPECT_EQ(screen->nameFigureX, 384);
  EXPECT_EQ(Member(0).name, "あ" + kBlank + kBlank + kBlank + kBlank);
  // Only the character being edited is filled up to five glyphs; the others keep their stored
  // names.
  EXPECT_EQ(Member(1).name, "い");
}

// Columns run from 0 to 16, but rows 4 to 6 end at column 15. Moving sideways past an end goes on
// in the neighbouring row: left from (0,5) gives (15,4). Moving up or down into a shorter row
// pulls the column in: down from (16,3) gives (15,4), and up from (16,0) wraps to (15,6).
TEST_F(NameEntryTest, CursorWrapsRoundTheGrid) {
  AddMember("あ");
  Open();
  struct Case {
    int column, row, x, y;
    int toColumn, toRow;
  } cases[] = {
      {0, 0, -1, 0, 15, 6}, {16, 0, 0, -1, 15, 6}, {16, 3, 0, 1, 15, 4}, {0, 5, -1, 0, 15, 4}, {15, 4, 1, 0, 0, 5},
      {15, 5, 1, 0, 0, 6},  {15, 6, 1, 0, 0, 0},   {16, 2, 1, 0, 0, 3},  {3, 6, 0, 1, 3, 0},   {14, 1, 1, 0, 15, 1},
  };
  for (const Case& c : cases) {
    screen->subCursor = c.column;
    screen->cursor = c.row;
    Step([&](Inputconvert& p) {
      p.xPush = p.xHold = c.x;
      p.yPush = p.yHold = c.y;
    });
    EXPECT_EQ(screen->subCursor, c.toColumn) << c.column << "," << c.row;
    EXPECT_EQ(screen->cursor, c.toRow) << c.column << "," << c.row;
  }
}

TEST_F(NameEntryTest, HeldDirectionRepeatsAndStopsBeforeTheMissingCells) {
  AddMember("あ");
  Open();
  auto hold = [](Inputconvert& p) { p.xHold = 1; };
  int sounds = Frame(&CScreenStage::RunNameEntry, [&] { Pad(0).xPush = Pad(0).xHold = 1; });
  EXPECT_EQ(sounds, 1);
  EXPECT_EQ(screen->subCursor, 1);
  // Again 31 frames after the press, then every 4 frames.
  for (int f = 1; f < 31; ++f) Step(hold);
  // Thirty held frames have passed since the press without a move; the next one is the
  // thirty-first and brings the first repeat.
  EXPECT_EQ(screen->subCursor, 1);
  EXPECT_EQ(Frame(&CScreenStage::RunNameEntry, [&] { Pad(0).xHold = 1; }), 1);
  EXPECT_EQ(screen->subCursor, 2);
  for (int f = 0; f < 3; ++f) Step(hold);
  Step(hold);
  EXPECT_EQ(screen->subCursor, 3);
  // A frame without the direction clears the repeat counter, so the next hold has to wait the full
  // delay again.
  Step();
  EXPECT_EQ(screen->repeatX, 0);

  // In row 4 the repeat stops at column 15; a fresh press moves on into the next row.
  screen->cursor = 4;
  screen->subCursor = 14;
  Step([](Inputconvert& p) { p.xPush = p.xHold = 1; });
  // Forty held frames are more than the delay of 31, so without the stop at the row's end the
  // cursor would have gone on to (0,5).
  for (int f = 0; f < 40; ++f) Step(hold);
  EXPECT_EQ(screen->subCursor, 15);
  EXPECT_EQ(screen->cursor, 4);
  Step([](Inputconvert& p) { p.xPush = p.xHold = 1; });
  EXPECT_EQ(screen->subCursor, 0);
  EXPECT_EQ(screen->cursor, 5);
}

TEST_F(NameEntryTest, TheFirstPlayerWithInputDrivesTheFrame) {
  AddMember("あ");
  screen->playerNum = 2;
  Open();
  Pad(1).punchPush = 1;
  Step([](Inputconvert& p) { p.xPush = 1; });  // player 1's press is lost
  EXPECT_EQ(screen->subCursor, 1);
  EXPECT_EQ(Member(0).name, "あ" + kBlank + kBlank + kBlank + kBlank);
  // Step cleared both pads, so the button is pressed again, this time with player 1 idle. The
  // cursor stands on い, which overwrites あ because editing starts at position 0.
  Pad(1).punchPush = 1;
  Step();
  EXPECT_EQ(Member(0).name, "い" + kBlank + kBlank + kBlank + kBlank);
}

TEST_F(NameEntryTest, ButtonsDoNothingWhileTheFigureWalks) {
  AddMember("あ");
  screen->justOpened = 1;
  Step();
  // The unary plus turns each lambda into a plain function pointer; without it the list would hold
  // four different types and not compile.
  for (auto press : {+[](Inputconvert& p) { p.punchPush = 1; }, +[](Inputconvert& p) { p.kickPush = 1; },
                     +[](Inputconvert& p) { p.startPush = 1; }, +[](Inputconvert& p) { p.selectPush = 1; }}) {
    EXPECT_TRUE(Step(press).empty());
  }
  // Still without trailing blanks, since the name is filled up only once the figure has arrived.
  // The presses here use up fewer than the sixteen frames of the walk.
  EXPECT_EQ(Member(0).name, "あ");
  EXPECT_EQ(screen->screenMode, ScreenModeNameEntry);
  EXPECT_EQ(screen->step, 0);
  // The grid cursor moves all the same.
  Step([](Inputconvert& p) { p.xPush = 1; });
  EXPECT_EQ(screen->subCursor, 1);
}

// Six entries go to positions 0, 1, 2, 3, 4 and 4 again, so the sixth glyph, ま, overwrites the こ
// that the fifth had written.
TEST_F(NameEntryTest, EntriesFillTheFiveLettersAndTheLastOneHolds) {
  AddMember("");
  Open();
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(Enter(k, 1), std::set<int>{SoundHit3}) << k;
    EXPECT_EQ(screen->nameFigurePose, 3);
  }
  EXPECT_EQ(Member(0).name, "かきくけま");
  EXPECT_EQ(screen->namePos, 4);
  // A space cell writes a blank and moves on like any glyph; Forward at 4 stays, with sound.
  screen->namePos = 1;
  Enter(6, 2);
  EXPECT_EQ(Member(0).name, "か" + kBlank + "くけま");
  EXPECT_EQ(screen->namePos, 2);
  screen->namePos = 4;
  EXPECT_EQ(Enter(15, 4), std::set<int>{SoundHit3});
  EXPECT_EQ(screen->namePos, 4);
  // Each entry restarts the reaction at 20, also while one runs.
  Enter(0, 0);
  EXPECT_EQ(screen->nameFigureCount, 21);  // set to 20, then the frame's advance
  Enter(0, 0);
  EXPECT_EQ(screen->nameFigureCount, 21);
}

// After two entries the position is 2, on a blank. The first delete blanks that blank and steps to
// 1, so the name looks unchanged; the second removes い and steps to 0.
TEST_F(NameEntryTest, DeleteBlanksTheGlyphUnderThePositionThenStepsBack) {
  AddMember("");
  Open();
  Enter(0, 0);
  Enter(1, 0);
  ASSERT_EQ(screen->namePos, 2);
  EXPECT_EQ(Delete(), std::set<int>{SoundHit3});
  EXPECT_EQ(Member(0).name, "あい" + kBlank + kBlank + kBlank);
  EXPECT_EQ(screen->namePos, 1);
  Delete();
  EXPECT_EQ(Member(0).name, "あ" + kBlank + kBlank + kBlank + kBlank);
  EXPECT_EQ(screen->namePos, 0);
  // At position 0 the delete blanks the first glyph and stays; Back at 0 stays too.
  Delete();
  EXPECT_EQ(Member(0).name, kFiveBlanks);
  EXPECT_EQ(screen->namePos, 0);
  EXPECT_EQ(Enter(15, 5), std::set<int>{SoundHit3});
  EXPECT_EQ(screen->namePos, 0);
  // With both buttons only the entry happens.
  screen->subCursor = screen->cursor = 0;
  Step([](Inputconvert& p) { p.punchPush = p.kickPush = 1; });
  EXPECT_EQ(Member(0).name, "あ" + kBlank + kBlank + kBlank + kBlank);
  // The position is what proves that no delete followed: entry then delete would leave the same
  // name but step back to 0.
  EXPECT_EQ(screen->namePos, 1);
}

// The voiced mark acts on the letter before a blank by itself: with か at 0 and the position at 1
// it steps back, writes が and moves on to 1. A second one turns が back into か. The semi-voiced
// mark does not step back, so it needs Back first.
TEST_F(NameEntryTest, VoicingMarksOnTheScreen) {
  AddMember("");
  Open();
  Enter(0, 1);  // か
  EXPECT_EQ(Enter(15, 0), std::set<int>{SoundHit3});
  EXPECT_EQ(Member(0).name.substr(0, 2), "が");
  EXPECT_EQ(screen->namePos, 1);
  Enter(15, 0);
  EXPECT_EQ(Member(0).name.substr(0, 2), "か");

  // は then the semi-voiced mark on the blank: nothing; after Back it gives ぱ.
  screen->namePos = 0;
  Enter(5, 0);
  EXPECT_TRUE(Enter(16, 0).empty());
  EXPECT_EQ(screen->namePos, 1);
  Enter(15, 5);
  EXPECT_EQ(Enter(16, 0), std::set<int>{SoundHit3});
  EXPECT_EQ(Member(0).name.substr(0, 2), "ぱ");
  EXPECT_EQ(screen->namePos, 1);

  // あ: the voiced mark steps back and stays there, silently.
  screen->namePos = 0;
  Enter(0, 0);
  EXPECT_TRUE(Enter(15, 0).empty());
  EXPECT_EQ(screen->namePos, 0);
  EXPECT_EQ(screen->nameFigurePose, 3);  // still the entry's reaction, not a new one

  // The fifth letter ほ turns into ぽ and the position stays at 4.
  screen->namePos = 4;
  Enter(9, 0);
  // Position 4 does not advance after an entry, so ほ is still under it and the mark applies
  // without Back.
  Enter(16, 0);
  EXPECT_EQ(Member(0).name.substr(8, 2), "ぽ");
  EXPECT_EQ(screen->namePos, 4);
}

// The next screen depends on namingList: filled means the set-up before a new game, empty means
// the change from the pause menu.
TEST_F(NameEntryTest, FinishingTrimsAndLeavesForTheRightScreen) {
  for (bool listed : {false, true}) {
    SCOPED_TRACE(listed);
    // Each pass needs a fresh character at index 0, because Member(0) and the screen's first
    // character are the same one.
    for (Chara* c : screen->partyCharas) delete c;
    screen->partyCharas.clear();
    AddMember("");
    screen->namingList.clear();
    if (listed) screen->namingList = {0, 1, 2, 3};
    screen->screenMode = ScreenModeNameEntry;
    Open();
    Enter(0, 0);
    Enter(1, 0);
    // Start in the same frame as an entry: the glyph is written, then the name finished.
    screen->subCursor = 2;
    Step([](Inputconvert& p) { p.punchPush = p.startPush = 1; });
    EXPECT_EQ(Member(0).name, "あいう");
    EXPECT_EQ(screen->screenMode, listed ? ScreenModeGameModeSetup : ScreenModeGameModeChange);
    EXPECT_EQ(screen->subCursor + screen->cursor + screen->step + screen->namePos, 0);
    EXPECT_EQ(screen->nameFigureX, 640);
    // The next screen is entered without its first-frame set-up, so the choices already made there
    // survive the visit.
    EXPECT_EQ(screen->justOpened, 0);
    ASSERT_NE(screen->music, nullptr);
    EXPECT_EQ(screen->pathBuffer, "Bgms/Menu.wav");
  }
  // The finish cell leaves too; a name of five blanks becomes empty.
  Member(0).name.clear();
  screen->screenMode = ScreenModeNameEntry;
  Open();
  EXPECT_TRUE(Enter(15, 6).empty());
  EXPECT_EQ(Member(0).name, "");
  // namingList still holds the four entries of the loop's second pass, hence the set-up screen.
  EXPECT_EQ(screen->screenMode, ScreenModeGameModeSetup);
}

// Select finishes the current name as Start does, trimming it, but then walks the figure out and
// brings in the next character instead of leaving the screen.
TEST_F(NameEntryTest, SelectNamesTheNextCharacterInTurn) {
  AddMember("あ");
  AddMember("い");
  Open();
  EXPECT_EQ(Step([](Inputconvert& p) { p.selectPush = 1; }), std::set<int>{SoundStart});
  EXPECT_EQ(Member(0).name, "あ");
  EXPECT_EQ(screen->step, 0);
  // 16 frames out, the change of character, 16 frames in.
  for (int f = 0; f < 32 && screen->step == 0; ++f) Step();
  EXPECT_EQ(screen->nameChara, 1);
  EXPECT_EQ(screen->step, 1);
  Enter(2, 0);
  Step([](Inputconvert& p) { p.startPush = 1; });
  EXPECT_EQ(Member(1).name, "う");
  EXPECT_EQ(Member(0).name, "あ");
}

// The next character after the only one is itself, so there is no walk: one frame later editing
// starts over at position 0 with the name filled up again.
TEST_F(NameEntryTest, SelectWithAPartyOfOneRestartsAfterOneFrame) {
  AddMember("あ");
  Open();
  Enter(1, 0);
  Step([](Inputconvert& p) { p.selectPush = 1; });
  EXPECT_EQ(Member(0).name, "い");
  EXPECT_EQ(screen->nameNextChara, 0);
  EXPECT_EQ(screen->step, 0);
  Step();
  EXPECT_EQ(screen->step, 1);
  EXPECT_EQ(screen->namePos, 0);
  EXPECT_EQ(Member(0).name, "い" + kBlank + kBlank + kBlank + kBlank);
}

// Each reserved name has its own condition. ぜんぶくれ needs a best difficulty of 3, and a cleared game
// does not help at 2; おかねもち needs the cleared game, and a best of 6 does not replace it. かねもち
// shows that only the whole name counts, not a part of it.
TEST_F(NameEntryTest, ReservedNamesAreRefusedUntilEarnedAndThenRewarded) {
  struct Case {
    const char* name;
    int best;
    bool cleared;
    bool refused;
    bool rewarded;
    bool chipsAndEffects;
  } cases[] = {
      {"ぜんぶくれ", 2, true, true, false, false},  {"ぜんぶくれ", 3, false, false, true, true},
      {"おかねもち", 6, false, true, false, false}, {"おかねもち", 0, true, false, true, false},
      {"かねもち", 0, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (Chara* ch : screen->partyCharas) delete ch;
    screen->partyCharas.clear();
    Status& st = AddMember(c.name);
    Party& party = *screen->parties.back();
    party.chips = 5;
    screen->effects.assign(18, ToggleNone);
    screen->effects[2] = ToggleOn;
    g_bestClearDifficulty = static_cast<unsigned char>(c.best);
    g_gameCleared = c.cleared;
    screen->screenMode = ScreenModeNameEntry;
    Open();
    std::set<int> played = Step([](Inputconvert& p) { p.startPush = 1; });
    if (c.refused) {
      EXPECT_EQ(played, std::set<int>{SoundHit2});
      EXPECT_EQ(screen->screenMode, ScreenModeNameEntry);
      EXPECT_EQ(screen->step, 1);
      EXPECT_EQ(screen->nameFigurePose, 4);
      // A refusal keeps the typed name and the editing state, so the player can change it and try
      // again.
      EXPECT_EQ(st.name, c.name);
      ASSERT_NE(screen->speechSlots[0], nullptr);
      EXPECT_EQ(screen->token, "そのなまえは　つかえません");
      EXPECT_EQ(party.money, 200);
      EXPECT_EQ(st.techniques[0], ToggleNone);
      continue;
    }
    const bool rewarded = c.rewarded;
    // Only the reward sound is looked at here, while a refusal must match the exact set of sounds.
    EXPECT_EQ(played.count(SoundUp), rewarded ? 1u : 0u);
    EXPECT_EQ(screen->screenMode, ScreenModeGameModeChange);
    EXPECT_EQ(party.money, rewarded ? 9999999 : 200);
    EXPECT_EQ(st.techniques[0], rewarded ? ToggleOff : ToggleNone);
    // 143 is the last technique the reward reaches and 144 the first it leaves alone. Entries at
    // ToggleNone become ToggleOff, available but not switched on.
    EXPECT_EQ(st.learnedTechniques[143], rewarded ? ToggleOff : ToggleNone);
    EXPECT_EQ(st.techniques[144], ToggleNone);
    EXPECT_EQ(st.techniques[3], ToggleOn);
    EXPECT_EQ(party.chips, c.chipsAndEffects ? 999999 : 5);
    EXPECT_EQ(screen->effects[0], c.chipsAndEffects ? ToggleOff : ToggleNone);
    EXPECT_EQ(screen->effects[2], ToggleOn);
  }
}

TEST_F(NameEntryTest, RefusalLineStaysForItsTimeAndASecondOneReplacesIt) {
  AddMember("おかねもち");
  screen->messageSpeed = 4;
  Open();
  Step([](Inputconvert& p) { p.startPush = 1; });
  SpeakChara* first = screen->speechSlots[0];
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(screen->countdowns[0], 100);
  // Select is refused like Start: step stays 1, so no figure walks out, and the slot holds a line
  // again.
  Step([](Inputconvert& p) { p.selectPush = 1; });
  EXPECT_NE(screen->speechSlots[0], nullptr);
  EXPECT_EQ(screen->step, 1);
  screen->countdowns[0] = 0;  // the dispatcher counts it down
  // Step bypasses the dispatcher, so the countdown is set to 0 by hand; the screen itself then
  // removes the line.
  Step();
  EXPECT_EQ(screen->speechSlots[0], nullptr);
}

TEST_F(NameEntryTest, PictureShowsTheKeyboardAndTheNameInWhite) {
  AddMember("");
  Open();
  Enter(0, 0);
  Enter(1, 0);
  Step([](Inputconvert& p) { p.startPush = 1; });
  EXPECT_EQ(Pixel(8, 88), 0x24305Cu);  // the keyboard's ground
  int white = 0;
  // Letters are 16 pixels wide from x 272, so this box covers the first two, あ and い. It ends
  // above the underlines at y 160.
  for (int y = 144; y < 160; ++y)
    for (int x = 272; x < 304; ++x) white += Pixel(x, y) == 0xFFFFFFu ? 1 : 0;
  EXPECT_GT(white, 20);
}

// Both marks show for blink counts 0 to 15 and vanish for 16 to 31, tested at the edges of each
// half. Position 2 puts the underline at 272 + 2 * 16 = 304; grid cell (16,3) puts the cursor at x
// 576, y 272.
TEST_F(NameEntryTest, UnderlineAndCursorBlinkTogether) {
  AddMember("");
  Open();
  UseProbeFont();
  screen->namePos = 2;
  screen->subCursor = 16;
  screen->cursor = 3;
  for (int blink : {0, 15, 16, 31}) {
    SCOPED_TRACE(blink);
    screen->blinkCount = blink;
    Step();
    const bool shown = blink < 16;
    EXPECT_EQ(CellAt(304, 160) == CellOf("￣"), shown);
    EXPECT_EQ(CellAt(288, 160), CellOf("￣"));  // the other letters keep theirs
    EXPECT_EQ(CellAt(32 * 16 + 64, 32 * 3 + 176) == CellOf("＞"), shown);
  }
}

}  // namespace
