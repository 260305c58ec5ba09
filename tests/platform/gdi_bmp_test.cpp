// Loading bitmap files: the depths and encodings a picture file may use, and files
// that are missing, cut short or damaged.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/bmp_reader.h"
#include "platform/gdi_objects.h"
#include "platform/win32.h"
#include "support/bmp_file.h"

namespace {

constexpr std::uint32_t px(int r, int g, int b) {
  return (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}

std::string bytes(std::initializer_list<int> v) {
  std::string s;
  for (int b : v) s.push_back(static_cast<char>(b));
  return s;
}

const std::vector<std::uint32_t> kPalette4 = {px(0, 0, 0), px(255, 0, 0), px(0, 255, 0), px(0, 0, 255)};

// 3 x 2, 8 bits, bottom-up: rows of 3 indices padded to 4 bytes.
std::string good8() { return TestBmp::File(3, 2, 8, BI_RGB, kPalette4, bytes({1, 2, 3, 0, 0, 1, 2, 0})); }

std::string writeTemp(const std::string& name, const std::string& content) {
  std::filesystem::create_directories(VANTORILE_TEST_TMP_DIR);
  const std::string path = std::string(VANTORILE_TEST_TMP_DIR) + "/" + name;
  std::ofstream(path, std::ios::binary) << content;
  return path;
}

std::vector<std::uint32_t> pixelsOf(HBITMAP bm) {
  std::vector<std::uint32_t> out;
  for (int y = 0; y < bm->height; ++y)
    for (int x = 0; x < bm->width; ++x) out.push_back(reinterpret_cast<const std::uint32_t*>(bm->row(y))[x]);
  return out;
}

TEST(GdiBmp, LoadsAnEightBitFileAsAScreenFormatBitmap) {
  const std::string path = writeTemp("gdi_good8.bmp", good8());
  auto bm = static_cast<HBITMAP>(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
  ASSERT_NE(bm, nullptr);
  BITMAP rec = {};
  ASSERT_EQ(GetObject(bm, sizeof(rec), &rec), static_cast<int>(sizeof(BITMAP)));
  EXPECT_EQ(rec.bmWidth, 3);
  EXPECT_EQ(rec.bmHeight, 2);
  EXPECT_EQ(rec.bmBitsPixel, 32);
  // The file's last row is the picture's top row.
  const std::vector<std::uint32_t> want = {px(0, 0, 0),   px(255, 0, 0), px(0, 255, 0),
                                           px(255, 0, 0), px(0, 255, 0), px(0, 0, 255)};
  EXPECT_EQ(pixelsOf(bm), want);
  DeleteObject(bm);
}

TEST(GdiBmp, MissingFileGivesNoBitmapAndKeepsTheCallersRecord) {
  HANDLE h = LoadImageA(nullptr, "Graphics/no_such_picture.bmp", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
  EXPECT_EQ(h, nullptr);
  BITMAP rec = {};
  rec.bmHeight = 0;
  EXPECT_EQ(GetObject(static_cast<HBITMAP>(h), sizeof(rec), &rec), 0);
  EXPECT_EQ(rec.bmHeight, 0);
  EXPECT_EQ(LoadImageA(nullptr, nullptr, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr);
}

TEST(GdiBmp, DecodesEveryDepthAndRowOrder) {
  struct Case {
    const char* name;
    std::string file;
    std::vector<std::uint32_t> want;  // top-down
  } cases[] = {
      {"24-bit top-down",
       TestBmp::File(2, -2, 24, BI_RGB, {}, bytes({3, 2, 1, 6, 5, 4, 0, 0, 9, 8, 7, 0, 0, 0, 0, 0})),
       {px(1, 2, 3), px(4, 5, 6), px(7, 8, 9), px(0, 0, 0)}},
      {"32-bit", TestBmp::File(1, 2, 32, BI_RGB, {}, bytes({1, 2, 3, 0, 4, 5, 6, 0})), {px(6, 5, 4), px(3, 2, 1)}},
      {"1-bit",
       TestBmp::File(10, 1, 1, BI_RGB, {px(0, 0, 0), px(255, 255, 255)}, bytes({0xA0, 0x40, 0, 0})),
       {px(255, 255, 255), 0, px(255, 255, 255), 0, 0, 0, 0, 0, 0, px(255, 255, 255)}},
      {"4-bit",
       TestBmp::File(3, 1, 4, BI_RGB, kPalette4, bytes({0x12, 0x30, 0, 0})),
       {px(255, 0, 0), px(0, 255, 0), px(0, 0, 255)}},
      {"index past a short table reads black",
       TestBmp::File(2, 1, 8, BI_RGB, {px(9, 9, 9)}, bytes({0, 7, 0, 0})),
       {px(9, 9, 9), 0}},
      // RLE8: a run of 2, a literal of 3 (padded), end of line; then a move right by 1 and
      // up by 0, a run of 1, end of picture. The bottom row is the file's first.
      {"RLE8",
       TestBmp::File(5, 2, 8, BI_RLE8, kPalette4, bytes({2, 1, 0, 3, 2, 3, 1, 0, 0, 0, 0, 2, 1, 0, 1, 2, 0, 1})),
       {px(0, 0, 0), px(0, 255, 0), px(0, 0, 0), px(0, 0, 0), px(0, 0, 0),  //
        px(255, 0, 0), px(255, 0, 0), px(0, 255, 0), px(0, 0, 255), px(255, 0, 0)}},
      // RLE4: a run of 3 alternating 1 and 2, a literal of 3 (3, 1, 2), end of picture.
      {"RLE4",
       TestBmp::File(6, 1, 4, BI_RLE4, kPalette4, bytes({3, 0x12, 0, 3, 0x31, 0x20, 0, 1})),
       {px(255, 0, 0), px(0, 255, 0), px(255, 0, 0), px(0, 0, 255), px(255, 0, 0), px(0, 255, 0)}},
  };
  for (const Case& c : cases) {
    std::string error;
    auto img = plat::DecodeBmp(c.file, &error);
    ASSERT_TRUE(img) << c.name << ": " << error;
    EXPECT_EQ(img->pixels, c.want) << c.name;
  }
}

TEST(GdiBmp, RefusesTruncatedAndCorruptFiles) {
  const std::string good = good8();
  auto with = [&](std::size_t at, int size, std::uint32_t v) {
    std::string f = good;
    if (size == 2) {
      TestBmp::Put16(f, at, v);
    } else {
      TestBmp::Put32(f, at, v);
    }
    return f;
  };
  struct Case {
    const char* name;
    std::string file;
  } cases[] = {
      {"empty", ""},
      {"header only", good.substr(0, 30)},
      {"pixels cut short", good.substr(0, good.size() - 1)},
      {"not BM", "XY" + good.substr(2)},
      {"unknown header size", with(14, 4, 41)},
      {"zero width", with(18, 4, 0)},
      {"negative width", with(18, 4, static_cast<std::uint32_t>(-3))},
      {"zero height", with(22, 4, 0)},
      {"huge", with(18, 4, 100000)},
      {"two planes", with(26, 2, 2)},
      {"depth 7", with(28, 2, 7)},
      {"RLE8 at 24 bits", TestBmp::File(1, 1, 24, BI_RLE8, {}, bytes({0, 1}))},
      {"top-down RLE", TestBmp::File(1, -1, 8, BI_RLE8, kPalette4, bytes({0, 1}))},
      {"unknown compression", with(30, 4, 9)},
      {"table larger than depth", with(46, 4, 300)},
      {"table past the end", with(46, 4, 200)},
      {"data offset past the end", with(10, 4, 5000)},
      {"data offset inside headers", with(10, 4, 20)},
      {"RLE without end", TestBmp::File(4, 4, 8, BI_RLE8, kPalette4, bytes({2, 1, 0, 0}))},
      {"RLE literal cut short", TestBmp::File(4, 1, 8, BI_RLE8, kPalette4, bytes({0, 4, 1, 2}))},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(plat::DecodeBmp(c.file)) << c.name;
  }
  EXPECT_FALSE(plat::DecodeBmp(TestBmp::File(8000, 8000, 8, BI_RGB, kPalette4, ""))) << "over the pixel cap";

  // Through LoadImageA a bad file is simply no bitmap.
  const std::string path = writeTemp("gdi_truncated.bmp", good.substr(0, good.size() - 3));
  EXPECT_EQ(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr);
}

TEST(GdiBmp, RunsPastThePictureAreDroppedNotWritten) {
  // A run of 200 on a 2-wide picture, a move far outside, then pixels after it.
  const std::string f = TestBmp::File(2, 2, 8, BI_RLE8, kPalette4, bytes({200, 1, 0, 2, 250, 250, 3, 2, 0, 1}));
  auto img = plat::DecodeBmp(f);
  ASSERT_TRUE(img);
  EXPECT_EQ(img->pixels[2], px(255, 0, 0));  // bottom row, left
  EXPECT_EQ(img->pixels[0], px(0, 0, 0));    // top row untouched
}

TEST(GdiBmp, DamagedBytesNeverReadOutOfBounds) {
  // Deterministic damage to every header byte and a few data bytes of good files;
  // each must decode or be refused, nothing else (the sanitizers watch the reads).
  const std::string files[] = {good8(), TestBmp::File(5, 2, 8, BI_RLE8, kPalette4,
                                                      bytes({2, 1, 0, 3, 2, 3, 1, 0, 0, 0, 0, 2, 1, 0, 1, 2, 0, 1}))};
  const std::uint8_t values[] = {0x00, 0x01, 0x02, 0x7F, 0x80, 0xFF};
  for (const std::string& good : files)
    for (std::size_t at = 0; at < good.size(); ++at)
      for (std::uint8_t v : values) {
        std::string f = good;
        f[at] = static_cast<char>(v);
        auto img = plat::DecodeBmp(f);
        if (img) {
          EXPECT_EQ(img->pixels.size(), static_cast<std::size_t>(img->width) * img->height);
        }
      }
}

}  // namespace
