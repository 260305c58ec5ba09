// Loading bitmap files: the depths, encodings and header kinds a picture file may use, and
// files that are missing, cut short or damaged; a file its headers refuse is never read
// whole.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/bmp_reader.h"
#include "platform/gdi_objects.h"
#include "platform/win32.h"
#include "support/bmp_file.h"
#include "support/test_scratch.h"

namespace {

using TestBmp::Px;

std::string bytes(std::initializer_list<int> v) {
  std::string s;
  for (int b : v) s.push_back(static_cast<char>(b));
  return s;
}

const std::vector<std::uint32_t> kPalette4 = {Px(0, 0, 0), Px(255, 0, 0), Px(0, 255, 0), Px(0, 0, 255)};

// 3 x 2, 8 bits, bottom-up: rows of 3 indices padded to 4 bytes.
std::string good8() { return TestBmp::File(3, 2, 8, BI_RGB, kPalette4, bytes({1, 2, 3, 0, 0, 1, 2, 0})); }

std::string writeTemp(const std::string& name, const std::string& content) {
  std::filesystem::create_directories(VANTORILE_TEST_TMP_DIR);
  const std::string path = std::string(VANTORILE_TEST_TMP_DIR) + "/" + name;
  std::ofstream(path, std::ios::binary) << content;
  testscratch::RemoveWhenTestEnds(path);
  return path;
}

std::vector<std::uint32_t> pixelsOf(HBITMAP bm) {
  std::vector<std::uint32_t> out;
  for (int y = 0; y < bm->height; ++y)
    for (int x = 0; x < bm->width; ++x) out.push_back(reinterpret_cast<const std::uint32_t*>(bm->row(y))[x]);
  return out;
}

// The bytes this process has read from files so far, or nothing where the system does not
// count them.
std::optional<std::uint64_t> bytesRead() {
  std::ifstream io("/proc/self/io");
  std::string key;
  std::uint64_t value = 0;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  return std::nullopt;
}

// The same picture with an info header of `infoSize` bytes (52, 56, 108 or 124) in place
// of the 40-byte one of `file`: the fields past the first 40 are left 0.
std::string withInfoSize(const std::string& file, std::uint32_t infoSize) {
  std::string f = file;
  const std::uint32_t pixelsAt = static_cast<std::uint8_t>(f[10]) | static_cast<std::uint8_t>(f[11]) << 8;
  f.insert(54, infoSize - 40, '\0');
  TestBmp::Put32(f, 2, static_cast<std::uint32_t>(f.size()));
  TestBmp::Put32(f, 10, pixelsAt + infoSize - 40);
  TestBmp::Put32(f, 14, infoSize);
  return f;
}

// A picture of 2 x 2 in 8 bits with the 12-byte header, its colour table of 3-byte entries.
std::string coreHeaderFile(const std::vector<std::uint32_t>& palette, const std::string& pixels) {
  std::string f(26, '\0');
  f[0] = 'B';
  f[1] = 'M';
  TestBmp::Put32(f, 14, 12);
  TestBmp::Put16(f, 18, 2);
  TestBmp::Put16(f, 20, 2);
  TestBmp::Put16(f, 22, 1);
  TestBmp::Put16(f, 24, 8);
  for (std::size_t i = 0; i < 256; ++i) {
    const std::uint32_t c = i < palette.size() ? palette[i] : 0;
    f.push_back(static_cast<char>(c & 0xFF));
    f.push_back(static_cast<char>((c >> 8) & 0xFF));
    f.push_back(static_cast<char>((c >> 16) & 0xFF));
  }
  TestBmp::Put32(f, 10, static_cast<std::uint32_t>(f.size()));
  f += pixels;
  TestBmp::Put32(f, 2, static_cast<std::uint32_t>(f.size()));
  return f;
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
  const std::vector<std::uint32_t> want = {Px(0, 0, 0),   Px(255, 0, 0), Px(0, 255, 0),
                                           Px(255, 0, 0), Px(0, 255, 0), Px(0, 0, 255)};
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
       {Px(1, 2, 3), Px(4, 5, 6), Px(7, 8, 9), Px(0, 0, 0)}},
      {"32-bit", TestBmp::File(1, 2, 32, BI_RGB, {}, bytes({1, 2, 3, 0, 4, 5, 6, 0})), {Px(6, 5, 4), Px(3, 2, 1)}},
      {"1-bit",
       TestBmp::File(10, 1, 1, BI_RGB, {Px(0, 0, 0), Px(255, 255, 255)}, bytes({0xA0, 0x40, 0, 0})),
       {Px(255, 255, 255), 0, Px(255, 255, 255), 0, 0, 0, 0, 0, 0, Px(255, 255, 255)}},
      {"4-bit",
       TestBmp::File(3, 1, 4, BI_RGB, kPalette4, bytes({0x12, 0x30, 0, 0})),
       {Px(255, 0, 0), Px(0, 255, 0), Px(0, 0, 255)}},
      {"index past a short table reads black",
       TestBmp::File(2, 1, 8, BI_RGB, {Px(9, 9, 9)}, bytes({0, 7, 0, 0})),
       {Px(9, 9, 9), 0}},
      // RLE8: a run of 2, a literal of 3 (padded), end of line; then a move right by 1 and
      // up by 0, a run of 1, end of picture. The bottom row is the file's first.
      {"RLE8",
       TestBmp::File(5, 2, 8, BI_RLE8, kPalette4, bytes({2, 1, 0, 3, 2, 3, 1, 0, 0, 0, 0, 2, 1, 0, 1, 2, 0, 1})),
       {Px(0, 0, 0), Px(0, 255, 0), Px(0, 0, 0), Px(0, 0, 0), Px(0, 0, 0),  //
        Px(255, 0, 0), Px(255, 0, 0), Px(0, 255, 0), Px(0, 0, 255), Px(255, 0, 0)}},
      // RLE4: a run of 3 alternating 1 and 2, a literal of 3 (3, 1, 2), end of picture.
      {"RLE4",
       TestBmp::File(6, 1, 4, BI_RLE4, kPalette4, bytes({3, 0x12, 0, 3, 0x31, 0x20, 0, 1})),
       {Px(255, 0, 0), Px(0, 255, 0), Px(255, 0, 0), Px(0, 0, 255), Px(255, 0, 0), Px(0, 255, 0)}},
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
  EXPECT_EQ(img->pixels[2], Px(255, 0, 0));  // bottom row, left
  EXPECT_EQ(img->pixels[0], Px(0, 0, 0));    // top row untouched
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

TEST(GdiBmp, EveryHeaderKindTheReaderTakesLoadsItsPixels) {
  const std::vector<std::uint32_t> palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
  // Bottom-up rows of two indices, each padded to four bytes: the top row is 3 0, the
  // bottom 1 2.
  const std::string rows8 = {1, 2, 0, 0, 3, 0, 0, 0};
  const std::vector<std::uint32_t> want8 = {0x0000FF, 0x000000, 0xFF0000, 0x00FF00};
  const std::string info40 = TestBmp::File(2, 2, 8, 0, palette, rows8);
  // 32 bits with the three colour masks after a 40-byte header.
  std::string masked = TestBmp::File(1, 1, 32, 3, {}, std::string(12, '\0') + std::string{3, 2, 1, 0});
  TestBmp::Put32(masked, 10, 54 + 12);
  TestBmp::Put32(masked, 54, 0x00FF0000u);
  TestBmp::Put32(masked, 58, 0x0000FF00u);
  TestBmp::Put32(masked, 62, 0x000000FFu);
  struct Case {
    const char* what;
    std::string file;
    std::vector<std::uint32_t> want;
  } cases[] = {
      {"12-byte header", coreHeaderFile(palette, rows8), want8}, {"40-byte header", info40, want8},
      {"52-byte header", withInfoSize(info40, 52), want8},       {"56-byte header", withInfoSize(info40, 56), want8},
      {"108-byte header", withInfoSize(info40, 108), want8},     {"124-byte header", withInfoSize(info40, 124), want8},
      {"40-byte header and colour masks", masked, {0x010203}},
  };
  for (const Case& c : cases) {
    const std::string path = writeTemp("gdi_header_kind.bmp", c.file);
    std::string error;
    const std::optional<plat::BmpImage> image = plat::ReadBmpFile(path, &error);
    ASSERT_TRUE(image) << c.what << ": " << error;
    EXPECT_EQ(image->pixels, c.want) << c.what;
    auto bitmap = static_cast<HBITMAP>(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    ASSERT_NE(bitmap, nullptr) << c.what;
    EXPECT_EQ(pixelsOf(bitmap), c.want) << c.what;
    DeleteObject(bitmap);
  }
}

TEST(GdiBmp, APictureItsHeadersRefuseIsNeverReadWhole) {
  if (!bytesRead()) GTEST_SKIP() << "the system does not count the bytes a process reads";
  // 14 + 64 bytes of headers, then pixels that are a hole in the file: a 64-byte info header
  // has the same first fields as a 40-byte one.
  const auto headed = [](std::uint32_t infoSize, int width, int height, int depth, std::uint64_t fileSize) {
    std::string head = TestBmp::File(width, height, depth, 0, {}, "");
    head.insert(54, infoSize - 40, '\0');
    TestBmp::Put32(head, 10, 14 + infoSize);
    TestBmp::Put32(head, 14, infoSize);
    TestBmp::Put32(head, 2, static_cast<std::uint32_t>(fileSize));
    return std::pair<std::string, std::uint64_t>(head, fileSize);
  };
  constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;
  struct Case {
    const char* what;
    std::pair<std::string, std::uint64_t> file;
    const char* error;
  } cases[] = {
      {"an info header of 64 bytes", headed(64, 4096, 4096, 24, 78 + 48 * kMiB), "unknown header size"},
      {"more pixels than the limit", headed(40, 4096, 4097, 24, 54 + 4096 * 4097 * 3), "picture too large"},
      {"a side past the limit", headed(40, 16385, 1024, 24, 54 + 48 * kMiB + 3 * 1024 * 4), "picture too large"},
      {"a file past the limit", headed(40, 4096, 4096, 32, 129 * kMiB), "file too large"},
      {"pixels the file does not hold", headed(40, 4096, 4096, 32, 32 * kMiB), "pixel data truncated"},
  };
  for (const Case& c : cases) {
    const std::string path = writeTemp("gdi_refused.bmp", c.file.first);
    std::filesystem::resize_file(path, c.file.second);
    const std::uint64_t before = *bytesRead();
    std::string error;
    EXPECT_FALSE(plat::ReadBmpFile(path, &error)) << c.what;
    EXPECT_EQ(error, c.error) << c.what;
    EXPECT_EQ(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr) << c.what;
    EXPECT_LT(*bytesRead() - before, 64 * 1024u) << c.what;
    std::filesystem::remove(path);
  }
}

}  // namespace
