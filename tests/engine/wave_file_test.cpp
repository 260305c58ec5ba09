/*
 * Checks the RIFF WAVE reader, from memory and from disk: the formats it takes, the order in which
 * samples come out, how it walks past other chunks, and what it refuses. Opening finds the format
 * and the data size; Read then hands out samples from a position that moves on with each call
 * until ResetFile takes it back. A failed open must leave the object closed. The files are built
 * from the helpers in wavetest, whose samples are a ramp with byte i equal to i * 7 + 1, cut to
 * eight bits, so a wrong offset shows as a wrong value.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/wave_file.h"
#include "wave_test_data.h"

namespace {

using namespace wavetest;

TEST(WaveFile, ReadsPcmFormats) {
  // The 64 data bytes are a whole number of blocks in each format (blocks of 1, 2, 2 and 4 bytes),
  // so no size is rounded down.
  const struct { int channels, bits, rate; } cases[] = {{1, 8, 11025}, {1, 16, 22050}, {2, 8, 8000}, {2, 16, 44100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.channels << "ch " << c.bits << "bit");
    CWaveFile w;
    ASSERT_EQ(w.OpenFromMemory(Wave(c.channels, c.bits, c.rate, 64)), S_OK);
    const WAVEFORMATEX* f = w.GetFormat();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->wFormatTag, WAVE_FORMAT_PCM);
    EXPECT_EQ(f->nChannels, c.channels);
    EXPECT_EQ(f->wBitsPerSample, c.bits);
    EXPECT_EQ(f->nSamplesPerSec, static_cast<DWORD>(c.rate));
    EXPECT_EQ(f->nBlockAlign, c.channels * c.bits / 8);
    EXPECT_EQ(w.GetSize(), 64u);
  }
}

TEST(WaveFile, ReadsTheDataInOrder) {
  CWaveFile w;
  ASSERT_EQ(w.OpenFromMemory(Wave(1, 8, 8000, 10)), S_OK);
  BYTE first[4] = {}, rest[16] = {};
  DWORD read = 0;
  ASSERT_EQ(w.Read(first, 4, &read), S_OK);
  EXPECT_EQ(read, 4u);
  EXPECT_EQ(first[3], 3 * 7 + 1);
  // Asks for 16 bytes with 6 left: a short read is still S_OK, and the count tells how much
  // arrived.
  ASSERT_EQ(w.Read(rest, 16, &read), S_OK);
  EXPECT_EQ(read, 6u);
  EXPECT_EQ(rest[0], 4 * 7 + 1);
  w.ResetFile();
  w.Read(first, 1, &read);
  EXPECT_EQ(first[0], 1);
}

// Once a sound buffer has the samples, the file keeps only what the sound asks later.
TEST(WaveFile, DroppedSamplesKeepTheFormatAndSize) {
  CWaveFile w;
  ASSERT_EQ(w.OpenFromMemory(Wave(2, 16, 22050, 40)), S_OK);
  w.DropSamples();
  ASSERT_NE(w.GetFormat(), nullptr);
  EXPECT_EQ(w.GetFormat()->nChannels, 2);
  EXPECT_EQ(w.GetSize(), 40u);
  BYTE b[4] = {};
  // Starts at a value other than 0, so the check below shows that a failed Read writes the count.
  // ResetFile must not make the dropped samples readable again.
  DWORD read = 7;
  w.ResetFile();
  EXPECT_EQ(w.Read(b, 4, &read), E_FAIL);
  EXPECT_EQ(read, 0u);
}

TEST(WaveFile, SkipsOtherChunksAndPadding) {
  std::string odd = "LIST";
  // RIFF chunks start on even offsets, and the size field leaves out the padding byte. A reader
  // that skipped 3 bytes instead of 4 would look for the format chunk one byte early.
  Put32(odd, 3);
  odd += "abc";
  odd.push_back('\0');  // padding of the odd-sized chunk
  std::string samples(8, '\x10');
  CWaveFile w;
  ASSERT_EQ(w.OpenFromMemory(Riff(odd + FormatChunk(1, 16, 8000) + DataChunk(samples))), S_OK);
  EXPECT_EQ(w.GetSize(), 8u);
  // Data before the format is found too.
  ASSERT_EQ(w.OpenFromMemory(Riff(DataChunk(samples) + FormatChunk(1, 8, 8000))), S_OK);
  EXPECT_EQ(w.GetSize(), 8u);
}

TEST(WaveFile, ShortDataIsCutToWhatIsPresent) {
  std::string samples(101, '\x22');
  std::string file = Riff(FormatChunk(2, 16, 8000) + DataChunk(samples, 100000));
  // 101 bytes are left where the chunk claims 100000. The size comes from what is there, cut to 25
  // blocks of 4 bytes.
  file.resize(file.size() - 1);  // no padding byte either
  CWaveFile w;
  ASSERT_EQ(w.OpenFromMemory(file), S_OK);
  EXPECT_EQ(w.GetSize(), 100u);  // whole 4-byte blocks only
}

// Each case breaks one thing in an otherwise plain file. "Less than a block" has 2 bytes where a
// stereo 16-bit block needs 4, and "truncated header" ends right after the format chunk's name and
// size. All must fail alike: no format, size 0, and a Read that fails with a count of 0.
TEST(WaveFile, RefusesMalformedFiles) {
  std::string samples(16, '\0');
  // A format chunk of 12 bytes, short of the 16 that the PCM fields take up.
  std::string shortFormat = "fmt ";
  Put32(shortFormat, 12);
  shortFormat += std::string(12, '\1');
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"not RIFF", "RIFX" + Riff(FormatChunk(1, 8, 8000) + DataChunk(samples)).substr(4)},
      {"not WAVE", Riff(FormatChunk(1, 8, 8000)).replace(8, 4, "AVI ")},
      {"no data", Riff(FormatChunk(1, 8, 8000))},
      {"no format", Riff(DataChunk(samples))},
      {"short format", Riff(shortFormat + DataChunk(samples))},
      {"compressed", Riff(FormatChunk(1, 8, 8000, 2) + DataChunk(samples))},
      {"24-bit", Riff(FormatChunk(1, 24, 8000) + DataChunk(samples))},
      {"three channels", Riff(FormatChunk(3, 16, 8000) + DataChunk(samples))},
      {"no channels", Riff(FormatChunk(0, 16, 8000) + DataChunk(samples))},
      {"rate 0", Riff(FormatChunk(1, 16, 0) + DataChunk(samples))},
      {"empty data", Riff(FormatChunk(1, 16, 8000) + DataChunk(""))},
      {"less than a block", Riff(FormatChunk(2, 16, 8000) + DataChunk("ab"))},
      {"truncated header", Riff(FormatChunk(1, 8, 8000)).substr(0, 20)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CWaveFile w;
    EXPECT_EQ(w.OpenFromMemory(c.bytes), E_FAIL);
    EXPECT_EQ(w.GetFormat(), nullptr);
    EXPECT_EQ(w.GetSize(), 0u);
    BYTE b[4];
    DWORD read = 7;
    EXPECT_EQ(w.Read(b, 4, &read), E_FAIL);
    EXPECT_EQ(read, 0u);
  }
}

TEST(WaveFile, OpensFromDisk) {
  std::string path = WriteFile("disk.wav", Wave(1, 16, 22050, 40));
  CWaveFile w;
  EXPECT_EQ(w.Open(path.c_str(), nullptr, WAVEFILE_READ), S_OK);
  EXPECT_EQ(w.GetSize(), 40u);
  // The object still has the first file open here. A failed Open must not leave that one in place.
  EXPECT_EQ(w.Open("no/such/file.wav", nullptr, WAVEFILE_READ), E_FAIL);
  EXPECT_FALSE(w.IsOpen());
}

// From disk the chunks before the data are walked in steps and the samples are read from
// the file as they are asked for: a long chunk and thousands of small ones before the
// format change nothing, in small reads or in one.
TEST(WaveFile, ReadsTheDataFromDiskPastManyChunks) {
  std::string samples;
  for (int i = 0; i < 100000; ++i) samples.push_back(static_cast<char>(i * 7 + 1));
  std::string chunks = "LIST";
  // The odd size calls for the padding byte pushed below. The 20000 empty chunks after it are 8
  // bytes of header each.
  Put32(chunks, 100001);
  chunks += std::string(100001, 'j');
  chunks.push_back('\0');
  for (int i = 0; i < 20000; ++i) {
    chunks += "abcd";
    Put32(chunks, 0);
  }
  const std::string path = WriteFile("chunks.wav", Riff(chunks + FormatChunk(1, 8, 8000) + DataChunk(samples)));
  CWaveFile w;
  ASSERT_EQ(w.Open(path.c_str(), nullptr, WAVEFILE_READ), S_OK);
  ASSERT_EQ(w.GetSize(), samples.size());
  std::string got(samples.size(), '\0');
  DWORD read = 0;
  // 100000 is 128 reads of 777 and a last one of 544, so the step must be the count returned, not
  // the count asked for. The check on read keeps a reader that returns 0 from looping here for
  // ever.
  for (std::size_t at = 0; at < got.size(); at += read) {
    ASSERT_EQ(w.Read(reinterpret_cast<BYTE*>(got.data() + at), 777, &read), S_OK);
    ASSERT_GT(read, 0u);
  }
  EXPECT_EQ(got, samples);
  std::string whole(samples.size(), '\0');
  w.ResetFile();
  ASSERT_EQ(w.Read(reinterpret_cast<BYTE*>(whole.data()), static_cast<DWORD>(whole.size()), &read), S_OK);
  EXPECT_EQ(read, samples.size());
  EXPECT_EQ(whole, samples);
}

// A file as large as the reader takes opens; one byte more and it plays nothing, named
// once (a missing one is not named).
TEST(WaveFile, SizeLimit) {
  std::string path = WriteFile("large.wav", Wave(1, 16, 22050, 40));
  // The file grows by zero bytes after the data chunk, so the limit is tested on the file's length
  // while the sound keeps its 40 bytes.
  std::filesystem::resize_file(path, WaveFileMaxBytes);
  CWaveFile w;
  EXPECT_EQ(w.Open(path.c_str(), nullptr, WAVEFILE_READ), S_OK);
  EXPECT_EQ(w.GetSize(), 40u);

  std::filesystem::resize_file(path, WaveFileMaxBytes + 1);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(w.Open(path.c_str(), nullptr, WAVEFILE_READ), E_FAIL);
  // The second try on the same path must fail as the first did but add no second message.
  EXPECT_EQ(w.Open(path.c_str(), nullptr, WAVEFILE_READ), E_FAIL);
  EXPECT_EQ(w.Open("no/such/file.wav", nullptr, WAVEFILE_READ), E_FAIL);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "vantorile: " + path + " is larger than 64 MiB; it plays nothing\n");
  EXPECT_FALSE(w.IsOpen());
}

}  // namespace
