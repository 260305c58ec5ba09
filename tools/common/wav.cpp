/*
 * Builds a 44-byte header and the samples in memory, then hands the whole file to
 * WriteFileIfChanged.
 */
#include "common/wav.h"

#include <algorithm>
#include <cmath>

#include "common/bmp.h"
#include "common/bytes.h"

namespace gen {

std::vector<uint8_t> EncodeWavMono16(const std::vector<float>& samples, int rate) {
  std::vector<uint8_t> b;
  uint32_t dataBytes = uint32_t(samples.size()) * 2;
  b.insert(b.end(), {'R', 'I', 'F', 'F'});
  // The size leaves out the tag and itself: 4 bytes for WAVE, 24 for the fmt chunk and 8 for the
  // data header make 36.
  Put32(b, 36 + dataBytes);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(b, 16);
  Put16(b, 1);  // PCM
  Put16(b, 1);  // mono
  Put32(b, uint32_t(rate));
  Put32(b, uint32_t(rate) * 2);
  Put16(b, 2);
  Put16(b, 16);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  Put32(b, dataBytes);
  for (float s : samples) {
    float c = std::clamp(s, -1.0f, 1.0f);
    // 1.0 becomes 32767 and -1.0 becomes -32767, so -32768 does not occur.
    int v = int(std::lround(c * 32767.0f));
    Put16(b, uint16_t(int16_t(v)));
  }
  return b;
}

void WriteWavMono16(const std::string& path, const std::vector<float>& samples, int rate) {
  WriteFileIfChanged(path, EncodeWavMono16(samples, rate));
}

}  // namespace gen
