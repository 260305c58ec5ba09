#include "engine/wave_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/files.h"

namespace {

// The walk over the chunks reads the file in steps of this many bytes.
constexpr std::size_t kWindowBytes = std::size_t{64} << 10;

DWORD Le32(const unsigned char* b) {
  return static_cast<DWORD>(b[0]) | static_cast<DWORD>(b[1]) << 8 | static_cast<DWORD>(b[2]) << 16 |
         static_cast<DWORD>(b[3]) << 24;
}
WORD Le16(const unsigned char* b) { return static_cast<WORD>(b[0] | b[1] << 8); }

}  // namespace

CWaveFile::CWaveFile() = default;
CWaveFile::~CWaveFile() { Close(); }

HRESULT CWaveFile::Open(const char* path, WAVEFORMATEX*, DWORD flags) {
  Close();
  if (!path || flags != WAVEFILE_READ) return E_INVALIDARG;
  plat::FileFault fault = plat::FileFault::kNone;
  const int fd = plat::OpenRegularFile(path, &fault);
  struct stat info {};
  if (fd >= 0 && ::fstat(fd, &info) != 0) fault = plat::FileFault::kUnreadable;
  if (fd >= 0 && fault == plat::FileFault::kNone && static_cast<std::uintmax_t>(info.st_size) > WaveFileMaxBytes)
    fault = plat::FileFault::kTooLarge;
  if (fault != plat::FileFault::kNone) {
    if (fd >= 0) ::close(fd);
    // A missing sound is silent without a word; one that is there but cannot be used is named.
    if (fault != plat::FileFault::kMissing)
      plat::LogOnce(std::string(path) + " " + plat::FileFaultText(fault, WaveFileMaxBytes) + "; it plays nothing");
    return E_FAIL;
  }
  fd_ = fd;
  const HRESULT result = Parse(static_cast<std::size_t>(info.st_size));
  window_.clear();
  window_.shrink_to_fit();
  if (FAILED(result)) Close();
  return result;
}

HRESULT CWaveFile::OpenFromMemory(std::string bytes) {
  Close();
  bytes_ = std::move(bytes);
  const HRESULT result = Parse(bytes_.size());
  if (FAILED(result)) Close();
  return result;
}

HRESULT CWaveFile::OpenShapeOf(const CWaveFile& opened) {
  Close();
  if (!opened.open_) return E_FAIL;
  format_ = opened.format_;
  size_ = opened.size_;
  readPos_ = size_;
  open_ = true;
  return S_OK;
}

std::size_t CWaveFile::ReadAt(std::size_t at, void* out, std::size_t n) {
  if (fd_ < 0) {
    if (at >= bytes_.size()) return 0;
    n = std::min(n, bytes_.size() - at);
    std::memcpy(out, bytes_.data() + at, n);
    return n;
  }
  if (n > kWindowBytes / 2) return plat::ReadFileAt(fd_, at, out, n);
  if (at < windowAt_ || at + n > windowAt_ + window_.size()) {
    window_.resize(kWindowBytes);
    window_.resize(plat::ReadFileAt(fd_, at, window_.data(), kWindowBytes));
    windowAt_ = at;
  }
  const std::size_t from = at - windowAt_;
  if (from >= window_.size()) return 0;
  n = std::min(n, window_.size() - from);
  std::memcpy(out, window_.data() + from, n);
  return n;
}

// The chunks of a file of `total` bytes, walked up to the format and the data.
HRESULT CWaveFile::Parse(std::size_t total) {
  unsigned char head[16];
  if (total < 12 || ReadAt(0, head, 12) < 12 || std::memcmp(head, "RIFF", 4) != 0 ||
      std::memcmp(head + 8, "WAVE", 4) != 0)
    return E_FAIL;
  // The RIFF size may claim more than the file holds; the chunks are walked within both.
  const std::size_t end = std::min<std::size_t>(total, 8 + static_cast<std::size_t>(Le32(head + 4)));
  bool haveFormat = false, haveData = false;
  WAVEFORMATEX format{};
  std::size_t dataOffset = 0, dataSize = 0;
  std::size_t at = 12;
  while (at + 8 <= end && !(haveFormat && haveData)) {
    if (ReadAt(at, head, 8) < 8) return E_FAIL;
    const std::size_t size = Le32(head + 4);
    const std::size_t body = at + 8;
    const std::size_t present = std::min(size, end - body);
    if (std::memcmp(head, "fmt ", 4) == 0 && !haveFormat) {
      if (present < 16 || ReadAt(body, head, 16) < 16) return E_FAIL;
      format.wFormatTag = Le16(head);
      format.nChannels = Le16(head + 2);
      format.nSamplesPerSec = Le32(head + 4);
      format.nAvgBytesPerSec = Le32(head + 8);
      format.nBlockAlign = Le16(head + 12);
      format.wBitsPerSample = Le16(head + 14);
      format.cbSize = 0;
      haveFormat = true;
    } else if (std::memcmp(head, "data", 4) == 0 && !haveData) {
      dataOffset = body;
      dataSize = present;  // a short file gives what it holds
      haveData = true;
    }
    if (size > end - body) break;
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  if (!haveFormat || !haveData) return E_FAIL;
  if (format.wFormatTag != WAVE_FORMAT_PCM || (format.nChannels != 1 && format.nChannels != 2) ||
      (format.wBitsPerSample != 8 && format.wBitsPerSample != 16) || format.nSamplesPerSec < 100 ||
      format.nSamplesPerSec > 200000)
    return E_FAIL;
  // Derived fields are recomputed rather than trusted.
  format.nBlockAlign = static_cast<WORD>(format.nChannels * format.wBitsPerSample / 8);
  format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
  dataSize -= dataSize % format.nBlockAlign;
  if (dataSize == 0 || dataSize > 0x0FFFFFFF) return E_FAIL;

  format_ = format;
  dataOffset_ = dataOffset;
  size_ = static_cast<DWORD>(dataSize);
  readPos_ = 0;
  open_ = true;
  return S_OK;
}

HRESULT CWaveFile::Close() {
  open_ = false;
  DropSamples();
  size_ = 0;
  readPos_ = 0;
  format_ = WAVEFORMATEX{};
  return S_OK;
}

void CWaveFile::DropSamples() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  bytes_.clear();
  bytes_.shrink_to_fit();
  window_.clear();
  window_.shrink_to_fit();
  windowAt_ = 0;
  dataOffset_ = 0;
  readPos_ = size_;
}

HRESULT CWaveFile::Read(BYTE* buffer, DWORD size, DWORD* read) {
  if (read) *read = 0;
  if (!open_ || (fd_ < 0 && bytes_.empty())) return E_FAIL;
  if (!buffer) return E_INVALIDARG;
  const DWORD n = std::min(size, size_ - readPos_);
  // A file cut short since it was opened gives what it still holds; the rest of the
  // caller's buffer stays as it was.
  const auto got = static_cast<DWORD>(ReadAt(dataOffset_ + readPos_, buffer, n));
  readPos_ += got;
  if (read) *read = got;
  return S_OK;
}

HRESULT CWaveFile::ResetFile() {
  if (!open_) return E_FAIL;
  readPos_ = 0;
  return S_OK;
}
