// The slot summaries: the rows a slot shows, the strength figures, damaged files, and the
// eight slots read from hand-written files.
#include <gtest/gtest.h>

#include <random>

#include "platform/numbers.h"
#include "screens/save/slot_list.h"
#include "screens/save/slot_screens_fixture.h"

namespace {

using slottest::CharaRow;
using slottest::SaveText;

// Checks how save text becomes the rows, strength figures and display order of a slot. Hand-worked
// texts go straight to SummarizeSaveText and pin its rules one at a time; then PlainRead, a slow
// second reading of the same rules, acts as the judge for random damaged texts. The fixture tests
// set up slot files, or none, and call ReadSlotSummaries or ReadSlotSummary, which fill the
// screen's per-slot lists. Throughout, the shown rows are positions into names and figures, so
// those two lists must run in parallel.
const std::initializer_list<int> kTens = {10, 10, 10, 10, 10, 10, 10, 10, 10, 10};

// Side 1 is listed first, then side 2, each in row order; a side without rows is stood in for by
// the first side-0 row. Sides {0, 1, 0} give row 1 for side 1, then row 0 in place of side 2,
// hence {1, 0}.
TEST(SlotSummariesText, ShownRowsFollowTheSides) {
  struct Case {
    const char* what;
    std::vector<int> sides;
    std::vector<int> shown;
  } cases[] = {
      {"sides 1 and 2", {1, 2}, {0, 1}},
      {"side 2 first", {2, 1}, {1, 0}},
      {"no side 2: the first side-0 row", {0, 1, 0}, {1, 0}},
      {"neither side: the side-0 row twice", {0}, {0, 0}},
      {"every side-1 row before side 2", {1, 2, 1}, {0, 2, 1}},
      {"side-0 rows before both sides stay hidden", {0, 0, 2, 1}, {3, 2}},
      {"nobody on side 0, 1 or 2", {3, -1}, {}},
      {"no rows", {}, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> rows;
    for (int side : c.sides) rows.push_back(CharaRow("あ", side, kTens));
    SlotSummary summary = SummarizeSaveText(SaveText(rows));
    EXPECT_EQ(summary.shown, c.shown) << c.what;
    // Rows that are not shown still count as names, so a row on side 3 or -1 is read but left out
    // of the display order.
    EXPECT_EQ(summary.names.size(), c.sides.size()) << c.what;
  }
}

TEST(SlotSummariesText, NamesAndFiguresComeFromEachRow) {
  SlotSummary summary = SummarizeSaveText(SaveText({
      CharaRow("とらきち", 1, {10, 12, 9, 9, 11, 10, 8, 10, 20, 30}),
      CharaRow(" ^2あ", 2, {99999, 20000, 3457, 0, 0, 0, 0, 0, 0, 0}),
  }));
  EXPECT_EQ(summary.names, (std::vector<std::string>{"とらきち", " ^2あ"})) << "names as written, blanks kept";
  // A figure is the plain sum of the ten stats: 10+12+9+9+11+10+8+10+20+30 = 129, and
  // 99999+20000+3457 = 123456.
  EXPECT_EQ(summary.figures, (std::vector<int>{129, 123456}));
}

TEST(SlotSummariesText, DamagedFilesNeverFailAndMissingFieldsReadZero) {
  // A row without a comma is all name, and its missing side reads 0, so it stands in for both
  // sides and is shown as {0, 0}. The cut row still has its side, 1, and sums the stats it has:
  // 5+6+7 = 18. In the wrapping case 2147483647+1 becomes the lowest 32-bit value, written as a
  // subtraction because its digits alone do not fit an int.
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> names;
    std::vector<int> figures;
    std::vector<int> shown;
  } cases[] = {
      {"a row cut after its third stat",
       "x\r\n#CHARADATASTART#\r\n,い, 0, 1, 5, 6, 7\r\n#CHARADATAEND#\r\n",
       {"い"},
       {18},
       {0}},
      {"a row without any comma", "x\r\n#CHARADATASTART#\r\nいろは\r\n#CHARADATAEND#\r\n", {"いろは"}, {0}, {0, 0}},
      {"an empty row", "x\r\n#CHARADATASTART#\r\n\r\n#CHARADATAEND#\r\n", {""}, {0}, {0, 0}},
      {"no markers", "x\r\n,あ, 0, 1, 5,\r\n", {}, {}, {}},
      {"only the start marker", "x\r\n#CHARADATASTART#\r\n,あ, 0, 1, 5,\r\n", {}, {}, {}},
      {"the end before the start", "x\r\n#CHARADATAEND#\r\n,あ, 0, 1, 5,\r\n#CHARADATASTART#\r\n", {}, {}, {}},
      {"only the end marker: rows from the second line", "x\r\n,あ, 0, 1, 5,\r\n#CHARADATAEND#\r\n", {"あ"}, {5}, {0}},
      {"the last start marker counts",
       "x\r\n#CHARADATASTART#\r\n,あ, 0, 1, 5,\r\n#CHARADATASTART#\r\n,い, 0, 2, 7,\r\n#CHARADATAEND#\r\n",
       {"い"},
       {7},
       {0}},
      {"a lone LF stays inside its line",
       "x\r\n#CHARADATASTART#\r\n,あ\n, 0, 1, 5,\r\n#CHARADATAEND#\r\n",
       {"あ\n"},
       {5},
       {0}},
      {"an end marker without its CR LF is no line",
       "x\r\n#CHARADATASTART#\r\n,あ, 0, 1, 5,\r\n#CHARADATAEND#",
       {},
       {},
       {}},
      {"a figure beyond 32 bits wraps",
       "x\r\n#CHARADATASTART#\r\n,あ, 0, 1, 2147483647, 1,\r\n#CHARADATAEND#\r\n",
       {"あ"},
       {-2147483647 - 1},
       {0}},
  };
  for (const Case& c : cases) {
    SlotSummary summary = SummarizeSaveText(c.text);
    EXPECT_EQ(summary.names, c.names) << c.what;
    EXPECT_EQ(summary.figures, c.figures) << c.what;
    EXPECT_EQ(summary.shown, c.shown) << c.what;
  }
}

// A damaged file of many party rows: the names and figures of the first SlotRowsKept rows,
// then only those of the shown rows past them, in row order; the list shows what it would
// show with every row kept.
TEST(SlotSummariesText, PastTheRowsKeptOnlyTheShownRowsJoin) {
  // The 300 side-0 rows fill the kept part and stay hidden, because both sides have rows of their
  // own further down.
  std::vector<std::string> rows(300, CharaRow("ろ", 0, kTens));
  rows.push_back(CharaRow("に", 2, {1, 1, 1, 1, 1, 1, 1, 1, 1, 2}));  // row 300
  rows.push_back(CharaRow("い", 1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 3}));  // row 301
  rows.push_back(CharaRow("ほ", 1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 4}));  // row 302
  const std::string text = SaveText(rows);
  // Side 1 comes first, so the order is rows 301, 302, 300 with figures 9+3, 9+4 and 9+2. With a
  // limit of 2, row 300 is not shown and so must not join the names either.
  struct Case {
    std::size_t limit;
    std::vector<std::string> shownNames;
    std::vector<int> shownFigures;
    std::size_t joined;
  } cases[] = {
      {5, {"い", "ほ", "に"}, {12, 13, 11}, 3},
      {2, {"い", "ほ"}, {12, 13}, 2},
  };
  for (const Case& c : cases) {
    SlotSummary summary = SummarizeSaveText(text, c.limit);
    // The sizes must match before the lines below index into both lists.
    ASSERT_EQ(summary.names.size(), SlotRowsKept + c.joined) << c.limit;
    ASSERT_EQ(summary.figures.size(), summary.names.size()) << c.limit;
    EXPECT_EQ(summary.names[SlotRowsKept - 1], "ろ");
    std::vector<std::string> names;
    std::vector<int> figures;
    // Past the kept rows these positions are no longer row numbers of the file: row 301 sits
    // shortly after SlotRowsKept, so names are looked up through the summary's own lists.
    for (int row : summary.shown) {
      names.push_back(summary.names.at(static_cast<std::size_t>(row)));
      figures.push_back(summary.figures.at(static_cast<std::size_t>(row)));
    }
    EXPECT_EQ(names, c.shownNames) << c.limit;
    EXPECT_EQ(figures, c.shownFigures) << c.limit;
  }

  // A file just under the size limit, 261,000 rows ", ": the first row twice, and no more
  // rows kept than a party has.
  std::string party = ", \r\n";
  while (party.size() < 261000 * 4) party += party;
  // Doubling overshoots to 1,048,576 bytes; the cut to 1,044,000 is a multiple of the 4-byte row,
  // so the last row keeps its CR LF.
  party.resize(261000 * 4);
  const std::string nearLimit = "1-2-3\r\n#CHARADATASTART#\r\n" + party + "#CHARADATAEND#\r\n";
  SlotSummary summary = SummarizeSaveText(nearLimit, 5);
  EXPECT_EQ(summary.names.size(), SlotRowsKept);
  EXPECT_EQ(summary.names.front(), " ");
  // Each row has only a name, so its side reads 0 and the first one stands in for both sides, even
  // with a limit of 5.
  EXPECT_EQ(summary.shown, (std::vector<int>{0, 0}));
}

// What the list shows with every row kept, read the plain way: every line, every piece.
struct PlainSummary {
  std::vector<std::string> names;
  std::vector<int> figures;
  // Positions among all rows of the text, unlike the summary's, which count only the rows it kept.
  std::vector<std::size_t> shown;
};

// Spells out the reading rules with no early stop and no row limit until the end. A change to the
// rules of SummarizeSaveText has to be made here too, or the random test fails.
PlainSummary PlainRead(const std::string& text, std::size_t limit) {
  std::vector<std::string> lines;
  // Only text closed by CR LF becomes a line; whatever follows the last CR LF is dropped, even an
  // end marker.
  for (std::size_t pos = 0, end; (end = text.find("\r\n", pos)) != std::string::npos; pos = end + 2)
    lines.push_back(text.substr(pos, end - pos));
  // With no start marker, start stays 0 and the rows begin at the second line.
  std::size_t start = 0, end = 0;
  bool ended = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Later markers overwrite earlier ones, so the last of each kind counts. An earlier end marker
    // inside the range is then read as an ordinary row without a comma.
    if (lines[i] == "#CHARADATASTART#") start = i;
    if (lines[i] == "#CHARADATAEND#") end = i, ended = true;
  }
  PlainSummary plain;
  std::vector<std::size_t> ofSide[3];
  // If the last end marker precedes the start, the range is empty; without an end marker nothing
  // is read at all.
  for (std::size_t i = start + 1; ended && i < end; ++i) {
    std::vector<std::string> pieces;
    const std::size_t comma = lines[i].find(',');
    // Text before the first comma is skipped, so ",い, 0, 1, 5" gives the pieces "い", " 0", " 1", "
    // 5". Without a comma, b wraps to 0, but the loop condition keeps the body from running.
    for (std::size_t b = comma + 1, e; comma != std::string::npos; b = e + 1) {
      e = lines[i].find(',', b);
      pieces.push_back(lines[i].substr(b, e == std::string::npos ? e : e - b));
      if (e == std::string::npos) break;
    }
    // Piece 0 is the name, piece 2 the side, and pieces 3 to 12 the ten stats; a row that ends
    // early just adds fewer.
    std::int32_t side = pieces.size() > 2 ? plat::ParseDecimal(pieces[2]) : 0, figure = 0;
    for (std::size_t k = 3; k < 13 && k < pieces.size(); ++k)
      figure = plat::WrapAdd(figure, plat::ParseDecimal(pieces[k]));
    plain.names.push_back(comma == std::string::npos ? lines[i] : pieces[0]);
    plain.figures.push_back(figure);
    // The range check also guards the array index: sides such as -1 or 3 are kept as rows but
    // enter no list.
    if (side >= 0 && side <= 2) ofSide[side].push_back(plain.names.size() - 1);
  }
  for (int side = 1; side <= 2; ++side) {
    if (!ofSide[side].empty()) {
      plain.shown.insert(plain.shown.end(), ofSide[side].begin(), ofSide[side].end());
    } else if (!ofSide[0].empty()) {
      plain.shown.push_back(ofSide[0].front());
    }
  }
  // The cut comes after both sides are gathered, so side-1 rows crowd out side 2 when the limit is
  // small.
  if (plain.shown.size() > limit) plain.shown.resize(limit);
  return plain;
}

// Damaged texts of up to a few hundred rows, most of them without a digit, between stray
// markers, lone CRs and LFs: the summary shows what the plain reading shows, and keeps its
// first rows.
TEST(SlotSummariesText, DamagedTextsShowWhatThePlainReadingShows) {
  // The fixed seed lets a failing text come up again on the next run.
  std::mt19937 random(20261215);
  const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  const char* const bits[] = {",", " ", "1", "2", "0", "-", "\r", "\n", "あ", "9", "x", "#CHARADATAEND#"};
  for (int c = 0; c < 2000; ++c) {
    std::string text = pick(4) ? "1-2\r\n" : "";
    if (pick(5)) text += "#CHARADATASTART#\r\n";
    // Two times in three a long text of 250 to 449 rows, otherwise 0 to 19.
    const std::size_t rows = pick(3) ? 250 + pick(200) : pick(20);
    for (std::size_t r = 0; r < rows; ++r) {
      const std::size_t kind = pick(100);
      if (kind < 60) {
        text += ", ";
      } else if (kind < 80) {
        // Sides run from -1 to 3, so some fall outside the listed ones; one row in three is cut to
        // at most 11 bytes.
        text += CharaRow(pick(2) ? "ろ" : "に", static_cast<int>(pick(5)) - 1, kTens)
                    .substr(0, pick(3) ? std::string::npos : pick(12));
        // Every row gets its CR LF from the common line below, so one already there is taken off.
        // If the cut left nothing, this removes the previous line's ending, which is then put
        // back.
        if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0) text.resize(text.size() - 2);
      } else if (kind < 97) {
        // A "\r" followed by a "\n" makes a real line end, so one pass may yield several rows.
        for (std::size_t b = pick(8); b > 0; --b) text += bits[pick(std::size(bits))];
      } else {
        text += pick(2) ? "#CHARADATASTART#" : "#CHARADATAEND#";
      }
      text += "\r\n";
    }
    if (pick(6)) text += "#CHARADATAEND#\r\n";
    if (!pick(8)) text += ", 0, 2, 5,\r\n#CHARADATAEND#";
    const std::size_t limit = 1 + pick(5);
    const SlotSummary summary = SummarizeSaveText(text, limit);
    const PlainSummary plain = PlainRead(text, limit);
    ASSERT_EQ(summary.shown.size(), plain.shown.size()) << text;
    for (std::size_t k = 0; k < plain.shown.size(); ++k) {
      const auto row = static_cast<std::size_t>(summary.shown[k]);
      ASSERT_LT(row, summary.names.size()) << text;
      // Rows are compared by content, since the two sides number them differently past the kept
      // rows.
      EXPECT_EQ(summary.names[row], plain.names[plain.shown[k]]) << text;
      EXPECT_EQ(summary.figures[row], plain.figures[plain.shown[k]]) << text;
    }
    const std::size_t kept = std::min(plain.names.size(), SlotRowsKept);
    // The summary may hold more than the kept rows, but fewer would let the comparisons below read
    // past its end.
    ASSERT_GE(summary.names.size(), kept);
    EXPECT_TRUE(std::equal(plain.names.begin(), plain.names.begin() + kept, summary.names.begin())) << text;
    EXPECT_TRUE(std::equal(plain.figures.begin(), plain.figures.begin() + kept, summary.figures.begin())) << text;
    // Stops at the first text that fails, so the log is not flooded by the rest of the 2000.
    if (HasFailure()) break;
  }
}

class SlotSummaries : public slottest::SlotScreensTest {};

TEST_F(SlotSummaries, NoSaveFileGivesEightEmptySlots) {
  ReadSlotSummaries(*screen);
  EXPECT_EQ(screen->slotExists, std::vector<bool>(8, false));
  ASSERT_EQ(screen->slotNames.size(), 8u);
  ASSERT_EQ(screen->slotNumbers.size(), 8u);
  ASSERT_EQ(screen->slotNumbers2.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    EXPECT_TRUE(screen->slotNames[i].empty() && screen->slotNumbers[i].empty() && screen->slotNumbers2[i].empty());
  }
}

TEST_F(SlotSummaries, HandWrittenFilesFillTheirSlotsAndASecondReadDoublesNothing) {
  WriteSlot(2, SaveText({CharaRow("あ", 1, kTens), CharaRow("い", 0, kTens)}));
  WriteSlot(7, "no line end at all");  // opens, but holds no line
  // The second pass would show doubled names if a read appended to the lists instead of replacing
  // them.
  for (int pass = 0; pass < 2; ++pass) {
    ReadSlotSummaries(*screen);
    EXPECT_EQ(screen->slotExists, (std::vector<bool>{false, false, true, false, false, false, false, true}));
    ASSERT_EQ(screen->slotNames.size(), 8u) << "pass " << pass;
    EXPECT_EQ(screen->slotNames[2], (std::vector<std::string>{"あ", "い"}));
    EXPECT_EQ(screen->slotNumbers[2], (std::vector<int>{100, 100}));
    // Row 0 is on side 1; side 2 has nobody, so side-0 row 1 takes its place.
    EXPECT_EQ(screen->slotNumbers2[2], (std::vector<int>{0, 1}));
    EXPECT_TRUE(screen->slotNames[7].empty());
  }
}

TEST_F(SlotSummaries, OneSlotIsReadAgainOnlyWhenItsFileOpens) {
  WriteSlot(4, SaveText({CharaRow("あ", 1, kTens)}));
  ReadSlotSummaries(*screen);
  WriteSlot(4, SaveText({CharaRow("う", 2, kTens), CharaRow("え", 1, kTens)}));
  // Written after the full read, so slot 5 would turn up as existing only if reading slot 4
  // touched other slots.
  WriteSlot(5, SaveText({CharaRow("お", 1, kTens)}));
  EXPECT_TRUE(ReadSlotSummary(*screen, 4));
  EXPECT_EQ(screen->slotNames[4], (std::vector<std::string>{"う", "え"}));
  // The side-1 row is second in the file but is listed first.
  EXPECT_EQ(screen->slotNumbers2[4], (std::vector<int>{1, 0}));
  EXPECT_FALSE(screen->slotExists[5]) << "the other slots are not read again";

  menutest::fs::remove(slottest::SlotPath(4));
  EXPECT_FALSE(ReadSlotSummary(*screen, 4));
  EXPECT_TRUE(screen->slotExists[4]) << "a slot whose file is gone keeps what it showed";
  EXPECT_EQ(screen->slotNames[4], (std::vector<std::string>{"う", "え"}));
  // Slots run from 0 to 7; a number just outside either end is refused with false.
  EXPECT_FALSE(ReadSlotSummary(*screen, 8));
  EXPECT_FALSE(ReadSlotSummary(*screen, -1));
}

}  // namespace
