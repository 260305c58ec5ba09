#include "screen/section_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "screen/section_rules.h"

using Lines = std::vector<std::string>;

namespace {

struct SectionCase {
  const char* name;
  Lines lines;
  Lines rows;
};

}  // namespace

TEST(SectionFile, SectionRowsFollowTheLastMarkers) {
  const SectionCase cases[] = {
      {"plain", {"comment", "#ADATASTART#", "x,1,", "x,2,", "#ADATAEND#"}, {"x,1,", "x,2,"}},
      {"second start marker wins", {"#ADATASTART#", "old,", "#ADATASTART#", "new,", "#ADATAEND#"}, {"new,"}},
      {"end before start gives no rows", {"#ADATAEND#", "x,", "#ADATASTART#", "y,"}, {}},
      {"missing start: the first line stands for it",
       {"first", "second,", "third,", "#ADATAEND#"},
       {"second,", "third,"}},
      {"no markers: empty", {"a", "b", "c"}, {}},
      {"marker with a trailing blank is a row", {"#ADATASTART#", "#ADATAEND# ", "#ADATAEND#"}, {"#ADATAEND# "}},
      {"empty lines and other markers are rows",
       {"#ADATASTART#", "", "#BDATASTART#", "#ADATAEND#"},
       {"", "#BDATASTART#"}},
      {"start marker without end", {"#ADATASTART#", "x,1,"}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SectionFile::Rows(c.lines, "ADATA"), c.rows) << c.name;
  }
  SectionFile::Range r = SectionFile::Find({"#ADATAEND#", "x", "#ADATASTART#"}, "ADATA");
  EXPECT_EQ(r.end - r.start - 1, -3);
  EXPECT_EQ(r.rows(), 0);
}

TEST(SectionFile, SingleRowIsTheLineAfterTheStart) {
  EXPECT_EQ(SectionFile::SingleRow({"#XSTART#", "a,1,", "b,2,"}, "X"), "a,1,");
  EXPECT_EQ(SectionFile::SingleRow({"first", "second"}, "X"), "second");  // no marker: line 2
  EXPECT_EQ(SectionFile::SingleRow({"only"}, "X"), std::nullopt);
  EXPECT_EQ(SectionFile::SingleRow({"a", "#XSTART#"}, "X"), std::nullopt);  // marker is the last line
}

TEST(SectionFile, RowSplitSkipsTheLabel) {
  struct Case {
    const char* row;
    Lines fields;
  } cases[] = {
      {"label,1,2,", {"1", "2", ""}},
      {"label,1,2", {"1", "2"}},
      {"no comma at all", {"no comma at all"}},
      {"", {""}},
      {"x,,5,", {"", "5", ""}},
      {",", {""}},
  };
  for (const auto& c : cases) EXPECT_EQ(SectionFile::SplitRow(c.row), c.fields) << c.row;
}

TEST(SectionFile, ListKinds) {
  struct Case {
    const char* text;
    std::vector<std::int32_t> skipEmpty;
    std::vector<std::int32_t> dropLast;
  } cases[] = {
      {"-3-4-", {3, 4}, {3, 4}}, {"3-4", {4}, {}}, {"7", {7}, {}}, {"", {}, {}}, {"--5-", {5}, {0, 5}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SectionFile::SkipEmptyList(c.text), c.skipEmpty) << c.text;
    EXPECT_EQ(SectionFile::DropLastList(c.text), c.dropLast) << c.text;
  }
}

TEST(SectionFile, NumberRowsDropTheTrailingField) {
  EXPECT_EQ(SectionFile::NumberRow("x,1,2,"), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(SectionFile::NumberRow("x,1,2"), (std::vector<std::int32_t>{1}));
  EXPECT_EQ(SectionFile::NumberRow("x,abc,-7,"), (std::vector<std::int32_t>{0, -7}));
  EXPECT_EQ(SectionFile::CommaValues("x,1,,3,tail"), (std::vector<std::int32_t>{1, 0, 3}));
}

TEST(SectionFile, TextLinesEndAtLineFeedsAndLongLinesEndTheFile) {
  EXPECT_EQ(SectionFile::SplitTextLines("a\r\nb\r\n"), SectionFile::SplitTextLines("a\nb\n"));
  EXPECT_EQ(SectionFile::SplitTextLines("a\r\nb\r\n"), (Lines{"a", "b"}));
  EXPECT_EQ(SectionFile::SplitTextLines("a\n\nlast"), (Lines{"a", "", "last"}));
  EXPECT_EQ(SectionFile::SplitTextLines("a\rb\n"), (Lines{"a\rb"}));  // a lone CR stays
  EXPECT_EQ(SectionFile::SplitTextLines(""), Lines{});

  std::string line511(511, 'x');
  std::string line512(512, 'y');
  EXPECT_EQ(SectionFile::SplitTextLines("a\n" + line511 + "\nb\n"), (Lines{"a", line511, "b"}));
  // 511 characters and a CR: the CR is dropped before the length counts.
  EXPECT_EQ(SectionFile::SplitTextLines(line511 + "\r\n"), (Lines{line511}));
  EXPECT_EQ(SectionFile::SplitTextLines("a\n" + line512 + "\nb\n"), (Lines{"a"}));

  // A section whose end marker lies after a long line has no rows.
  Lines lines = SectionFile::SplitTextLines("#TSTART#\nr,1,\n" + line512 + "\n#TEND#\n");
  EXPECT_TRUE(SectionFile::Rows(lines, "T").empty());
}

TEST(SectionFile, ByteWiseLinesNeedCrLfPairs) {
  EXPECT_EQ(SectionFile::SplitCrLfLines("a\r\nb\r\nlast"), (Lines{"a", "b"}));
  EXPECT_EQ(SectionFile::SplitCrLfLines("a\nb\n"), Lines{});
  EXPECT_EQ(SectionFile::SplitCrLfLines("a\rb\nc\r\n"), (Lines{"a\rb\nc"}));
  EXPECT_EQ(SectionFile::SplitCrLfLines(std::string("a\0b\r\n", 5)), (Lines{"ab"}));
  // A dropped zero byte parts a CR from its LF; the line holding them is cut there.
  EXPECT_EQ(SectionFile::SplitCrLfLines(std::string("a\r\0\nb\r\nc\r\n", 10)), (Lines{"a", "c"}));
  // Shift-JIS bytes pass untouched ("名前" in CP932).
  std::string sjis = "\x96\xbc\x91\x4f";
  EXPECT_EQ(SectionFile::SplitCrLfLines(sjis + ",\r\n"), (Lines{sjis + ","}));
}

// Bytes of the kinds that matter to the readings, in runs long and short across the blocks
// the readings look at together, against the rules read byte by byte: the same lines, in
// text mode (also with a short longest line) and byte-wise (zero bytes dropped or kept).
TEST(SectionFile, ReadingsGiveTheLinesOfTheRules) {
  const std::string pieces[] = {"\r",
                                "\n",
                                "\r\n",
                                std::string(1, '\0'),
                                ",",
                                "a",
                                "#XSTART#",
                                std::string(17, 'x'),
                                std::string(40, '\n'),
                                std::string(33, '\r')};
  std::mt19937 random(64);
  for (int n = 0; n < 3000; ++n) {
    std::string bytes;
    const int count = static_cast<int>(random() % 24);
    for (int k = 0; k < count; ++k) bytes += pieces[random() % std::size(pieces)];
    const std::string shown = ::testing::PrintToString(bytes);
    ASSERT_EQ(SectionFile::SplitTextLines(bytes), SectionRules::TextLines(bytes)) << shown;
    ASSERT_EQ(SectionFile::SplitTextLines(bytes, 8), SectionRules::TextLines(bytes, 8)) << shown;
    ASSERT_EQ(SectionFile::SplitCrLfLines(bytes), SectionRules::CrLfLines(bytes)) << shown;
    ASSERT_EQ(SectionFile::SplitCrLfLines(bytes, SectionFile::ZeroBytes::kKeep), SectionRules::CrLfLines(bytes, true))
        << shown;
  }
}

// The byte-wise reading with a filter: the lines it hands over, with their places, are
// those of the rules whose bytes in the file (before their CR LF, zero bytes
// and all) hold a byte the filter asks for, after the first bytes it passes over, and
// whose text is no longer than it allows; a visitor that says stop ends the reading.
TEST(SectionFile, FilteredReadingsHandOverTheLinesTheyLetThrough) {
  struct Handed {
    std::string text;
    std::size_t begin, next;
    bool operator==(const Handed&) const = default;
  };
  struct Case {
    const char* what;
    SectionFile::LineFilter filter;
    bool keepZeros, every;
    std::string bytes;  // the bytes that hand a line over, or (when `other`) the ones that do not
    bool other;
    std::size_t pastTheFirst, longest;
  };
  const std::size_t any = std::string::npos;
  const std::string commaOrZero(",\0", 2);
  using SectionFile::LineFilter;
  const Case cases[] = {
      {"every line", LineFilter::Every(), false, true, "", false, 0, any},
      {"lines holding T or D", LineFilter::Holding('T', 'D'), false, false, "TD", false, 0, any},
      {"lines holding lone CRs or LFs", LineFilter::Holding('\r', '\n'), false, false, "\r\n", false, 0, any},
      {"lines of more than commas and zeros", LineFilter::HoldingOtherThan(',', '\0'), false, false, commaOrZero, true,
       0, any},
      {"the same, zeros kept", LineFilter::HoldingOtherThan(',', ','), true, false, ",", true, 0, any},
      {"T or D after five bytes", LineFilter::Holding('T', 'D').PastTheFirst(5), false, false, "TD", false, 5, any},
      {"T or D, texts of six bytes at most", LineFilter::Holding('T', 'D').NoLongerThan(6), false, false, "TD", false,
       0, 6},
      {"more than commas after two bytes, four at most",
       LineFilter::HoldingOtherThan(',', '\0').PastTheFirst(2).NoLongerThan(4), false, false, commaOrZero, true, 2, 4},
  };
  const std::string pieces[] = {"\r",
                                "\n",
                                "\r\n",
                                std::string(1, '\0'),
                                ",",
                                ",,",
                                "T",
                                "D",
                                "a",
                                "#XSTART#",
                                "xxT",
                                "\r\0\n",
                                std::string(17, 'x'),
                                std::string(40, '\n'),
                                std::string(33, '\r'),
                                std::string(70, 'y') + "D"};
  const auto check = [&](const std::string& bytes) {
    const std::string shown = ::testing::PrintToString(bytes);
    for (const Case& c : cases) {
      // The lines as the rules give them, and each one's bytes in the file from the last pair.
      const Lines texts = SectionRules::CrLfLines(bytes, c.keepZeros);
      std::vector<Handed> want;
      std::size_t start = 0, index = 0;
      for (std::size_t p = 1; p < bytes.size(); ++p) {
        if (bytes[p] != '\n' || bytes[p - 1] != '\r') continue;
        bool asked = c.every;
        for (std::size_t q = start + c.pastTheFirst; q < p - 1; ++q)
          asked = asked || (c.bytes.find(bytes[q]) != std::string::npos) != c.other;
        if (asked && texts.at(index).size() <= c.longest) want.push_back({texts[index], start, p + 1});
        start = p + 1;
        ++index;
      }
      // The lines handed over, the visitor stopping the reading after `most` of them.
      const auto handed = [&](std::size_t most) {
        std::vector<Handed> got;
        SectionFile::ForEachCrLfLine(
            bytes,
            [&](const SectionFile::CrLfLine& line) {
              got.push_back({std::string(line.text), line.begin, line.next});
              return got.size() < most;
            },
            c.keepZeros ? SectionFile::ZeroBytes::kKeep : SectionFile::ZeroBytes::kDrop, c.filter);
        return got;
      };
      ASSERT_EQ(handed(std::string::npos), want) << c.what << ": " << shown;
      // Stopped after its second line, it hands over no more.
      want.resize(std::min<std::size_t>(want.size(), 2));
      ASSERT_EQ(handed(2), want) << c.what << " stopped: " << shown;
    }
  };
  // A line of a few bytes before a T, begun at every place in a block and the next.
  for (std::size_t offset = 0; offset < 130; ++offset)
    for (std::size_t before = 0; before < 8; ++before)
      check(std::string(offset, 'a') + "\r\n" + std::string(before, 'b') + "T\r\n");
  std::mt19937 random(65);
  for (int n = 0; n < 1500; ++n) {
    std::string bytes;
    const int count = static_cast<int>(random() % 30);
    for (int k = 0; k < count; ++k) bytes += pieces[random() % std::size(pieces)];
    check(bytes);
  }
}

// The texts of sections, read from the end back a stretch at a time (from a byte to the
// whole file), against the rules read over the whole file's lines.
TEST(SectionFile, TextSectionsReadBackwardAsTheRulesReadForward) {
  const std::string nul(1, '\0');
  const std::string pieces[] = {"#ASTART#\r\n",
                                "#AEND#\r\n",
                                "#BSTART#\r\n",
                                "#BEND#\r\n",
                                "#A" + nul + "START#\r\n",
                                "#BEND#\r" + nul + "\n",
                                "#AEN\r\n",
                                "\r\n",
                                "\r\n",
                                "row,ab,\r\n",
                                "cd\r\n",
                                ",\r\n",
                                "\r",
                                "\n",
                                nul,
                                "xyzTD#",
                                std::string(30, 'r') + "\r\n"};
  std::mt19937 random(66);
  for (int n = 0; n < 2000; ++n) {
    std::string bytes;
    const int count = static_cast<int>(random() % 40);
    for (int k = 0; k < count; ++k) bytes += pieces[random() % std::size(pieces)];
    const Lines lines = SectionRules::CrLfLines(bytes);
    Lines want;
    for (const char* name : {"A", "B"}) want.push_back(SectionRules::TextSection(lines, name).substr(0, 6));
    for (std::size_t stretch : {1, 5, 40, 64, 65536}) {
      ASSERT_EQ(SectionFile::TextSections(bytes, {"A", "B"}, 6, stretch), want)
          << "stretch " << stretch << ": " << ::testing::PrintToString(bytes);
    }
  }
}
