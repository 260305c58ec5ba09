// What the data set gives the opening: the storyteller's and the scenes' lines fit the 34
// cells of the message rows with the longest names, and the logo's letters land before
// their hop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/data_files.h"

using namespace datatest;

namespace {

constexpr std::size_t kRowBytes = 68;   // 34 full-width cells from x 96
constexpr std::size_t kNameBytes = 10;  // the longest name a scene line may hold

// The text field of every line of a dialogue table, by line number.
std::vector<std::string> TableTexts(const std::string& rel) {
  std::vector<std::string> texts;
  for (const std::string& line : Lines(ReadAll(rel))) {
    const std::vector<std::string> f = Split(line, ',');
    if (f.size() >= 2) texts.push_back(f[1]);
  }
  return texts;
}

// A line with every name marker taken as a name of the longest length.
std::string WithLongestNames(std::string text) {
  for (const char* marker : {"○○○○○", "△△△△△", "□□□□□"})
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + kNameBytes))
      text.replace(at, std::string(marker).size(), std::string(kNameBytes, 'x'));
  return text;
}

}  // namespace

TEST(DataOpening, StorytellerAndSceneLinesFitTheRows) {
  const std::vector<std::string> narrator = TableTexts("Speech/qelvorntei.txt");
  ASSERT_GE(narrator.size(), 10u);
  for (std::size_t n = 2; n <= 9; ++n) {
    const std::string& t = narrator[n];
    const std::size_t dash = t.find('-');
    EXPECT_LE(t.substr(0, dash).size(), kRowBytes) << n;
    if (dash != std::string::npos) {
      EXPECT_LE(t.size() - dash - 1, kRowBytes) << n;
    }
  }
  const std::vector<std::string> events = TableTexts("Speech/eventserifu.txt");
  ASSERT_GE(events.size(), 17u);
  for (std::size_t n = 0; n <= 16; ++n) {
    const std::string t = WithLongestNames(events[n]);
    const std::size_t dash = t.find('-');
    // The speaker's name and "「" before the text; the second row under the text.
    EXPECT_LE(kNameBytes + 2 + t.substr(0, dash).size(), kRowBytes) << n;
    if (dash != std::string::npos) {
      EXPECT_LE(kNameBytes + 2 + t.size() - dash - 1, kRowBytes) << n;
    }
  }
}

TEST(DataOpening, LogoLettersAreAtMost23RowsHigh) {
  const Bmp logo = ParseBmp(ReadAll("Graphics/specialspecial.bmp"));
  ASSERT_TRUE(logo.ok);
  EXPECT_EQ(logo.width, 90);
  EXPECT_LE(logo.height, 23);
}
