// RIFF WAVE files written by the tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "support/test_scratch.h"

namespace wavetest {

inline void Put32(std::string& s, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
inline void Put16(std::string& s, std::uint16_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>(v >> 8));
}

inline std::string FormatChunk(int channels, int bits, int rate, int tag = 1) {
  std::string c = "fmt ";
  Put32(c, 16);
  Put16(c, static_cast<std::uint16_t>(tag));
  Put16(c, static_cast<std::uint16_t>(channels));
  Put32(c, static_cast<std::uint32_t>(rate));
  Put32(c, static_cast<std::uint32_t>(rate * channels * bits / 8));
  Put16(c, static_cast<std::uint16_t>(channels * bits / 8));
  Put16(c, static_cast<std::uint16_t>(bits));
  return c;
}

inline std::string DataChunk(const std::string& samples, std::uint32_t claimedSize = 0xFFFFFFFF) {
  std::string c = "data";
  Put32(c, claimedSize == 0xFFFFFFFF ? static_cast<std::uint32_t>(samples.size()) : claimedSize);
  c += samples;
  if (samples.size() % 2) c.push_back('\0');
  return c;
}

inline std::string Riff(const std::string& chunks) {
  std::string s = "RIFF";
  Put32(s, static_cast<std::uint32_t>(4 + chunks.size()));
  return s + "WAVE" + chunks;
}

// A whole file of `bytes` bytes of sound data (a ramp, so the data can be checked).
inline std::string Wave(int channels, int bits, int rate, std::size_t bytes) {
  std::string samples;
  for (std::size_t i = 0; i < bytes; ++i) samples.push_back(static_cast<char>(i * 7 + 1));
  return Riff(FormatChunk(channels, bits, rate) + DataChunk(samples));
}

// Writes the file under a name of the running test's own (ctest runs the tests side by
// side, and one test must never read a file another is rewriting); it goes when the test
// ends.
inline std::string WriteFile(const std::string& name, const std::string& bytes) {
  std::string owner = "wave";
  if (const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info())
    owner = std::string(test->test_suite_name()) + "." + test->name();
  std::string path = std::string(VANTORILE_TEST_TMP_DIR) + "/" + owner + "-" + name;
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  testscratch::RemoveWhenTestEnds(path);
  return path;
}

}  // namespace wavetest
