// Reader of RIFF WAVE files: the format record, the size of the data chunk and the
// data in order. A file is outside input: chunk sizes are checked against the bytes
// present, and anything but PCM 8/16-bit mono/stereo is refused. The samples are read
// from the open file straight into the caller's buffer, so a sound is held once, in its
// sound buffer, and not a second time here.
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

  CWaveFile(const CWaveFile&) = delete;
  CWaveFile& operator=(const CWaveFile&) = delete;

  // Opens the file and reads its chunks up to the data; S_OK, or E_FAIL for a missing,
  // short, malformed or too large file. The file stays open for Read until DropSamples.
  HRESULT Open(const char* path, WAVEFORMATEX* unused, DWORD flags);
  // Parses a file already in memory (tests).
  HRESULT OpenFromMemory(std::string bytes);
  // Takes the format and the size of a file that `opened` read, without its samples: for a
  // sound that plays the samples another sound holds. S_OK, or E_FAIL when `opened` is not
  // open.
  HRESULT OpenShapeOf(const CWaveFile& opened);
  HRESULT Close();

  // Reads up to `size` bytes of sound data from the current place on.
  HRESULT Read(BYTE* buffer, DWORD size, DWORD* read);
  HRESULT ResetFile();
  // Lets go of the sound data (closes the file) once a sound buffer holds it; the format
  // and the size stay, and Read fails from then on.
  void DropSamples();

  DWORD GetSize() const { return size_; }
  WAVEFORMATEX* GetFormat() { return open_ ? &format_ : nullptr; }
  bool IsOpen() const { return open_; }

 private:
  // Copies `n` bytes at `at` of the file (or of the bytes in memory) to `out`; how many
  // the file held there.
  std::size_t ReadAt(std::size_t at, void* out, std::size_t n);
  HRESULT Parse(std::size_t total);

  bool open_ = false;
  int fd_ = -1;        // the open file the samples come from, or -1
  std::string bytes_;  // or the whole file in memory (OpenFromMemory)
  // A window of the file, so the walk over its chunks reads the disk in large steps.
  std::string window_;
  std::size_t windowAt_ = 0;
  std::size_t dataOffset_ = 0;
  DWORD size_ = 0;
  DWORD readPos_ = 0;
  WAVEFORMATEX format_{};
};
