/*
 * Feeds whole files to the save slot reader and looks at what it leaves behind. A built game is
 * written as slot 0, its text is altered in one place, and the result is put down as slot 5 and
 * read there. Two things are then judged apart: whether the file could be read at all, and whether
 * its first line, the check line, agrees with the values that came out of the rest. The tests
 * share one screen object, so a later read in the same test meets the buffers an earlier one
 * filled.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "screens/save/save_file_fixture.h"
#include "screens/text_convert.h"

namespace {

using savefiletest::kSavedBody;

class SaveReadTest : public savefiletest::SaveFileTest {
 protected:
  // The saved game's whole file.
  std::string Saved() {
    // The write goes to slot 0 and Load works on slot 5, so the text returned here stays the
    // unaltered base for each case.
    BuildGame();
    EXPECT_TRUE(screen->WriteSaveSlot(0));
    return menutest::ReadFile(dir_ / "Datas" / "Save0.txt");
  }
  // Reads `text` as slot 5; gives whether its check line agrees.
  bool Load(const std::string& text) {
    // Binary mode keeps CR LF and lone CR or LF bytes as given. The unnamed stream closes at the
    // end of this statement, so the bytes are on disk before the read below.
    std::ofstream(dir_ / "Datas" / "Save5.txt", std::ios::binary) << text;
    // True only means that the file was opened and read; a damaged text gives true as well and is
    // told apart by the check alone.
    EXPECT_TRUE(screen->ReadSaveSlot(5));
    return screen->LoadedCheckMatches();
  }
};

// Changes the first match only, so a pattern has to be long enough to hit the intended row.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  std::size_t at = text.find(from);
  // A pattern that is not found fails the test, or a case could pass on a text nobody altered. The
  // test runs on after this, so the next line guards replace, which throws for npos.
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST_F(SaveReadTest, ReaderTable) {
  const std::string saved = Saved();
  // The whole EVENTDATA row: five plain numbers, then seven dash lists. One case below cuts the
  // lists off.
  const std::string event = ", 1, 0, 0, 6, 1, -10-20-, -30-40-, -1-2-, -2-5-, -1-2-, -4-0-, -6-,";
  struct Case {
    const char* what;
    std::string text;
    std::function<void(const CScreenStage&)> expect;
  } cases[] = {
      {"both OUTDATA markers missing", Replace(Replace(saved, "#OUTDATASTART#\r\n", ""), "#OUTDATAEND#\r\n", ""),
       [](const CScreenStage& s) {
         // Losing one section leaves its neighbours whole: both party rows and all four player
         // rows are still read.
         EXPECT_TRUE(s.loadOutNames.empty() && s.loadOutNumbers.empty());
         EXPECT_EQ(s.loadCharaNames.size(), 2u);
         EXPECT_EQ(s.loadPlayerNumbers.size(), 4u);
       }},
      {"start marker missing: rows from the second line", Replace(saved, "#EXPANDEVENTDATASTART#\r\n", ""),
       [](const CScreenStage& s) { EXPECT_TRUE(s.loadExpandEvent.empty()); }},
      {"a marker with a blank after it is no marker", Replace(saved, "#AREADATASTART#", "#AREADATASTART# "),
       [](const CScreenStage& s) { EXPECT_TRUE(s.loadArea.empty()); }},
      {"doubled markers: the last counts", saved + "#AREADATASTART#\r\n, 4, 2,\r\n#AREADATAEND#\r\n",
       [](const CScreenStage& s) {
         // The appended pair replaces the first section's 3, 1 and does not add to it.
         EXPECT_EQ(s.loadArea, (std::vector<int>{4, 2}));
       }},
      {"reversed markers: no rows",
       Replace(Replace(Replace(saved, "#PLAYERDATASTART#", "@"), "#PLAYERDATAEND#", "#PLAYERDATASTART#"), "@",
               "#PLAYERDATAEND#"),
       [](const CScreenStage& s) {
         EXPECT_TRUE(s.loadPlayerNumbers.empty() && s.loadPlayerItemTexts.empty() && s.loadPlayerItems.empty());
         EXPECT_EQ(s.loadCharaNames.size(), 2u);
       }},
      {"a lone CR or LF stays in its line", Replace(saved, "かきくけこ", "か\rき\nく"),
       [](const CScreenStage& s) {
         // ASSERT leaves only this lambda, before an index past the end could be used.
         ASSERT_EQ(s.loadCharaNames.size(), 2u);
         EXPECT_EQ(s.loadCharaNames[1], "か\rき\nく");
         EXPECT_EQ(s.loadCharaNumbers[1].size(), 30u);
       }},
      {"the unterminated last line is lost", saved.substr(0, saved.size() - 2),
       [](const CScreenStage& s) {
         // The two bytes cut off are the CR LF of the closing marker, so the last section has no
         // end; the area section before it is untouched.
         EXPECT_TRUE(s.loadExpandEvent.empty());
         EXPECT_EQ(s.loadArea, (std::vector<int>{3, 1}));
       }},
      {"five-field EVENTDATA: no lists, nothing taken from an empty list", Replace(saved, event, ", 1, 0, 0, 6, 1,"),
       [](const CScreenStage& s) {
         EXPECT_EQ(s.loadEventValues, (std::vector<int>{1, 0, 0, 6, 1}));
         EXPECT_TRUE(s.loadEventTexts.empty() && s.loadExtraMapX.empty() && s.loadTimedProcesses.empty());
       }},
      {"a row without a comma is its name alone", Replace(saved, ",かきくけこ", "かきくけこ\r\nx"),
       [](const CScreenStage& s) {
         // The replacement splits the second party row in two: the bare name, and a row starting
         // with x. With the first row that makes three.
         ASSERT_EQ(s.loadCharaNumbers.size(), 3u);
         EXPECT_EQ(s.loadCharaNames[1], "かきくけこ");
         EXPECT_TRUE(s.loadCharaNumbers[1].empty());
         EXPECT_EQ(s.loadCharaOnTexts.size(), 2u);  // the lists no longer line up with the rows
       }},
      {"no CR LF at all", "12-70\n#CHARADATASTART#\n",
       [](const CScreenStage& s) {
         // Lines end at CR LF only, so a text with bare LF holds no finished line, not even a
         // check line.
         EXPECT_TRUE(s.checkLine.empty());
         EXPECT_TRUE(s.loadCharaNames.empty() && s.loadSettings.empty() && s.loadEffectsOn.empty());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each altered file fails the check, yet is still read as far as it goes; the buffers must
    // hold this case's rows and none of the case before.
    EXPECT_FALSE(Load(c.text));
    c.expect(*screen);
  }
}

TEST_F(SaveReadTest, OlderEightSettingsFileIsChecked) {
  BuildGame();
  // The values are cut down before both the text and the check line are made from them, so the two
  // agree as in a file that had only eight settings.
  SaveCheckInput values = CollectSaveValues(*screen);
  values.settings.resize(8);
  values.expandEvent.clear();  // and no extra switch
  TextConvert convert;
  std::string text = BuildSaveText(values);
  // A cleared list is still written as a row with a lone comma between its markers, so the whole
  // section is taken out by hand.
  text = Replace(text, "\r\n#EXPANDEVENTDATASTART#\r\n,\r\n#EXPANDEVENTDATAEND#\r\n", "");
  EXPECT_TRUE(Load(FormatCheckLine(*ComputeSaveCheck(values, convert)) + "\r\n" + text));
  EXPECT_EQ(screen->loadSettings, (std::vector<int>{3, 2, 1, 0, 6, 2, 1, 1}));
  EXPECT_TRUE(screen->loadExpandEvent.empty());
}

TEST_F(SaveReadTest, ChangedByteRefusesAndSwappedListElementsLoad) {
  const std::string saved = Saved();
  // Plain numbers and names must match exactly, while the order inside a dash list does not count:
  // -3-5- and -5-3- both load. The number 259 is 256 + 3, so its low 8 bits give 3 again.
  struct Case {
    const char* from;
    const char* to;
    bool loads;
  } cases[] = {
      {"\r\n#CHARADATASTART#", " \r\n#CHARADATASTART#", false},  // a blank after the check line
      {"あ^2いうえ", "あ^2いうお", false},
      {", 1234,", ", 1235,", false},
      {"-3-5-,-7-", "-3-6-,-7-", false},
      {"-3-5-,-7-", "-3-5-7-,-", false},  // a technique moved from on to off
      {"-3-5-,-7-", "-5-3-,-7-", true},
      {"-3-5-,-7-", "-259-5-,-7-", true},  // technique numbers keep their low 8 bits
      {", 77,", ", 78,", false},
      {"-13-50-300-", "-13-51-300-", false},
      {"-13-50-300-", "-300-50-13-", true},
      {", 400,", ", 401,", false},
      {",-0-4-,", ",-0-5-,", false},
      {",-0-4-,", ",-4-0-,", true},
      {", 3, 2, 1, 0, 6,", ", 3, 2, 1, 0, 7,", false},
      {", 0, 2, 4, 5,", ", 0, 2, 4, 6,", false},
      {", 3, 1,\r\n", ", 3, 2,\r\n", false},
      {", 6, 1, -10", ", 6, 0, -10", false},
      {"-2-5-", "-2-6-", false},
      {"-10-20-", "-20-10-", true},
      {"-4-0-", "-0-4-", true},
      {",-13-50", ",9-13-50", true},  // what stands before a list's first dash is not read
      {", 1,\r\n#EXPANDEVENTDATAEND#", ", 0,\r\n#EXPANDEVENTDATAEND#", false},
      // Rows short of their written form.
      {"3, 4,\r\n,かき", "3, 4\r\n,かき", false},
      {", 0,-,\r\n#PLAYERDATAEND#", ",\r\n#PLAYERDATAEND#", false},
      {",-0-4-,-1-,", ",-0-4-,", false},
      {", 3, 2, 1, 0, 6, 2, 1, 1, 2, 3, 4, 1,", ", 3, 2, 1, 0, 6, 2, 1, 1, 2,", false},
  };
  // The unaltered text has to load first, or the refusals below would prove nothing.
  EXPECT_TRUE(Load(saved));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    EXPECT_EQ(Load(Replace(saved, c.from, c.to)), c.loads);
  }
}

TEST_F(SaveReadTest, FileThatCannotBeOpenedLeavesNothingToCompare) {
  // Fills the buffers, so that finding them empty further down shows the failed read cleared them.
  ASSERT_TRUE(Load(Saved()));
  EXPECT_FALSE(screen->ReadSaveSlot(6));
  EXPECT_TRUE(screen->checkLine.empty());
  EXPECT_TRUE(screen->loadCharaNumbers.empty() && screen->loadPlayerNumbers.empty() && screen->loadArea.empty());
  // An empty check line beside empty buffers does not count as agreement.
  EXPECT_FALSE(screen->LoadedCheckMatches());
  // The slot count itself is the first number out of range.
  EXPECT_FALSE(screen->ReadSaveSlot(SaveSlotCount));
}

}  // namespace
