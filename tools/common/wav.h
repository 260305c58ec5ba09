// Writer for RIFF WAVE files: PCM, 16-bit, mono.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace gen {

constexpr int kSampleRate = 22050;

// Clamps each sample to [-1, 1] and writes it as 16-bit PCM.
void WriteWavMono16(const std::string& path, const std::vector<float>& samples, int rate = kSampleRate);
std::vector<uint8_t> EncodeWavMono16(const std::vector<float>& samples, int rate);

}  // namespace gen
