// The ending's data: the story table reaches its third fixed companion, the six hidden
// characters come with the clears of difficulty 1 to 6 and are the ones the unlock
// messages name, and the lines the ending reads are there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "data_files.h"
#include "screens/cutscene/closing.h"

namespace {

using datatest::Lines;
using datatest::ReadAll;
using datatest::SectionRows;
using datatest::Split;

int Num(const std::string& s) { return std::atoi(s.c_str()); }

TEST(EndingData, HiddenCharactersJoinByTheirClearsAndAreTheOnesAnnounced) {
  auto story = SectionRows(Lines(ReadAll("Datas/storycharadata.txt")), "CHARADATA");
  ASSERT_GE(story.size(), 51u);  // the fixed companion 44, then the six hidden ones
  auto events = Lines(ReadAll("Datas/eventdata.txt"));
  auto joins = SectionRows(events, "PARTYDIRECTJOINDATA");
  auto extras = SectionRows(Lines(ReadAll("Datas/scenario.txt")), "EXTRAPROCESS");
  for (int n = 1; n <= 6; ++n) {
    bool found = false;
    for (const std::string& row : extras) {
      auto f = Split(row, ',');  // label, gate, conditions, kind, parameter, ...
      if (f.size() < 5 || Num(f[1]) != n || Num(f[3]) != 3) continue;
      const std::size_t join = static_cast<std::size_t>(Num(f[4]));
      ASSERT_LT(join, joins.size()) << row;
      const int chara = Num(Split(joins[join], ',')[1]);
      ASSERT_LT(static_cast<std::size_t>(chara), story.size()) << row;
      const std::string name = Split(story[static_cast<std::size_t>(chara)], ',')[1];
      EXPECT_NE(EndingUnlockMessage(n - 1, n).find(name), std::string::npos) << n;
      found = true;
    }
    EXPECT_TRUE(found) << "no hidden character comes with difficulty " << n;
  }
}

TEST(EndingData, TheEndingsLinesAreThere) {
  auto narrator = Lines(ReadAll("Speech/qelvorntei.txt"));
  auto events = Lines(ReadAll("Speech/eventserifu.txt"));
  EXPECT_GE(narrator.size(), 14u);
  ASSERT_GE(events.size(), 35u);
  for (std::size_t n = 10; n < 14; ++n) EXPECT_EQ(narrator[n].find("△"), std::string::npos) << n;
  // The question holds its whole text before any "-": the answers take the second row.
  const std::string question = Split(events[23], ',')[1];
  EXPECT_EQ(question.substr(0, question.find('-')).rfind("？"), question.substr(0, question.find('-')).size() - 2);
}

}  // namespace
