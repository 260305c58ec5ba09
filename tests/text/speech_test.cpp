#include "text/speech.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "screen/tables_load.h"

namespace {

class SpeechTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& bytes) {
    std::filesystem::create_directories(VANTORILE_TEST_TMP_DIR);
    path_ = std::string(VANTORILE_TEST_TMP_DIR) + "/speech_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + std::to_string(::getpid()) + ".txt";
    std::ofstream(path_, std::ios::binary) << bytes;
    return path_;
  }
  void TearDown() override {
    if (!path_.empty()) std::filesystem::remove(path_);
  }
  std::string path_;
};

using Lines = std::vector<std::string>;
using Flags = std::vector<int>;

TEST_F(SpeechTest, FieldsAreLabelTextAndFlag) {
  Speech speech(
      Write("l,あいう,1,\n"        // 0: flagged
            "l,えお,0,\n"          // 1
            "l,no second comma\n"  // 2: empty text
            "l,T,1\n"              // 3: no third comma: the text, not flagged
            ",,\n"                 // 4
            "no comma at all\n"    // 5
            "a,b,c,d,e,\n"         // 6: the rest is ignored
            "\n"                   // 7: an empty line keeps its number
            "l,last,1,"));         // 8: no LF at the end
  EXPECT_EQ(speech.texts, (Lines{"あいう", "えお", "", "T", "", "", "b", "", "last"}));
  EXPECT_EQ(speech.flaggedLines, (Flags{0, 8}));
}

TEST_F(SpeechTest, FlagReadsAsADecimalPrefix) {
  std::string file;
  const char* flags[] = {"1", " 1", "+1", "01", "1x", "", "0", "2", "x1", "-1", "11", "4294967297"};
  for (const char* f : flags) file += std::string("l,t,") + f + ",\n";
  Speech speech(Write(file));
  EXPECT_EQ(speech.flaggedLines, (Flags{0, 1, 2, 3, 4}));
  EXPECT_EQ(speech.texts.size(), 12u);
}

TEST_F(SpeechTest, CarriageReturnsStayInTheLine) {
  Speech speech(Write("l,a,1,\r\nl,b\r\nl,c,\r\n"));
  EXPECT_EQ(speech.texts, (Lines{"a", "", "c"}));
  EXPECT_EQ(speech.flaggedLines, (Flags{0}));
}

TEST_F(SpeechTest, LineLengthLimit) {
  std::string at511 = "l," + std::string(506, 'x') + ",1,";
  ASSERT_EQ(at511.size(), 511u);
  Speech whole(Write(at511 + "\nl,next,0,\n"));
  ASSERT_EQ(whole.texts.size(), 2u);
  EXPECT_EQ(whole.texts[0].size(), 506u);
  EXPECT_EQ(whole.flaggedLines, (Flags{0}));

  // 512 bytes end the table; the lines before it stay.
  Speech cut(Write("l,first,1,\n" + at511 + "y\nl,after,1,\n"));
  EXPECT_EQ(cut.texts, (Lines{"first"}));

  // A last line of 511 bytes without LF is read.
  Speech last(Write(at511));
  EXPECT_EQ(last.texts.size(), 1u);
}

// Line numbers past the 16-bit range keep their value.
TEST_F(SpeechTest, FlaggedLinesBeyond32767) {
  std::string bytes;
  for (int i = 0; i < 40001; ++i) bytes += i == 32768 || i == 40000 ? "l,t,1,\n" : "l,t,0,\n";
  Speech speech(Write(bytes));
  EXPECT_EQ(speech.flaggedLines, (Flags{32768, 40000}));
}

// A line ends at its first zero byte.
TEST_F(SpeechTest, ZeroByteEndsTheLine) {
  Speech speech(Write(std::string("l,ab,1,\0x\nl,a\0b,1,\nl,c,1,\n", 26)));
  EXPECT_EQ(speech.texts, (Lines{"ab", "", "c"}));
  EXPECT_EQ(speech.flaggedLines, (Flags{0, 2}));
}

// A table as large as the table files may be, in bytes or in lines, is read whole; one
// byte or one line more and it cannot be read: its lines stay empty and it is named once.
TEST_F(SpeechTest, SizeLimits) {
  const std::string longLine = "l," + std::string(490, 't') + ",1,\n";
  std::string bytes;
  while (bytes.size() + longLine.size() <= Tables::TableFileMaxBytes) bytes += longLine;
  const std::size_t longLines = bytes.size() / longLine.size();
  bytes += std::string(Tables::TableFileMaxBytes - bytes.size(), ',');  // a last line without LF
  Speech whole(Write(bytes));
  EXPECT_EQ(whole.texts.size(), longLines + 1);
  EXPECT_EQ(whole.flaggedLines.size(), longLines);

  std::string lines;
  for (std::size_t i = 0; i < Speech::MaxLines; ++i) lines += "l,t,1,\n";
  Speech many(Write(lines + "l,last,1,"));
  EXPECT_EQ(many.texts.size(), Speech::MaxLines + 1);
  EXPECT_EQ(many.texts.back(), "last");

  const struct {
    std::string bytes;
    std::string said;
  } over[] = {
      {bytes + ",", " is larger than 1 MiB; its lines stay empty\n"},
      {lines + "\n", " holds more than 65536 lines; its lines stay empty\n"},
  };
  for (const auto& c : over) {
    ::testing::internal::CaptureStderr();
    Speech refused(Write(c.bytes));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(refused.texts.empty());
    EXPECT_TRUE(refused.flaggedLines.empty());
    EXPECT_EQ(log, "vantorile: " + path_ + c.said);
  }
}

TEST_F(SpeechTest, MissingFileGivesEmptyTables) {
  Speech speech("Speech/does-not-exist.txt");
  EXPECT_TRUE(speech.texts.empty());
  EXPECT_TRUE(speech.flaggedLines.empty());
}

}  // namespace
