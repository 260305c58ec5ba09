// Reader of RIFF WAVE files: the format record, the size of the data chunk and the
// data in order. A file is outside input: chunk sizes are checked against the bytes
// present, and anything but PCM 8/16-bit mono/stereo is refused.
#pragma once

#include <cstddef>
#include <string>

#include "platform/dsound.h"

constexpr DWORD WAVEFILE_READ = 1;

// The largest WAVE file read (the game's longest music is a few MiB); a larger one, like
// one that is not a file or cannot be read, is named once on standard error and plays
// nothing.
constexpr std::size_t WaveFileMaxBytes = std::size_t{64} << 20;

class CWaveFile {
 public:
  CWaveFile();
  ~CWaveFile();

  // Reads the file; S_OK, or E_FAIL for a missing, short, malformed or too large file.
  HRESULT Open(const char* path, WAVEFORMATEX* unused, DWORD flags);
  // Parses a file already in memory (tests, and Open itself).
  HRESULT OpenFromMemory(std::string bytes);
  HRESULT Close();

  // Reads up to `size` bytes of sound data from the current place on.
  HRESULT Read(BYTE* buffer, DWORD size, DWORD* read);
  HRESULT ResetFile();
  // Lets go of the sound data once a sound buffer holds its own copy; the format and
  // the size stay, and Read fails from then on.
  void DropSamples();

  DWORD GetSize() const { return size_; }
  WAVEFORMATEX* GetFormat() { return open_ ? &format_ : nullptr; }
  bool IsOpen() const { return open_; }

 private:
  bool open_ = false;
  std::string bytes_;
  std::size_t dataOffset_ = 0;
  DWORD size_ = 0;
  DWORD readPos_ = 0;
  WAVEFORMATEX format_{};
};
