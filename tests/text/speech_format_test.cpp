// Filling the two names into a dialogue line and splitting it into the bubble's rows.
#include <gtest/gtest.h>

#include <string>

#include "text/speech_format.h"

namespace {

struct FormatCase {
  const char* line;
  const char* nameA;
  const char* nameB;
  const char* first;
  const char* second;
};

TEST(PauseSpeechFormat, NamesAndSplit) {
  const FormatCase cases[] = {
      {"おはよう", "とらきち", "ぽち", "おはよう", ""},
      {"○○○○○と　○○○○○", "とら", "", "とらと　○○○○○", ""},
      {"△△△△△△△△△△と△△△△△", "", "ぽち", "ぽちぽちとぽち", ""},
      {"とらきち「まえ-うしろ", "とらきち", "", "とらきち「まえ", "　　　　　うしろ"},
      {"ゆずね「おわり-", "ゆずね", "", "ゆずね「おわり", "　　　　"},
      {"-あと", "", "", "", "　あと"},
      {"あ-い-う", "", "", "あ", "　い-う"},
      {"○○○○○です", "-か", "", "", "　　　かです"},
      {"△△△△△だ", "", "△△△△△", "△△△△△だ", ""},     // a marker in the name is left standing
      {"○○○○○だ", "△△△△△", "ぽち", "ぽちだ", ""},  // one the first name brings in is filled
  };
  for (const FormatCase& c : cases) {
    std::string line = c.line, second = "old";
    FormatSpeechLine(line, second, c.nameA, c.nameB);
    EXPECT_EQ(line, c.first) << c.line;
    EXPECT_EQ(second, c.second) << c.line;
  }
}

}  // namespace
