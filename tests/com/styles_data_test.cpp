// The shipped fighting styles and talk lines reach every case the fighters read.
#include <set>

#include "com_fixture.h"
#include "text/speech.h"

namespace {

using ThinkData = ComTest;

TEST_F(ThinkData, StylesCoverEveryRangeTheFightersRead) {
  const auto& styles = h->screen->comStyles;
  ASSERT_FALSE(styles.empty());
  std::set<int> personalities, policies, threats, jumps;
  int downMask = 0, objectMask = 0;
  bool fleeing = false, companion = false;
  for (const auto& row : styles) {
    // Stops the test on a row of the wrong width before any column is read, since the lookup by
    // mood below is unchecked.
    ASSERT_EQ(row.size(), static_cast<std::size_t>(ComStyleColumnCount));
    personalities.insert(row[ComStylePersonality]);
    for (int mood : {ComMoodNormal, ComMoodAngry, ComMoodPressed}) {
      // A mood constant is the offset of that mood's columns in the row, so the same k reads the
      // same setting for each mood.
      const auto at = [&](int k) { return row[static_cast<std::size_t>(mood + k)]; };
      policies.insert(at(ComStyleTargetPolicy));
      threats.insert(at(ComStyleThreatResponse));
      jumps.insert(at(ComStyleJumpRate));
      // Bits gather over all rows and moods, so no single style needs the whole mask.
      downMask |= at(ComStyleDownActions);
      objectMask |= at(ComStyleObjectMask);
      fleeing = fleeing || at(ComStyleFleeRate) >= 8;
    }
    // Follows the tactics in every mood and keeps close to whom it follows.
    companion = companion || (row[ComStylePersonality] == 7 && row[ComStyleDuelObey] == 2);
  }
  // One row holding the value is enough; for the three sets below, one mood of one row.
  for (int k = 0; k <= 7; ++k) EXPECT_TRUE(personalities.count(k)) << "personality " << k;
  for (int k = 0; k <= 6; ++k) EXPECT_TRUE(policies.count(k)) << "policy " << k;
  for (int k = 0; k <= 7; ++k) EXPECT_TRUE(threats.count(k)) << "threat response " << k;
  for (int k = 0; k <= 8; ++k) EXPECT_TRUE(jumps.count(k)) << "jump rate " << k;
  EXPECT_EQ(downMask & 31, 31);
  // Bits 6 to 11 must all turn up; the others are ignored.
  EXPECT_EQ(objectMask & 0xFC0, 0xFC0);
  EXPECT_TRUE(fleeing);
  EXPECT_TRUE(companion);
}

TEST_F(ThinkData, TalkLinesOfTheFightersAreWritten) {
  // A table too short to hold the entry gives null, which the assertion below stops on before
  // texts is read.
  const Speech* talk = h->screen->speeches.size() > SpeechTalk ? h->screen->speeches[SpeechTalk] : nullptr;
  ASSERT_NE(talk, nullptr);
  ASSERT_GE(talk->texts.size(), 36u);
  for (std::size_t k = 0; k < 36; ++k) {
    EXPECT_FALSE(talk->texts[k].empty()) << k;
    // Five marks in a row fail the line, four would pass.
    EXPECT_EQ(talk->texts[k].find("○○○○○"), std::string::npos) << k;
    EXPECT_EQ(talk->texts[k].find("△△△△△"), std::string::npos) << k;
  }
}

}  // namespace
