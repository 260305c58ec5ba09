/*
 * Checks what the game writes, both the slot file and the totals file, and that it comes back
 * unchanged. The main test compares a slot file with fixed literals, then reads it into the load
 * buffers and compares the rebuilt values with those collected before the write. Others try slots
 * that cannot be written and a save with nothing in it. The totals tests read the file from disk
 * again, so they judge what was stored and not only what the screen holds.
 */
#include <gtest/gtest.h>

#include "screens/save/save_file_fixture.h"
#include "screens/text_convert.h"
#include "screens/total_save.h"

namespace {

using savefiletest::kSavedBody;
using savefiletest::SaveFileTest;
using SaveTextTest = SaveFileTest;
using SaveTextTotals = SaveFileTest;

TEST_F(SaveTextTest, GameIsWrittenAsItsLiteralsAndReadBackWhole) {
  BuildGame();
  ASSERT_TRUE(screen->WriteSaveSlot(0));
  std::string file = menutest::ReadFile(dir_ / "Datas" / "Save0.txt");

  TextConvert convert;
  SaveCheckInput values = CollectSaveValues(*screen);
  std::optional<SaveCheckNumbers> numbers = ComputeSaveCheck(values, convert);
  ASSERT_TRUE(numbers);
  std::string line = FormatCheckLine(*numbers);
  // The body is compared with a literal, but the check line is worked out from the same values the
  // game holds, so this line shows that the two belong together.
  EXPECT_EQ(file, line + "\r\n" + kSavedBody);
  // A line feed counts as lone when it is the first byte or has no CR before it; the reader ends
  // lines at CR LF only.
  for (std::size_t i = 0; i < file.size(); ++i)
    EXPECT_FALSE(file[i] == '\n' && (i == 0 || file[i - 1] != '\r')) << "lone LF at " << i;
  // "^2" is the two bytes 5E 32 of one glyph.
  EXPECT_NE(file.find("\x82\xA0\x5E\x32\x82\xA2"), std::string::npos);

  // A leftover value, to show that the read replaces it.
  screen->checkLine = "stale";
  ASSERT_TRUE(screen->ReadSaveSlot(0));
  EXPECT_EQ(screen->checkLine, line);
  EXPECT_TRUE(screen->LoadedCheckMatches());
  EXPECT_EQ(screen->computedCheckLine, line);
  std::optional<SaveCheckInput> loaded = LoadedSaveValues(*screen);
  ASSERT_TRUE(loaded);
  // The full round trip: values collected from the game equal those rebuilt from the buffers.
  EXPECT_EQ(*loaded, values);

  // The buffers as the restore reads them.
  CScreenStage& s = *screen;
  ASSERT_EQ(s.loadCharaNumbers.size(), 2u);
  EXPECT_EQ(s.loadCharaNumbers[0].size(), 30u);
  EXPECT_EQ(s.loadCharaNumbers[0][25], 0);  // the carried person is not kept
  // A minus sign in a plain number column is kept as a sign, though in the lists a dash separates.
  EXPECT_EQ(s.loadCharaNumbers[1][1], -1);
  EXPECT_EQ(s.loadCharaNumbers[0][23], 200);
  EXPECT_EQ(s.loadCharaNumbers[0][29], 4);
  EXPECT_EQ(s.loadCharaNames, (std::vector<std::string>{"あ^2いうえ", "かきくけこ"}));
  EXPECT_EQ(s.loadCharaOnTexts, (std::vector<std::string>{"-3-5-", "-"}));
  // The text "-3-5-" gives 3 and 5, and a single "-" gives an empty list, which still takes its
  // place so that the lists match the rows.
  EXPECT_EQ(s.loadCharaTechniquesOn, (std::vector<std::vector<std::uint8_t>>{{3, 5}, {}}));
  EXPECT_EQ(s.loadCharaTechniquesOff, (std::vector<std::vector<std::uint8_t>>{{7}, {}}));
  // 179 is above 127, so it needs the unsigned byte type.
  EXPECT_EQ(s.loadOutTechniquesOn, (std::vector<std::vector<std::uint8_t>>{{179}}));
  EXPECT_EQ(s.loadOutNumbers[0][26], 5);
  // Four rows come back even where a player has nothing; such a player reads as three zeros.
  EXPECT_EQ(s.loadPlayerNumbers, (std::vector<std::vector<int>>{{200, 12, 400}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}));
  EXPECT_EQ(s.loadPlayerItems[0], (std::vector<int>{13, 50, 300}));
  EXPECT_EQ(s.loadPlayerEquipped[0], (std::vector<int>{0, 2}));
  EXPECT_EQ(s.loadPlayerStoredItems[0], (std::vector<int>{2, 8}));
  EXPECT_EQ(s.loadEffectsOn, (std::vector<int>{0, 4}));
  EXPECT_EQ(s.loadEffectsOff, (std::vector<int>{1}));
  EXPECT_EQ(s.loadSettings, (std::vector<int>{3, 2, 1, 0, 6, 2, 1, 1, 2, 3, 4, 1}));
  EXPECT_EQ(s.loadMainCharas, (std::vector<int>{0, 2, 4, 5}));
  EXPECT_EQ(s.loadArea, (std::vector<int>{3, 1}));
  EXPECT_EQ(s.loadEventValues, (std::vector<int>{1, 0, 0, 6, 1}));
  EXPECT_EQ(s.loadEventTexts.size(), 7u);
  // Fields are cut at the commas alone, so the blank after a comma stays in the text.
  EXPECT_EQ(s.loadEventTexts[0], " -10-20-");
  EXPECT_EQ(s.loadExtraMapState, (std::vector<int>{1, 2}));
  EXPECT_EQ(s.loadEventFlags, (std::vector<int>{2, 5}));
  EXPECT_EQ(s.loadProcessDone, (std::vector<int>{1, 2}));
  EXPECT_EQ(s.loadFamilyProcesses, (std::vector<int>{4, 0}));  // the family of process -1 is left out
  EXPECT_EQ(s.loadTimedProcesses, (std::vector<int>{6}));
  EXPECT_EQ(s.loadExpandEvent, (std::vector<std::int16_t>{1}));
}

// Valid slots are 0 to 7; both neighbours of that range are refused, and no Save8.txt is left
// behind.
TEST_F(SaveTextTest, SlotOutsideTheEightOrUnwritableIsNotSaved) {
  BuildGame();
  EXPECT_FALSE(screen->WriteSaveSlot(-1));
  EXPECT_FALSE(screen->WriteSaveSlot(SaveSlotCount));
  EXPECT_FALSE(menutest::fs::exists(dir_ / "Datas" / "Save8.txt"));
  // A folder standing at the file's name makes slot 2 fail although its number is valid.
  menutest::fs::create_directory(dir_ / "Datas" / "Save2.txt");  // nothing can replace it
  EXPECT_FALSE(screen->WriteSaveSlot(2));
  EXPECT_TRUE(menutest::fs::is_directory(dir_ / "Datas" / "Save2.txt"));
  // The last slot still saves after the refusals, so a failure does not block later writes.
  EXPECT_TRUE(screen->WriteSaveSlot(7));
}

TEST(SaveTextEmpty, EmptyListsAndSectionsKeepTheirFrame) {
  // Needs no screen: the text is made from the values alone and has no check line in front.
  std::string text = BuildSaveText(SaveCheckInput{});
  // rfind from position 0 can match only at the start, so this asks whether the text begins with
  // these empty sections.
  EXPECT_EQ(text.rfind("#CHARADATASTART#\r\n#CHARADATAEND#\r\n\r\n#OUTDATASTART#\r\n#OUTDATAEND#\r\n", 0), 0u);
  EXPECT_NE(text.find("#EFFICACYDATASTART#\r\n,-,-,\r\n"), std::string::npos);
  // Without event values the row goes straight to its seven lists, each written as a lone dash.
  EXPECT_NE(text.find("#EVENTDATASTART#\r\n, -, -, -, -, -, -, -,\r\n"), std::string::npos);
}

TEST_F(SaveTextTotals, FirstStartWritesTheSwitchZero) {
  // The test itself writes nothing; the switch and its file are already there once the fixture is
  // set up.
  EXPECT_EQ(screen->totalSwitches, (std::vector<int>{0}));
  TotalSaveRead read = LoadTotalSave("Datas/TotalSave.txt");
  EXPECT_EQ(read.status, TotalSaveStatus::kLoaded);
  EXPECT_EQ(read.values.totalSwitches, (std::vector<std::int32_t>{0}));
  EXPECT_FALSE(read.values.gameCleared);
}

// Flags 3, 7 and 12 are set while the list holds 0 and 7. Flag 7 is already in it, so 3 and 12 are
// added at the end, giving 0, 7, 3, 12; the list is not sorted.
TEST_F(SaveTextTotals, SetFlagsJoinOnceAndTheClearIsKept) {
  screen->totalSwitches = {0, 7};
  // Thirteen entries, so that 12 is the last valid index.
  screen->eventFlags.assign(13, false);
  for (int f : {3, 7, 12}) screen->eventFlags[static_cast<std::size_t>(f)] = true;
  g_gameCleared = true;
  g_bestClearDifficulty = 4;
  g_bestSoloClearDifficulty = 2;
  screen->WriteTotalSave();
  screen->WriteTotalSave();  // a second save adds nothing twice
  EXPECT_EQ(screen->totalSwitches, (std::vector<int>{0, 7, 3, 12}));
  TotalSaveRead read = LoadTotalSave("Datas/TotalSave.txt");
  ASSERT_EQ(read.status, TotalSaveStatus::kLoaded);
  EXPECT_EQ(read.values.totalSwitches, (std::vector<std::int32_t>{0, 7, 3, 12}));
  EXPECT_TRUE(read.values.gameCleared);
  EXPECT_EQ(read.values.bestClearDifficulty, 4);
  EXPECT_EQ(read.values.bestSoloClearDifficulty, 2);
}

}  // namespace
