// The sprite palette: "Datas/palette.txt" into g_palette, and the 256 colours of the
// 8-bit sheets made from it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "WinMain.h"
#include "engine/settings.h"
#include "screen/graphics_mask.h"
#include "screen/render_globals.h"
#include "screen/screen_stage.h"
#include "screen/test_folder.h"

namespace fs = std::filesystem;

namespace {

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};
// googletest finds this through argument-dependent lookup, so it has to stay in the namespace of
// Rgb; a failed comparison then prints its channels as numbers.
void PrintTo(const Rgb& c, std::ostream* os) { *os << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }

Rgb Of(const RGBQUAD& q) { return {q.rgbRed, q.rgbGreen, q.rgbBlue}; }

// Row i is {i, 2i, 3i}, so a colour tells which row it came from. From row 86 on the blue value is
// above 255 and has to wrap.
std::vector<std::vector<int>> Rows(int n) {
  std::vector<std::vector<int>> rows;
  for (int i = 0; i < n; ++i) rows.push_back({i, 2 * i, 3 * i});
  return rows;
}

void ExpectFixedEntries(const RGBQUAD* colors) {
  const Rgb fixed[8] = {{250, 0, 250},   {250, 250, 250}, {4, 4, 4}, {250, 120, 100},
                        {200, 200, 200}, {0, 200, 200},   {0, 0, 0}, {255, 255, 255}};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Of(colors[248 + i]), fixed[i]) << "entry " << 248 + i;
}

}  // namespace

TEST(PaletteColors, RowsGiveTheirColoursAndTheRestIsWhite) {
  RGBQUAD colors[256];
  MakePaletteColors(Rows(16), colors);
  EXPECT_EQ(Of(colors[0]), (Rgb{0, 0, 0}));
  EXPECT_EQ(Of(colors[15]), (Rgb{15, 30, 45}));
  for (int n = 16; n < 248; ++n) EXPECT_EQ(Of(colors[n]), (Rgb{255, 255, 255})) << n;
  ExpectFixedEntries(colors);
}

TEST(PaletteColors, FileCannotChangeTheFixedEntries) {
  // No rows, just enough for entries 0 to 247, one for each entry, and more than the array holds:
  // surplus rows must neither change entry 248 and up nor write past 255.
  for (int rows : {0, 248, 256, 1000}) {
    RGBQUAD colors[256];
    MakePaletteColors(Rows(rows), colors);
    if (rows >= 248) {
      // Row 247 is {247, 494, 741}, whose low bytes are 247, 238 and 229.
      EXPECT_EQ(Of(colors[247]), (Rgb{247, 494 & 0xFF, 741 & 0xFF}));
    } else {
      EXPECT_EQ(Of(colors[247]), (Rgb{255, 255, 255}));
    }
    ExpectFixedEntries(colors);
  }
}

TEST(PaletteColors, ValuesWrapAndMissingValuesAreZero) {
  RGBQUAD colors[256];
  // 300 - 256 = 44, and -1 becomes 255. An empty row still counts as a row and gives black, while
  // an entry with no row at all is white; values after the third are dropped.
  MakePaletteColors({{300, -1, 20}, {7}, {}, {1, 2, 3, 4, 5}}, colors);
  EXPECT_EQ(Of(colors[0]), (Rgb{44, 255, 20}));
  EXPECT_EQ(Of(colors[1]), (Rgb{7, 0, 0}));
  EXPECT_EQ(Of(colors[2]), (Rgb{0, 0, 0}));
  EXPECT_EQ(Of(colors[3]), (Rgb{1, 2, 3}));
  EXPECT_EQ(colors[3].rgbReserved, 0);
}

// The palette file read by a screen object built in an otherwise empty folder.
class PaletteFile : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.emplace(TestFolder::ForCurrentTest("graphics_palette"), std::initializer_list<const char*>{"Datas"});
    dir_ = folder_->dir();
    g_drawMode = 1;
    screen_ = new CScreenStage();
    g_palette.clear();
  }
  void TearDown() override {
    delete screen_;
    g_palette.clear();
    folder_.reset();
  }
  std::vector<std::vector<int>> Load(const std::string& text) {
    // Binary mode keeps the line ends exactly as the test wrote them. The temporary stream closes
    // at the end of this statement, so the text is on disk before LoadPalette reads it.
    std::ofstream(dir_ / "Datas" / "palette.txt", std::ios::binary) << text;
    g_palette.clear();
    screen_->LoadPalette();
    return g_palette;
  }

  CScreenStage* screen_ = nullptr;
  std::optional<TestFolder> folder_;
  fs::path dir_;
};

TEST_F(PaletteFile, RowsKeepTheirNumbersWhateverTheirCommas) {
  // The first field is the row's number and is dropped: "1,10,,20,30," gives {10, 20, 30}. Text
  // before the start marker and after the end marker adds no rows.
  auto rows = Load(
      "Sprite palette\r\n#PALETTEDATASTART#\r\n0,1,2,3,\r\n1,10,,20,30,\r\n2,4,5,6\r\n3,\r\nnote\r\n"
      "#PALETTEDATAEND#\r\n9,9,9,9,\r\n");
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0], (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(rows[1], (std::vector<int>{10, 20, 30}));  // the empty field adds nothing
  EXPECT_EQ(rows[2], (std::vector<int>{4, 5, 6}));     // no closing comma
  EXPECT_TRUE(rows[3].empty());
  EXPECT_EQ(rows[4], (std::vector<int>{0}));  // a line without a comma is one field, read as 0
}

TEST_F(PaletteFile, TheLastStartMarkerCountsAndBadFilesGiveNoRows) {
  auto rows = Load("#PALETTEDATASTART#\n0,1,1,1,\n#PALETTEDATASTART#\n0,2,2,2,\n#PALETTEDATAEND#\n");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], (std::vector<int>{2, 2, 2}));

  EXPECT_TRUE(Load("0,1,1,1,\n").empty());
  EXPECT_TRUE(Load("#PALETTEDATAEND#\n0,1,1,1,\n#PALETTEDATASTART#\n").empty());

  fs::remove(dir_ / "Datas" / "palette.txt");
  // One row is put in beforehand, so a size of 1 afterwards shows that a missing file neither
  // clears the palette nor adds to it.
  g_palette = {{1, 2, 3}};
  screen_->LoadPalette();  // no file: nothing is read
  EXPECT_EQ(g_palette.size(), 1u);
}

TEST_F(PaletteFile, LongFileFillsOnlyTheFileEntries) {
  std::string text = "#PALETTEDATASTART#\n";
  // Line i reads "i,i,1,2,", so entry 247 must be (247, 1, 2). All 300 rows stay in g_palette, but
  // only the first 248 reach the colour table.
  for (int i = 0; i < 300; ++i) text += std::to_string(i) + "," + std::to_string(i) + ",1,2,\n";
  text += "#PALETTEDATAEND#\n";
  auto rows = Load(text);
  ASSERT_EQ(rows.size(), 300u);
  screen_->BuildPaletteTable();
  const auto* block = reinterpret_cast<const PaletteBitmapInfoBlock*>(g_paletteBitmapInfo);
  EXPECT_EQ(block->bmiHeader.biBitCount, 8);
  // In a bitmap header 0 means the full table for the bit depth, here 256 colours.
  EXPECT_EQ(block->bmiHeader.biClrUsed, 0u);
  EXPECT_EQ(Of(block->bmiColors[247]), (Rgb{247, 1, 2}));
  ExpectFixedEntries(block->bmiColors);
  // All three indices lie in the fixed range from 248 up, so no palette file can change their
  // colours.
  EXPECT_EQ(g_keyColorIndex, 253);
  EXPECT_EQ(g_clothesColorIndex, 252);
  EXPECT_EQ(g_markerColorIndex, 248);
}
