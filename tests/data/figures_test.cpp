// The heads of the face sheets and the pictures gen_graphics draws: every head a table can name
// is a drawn face the masks keep, no two rows of a sheet look alike, and a second run of the
// generator writes the same bytes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data/data_files.h"
#include "platform/files.h"
#include "support/test_scratch.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSkin = 251, kLine = 250, kEye = 249;

// A face sheet: its band height and rows. Each band holds three 16-wide heads (calm, pained,
// shouting), then a fist and the head seen from above; the women's bands are 12 pixels high
// and hold a fourth head instead.
struct FaceSheet {
  const char* file;
  int band, rows;
};
const FaceSheet kFaceSheets[] = {{"Graphics/face.bmp", 8, 32},
                                 {"Graphics/followerface.bmp", 8, 32},
                                 {"Graphics/girlface.bmp", 12, 8},
                                 {"Graphics/generalgirlface.bmp", 12, 8}};

bool Holds(const datatest::IndexedSheet& s, int x, int y, int w, int h, int index) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i)
      if (s.At(i, j) == index) return true;
  return false;
}

TEST(Figures, EveryBandHoldsDrawnHeadsTheMaskKeeps) {
  for (const FaceSheet& f : kFaceSheets) {
    datatest::IndexedSheet s = datatest::LoadIndexedSheet(f.file);
    ASSERT_EQ(s.height, f.band * f.rows) << f.file;
    ASSERT_GE(s.key, 0) << f.file;
    for (int r = 0; r < f.rows; ++r) {
      int y = r * f.band;
      for (int e = 0; e < 3; ++e) {
        int x = 16 * e;
        EXPECT_GE(s.Painted(x, y, 16, f.band), 40) << f.file << " row " << r << " head " << e;
        EXPECT_TRUE(Holds(s, x, y, 16, f.band, kSkin) && Holds(s, x, y, 16, f.band, kLine))
            << f.file << " row " << r << " head " << e;
      }
      EXPECT_TRUE(Holds(s, 0, y, 16, f.band, kEye)) << f.file << " row " << r << ": the calm head shows an eye";
      if (f.band == 8) {
        EXPECT_GE(s.Painted(48, y, 8, 8), 16) << f.file << " row " << r << " fist";
        EXPECT_GE(s.Painted(56, y, 8, 8), 16) << f.file << " row " << r << " head from above";
        // The map face reads ten columns from 54: the head from above and nothing of the fist.
        EXPECT_EQ(s.Painted(54, y, 2, 8), 0) << f.file << " row " << r << " map face";
      } else {
        // The bystanders' fourth head, drawn in their scene poses.
        EXPECT_GE(s.Painted(48, y, 16, 12), 40) << f.file << " row " << r << " fourth head";
        EXPECT_TRUE(Holds(s, 48, y, 16, 12, kSkin)) << f.file << " row " << r << " fourth head";
      }
    }
  }
}

TEST(Figures, NoTwoRowsOfASheetLookAlike) {
  for (const FaceSheet& f : kFaceSheets) {
    datatest::IndexedSheet s = datatest::LoadIndexedSheet(f.file);
    ASSERT_EQ(s.height, f.band * f.rows) << f.file;
    for (int a = 0; a < f.rows; ++a)
      for (int b = a + 1; b < f.rows; ++b) {
        int differ = 0;
        for (int y = 0; y < f.band; ++y)
          for (int x = 0; x < 16; ++x) differ += s.At(x, a * f.band + y) != s.At(x, b * f.band + y);
        EXPECT_GE(differ, 3) << f.file << ": rows " << a << " and " << b << " are the same face";
      }
  }
}

// The face rows the character tables give, per sheet kind: face sheets or women's sheets.
TEST(Figures, TablesNameFaceRowsTheSheetsHold) {
  struct Column {
    const char* file;
    const char* section;
    int layoutColumn;  // -1: always the men's sheets
    int rowColumn;
  } columns[] = {{"Datas/storycharadata.txt", "CHARADATA", -1, 2},
                 {"Datas/storycharadata.txt", "NEUTRALCHARADATA", 2, 3},
                 {"Datas/duelcharadata.txt", "CHARADATA", -1, 2},
                 {"Datas/duelcharadata2.txt", "CHARADATA", -1, 2}};
  for (const Column& c : columns) {
    std::vector<std::string> rows = datatest::SectionRows(datatest::Lines(datatest::ReadAll(c.file)), c.section);
    EXPECT_FALSE(rows.empty()) << c.file << " " << c.section;
    for (const std::string& row : rows) {
      std::vector<std::string> v = datatest::Split(row, ',');
      ASSERT_GT(int(v.size()), c.rowColumn) << row;
      bool women = c.layoutColumn >= 0 && std::atoi(v[c.layoutColumn].c_str()) == 0;
      int face = std::atoi(v[c.rowColumn].c_str());
      EXPECT_TRUE(face >= 0 && face < (women ? 8 : 32)) << c.file << ": " << v[0] << " names face row " << face;
    }
  }
}

TEST(Figures, ASecondRunWritesTheSameBytes) {
  fs::path dir = fs::path(VANTORILE_TEST_TMP_DIR) / "figures_second_run";
  fs::remove_all(dir);
  fs::create_directories(dir);
  testscratch::RemoveWhenTestEnds(dir);
  std::string command = std::string("\"") + VANTORILE_GEN_GRAPHICS + "\" --necks \"" + (dir / "necks.txt").string() +
                        "\" \"" + dir.string() + "\" \"" + VANTORILE_GLYPH_FONT + "\" \"" + VANTORILE_LOGO_FONT + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  int compared = 0;
  for (const auto& e : fs::directory_iterator(dir / "Graphics")) {
    std::string name = "Graphics/" + e.path().filename().string();
    EXPECT_TRUE(plat::ReadFileBytes(e.path().string()) == plat::ReadFileBytes(datatest::GamePath(name))) << name;
    ++compared;
  }
  EXPECT_GE(compared, 16);
  EXPECT_TRUE(plat::ReadFileBytes((dir / "Datas/palette.txt").string()) ==
              plat::ReadFileBytes(datatest::GamePath("Datas/palette.txt")));
  EXPECT_TRUE(plat::ReadFileBytes((dir / "necks.txt").string()) == plat::ReadFileBytes(VANTORILE_NECKS_FILE));
}

}  // namespace
