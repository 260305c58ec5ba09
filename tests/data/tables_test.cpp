// The text tables of the data set: encoding, line ends, sections and their columns.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "data/data_files.h"

using namespace datatest;

namespace {

// Records a failure for a missing or empty file but still returns, because gtest's ASSERT macros
// need a void function. Callers that index into the result therefore check its size themselves
// first.
std::vector<std::string> FileLines(const std::string& rel) {
  std::string bytes = ReadAll(rel);
  EXPECT_FALSE(bytes.empty()) << rel;
  return Lines(bytes);
}

// Fields of a row after its label; the empty piece after the closing comma is dropped.
std::vector<std::string> Fields(const std::string& row) {
  // Split keeps empty pieces, which this relies on: a row "LABEL,1,60," gives LABEL, 1, 60 and an
  // empty piece. Dropping the first and the last leaves 1 and 60.
  std::vector<std::string> f = Split(row, ',');
  f.erase(f.begin());
  EXPECT_FALSE(f.empty());
  // EXPECT does not leave the function, so this guard keeps back() and pop_back() off an empty
  // vector. A row without its closing comma loses its last real field here, so a column count
  // checked by the caller comes out one short as well.
  if (!f.empty()) {
    EXPECT_EQ(f.back(), "") << "row lacks its closing comma: " << row;
    f.pop_back();
  }
  return f;
}

// Text that does not start with a number gives 0, and anything after the digits is ignored.
long Num(const std::string& s) { return std::strtol(s.c_str(), nullptr, 10); }

// Elements of a "-"-list written -a-b-.
std::vector<long> List(const std::string& s) {
  std::vector<long> out;
  std::vector<std::string> parts = Split(s, '-');
  // "-3-12-" splits into an empty piece, 3, 12 and an empty piece, so the loop leaves out both
  // ends. Text without dashes is a single piece and gives an empty list. Writing i + 1 < size
  // instead of i < size - 1 avoids unsigned wrap-around when there are no pieces.
  for (size_t i = 1; i + 1 < parts.size(); ++i) out.push_back(Num(parts[i]));
  return out;
}

}  // namespace

TEST(DataTables, TextFilesAreCp932WithCrLf) {
  // The shipped tables of Datas/ (the game writes others there: saves, totals, versus settings).
  std::vector<std::string> files = {"system.txt", "Data/Config.dat"};
  for (const char* t :
       {"colordata", "comstyledata", "config", "duelcharadata", "duelcharadata2", "duelhandi", "duelsetting",
        "eventdata", "familydata", "familystatus", "palette", "personalstatus", "scenario", "storycharadata"})
    files.push_back(std::string("Datas/") + t + ".txt");
  // These folders are listed from disk, so a table added there is checked without being named
  // here.
  for (const char* folder : {"Speech", "Stages", "Bgms"})
    for (const auto& e : std::filesystem::directory_iterator(GamePath(folder)))
      if (e.path().extension() == ".txt") files.push_back(std::string(folder) + "/" + e.path().filename().string());
  for (const auto& rel : files) {
    std::string bytes = ReadAll(rel);
    ASSERT_FALSE(bytes.empty()) << rel;
    std::u32string text;
    EXPECT_TRUE(DecodeCp932(bytes, &text)) << rel;
    for (size_t i = 0; i < bytes.size(); ++i) {
      // The two checks look at the pair from both sides: the first catches a line feed without its
      // carriage return, the second a carriage return without its line feed. The bounds tests come
      // first so that neither end of the file is read past.
      if (bytes[i] == '\n') {
        EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << rel << " byte " << i;
      }
      if (bytes[i] == '\r') {
        EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << rel << " byte " << i;
      }
    }
    // This one table ends on its closing marker with no line end, which the key placement test
    // demands.
    if (rel != "Datas/config.txt") {
      EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << rel;
    }
  }
  // Sixteen files are named above, so at least 45 must come from the three folders; a folder with
  // hardly any tables fails here instead of passing with little checked.
  EXPECT_GT(files.size(), 60u);
}

TEST(DataTables, StartUpSettingsOpenAWindow) {
  auto lines = FileLines("system.txt");
  // Stops the test unless each section has exactly one row, which the [0] lookups below depend on.
  // DRAW and 3DSOUND are checked for presence only.
  for (const char* s : {"SCREENMODE", "WINDOWSIZE", "DRAW", "FPS", "3DSOUND"})
    ASSERT_EQ(SectionRows(lines, s).size(), 1u) << s;
  EXPECT_EQ(Fields(SectionRows(lines, "SCREENMODE")[0]), std::vector<std::string>{"1"});
  EXPECT_EQ(Fields(SectionRows(lines, "WINDOWSIZE")[0]), (std::vector<std::string>{"1280", "960"}));
  EXPECT_EQ(Fields(SectionRows(lines, "FPS")[0]), (std::vector<std::string>{"1", "60"}));
}

TEST(DataTables, KeyPlacementHasTheGameWrittenForm) {
  std::string bytes = ReadAll("Datas/config.txt");
  // The marker is 13 characters long, so the comparison covers exactly the end of the file; the
  // two must change together.
  EXPECT_EQ(bytes.substr(bytes.size() - 13), "#KEYPLACEEND#");  // no line end after the last marker
  auto lines = Lines(bytes);
  // The key configuration screen may have rewritten it since: check the form, not the keys.
  auto dev = SectionRows(lines, "JOYSTICKPLACE");
  ASSERT_EQ(dev.size(), 1u);
  EXPECT_EQ(Fields(dev[0]).size(), 8u);
  auto keys = SectionRows(lines, "KEYPLACE");
  ASSERT_EQ(keys.size(), 8u);
  for (auto& k : keys) EXPECT_EQ(Fields(k).size(), 9u);
}

TEST(DataTables, PaletteDefinesFreeEntriesWithoutReservedColours) {
  auto rows = SectionRows(FileLines("Datas/palette.txt"), "PALETTEDATA");
  ASSERT_EQ(rows.size(), 248u);
  const std::set<std::vector<long>> reserved = {{250, 0, 250},   {250, 250, 250}, {4, 4, 4}, {250, 120, 100},
                                                {200, 200, 200}, {0, 200, 200},   {0, 0, 0}, {255, 255, 255}};
  for (auto& r : rows) {
    auto f = Fields(r);
    ASSERT_EQ(f.size(), 3u);
    std::vector<long> c = {Num(f[0]), Num(f[1]), Num(f[2])};
    for (long v : c) EXPECT_TRUE(v >= 0 && v <= 255);
    // The three channels are compared as a whole: 250,0,250 is refused, while 250,0,0 may be used.
    EXPECT_EQ(reserved.count(c), 0u) << r;
  }
}

// The shape one section must have. The column count is exact and leaves out the label and the
// closing comma; the row count is a lower bound, so tables may grow.
struct TableShape {
  const char* file;
  const char* section;
  size_t columns;
  size_t minRows;
};

TEST(DataTables, SectionsHoldRowsOfTheirColumnCounts) {
  const TableShape shapes[] = {
      {"Datas/storycharadata.txt", "CHARADATA", 16, 6},
      {"Datas/storycharadata.txt", "NEUTRALCHARADATA", 7, 2},
      {"Datas/familydata.txt", "FAMILYDATA", 11, 1},
      {"Datas/comstyledata.txt", "COMSTYLEDATA", 59, 1},
      {"Datas/duelcharadata.txt", "CHARADATA", 15, 1},
      {"Datas/duelcharadata2.txt", "CHARADATA", 20, 1},
      {"Datas/scenario.txt", "PROCESS", 5, 1},
      {"Datas/scenario.txt", "EXTRAPROCESS", 6, 1},
      {"Datas/eventdata.txt", "PARTYDIRECTJOINDATA", 2, 1},
      {"Datas/eventdata.txt", "EVENTTALKDATA", 3, 1},
      {"Datas/eventdata.txt", "HOMETALKDATA", 2, 1},
      {"Datas/eventdata.txt", "PARTYJOINDATA", 1, 1},
      {"Datas/eventdata.txt", "PARTYLEAVEDATA", 1, 1},
      {"Datas/eventdata.txt", "PARTYCOMEBACKDATA", 1, 1},
      {"Datas/eventdata.txt", "SHOPCHANGE", 1, 1},
      {"Datas/eventdata.txt", "MAPCHANGE", 3, 1},
      {"Datas/eventdata.txt", "SHOPEVENT", 3, 1},
      {"Datas/eventdata.txt", "ITEMEVENT", 1, 1},
      {"Datas/eventdata.txt", "SPECIALEVENT", 1, 1},
      {"Datas/duelsetting.txt", "SETTINGDATA", 12, 1},
      {"Datas/duelhandi.txt", "HANDIDATA", 64, 1},
  };
  for (const auto& s : shapes) {
    auto rows = SectionRows(FileLines(s.file), s.section);
    // Catches a section that yields no rows, for which the loop below would check nothing.
    EXPECT_GE(rows.size(), s.minRows) << s.file << " " << s.section;
    for (auto& r : rows) EXPECT_EQ(Fields(r).size(), s.columns) << s.file << " " << s.section << ": " << r;
  }
  // Family types end after column 8 or carry all fifteen columns.
  auto familyTypes = SectionRows(FileLines("Datas/eventdata.txt"), "FAMILYTYPEDATA");
  EXPECT_FALSE(familyTypes.empty());
  for (auto& r : familyTypes) {
    size_t n = Fields(r).size();
    // Columns count from 0, so a row ending after column 8 has nine fields.
    EXPECT_TRUE(n == 9 || n == 15) << r;
  }
  // Colour tables: every row red, green, blue.
  auto colours = FileLines("Datas/colordata.txt");
  for (const char* s : {"CLOTHESCOLORDATA", "SKINCOLORDATA", "LINECOLORDATA", "EYECOLORDATA"}) {
    auto rows = SectionRows(colours, s);
    EXPECT_FALSE(rows.empty()) << s;
    for (auto& r : rows) EXPECT_EQ(Fields(r).size(), 3u) << r;
  }
  // Status tables: a header line, then rows of ten (personal) or a name and ten (family).
  auto personal = FileLines("Datas/personalstatus.txt");
  // One header line and twenty rows of data.
  ASSERT_EQ(personal.size(), 21u);
  for (size_t i = 1; i < personal.size(); ++i) {
    auto f = Fields(personal[i]);
    ASSERT_EQ(f.size(), 10u);
    for (auto& v : f) EXPECT_TRUE(Num(v) >= 0 && Num(v) <= 9);
  }
  auto family = FileLines("Datas/familystatus.txt");
  ASSERT_GE(family.size(), 2u);
  for (size_t i = 1; i < family.size(); ++i) {
    auto f = Fields(family[i]);
    ASSERT_EQ(f.size(), 11u);
    // Starts at 1 because field 0 is the name, which Num would turn into a number without meaning.
    for (size_t k = 1; k < f.size(); ++k) EXPECT_TRUE(Num(f[k]) >= 0 && Num(f[k]) <= 6);
  }
}

// References are row numbers counted from 0, so each must be less than the row count of its target
// table. The counts are taken from the files, so adding rows widens the allowed range by itself.
TEST(DataTables, RowsReferToRowsThatExist) {
  auto story = SectionRows(FileLines("Datas/storycharadata.txt"), "CHARADATA");
  auto colours = FileLines("Datas/colordata.txt");
  size_t clothes = SectionRows(colours, "CLOTHESCOLORDATA").size(), skin = SectionRows(colours, "SKINCOLORDATA").size();
  size_t line = SectionRows(colours, "LINECOLORDATA").size(), eye = SectionRows(colours, "EYECOLORDATA").size();
  size_t styles = SectionRows(FileLines("Datas/comstyledata.txt"), "COMSTYLEDATA").size();
  // The header line is not a row that can be referred to.
  size_t familyTypes = FileLines("Datas/familystatus.txt").size() - 1;
  for (auto& r : story) {
    auto f = Fields(r);
    // The limit equals the twenty data rows demanded of the personal status table and has to
    // follow if that number changes.
    EXPECT_LT(Num(f[3]), 20) << r;
    // The cast to size_t turns a negative number into a huge one, so this single comparison
    // refuses both ends of the range.
    EXPECT_LT(size_t(Num(f[4])), familyTypes) << r;
    EXPECT_LT(size_t(Num(f[5])), styles) << r;
    EXPECT_LT(size_t(Num(f[8])), clothes);
    EXPECT_LT(size_t(Num(f[9])), skin);
    EXPECT_LT(size_t(Num(f[10])), line);
    EXPECT_LT(size_t(Num(f[11])), eye);
    // The field is pasted in as text, not as a number: "3" needs Boss3.wav, but "03" would need
    // Boss03.wav.
    EXPECT_TRUE(Exists("Bgms/Boss" + f[12] + ".wav")) << r;
  }
  for (auto& r : SectionRows(FileLines("Datas/familydata.txt"), "FAMILYDATA")) {
    auto f = Fields(r);
    EXPECT_LT(size_t(Num(f[3])), styles) << r;
    // Twenty names written -a-b- split into 22 pieces, one empty at each end.
    EXPECT_EQ(Split(f[10], '-').size(), 22u) << "twenty member names: " << r;
  }
  // Talk codes and line numbers name lines of the talk table.
  size_t talk = Lines(ReadAll("Speech/serifu.txt")).size();
  auto events = FileLines("Datas/eventdata.txt");
  for (auto& r : SectionRows(events, "FAMILYTYPEDATA")) {
    auto f = Fields(r);
    // Rows with nine fields are checked in columns 5 to 8, the long ones in 5 to 14.
    for (size_t k = 5; k < f.size(); ++k) {
      if (k == 11) continue;  // the answer rule, not a list of talk codes
      for (long code : List(f[k])) EXPECT_LT(size_t(code / 10), talk) << r;
    }
    for (long member : List(f[0])) EXPECT_LT(size_t(member), story.size()) << r;
  }
  for (auto& r : SectionRows(events, "EVENTTALKDATA"))
    for (long code : List(Fields(r)[2])) EXPECT_LT(size_t(code / 10), talk);
  // These are plain line numbers, so they are not divided by ten as the codes are.
  for (auto& r : SectionRows(events, "HOMETALKDATA"))
    for (long n : List(Fields(r)[1])) EXPECT_LT(size_t(n), talk);
  for (auto& r : SectionRows(events, "PARTYDIRECTJOINDATA")) EXPECT_LT(size_t(Num(Fields(r)[1])), talk);
  // A changed layout that can be chosen has its own stage file and pictures.
  for (auto& r : SectionRows(events, "MAPCHANGE")) {
    auto f = Fields(r);
    // Rows with 1 in this field need no files of their own. For the others, fields 3 and 1 ask for
    // Stages/Stage3-1s.txt and its two pictures.
    if (Num(f[2]) == 1) continue;
    std::string base = "Stages/Stage" + f[0] + "-" + f[1] + "s";
    EXPECT_TRUE(Exists(base + ".txt") && Exists(base + ".bmp") && Exists(base + "_Object.bmp")) << r;
  }
}

TEST(DataTables, DialogueTablesHoldTheAddressedLinesInTheFontsGlyphs) {
  // Held as UTF-32 so that each glyph is one element and find() matches whole characters. A
  // character used in a dialogue table but absent from this list fails the test.
  const std::u32string glyphs =
      U"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん"
      U"ぁぃぅぇぉっゃゅょがぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽー「Ⅱ／０１２３４５６７８９"
      U"！…？心文ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ（）％，．＞∨↑↓←→｜￣＋・：◎○▲×"
      U"　-△□";  // the blank, the bubble split and the name markers
  const struct {
    const char* file;
    size_t minLines;
  } tables[] = {{"Speech/qelvorntei.txt", 2},
                {"Speech/serifu.txt", 36},
                {"Speech/eventserifu.txt", 35},
                {"Speech/shopserifu.txt", 140}};
  for (const auto& t : tables) {
    auto lines = Lines(ReadAll(t.file));
    EXPECT_GE(lines.size(), t.minLines) << t.file;
    for (auto& l : lines) {
      // Splitting the raw bytes cannot cut a character in two, since the comma's byte value does
      // not occur as the second byte of a CP932 character.
      auto f = Split(l, ',');
      ASSERT_GE(f.size(), 4u) << t.file << ": " << l;
      EXPECT_FALSE(f[1].empty()) << t.file;
      std::u32string text;
      ASSERT_TRUE(DecodeCp932(f[1], &text));
      // The limit counts decoded characters, not bytes; a full-width character takes two bytes in
      // the file.
      EXPECT_LE(text.size(), 30u) << t.file << ": " << l;
      for (char32_t c : text) EXPECT_NE(glyphs.find(c), std::u32string::npos) << t.file << ": " << l;
    }
  }
}

TEST(DataTables, TheStoryCanReachItsClear) {
  // Every process eventually runs when the flags it waits for are set by earlier processes; a
  // family's flags come from either answer. The story-clear process must be reachable.
  auto rows = SectionRows(FileLines("Datas/scenario.txt"), "PROCESS");
  ASSERT_FALSE(rows.empty());
  std::set<long> flags = {0};  // set as a story starts
  std::vector<bool> done(rows.size(), false);
  bool cleared = false, progress = true;
  // Repeats whole passes until one runs nothing new. If row 0 waits for flag 5 and row 1 waits for
  // 0 and sets 5, the first pass runs row 1, the second row 0, and the third ends the loop. Each
  // pass but the last finishes at least one row, so it must end.
  while (progress) {
    progress = false;
    for (size_t i = 0; i < rows.size(); ++i) {
      if (done[i]) continue;
      auto f = Fields(rows[i]);
      ASSERT_EQ(f.size(), 5u);
      bool ready = true;
      // A row with an empty list waits for nothing and is ready at once.
      for (long c : List(f[0])) ready = ready && flags.count(c) > 0;
      if (!ready) continue;
      done[i] = progress = true;
      // Flags are only added, so a row that is ready stays ready and the order of the rows cannot
      // change the outcome. Both lists go in together, so a later row may count on flags from
      // either.
      for (long v : List(f[3])) flags.insert(v);
      for (long v : List(f[4])) flags.insert(v);
      // Process kind 20 is the story clear.
      if (Num(f[1]) == 20) cleared = true;
    }
  }
  EXPECT_TRUE(cleared);
  // Names each row left over, such as one waiting for a flag no row sets, or two rows waiting for
  // each other's flags.
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_TRUE(done[i]) << "never runs: " << rows[i];
}
