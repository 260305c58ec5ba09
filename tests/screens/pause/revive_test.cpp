// The revive screen: the list of beaten families from the scenario's done family processes,
// its two columns and pages, the question, and the family brought back within the limit of
// the map's areas at a free place.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "platform/random.h"
#include "screen/tables_codes.h"
#include "screens/pause/pause_fixture.h"
#include "story/family.h"
#include "text/speak_chara.h"
#include "text/speech.h"

namespace {

class ReviveScreen : public pausetest::PauseScreenTest {
 protected:
  void SetUp() override {
    PauseScreenTest::SetUp();
    screen->mainCharas = {2, 1};
    // Story characters 0-3: column 6 (period level) and column 12 (battle music) tell them apart.
    screen->charaData.clear();
    for (short c = 0; c < 4; ++c) {
      std::vector<std::int16_t> row(12, 0);
      row[5] = static_cast<std::int16_t>(c);
      row[11] = static_cast<std::int16_t>(10 + c);
      screen->charaData.push_back(row);
    }
    screen->charaNames = {"きち", "おり", "たつ", "ごん"};
    // Type 0: led by character 3, named row 0; type 1: led by player 1's main character 2,
    // so by 0 after the exchange, without a named family; type 2: not to be revived; type 3: a leader beyond the table.
    screen->familyTypeNumbers = {{0, 0, 1}, {-1, 1, 1}, {0, 0, 0}, {0, 0, 1}};
    screen->familyTypeColumn0 = {{3, 1}, {2}, {3}, {40}};
    screen->familyTypeColumn1 = {{1, 0}, {1}, {1}, {1}};
    screen->familyNames = {"よた"};
    screen->familyBytes = {{5, 6}};
    screen->familyMemberNames = {{"かん", "とく"}};
    screen->areaCounts = {5, 5, 10};  // 20 areas
    screen->stageNo = 1;
    screen->areaNo = 2;
    screen->eventFlags.clear();
    ClearProcesses();
  }

  void ClearProcesses() {
    for (auto* lists : {&screen->processConditions, &screen->processSetFlags, &screen->processSecondFlags})
      lists->clear();
    screen->processDone.clear();
    screen->processKinds.clear();
    screen->processParams.clear();
  }

  // One scenario process with its two flag lists; an empty first list counts as set.
  void Process(bool done, int kind, int type, std::vector<std::int16_t> flags = {},
               std::vector<std::int16_t> second = {}) {
    screen->processConditions.push_back({});
    screen->processDone.push_back(done);
    screen->processKinds.push_back(static_cast<std::int16_t>(kind));
    screen->processParams.push_back(static_cast<std::int16_t>(type));
    screen->processSetFlags.push_back(std::move(flags));
    screen->processSecondFlags.push_back(std::move(second));
  }
  void Beaten(int type, int times = 1) {
    for (int i = 0; i < times; ++i) Process(true, ProcessKindFamilies, type);
  }
  // n families on the first free places of the map, stage by stage.
  void Families(int n) {
    for (int st = 0; st < 3; ++st)
      for (int a = 0; a < screen->areaCounts[st] && n > 0; ++a) {
        if (st == screen->stageNo && a == screen->areaNo) continue;
        auto* f =
            new Family(9, {0}, {}, 0, -1, {}, "", {}, 0, {}, {}, {}, {}, {}, {}, 0, {}, {}, {}, nullptr, nullptr, 0, 0);
        f->stage = st;
        f->area = a;
        screen->families.push_back(f);
        --n;
      }
  }
  void Open() {
    screen->screenMode = ScreenModeRevive;
    screen->firstFrame = 1;
    screen->step = 0;
    screen->blinkCount = 0;
  }
  int Run(const std::function<void()>& press = {}) { return Frame(&CScreenStage::RunRevive, press); }
  // White pixels of the glyph cell at (x, y).
  int WhiteIn(int x, int y) const {
    int n = 0;
    for (int dy = 0; dy < 16; ++dy)
      for (int dx = 0; dx < 16; ++dx) n += Pixel(x + dx, y + dy) == 0xFFFFFFu ? 1 : 0;
    return n;
  }
  std::string Message() const { return screen->speechSlots[0] ? screen->speechSlots[0]->text : ""; }
  // Opens the question on the cursor's entry and answers "はい".
  void ReviveSelected() {
    Run([&] { Pad(0).punchPush = 1; });
    ASSERT_EQ(screen->step, 1);
    Run([&] { Pad(1).punchPush = 1; });
  }
};

TEST_F(ReviveScreen, ListsTheDoneFamilyProcessesWhoseFlagsAreSetAndWhoseTypeMayComeBack) {
  screen->eventFlags = {true, false, true};
  Process(true, ProcessKindFamilies, 0, {0, 2});        // listed
  Process(false, ProcessKindFamilies, 0);               // not done
  Process(true, ProcessKindFamilies, 1, {1}, {0, 2});   // listed by its second list
  Process(true, ProcessKindFamilies, 1, {1}, {});       // neither list
  Process(true, ProcessKindFamilies, 1, {9}, {1, -3});  // neither; flag 9 is looked at
  Process(true, ProcessKindPartyJoin, 0);               // another kind
  Process(true, ProcessKindFamilies, 2);                // a type that stays beaten
  Process(true, ProcessKindFamilies, 7);                // no such type
  Process(true, ProcessKindFamilies, 3);                // its leader has no character row
  Process(true, ProcessKindFamilies, 1);                // no flags: listed again
  Open();
  Run();
  EXPECT_EQ(screen->reviveList, (std::vector<int>{0, 1, 1}));
  EXPECT_FALSE(screen->firstFrame);
  EXPECT_GE(screen->eventFlags.size(), 10u) << "the flags tested are added, cleared";
}

TEST_F(ReviveScreen, RowsShowTheLeaderAfterTheExchangeAndTheFamilyOrABar) {
  UseProbeFonts();
  Beaten(0);
  Beaten(1);
  Open();
  Run();
  EXPECT_EQ(CellAt(160, 96), CellOf("心"));
  EXPECT_EQ(CellAt(48, 128), CellOf("ご"));
  EXPECT_EQ(CellAt(160, 128), CellOf("よ"));
  EXPECT_EQ(CellAt(160 + 32, 128), CellOf("い"));  // "よたいっか"
  EXPECT_EQ(CellAt(48, 160), CellOf("き")) << "player 1 chose character 2: its family is led by 0";
  EXPECT_EQ(CellAt(160, 160), CellOf("ー"));
  EXPECT_EQ(CellAt(32, 128), CellOf("＞"));
  screen->blinkCount = 16;
  Run();
  EXPECT_EQ(CellAt(32, 128), -1);
}

TEST_F(ReviveScreen, CursorWalksTheRowsJumpsBetweenColumnsAndFoldsWhenHeldPastAnEnd) {
  Open();
  Run();
  const struct {
    int from, yPush, xPush, to, sounds;
  } presses[] = {
      {8, 1, 0, 9, 1},  {9, -1, 0, 8, 1},  {0, -1, 0, 0, 0},  {17, 1, 0, 17, 0},
      {3, 0, 1, 12, 1}, {12, 0, -1, 3, 1}, {12, 0, 1, 12, 0}, {3, 0, -1, 3, 0},
  };
  for (const auto& p : presses) {
    screen->cursor = p.from;
    EXPECT_EQ(Run([&] {
                Pad(0).yPush = p.yPush;
                Pad(0).xPush = p.xPush;
              }),
              p.sounds)
        << p.from;
    EXPECT_EQ(screen->cursor, p.to) << p.from;
  }
  // Up held on row 0: row 8 on the 32nd frame, then one row every 4th.
  screen->cursor = 0;
  screen->repeatY = 0;
  std::vector<int> rows;
  for (int f = 1; f <= 36; ++f) {
    Run([&] { Pad(0).yHold = -1; });
    if (f == 31 || f == 32 || f == 36) rows.push_back(screen->cursor);
  }
  EXPECT_EQ(rows, (std::vector<int>{0, 8, 7}));
  screen->cursor = 17;
  screen->repeatY = 31;
  Run([&] { Pad(0).yHold = 1; });
  EXPECT_EQ(screen->cursor, 9);
}

TEST_F(ReviveScreen, SelectTurnsToTheNextPageThatHasEntriesAndConfirmWantsAnEntry) {
  const struct {
    int entries;
    std::vector<int> pages;
  } cases[] = {{0, {0, 0}}, {18, {0, 0}}, {19, {1, 0}}, {37, {1, 2, 0}}};
  for (const auto& c : cases) {
    ClearProcesses();
    Beaten(0, c.entries);
    Open();
    Run();
    std::vector<int> pages;
    for (std::size_t i = 0; i < c.pages.size(); ++i) {
      EXPECT_EQ(Run([&] { Pad(0).selectPush = 1; }), 1);  // the page sound, even staying on page 0
      pages.push_back(screen->pageNo);
    }
    EXPECT_EQ(pages, c.pages) << c.entries;
  }
  // Row 1 of page 2 lies beyond the 37 entries.
  screen->cursor = 1;
  screen->pageNo = 2;
  Run([&] { Pad(0).punchPush = 1; });
  EXPECT_EQ(screen->step, 0);
  Run([&] {
    Pad(0).punchPush = 1;
    Pad(0).selectPush = 1;
  });
  EXPECT_EQ(screen->pageNo, 2) << "Select is not looked at after a Confirm";
  EXPECT_TRUE(screen->talkLines.empty());
}

TEST_F(ReviveScreen, AnsweringNoOrBackCancelsAndYesRevivesEvenWhileTheQuestionShows) {
  Beaten(0);
  Open();
  Run();
  EXPECT_EQ(Run([&] { Pad(0).punchPush = 1; }), 1);
  ASSERT_EQ(screen->talkLines.size(), 1u);
  EXPECT_EQ(screen->talkLines[0]->line1, "ほんとうに　このいっかをふっかつさせますか？");
  EXPECT_EQ(Run([&] { Pad(0).xPush = 1; }), 1);
  EXPECT_EQ(Run([&] { Pad(0).xPush = 1; }), 0);
  EXPECT_EQ(screen->subCursor, 1);
  Run([&] { Pad(0).punchPush = 1; });  // "いいえ"
  EXPECT_EQ(screen->step, 0);
  EXPECT_TRUE(screen->talkLines.empty());
  Run([&] { Pad(0).punchPush = 1; });
  EXPECT_EQ(screen->subCursor, 0);
  Run([&] { Pad(0).kickPush = 1; });
  EXPECT_EQ(screen->step, 0);
  EXPECT_EQ(screen->screenMode, ScreenModeRevive) << "Back leaves the question, not the screen";

  // The yes/no cursor waits for the whole question; the answer does not.
  Run([&] { Pad(0).punchPush = 1; });
  for (int f = 0; f < 400 && !screen->talkShown; ++f) Run();
  EXPECT_EQ(WhiteIn(192, 448), 0);
  Run();
  EXPECT_GT(WhiteIn(192, 448), 0) << "\"＞\" before \"はい\"";
  EXPECT_EQ(WhiteIn(384, 448), 0);
  Run([&] { Pad(0).kickPush = 1; });
  ReviveSelected();
  EXPECT_EQ(screen->families.size(), 1u);
  EXPECT_EQ(Message(), "ふっかつさせました心");
  EXPECT_EQ(screen->countdowns[0], 500 / (screen->messageSpeed + 1));
  // The next question takes the message away at once.
  Run([&] { Pad(0).punchPush = 1; });
  EXPECT_EQ(Message(), "");
}

TEST_F(ReviveScreen, WithTwentyAreasTheNineteenthFamilyIsTheLastAndNoneStandsOnAnother) {
  plat::SeedRand(5);
  Beaten(0);
  Families(17);
  Open();
  Run();
  ReviveSelected();
  ReviveSelected();
  EXPECT_EQ(screen->families.size(), 19u);
  EXPECT_EQ(Message(), "ふっかつさせました心");
  ReviveSelected();
  EXPECT_EQ(screen->families.size(), 19u);
  EXPECT_EQ(Message(), "これいじょう　ふっかつできません…");
  EXPECT_EQ(screen->step, 0);
  EXPECT_EQ(screen->reviveList.size(), 1u) << "the same family can come back again";
  std::set<std::pair<int, int>> places;
  for (const Family* f : screen->families) {
    places.emplace(f->stage, f->area);
    EXPECT_NE(std::make_pair(f->stage, f->area), std::make_pair(1, 2));
  }
  EXPECT_EQ(places.size(), 19u);
}

TEST_F(ReviveScreen, RevivedFamilyTakesItsTypeItsLeadersRowAndTheFixedTalk) {
  Beaten(1);
  Beaten(0);
  Open();
  Run();
  ReviveSelected();
  screen->cursor = 1;
  ReviveSelected();
  ASSERT_EQ(screen->families.size(), 2u);
  const Family& unnamed = *screen->families[0];
  EXPECT_EQ(unnamed.id, 1);
  EXPECT_EQ(unnamed.memberCharas, (std::vector<std::int16_t>{2})) << "stored without the exchange";
  EXPECT_EQ(unnamed.periodLevel, 0) << "the exchanged leader 0's row";
  EXPECT_EQ(unnamed.bossMusic, 10);
  EXPECT_EQ(unnamed.familyRow, -1);
  EXPECT_TRUE(unnamed.name.empty());
  EXPECT_TRUE(unnamed.memberNames.empty());
  EXPECT_TRUE(unnamed.dataBytes.empty());

  const Family& named = *screen->families[1];
  EXPECT_EQ(named.id, 0);
  EXPECT_EQ(named.memberCharas, (std::vector<std::int16_t>{3, 1}));
  EXPECT_EQ(named.typeColumn1, (std::vector<std::uint8_t>{1, 0}));
  EXPECT_EQ(named.periodLevel, 3);
  EXPECT_EQ(named.bossMusic, 13);
  EXPECT_EQ(named.familyRow, 0);
  EXPECT_EQ(named.name, "よた");
  EXPECT_EQ(named.memberNames, (std::vector<std::string>{"かん", "とく"}));
  EXPECT_EQ(named.dataBytes, (std::vector<std::uint8_t>{5, 6}));
  EXPECT_EQ(named.moveMode, 2);
  EXPECT_EQ(named.typeColumn5, (std::vector<std::int32_t>{380, 10}));
  EXPECT_EQ(named.typeColumn6, (std::vector<std::int32_t>{10}));
  EXPECT_EQ(named.typeColumn7, (std::vector<std::int32_t>{390}));
  EXPECT_EQ(named.typeColumn8, (std::vector<std::int32_t>{70, 71, 72, 73}));
  EXPECT_TRUE(named.typeColumn9.empty() && named.typeColumn10.empty() && named.typeColumn12.empty());
  EXPECT_EQ(named.typeColumn11, 0);
  EXPECT_EQ(named.process, -1);
  EXPECT_EQ(named.speech, screen->speeches[SpeechTalk]);
  EXPECT_FALSE(named.finished);
}

TEST_F(ReviveScreen, OnlyBackLeavesAndTakesTheListTheQuestionAndTheMessageAlong) {
  Beaten(0);
  Open();
  Run();
  Run([&] { Pad(0).startPush = 1; });
  EXPECT_EQ(screen->screenMode, ScreenModeRevive);
  ReviveSelected();
  ASSERT_NE(screen->speechSlots[0], nullptr);
  EXPECT_EQ(Run([&] { Pad(0).kickPush = 1; }), 0);
  EXPECT_EQ(screen->screenMode, ScreenModePause);
  EXPECT_EQ(screen->step, 0);
  EXPECT_TRUE(screen->reviveList.empty());
  EXPECT_TRUE(screen->talkLines.empty());
  EXPECT_EQ(screen->speechSlots[0], nullptr);
  EXPECT_EQ(screen->pathBuffer, "Bgms/Stage1.wav");
}

TEST_F(ReviveScreen, TalkLinesOfARevivedFamilyAreInTheTableAndNoCompanionJoinsWithThem) {
  // The screen reads the game's data set; the set-up above leaves these two tables alone.
  const Speech* talk = screen->speeches.size() > SpeechTalk ? screen->speeches[SpeechTalk] : nullptr;
  ASSERT_NE(talk, nullptr);
  EXPECT_GT(talk->texts.size(), 39u);
  EXPECT_FALSE(screen->directJoinParams.empty());
  for (int line : screen->directJoinParams) EXPECT_TRUE(line != 1 && line != 7 && line != 38 && line != 39) << line;
}

}  // namespace
