// Pictures, sounds, music and stages of the data set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "data/data_files.h"

using namespace datatest;

// Pins the exact pixel size of each listed picture, so a sheet redrawn at another size has to
// change its row here too. A file that does not parse ends the test at once, since its size and
// palette would mean nothing.
TEST(DataMedia, PicturesHaveTheirSizesAndTheFixedPaletteEntries) {
  const struct {
    const char* file;
    int w, h;
  } sheets[] = {{"face.bmp", 64, 256},           {"followerface.bmp", 64, 256},  {"girlface.bmp", 64, 96},
                {"generalgirlface.bmp", 64, 96}, {"charaaction.bmp", 128, 1696}, {"system.bmp", 32, 16},
                {"weapon.bmp", 160, 160},        {"map.bmp", 320, 200},          {"qelvorntei.bmp", 117, 37},
                {"indoor.bmp", 192, 88},         {"subcharacter.bmp", 128, 360}, {"naming.bmp", 320, 160},
                {"title.bmp", 320, 160},         {"specialspecial.bmp", 90, 23}, {"string.bmp", 256, 40},
                {"damagepoint.bmp", 80, 8}};
  // Entry 248 + i of the palette has to equal fixed[i], so the order matters: 250 is 0x040404 and
  // 251 is 0xFA7864.
  const uint32_t fixed[8] = {0xFA00FA, 0xFAFAFA, 0x040404, 0xFA7864, 0xC8C8C8, 0x00C8C8, 0x000000, 0xFFFFFF};
  for (const auto& s : sheets) {
    Bmp b = ParseBmp(ReadAll(std::string("Graphics/") + s.file));
    ASSERT_TRUE(b.ok) << s.file;
    EXPECT_EQ(b.width, s.w) << s.file;
    EXPECT_EQ(b.height, s.h) << s.file;
    // Pictures of another depth are held to their size alone.
    if (b.bits == 8) {
      for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(b.palette[size_t(248 + i)], fixed[i]) << s.file << " entry " << 248 + i;
      }
    }
  }
}

TEST(DataMedia, SoundEffectsAreMono16BitWaves) {
  const auto& names = EffectSoundNames();
  // The count is fixed, so a sound added to or dropped from the name list has to be matched here.
  ASSERT_EQ(names.size(), 77u);
  for (const auto& n : names) {
    Wave w = ParseWave(ReadAll(std::string("Sounds/") + n + ".wav"));
    ASSERT_TRUE(w.ok) << n;
    EXPECT_EQ(w.channels, 1) << n;
    EXPECT_EQ(w.bits, 16) << n;
    // At two bytes a sample, this asks for more than 100 samples.
    EXPECT_GT(w.dataBytes, 200u) << n;
  }
}

TEST(DataMedia, MusicLoopsInsideItsData) {
  for (const auto& n : MusicNames()) {
    Wave w = ParseWave(ReadAll("Bgms/" + n + ".wav"));
    ASSERT_TRUE(w.ok) << n;
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.bits, 16);
    std::string loop = ReadAll("Bgms/" + n + ".txt");
    ASSERT_FALSE(loop.empty()) << n;
    // The text file's leading number is scaled to a byte offset and cut to a whole number: 100
    // gives 220.5, so 220, which passes; 300 gives 661.5, so 661, which fails. An odd offset would
    // start the loop in the middle of a 16-bit sample.
    long bytes = long(std::atol(loop.c_str()) * 2.205);
    EXPECT_EQ(bytes % 2, 0) << n;
    EXPECT_LT(bytes, long(w.dataBytes)) << n;
  }
}

TEST(DataMedia, StagesConnectAndCarryTheirPictures) {
  int stages = 0;
  std::vector<int> areas;
  // Stages and their areas are numbered without gaps from 0; counting stops at the first missing
  // file. All counts must be complete before the checks below, because an area change may lead to
  // a later stage.
  while (Exists("Stages/Stage" + std::to_string(stages) + "-0.txt")) {
    int a = 0;
    while (Exists("Stages/Stage" + std::to_string(stages) + "-" + std::to_string(a) + ".txt")) ++a;
    areas.push_back(a);
    ++stages;
  }
  EXPECT_EQ(stages, 10);
  // A failed ASSERT inside this lambda leaves only the lambda, so the remaining stages are still
  // checked.
  auto check = [&](const std::string& base, bool duel) {
    auto lines = Lines(ReadAll("Stages/" + base + ".txt"));
    for (const char* s :
         {"HEIGHT", "SLOPE", "FLOOR", "COUNTRYNAME", "INTRODUCE", "FIELDTYPE", "STANDPOINT", "DUELSTANDPOINT"})
      EXPECT_TRUE(HasSection(lines, s)) << base << " " << s;
    auto height = SectionRows(lines, "HEIGHT");
    ASSERT_FALSE(height.empty());
    // Two fields of a row are not cells: 42 fields make 40 columns, which need a picture 320
    // pixels wide below.
    size_t width = Split(height[0], ',').size() - 2;
    for (const char* g : {"HEIGHT", "SLOPE", "FLOOR"})
      for (auto& r : SectionRows(lines, g)) EXPECT_EQ(Split(r, ',').size() - 2, width) << base << " " << g;
    auto duelPoints = SectionRows(lines, "DUELSTANDPOINT");
    ASSERT_EQ(duelPoints.size(), 1u);
    EXPECT_EQ(Split(duelPoints[0], ',').size(), 26u) << "eight versus stand points";
    for (auto& r : SectionRows(lines, "AREACHANGE")) {
      auto f = Split(r, ',');
      ASSERT_GE(f.size(), 11u);
      // The target stage and area are hexadecimal, so "A" means 10. The range test on s comes
      // first in the condition and keeps areas from being indexed out of bounds.
      long s = std::strtol(f[7].c_str(), nullptr, 16), a = std::strtol(f[8].c_str(), nullptr, 16);
      EXPECT_TRUE(s >= 0 && s < stages && a >= 0 && a < areas[size_t(s)]) << base << ": " << r;
    }
    Bmp back = ParseBmp(ReadAll("Stages/" + base + ".bmp"));
    ASSERT_TRUE(back.ok) << base;
    EXPECT_GE(back.width, 320);
    EXPECT_EQ(size_t(back.width), width * 8) << "the picture spans the terrain";
    EXPECT_TRUE(ParseBmp(ReadAll("Stages/" + base + "_Object.bmp")).ok) << base;
    (void)duel;
  };
  for (int s = 0; s < stages; ++s) {
    auto connect = SectionRows(Lines(ReadAll("Stages/Stage" + std::to_string(s) + "-0.txt")), "CONNECT");
    ASSERT_EQ(connect.size(), 1u);
    auto f = Split(connect[0], ',');
    ASSERT_GE(f.size(), 5u);
    // Each of the four links is a decimal stage number or -1; only the stage's area 0 file is read
    // for them.
    for (int k = 1; k <= 4; ++k) {
      long n = std::atol(f[size_t(k)].c_str());
      EXPECT_TRUE(n >= -1 && n < stages) << "stage " << s;
    }
    for (int a = 0; a < areas[size_t(s)]; ++a) check("Stage" + std::to_string(s) + "-" + std::to_string(a), false);
  }
  int duels = 0;
  for (; Exists("Stages/DuelStage" + std::to_string(duels) + ".txt"); ++duels)
    check("DuelStage" + std::to_string(duels), true);
  EXPECT_GE(duels, 3);
}

TEST(DataMedia, EveryVoicedLineHasASpokenVoice) {
  const struct {
    const char* table;
    const char* prefix;
  } voiced[] = {
      {"Speech/qelvorntei.txt", "qelvtei"}, {"Speech/serifu.txt", "serifu"}, {"Speech/eventserifu.txt", "event"}};
  for (const auto& v : voiced) {
    auto table = Lines(ReadAll(v.table));
    size_t lines = table.size();
    ASSERT_GT(lines, 0u);
    for (size_t i = 0; i < lines; ++i) {
      // A line with kana is heard; a line of only "…" is a silent pause.
      std::u32string text;
      ASSERT_TRUE(DecodeCp932(Split(table[i], ',')[1], &text));
      bool spoken = std::any_of(text.begin(), text.end(), [](char32_t c) { return c >= 0x3041 && c <= 0x309F; });
      // The voice file is numbered by the line's position in its table, so inserting a line shifts
      // the file names of all the lines after it. Silent lines need a valid wave too.
      std::string name = std::string("Sounds/") + v.prefix + std::to_string(i) + ".wav";
      std::string bytes = ReadAll(name);
      Wave w = ParseWave(bytes);
      ASSERT_TRUE(w.ok) << name;
      EXPECT_EQ(w.channels, 1) << name;
      EXPECT_EQ(w.bits, 16) << name;
      // Something is said: at least a tenth of a second with a sample well above silence.
      if (!spoken) continue;
      // Mono 16-bit sound takes 2 * rate bytes a second, so rate / 5 bytes is a tenth of a second.
      EXPECT_GE(w.dataBytes, uint32_t(w.rate) / 5) << name;
      int peak = 0;
      // The samples are taken as the last dataBytes of the file, low byte first. The cast to
      // int16_t restores the sign: bytes 18 FC give -1000, a peak of 1000, which is still too
      // quiet.
      for (size_t p = bytes.size() - w.dataBytes; p + 1 < bytes.size(); p += 2)
        peak = std::max(peak, std::abs(int(int16_t(uint8_t(bytes[p]) | uint8_t(bytes[p + 1]) << 8))));
      EXPECT_GT(peak, 1000) << name;
    }
  }
}
