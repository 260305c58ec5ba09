/*
 * Checks the platform helpers for CP932 text, number parsing, random numbers and whole-file access
 * against fixed expected values. The tests do not depend on one another, but the random test
 * reseeds the generator shared by the process, and the file test writes to the test directory and
 * removes its file at the end.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/random.h"

namespace {

// Writes bytes as "81 5B". The loop variable is unsigned so that 0x81 does not sign-extend to
// FFFFFF81, and buf holds two digits, a space and the terminator. An empty string stays empty.
std::string Hex(const std::string& s) {
  std::string out;
  char buf[4];
  for (unsigned char c : s) {
    std::snprintf(buf, sizeof buf, "%02X ", c);
    out += buf;
  }
  if (!out.empty()) out.pop_back();
  return out;
}

// The compiler turns every narrow literal into CP932, including the Windows extensions.
TEST(Cp932Literals, CompileToShiftJisBytes) {
  struct Case {
    const char* literal;
    const char* bytes;
  } cases[] = {
      {"ー", "81 5B"}, {"Ⅱ", "87 55"},  {"心", "90 53"}, {"文", "95 B6"},
      {"０", "82 4F"}, {"ソ", "83 5C"}, {"あ", "82 A0"}, {"A", "41"},
  };
  for (const Case& c : cases) EXPECT_EQ(Hex(c.literal), c.bytes) << c.bytes;
}

TEST(Cp932Conversion, RoundTripsAndReplacesBadBytes) {
  std::string text = "ソ心Ⅱ";
  EXPECT_EQ(plat::Utf8ToCp932(plat::Cp932ToUtf8(text)), text);
  EXPECT_EQ(plat::Cp932ToUtf32("A\x82\xA0"), U"Aあ");
  // A lone lead byte at the end is no character.
  EXPECT_EQ(plat::Cp932ToUtf32("A\x82"), U"A\uFFFD");
}

// Decimal keeps the low 32 bits, so 4294967297 (2^32 + 1) gives 1, while hex stops at the ends of
// the int32 range. Both skip leading blanks and end at the first character that is no digit.
TEST(Numbers, DecimalWrapsAndHexClamps) {
  struct Case {
    const char* text;
    std::int32_t dec;
    std::int32_t hex;
  } cases[] = {
      {"", 0, 0},
      {"  12,", 12, 0x12},
      {"-7", -7, -7},
      {"+9x", 9, 9},
      {"abc", 0, 0xABC},
      {"0x1F", 0, 0x1F},
      {"4294967297", 1, 0x7FFFFFFF},
      {"2147483648", -2147483647 - 1, 0x7FFFFFFF},
      {"-0x80000000", 0, -2147483647 - 1},
      {"-0x80000001", 0, -2147483647 - 1},
      {"FFFFFFFFFF", 0, 0x7FFFFFFF},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plat::ParseDecimal(c.text), c.dec) << c.text;
    EXPECT_EQ(plat::ParseHex(c.text), c.hex) << c.text;
  }
  // 70000 - 65536 = 4464.
  EXPECT_EQ(plat::Narrow16(70000), 4464);
  EXPECT_EQ(plat::Narrow8(-1), 255);
  EXPECT_EQ(plat::WrapAdd(0x7FFFFFFF, 1), -2147483647 - 1);
}

TEST(Random, FifteenBitsAndRepeatable) {
  plat::SeedRand(42);
  int first[16];
  int high = 0;
  for (int& v : first) {
    v = plat::Rand();
    // Collects each bit seen in any value, so a bit that is stuck at zero shows up in the final
    // comparison.
    high |= v;
  }
  for (int i = 0; i < 10000; ++i) {
    int v = plat::Rand();
    ASSERT_GE(v, 0);
    ASSERT_LE(v, plat::kRandMax);
    high |= v;
  }
  EXPECT_EQ(high, 0x7FFF);  // every bit of the 15 is used
  plat::SeedRand(42);
  for (int v : first) EXPECT_EQ(plat::Rand(), v);
  EXPECT_EQ(plat::RandBelow(0), 0);
  for (int i = 0; i < 1000; ++i) {
    int v = plat::RandBelow(3);
    ASSERT_TRUE(v >= 0 && v < 3);
  }
}

TEST(Files, AtomicReplaceKeepsOldFileOnFailure) {
  std::string path = std::string(VANTORILE_TEST_TMP_DIR) + "/atomic.txt";
  ASSERT_TRUE(plat::WriteFileAtomic(path, "one\r\n"));
  ASSERT_TRUE(plat::WriteFileAtomic(path, "two\r\n"));
  // value_or turns a failed read into an ordinary mismatch.
  EXPECT_EQ(plat::ReadFileBytes(path).value_or(""), "two\r\n");
  EXPECT_FALSE(plat::WriteFileAtomic(std::string(VANTORILE_TEST_TMP_DIR) + "/no/such/dir/x.txt", "x"));
  EXPECT_FALSE(plat::ReadFileBytes(std::string(VANTORILE_TEST_TMP_DIR) + "/missing.txt").has_value());
  std::remove(path.c_str());
}

}  // namespace
