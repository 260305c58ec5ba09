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

// A line is a marker only when it is the marker byte for byte: one byte changed anywhere,
// one more or one fewer, and it is a row, in markers of every length.
TEST(SectionFile, AMarkerIsItsEveryByte) {
  for (const std::string name : {"X", "AB", "COUNTRYNAME", "INTRODUCE", "SECTIONOFANAMELONGERTHANTHREEWORDS"}) {
    for (const std::string& marker : {"#" + name + "START#", "#" + name + "END#"}) {
      std::vector<std::string> nearly = {marker + "#", marker.substr(0, marker.size() - 1), "#" + marker};
      for (std::size_t at = 0; at < marker.size(); ++at) {
        nearly.push_back(marker);
        nearly.back()[at] ^= 0x20;
      }
      for (const std::string& line : nearly) {
        const Lines lines = {"#" + name + "START#", line, "#" + name + "END#"};
        EXPECT_EQ(SectionFile::Rows(lines, name), Lines{line}) << line;
        const std::string bytes = "#" + name + "START#\r\n" + line + "\r\n#" + name + "END#\r\n";
        EXPECT_EQ(SectionFile::TextSections(bytes, {name}, 80), Lines{line}) << line;
      }
    }
  }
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
  // A line of the longest length and one longer, with and without a CR, begun at every
  // place in a block: its LF falls at every place of a later block.
  for (std::size_t offset = 0; offset < 130; ++offset)
    for (const std::string& line : {line511, line512, line511 + "\r", line512 + "\r"}) {
      const std::string bytes = (offset > 0 ? std::string(offset - 1, 'a') + "\n" : "") + line + "\nb\n";
      ASSERT_EQ(SectionFile::SplitTextLines(bytes), SectionRules::TextLines(bytes)) << offset << " " << line.size();
    }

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

namespace {

// A reading with a filter, and what the filter asks for written out: the lines it hands
// over, with their places, are those of the rules whose bytes in the file (zero bytes and
// all, their line end aside) hold a byte it asks for after the first bytes it passes over,
// and whose text is no longer than it allows; or those whose text has a field 0.
struct FilterCase {
  const char* what;
  SectionFile::LineFilter filter;
  enum class Mode { kText, kDropZeros, kKeepZeros } mode;
  bool every;
  std::string bytes;  // the bytes that hand a line over, or (when `other`) the ones that do not
  bool other;
  std::size_t pastTheFirst, longest;
  bool fieldZero = false;
};

struct Handed {
  std::string text;
  std::size_t begin, next;
  bool operator==(const Handed&) const = default;
};

// The lines the rules give `bytes` that `c` asks for, with their places.
std::vector<Handed> askedOfTheRules(const std::string& bytes, const FilterCase& c, std::size_t maxLineLength) {
  const bool text = c.mode == FilterCase::Mode::kText;
  const Lines texts = text ? SectionRules::TextLines(bytes, maxLineLength)
                           : SectionRules::CrLfLines(bytes, c.mode == FilterCase::Mode::kKeepZeros);
  std::vector<Handed> want;
  std::size_t start = 0, index = 0;
  // The line from `start` whose bytes end before `end` and which the next begins after `next`.
  const auto take = [&](std::size_t end, std::size_t next) {
    bool asked = c.every || (c.fieldZero && !SectionRules::Fields(texts.at(index))[0].empty());
    for (std::size_t q = start + c.pastTheFirst; q < end && !c.fieldZero; ++q)
      asked = asked || (c.bytes.find(bytes[q]) != std::string::npos) != c.other;
    if (asked && texts.at(index).size() <= c.longest) want.push_back({texts[index], start, next});
    start = next;
    ++index;
  };
  for (std::size_t p = 0; p < bytes.size() && index < texts.size(); ++p) {
    if (bytes[p] != '\n') continue;
    if (text) take(p > start && bytes[p - 1] == '\r' ? p - 1 : p, p + 1);
    if (!text && p > 0 && bytes[p - 1] == '\r') take(p - 1, p + 1);
  }
  if (index < texts.size()) take(bytes.size(), bytes.size());  // a text-mode last line without LF
  return want;
}

// The lines the reading hands over, the visitor stopping it after `most` of them.
std::vector<Handed> handedOver(const std::string& bytes, const FilterCase& c, std::size_t maxLineLength,
                               std::size_t most) {
  std::vector<Handed> got;
  const auto visit = [&](const SectionFile::Line& line) {
    got.push_back({std::string(line.text), line.begin, line.next});
    return got.size() < most;
  };
  if (c.mode == FilterCase::Mode::kText)
    SectionFile::ForEachTextLine(bytes, visit, c.filter, maxLineLength);
  else
    SectionFile::ForEachCrLfLine(
        bytes, visit,
        c.mode == FilterCase::Mode::kKeepZeros ? SectionFile::ZeroBytes::kKeep : SectionFile::ZeroBytes::kDrop,
        c.filter);
  return got;
}

void expectHandedAsTheRules(const std::string& bytes, const FilterCase& c, std::size_t maxLineLength = 511) {
  const std::string shown = ::testing::PrintToString(bytes);
  std::vector<Handed> want = askedOfTheRules(bytes, c, maxLineLength);
  ASSERT_EQ(handedOver(bytes, c, maxLineLength, std::string::npos), want) << c.what << ": " << shown;
  // Stopped after its second line, it hands over no more.
  want.resize(std::min<std::size_t>(want.size(), 2));
  ASSERT_EQ(handedOver(bytes, c, maxLineLength, 2), want) << c.what << " stopped: " << shown;
}

using SectionFile::LineFilter;
using Mode = FilterCase::Mode;
const std::size_t kAny = std::string::npos;
const std::string kCommaOrZero(",\0", 2);

const FilterCase kFilterCases[] = {
    {"every line", LineFilter::Every(), Mode::kDropZeros, true, "", false, 0, kAny},
    {"lines holding T or D", LineFilter::Holding('T', 'D'), Mode::kDropZeros, false, "TD", false, 0, kAny},
    {"lines holding lone CRs or LFs", LineFilter::Holding('\r', '\n'), Mode::kDropZeros, false, "\r\n", false, 0, kAny},
    {"lines of more than commas and zeros", LineFilter::HoldingOtherThan(',', '\0'), Mode::kDropZeros, false,
     kCommaOrZero, true, 0, kAny},
    {"the same, zeros kept", LineFilter::HoldingOtherThan(',', ','), Mode::kKeepZeros, false, ",", true, 0, kAny},
    {"T or D after five bytes", LineFilter::Holding('T', 'D').PastTheFirst(5), Mode::kDropZeros, false, "TD", false, 5,
     kAny},
    {"T or D, texts of six bytes at most", LineFilter::Holding('T', 'D').NoLongerThan(6), Mode::kDropZeros, false, "TD",
     false, 0, 6},
    {"more than commas after two bytes, four at most",
     LineFilter::HoldingOtherThan(',', '\0').PastTheFirst(2).NoLongerThan(4), Mode::kDropZeros, false, kCommaOrZero,
     true, 2, 4},
    {"rows with a field 0", LineFilter::WithFieldZero(), Mode::kDropZeros, false, "", false, 0, kAny, true},
    {"text mode, every line", LineFilter::Every(), Mode::kText, true, "", false, 0, kAny},
    {"text mode, lines holding T or a lone CR", LineFilter::Holding('T', '\r'), Mode::kText, false, "T\r", false, 0,
     kAny},
    {"text mode, T after seven bytes, eight at most", LineFilter::Holding('T', 'T').PastTheFirst(7).NoLongerThan(8),
     Mode::kText, false, "T", false, 7, 8},
    {"text mode, more than commas", LineFilter::HoldingOtherThan(',', ','), Mode::kText, false, ",", true, 0, kAny},
};

}  // namespace

// Each filter of the readings on lines begun at every place in a block, and on lines made
// at random of the bytes that matter; a visitor that says stop ends the reading.
TEST(SectionFile, FilteredReadingsHandOverTheLinesTheyLetThrough) {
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
                                std::string("\r\0\n", 3),
                                std::string(17, 'x'),
                                std::string(40, '\n'),
                                std::string(33, '\r'),
                                std::string(70, 'y') + "D",
                                std::string(600, 'z'),
                                std::string(70, '\0'),
                                std::string("\r\0,", 3),
                                "\r" + std::string(65, '\0') + "\n",
                                "\r" + std::string(65, '\0') + ","};
  // A line of a few bytes before a T, begun at every place in a block and the next.
  for (std::size_t offset = 0; offset < 130; ++offset)
    for (std::size_t before = 0; before < 8; ++before)
      for (const FilterCase& c : kFilterCases)
        expectHandedAsTheRules(std::string(offset, 'a') + "\r\n" + std::string(before, 'b') + "T\r\n", c);
  std::mt19937 random(65);
  for (int n = 0; n < 1500; ++n) {
    std::string bytes;
    const int count = static_cast<int>(random() % 30);
    for (int k = 0; k < count; ++k) bytes += pieces[random() % std::size(pieces)];
    for (const FilterCase& c : kFilterCases) expectHandedAsTheRules(bytes, c, n % 2 ? 511 : 8);
  }
}

// A CR that zero bytes part from what follows them, at every place in a block: from an LF
// (where the text ends), a comma or another byte (where the CR stays in the text). The
// readings give what the rules read byte by byte: the lines, the text made without the
// zeros (as far as asked), the filtered readings and the texts of sections. The file that
// made a name of the wrong rows is among them.
TEST(SectionFile, PartedPairsAcrossABlockEndReadAsTheRules) {
  const auto zeros = [](std::size_t n) { return std::string(n, '\0'); };
  const std::vector<std::string_view> names = {"COUNTRYNAME", "INTRODUCE"};
  std::vector<const FilterCase*> filters;
  for (const FilterCase& c : kFilterCases)
    for (const char* what : {"every line", "lines of more than commas and zeros", "T or D, texts of six bytes at most",
                             "rows with a field 0"})
      if (std::string(c.what) == what) filters.push_back(&c);
  ASSERT_EQ(filters.size(), 4u);
  std::string kept;
  for (std::size_t lead = 0; lead < 64; ++lead) {
    for (const std::string head : {"#COUNTRYNAMESTART#", "a,NAME,", ""}) {
      for (std::size_t before : {0, 7, 45}) {
        for (std::size_t between : {1, 9, 64}) {
          for (const std::string parted : {"\n", ",", "x"}) {
            const std::string line = head + zeros(before) + "\r" + zeros(between) + parted + "b,";
            const std::string bytes = "x" + std::string(lead, 'x') + "\r\n" + line +
                                      "\r\na,NAME,\r\n#COUNTRYNAMEEND#\r\n,IN,\r\n#INTRODUCEEND#\r\n";
            const std::string shown = ::testing::PrintToString(bytes);
            const Lines lines = SectionRules::CrLfLines(bytes);
            ASSERT_EQ(SectionFile::SplitCrLfLines(bytes), lines) << shown;
            // The text of the line alone, made as far as each longest asks.
            const std::string text = SectionRules::CrLfLines(line + "\r\n").at(0);
            for (std::size_t longest : {text.size() - (text.empty() ? 0 : 1), text.size(), text.size() + 1, kAny}) {
              const std::optional<std::string_view> made = SectionFile::TextWithoutZeros(line, kept, longest);
              ASSERT_EQ(made, text.size() <= longest ? std::optional<std::string_view>(text) : std::nullopt)
                  << "longest " << longest << ": " << shown;
            }
            for (const FilterCase* c : filters) expectHandedAsTheRules(bytes, *c);
            const Lines want = {SectionRules::TextSection(lines, "COUNTRYNAME").substr(0, 80),
                                SectionRules::TextSection(lines, "INTRODUCE").substr(0, 80)};
            ASSERT_EQ(SectionFile::TextSections(bytes, names, 80), want) << shown;
          }
        }
      }
    }
  }
  // The marker with 45 zero bytes and its parted pair: the name is that of the row after it.
  const std::string file =
      "x\r\n#COUNTRYNAMESTART#" + zeros(45) + "\r" + zeros(1) + "\n\r\na,NAME,\r\n#COUNTRYNAMEEND#\r\n";
  EXPECT_EQ(SectionFile::TextSections(file, names, 80), (Lines{"NAME", ""}));
}

// The texts of sections and the single row of the text-mode lines, straight from a file's
// bytes, against the rules read over the whole file's lines: files of markers in CR LF and
// LF lines, zero bytes inside markers and between a CR and its LF, lone CRs and LFs, rows
// with and without a field 0, and lines too long for the text mode.
TEST(SectionFile, SectionsFromTheBytesReadAsTheRulesReadTheLines) {
  const std::string nul(1, '\0');
  const std::string pieces[] = {"#ASTART#\r\n",
                                "#AEND#\r\n",
                                "#BSTART#\r\n",
                                "#BEND#\r\n",
                                "#ASTART#\n",
                                "#BEND#\n",
                                "#A" + nul + "START#\r\n",
                                "#BEND#\r" + nul + "\n",
                                "#AEN\r\n",
                                "#ASTART",
                                "\r\n",
                                "\r\n",
                                "\n",
                                "\r",
                                nul,
                                "row,ab,\r\n",
                                "row,,ab\r\n",
                                "cd\r\n",
                                ",\r\n",
                                "xyzTD#",
                                std::string(30, 'r') + "\r\n",
                                std::string(40, 'n') + "\n",
                                std::string(600, 'l')};
  std::mt19937 random(66);
  for (int n = 0; n < 2000; ++n) {
    std::string bytes;
    const int count = static_cast<int>(random() % 40);
    for (int k = 0; k < count; ++k) bytes += pieces[random() % std::size(pieces)];
    const std::string shown = ::testing::PrintToString(bytes);
    const Lines lines = SectionRules::CrLfLines(bytes);
    Lines want;
    for (const char* name : {"A", "B"}) want.push_back(SectionRules::TextSection(lines, name).substr(0, 6));
    ASSERT_EQ(SectionFile::TextSections(bytes, {"A", "B"}, 6), want) << shown;
    const std::optional<std::string> row = SectionRules::SingleRow(SectionRules::TextLines(bytes), "A");
    const std::optional<std::string_view> got = SectionFile::TextSingleRow(bytes, "A");
    ASSERT_EQ(got ? std::optional<std::string>(*got) : std::nullopt, row) << shown;
  }
}
