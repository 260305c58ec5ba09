#include "engine/wave_file.h"

#include <algorithm>
#include <cstring>

#include "platform/files.h"

namespace {

DWORD Le32(const std::string& b, std::size_t at) {
  return static_cast<DWORD>(static_cast<unsigned char>(b[at])) |
         static_cast<DWORD>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<DWORD>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<DWORD>(static_cast<unsigned char>(b[at + 3])) << 24;
}
WORD Le16(const std::string& b, std::size_t at) {
  return static_cast<WORD>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

}  // namespace

CWaveFile::CWaveFile() = default;
CWaveFile::~CWaveFile() { Close(); }

HRESULT CWaveFile::Open(const char* path, WAVEFORMATEX*, DWORD flags) {
  Close();
  if (!path || flags != WAVEFILE_READ) return E_INVALIDARG;
  plat::FileFault fault = plat::FileFault::kNone;
  std::optional<std::string> bytes = plat::ReadFileBytes(path, WaveFileMaxBytes, &fault);
  if (!bytes) {
    // A missing sound is silent without a word; one that is there but cannot be used is named.
    if (fault != plat::FileFault::kMissing)
      plat::LogOnce(std::string(path) + " " + plat::FileFaultText(fault, WaveFileMaxBytes) + "; it plays nothing");
    return E_FAIL;
  }
  return OpenFromMemory(std::move(*bytes));
}

HRESULT CWaveFile::OpenFromMemory(std::string bytes) {
  Close();
  const std::size_t total = bytes.size();
  if (total < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return E_FAIL;
  // The RIFF size may claim more than the file holds; the chunks are walked within both.
  std::size_t end = std::min<std::size_t>(total, 8 + static_cast<std::size_t>(Le32(bytes, 4)));
  bool haveFormat = false, haveData = false;
  WAVEFORMATEX format{};
  std::size_t dataOffset = 0, dataSize = 0;
  std::size_t at = 12;
  while (at + 8 <= end && !(haveFormat && haveData)) {
    std::size_t size = Le32(bytes, at + 4);
    std::size_t body = at + 8;
    std::size_t present = std::min(size, end - body);
    if (bytes.compare(at, 4, "fmt ") == 0 && !haveFormat) {
      if (present < 16) return E_FAIL;
      format.wFormatTag = Le16(bytes, body);
      format.nChannels = Le16(bytes, body + 2);
      format.nSamplesPerSec = Le32(bytes, body + 4);
      format.nAvgBytesPerSec = Le32(bytes, body + 8);
      format.nBlockAlign = Le16(bytes, body + 12);
      format.wBitsPerSample = Le16(bytes, body + 14);
      format.cbSize = 0;
      haveFormat = true;
    } else if (bytes.compare(at, 4, "data") == 0 && !haveData) {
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

  bytes_ = std::move(bytes);
  format_ = format;
  dataOffset_ = dataOffset;
  size_ = static_cast<DWORD>(dataSize);
  readPos_ = 0;
  open_ = true;
  return S_OK;
}

HRESULT CWaveFile::Close() {
  open_ = false;
  bytes_.clear();
  bytes_.shrink_to_fit();
  size_ = 0;
  readPos_ = 0;
  dataOffset_ = 0;
  format_ = WAVEFORMATEX{};
  return S_OK;
}

void CWaveFile::DropSamples() {
  bytes_.clear();
  bytes_.shrink_to_fit();
  dataOffset_ = 0;
  readPos_ = size_;
}

HRESULT CWaveFile::Read(BYTE* buffer, DWORD size, DWORD* read) {
  if (read) *read = 0;
  if (!open_ || bytes_.empty()) return E_FAIL;
  if (!buffer) return E_INVALIDARG;
  DWORD n = std::min(size, size_ - readPos_);
  std::memcpy(buffer, bytes_.data() + dataOffset_ + readPos_, n);
  readPos_ += n;
  if (read) *read = n;
  return S_OK;
}

HRESULT CWaveFile::ResetFile() {
  if (!open_) return E_FAIL;
  readPos_ = 0;
  return S_OK;
}
