/*
 * Plays one WAVE track through a DirectSound buffer. A constructor opens the wave file,
 * CreateBuffer copies its samples into the buffer, and the samples are then dropped while the
 * format and size stay for LoopStart. Play, Pause and Stop share playPosition, the byte offset at
 * which the next Play begins, and looping, which tells Update whether a track that has ended must
 * be started again. Without a buffer these calls do nothing and IsPlaying answers false.
 */
#include "engine/sound.h"

#include <climits>
#include <cstdint>

#include "engine/audio.h"
#include "platform/cp932.h"
#include "platform/files.h"

namespace {

// These voice-management flags need a buffer made with DSBCAPS_LOCDEFER, which CreateBuffer sets.
constexpr DWORD kPlayFlags = DSBPLAY_TERMINATEBY_TIME | DSBPLAY_TERMINATEBY_PRIORITY;

void ReportMusicFailure(const char* cp932Text) { plat::LogOnce(plat::Cp932ToUtf8(cp932Text)); }

// A failed status query counts as playing, so Update does not restart a track whose state is
// unknown. The match is exact: a playing bit with one location bit, and nothing else.
bool PlayingStatus(IDirectSoundBuffer8* buffer) {
  DWORD status = 0;
  if (FAILED(buffer->GetStatus(&status))) return true;
  return status == (DSBSTATUS_PLAYING | DSBSTATUS_LOCHARDWARE) || status == (DSBSTATUS_PLAYING | DSBSTATUS_LOCSOFTWARE);
}

}  // namespace

LONG Sound::LoopPositionOfText(const std::string& text) {
  // The first line, read as atol reads it: blanks, a sign, digits up to anything else.
  std::size_t i = 0, n = text.size();
  while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\v' || text[i] == '\f')) ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Saturates instead of overflowing; the product is clamped into the data anyway.
  long long value = 0;
  while (i < n && text[i] >= '0' && text[i] <= '9') {
    value = value * 10 + (text[i++] - '0');
    // Capping after each digit keeps the next multiplication by ten far inside long long, however
    // many digits follow.
    if (value > INT_MAX) value = INT_MAX;
  }
  if (negative) value = -value;
  double bytes = static_cast<double>(value) * 2.205;
  // Converting a double outside LONG's range is undefined, so both ends are cut before the cast,
  // which drops the fraction: "1001" gives 2207.205 and so 2207.
  if (bytes >= 2147483647.0) return LONG(INT_MAX);
  if (bytes <= -2147483648.0) return LONG(INT_MIN);
  return static_cast<LONG>(bytes);
}

Sound::Sound(const char* wavePath)
    : lastResult(S_OK), buffer(nullptr), playPosition(0), looping(false), loopPosition(0) {
  path = wavePath ? wavePath : "";
  lastResult = waveFile.Open(path.c_str(), nullptr, WAVEFILE_READ);
  if (SUCCEEDED(lastResult)) CreateBuffer();
  waveFile.DropSamples();  // the buffer holds the samples, or there is none
  playPosition = 0;
}

Sound::Sound(const char* wavePath, const char* loopTextPath)
    : lastResult(S_OK), buffer(nullptr), playPosition(0), looping(false), loopPosition(0) {
  path = wavePath ? wavePath : "";
  lastResult = waveFile.Open(path.c_str(), nullptr, WAVEFILE_READ);
  HRESULT waveResult = lastResult;
  // From here on path names the loop text, no longer the wave file. A missing text is not logged
  // and leaves loopPosition at 0.
  path = loopTextPath ? loopTextPath : "";
  plat::FileFault fault = plat::FileFault::kNone;
  if (std::optional<std::string> text = plat::ReadFileBytes(path, LoopTextMaxBytes, &fault)) {
    std::string first = text->substr(0, text->find_first_of("\r\n"));
    if (first.size() > 254) first.resize(254);
    loopPosition = LoopPositionOfText(first);
  } else if (fault != plat::FileFault::kMissing) {
    plat::LogOnce(path + " " + plat::FileFaultText(fault, LoopTextMaxBytes) + "; the music loops from its start");
  }
  if (SUCCEEDED(waveResult)) CreateBuffer();
  waveFile.DropSamples();  // the buffer holds the samples, or there is none
  playPosition = 0;
}

// Needs an opened waveFile, whose format and size describe the buffer. Without a device it returns
// early, so lastResult can report success while buffer is null.
void Sound::CreateBuffer() {
  if (!g_pDirectSound) return;
  DSBUFFERDESC desc{};
  desc.dwSize = 36;
  desc.dwFlags = DSBCAPS_CTRLFREQUENCY | DSBCAPS_CTRLPAN | DSBCAPS_CTRLVOLUME | DSBCAPS_GLOBALFOCUS |
                 DSBCAPS_GETCURRENTPOSITION2 | DSBCAPS_LOCDEFER;
  desc.dwBufferBytes = waveFile.GetSize();
  desc.lpwfxFormat = waveFile.GetFormat();
  desc.guid3DAlgorithm = GUID_NULL;

  IDirectSoundBuffer* first = nullptr;
  lastResult = g_pDirectSound->CreateSoundBuffer(&desc, &first, nullptr);
  if (FAILED(lastResult)) {
    ReportMusicFailure("バッファの作成に失敗");
    return;
  }
  lastResult = first->QueryInterface(IID_IDirectSoundBuffer8, reinterpret_cast<void**>(&buffer));
  // The queried interface holds its own reference; this gives back the one from creation, also
  // when the query failed.
  first->Release();
  if (FAILED(lastResult)) {
    buffer = nullptr;
    ReportMusicFailure("IDirectSoundBuffer8インターフェイスの取得に失敗");
    return;
  }

  void* part1 = nullptr;
  void* part2 = nullptr;
  DWORD bytes1 = 0, bytes2 = 0;
  DWORD size = waveFile.GetSize();
  lastResult = buffer->Lock(0, size, &part1, &bytes1, &part2, &bytes2, 0);
  if (lastResult == DSERR_BUFFERLOST) {
    buffer->Restore();
    lastResult = buffer->Lock(0, size, &part1, &bytes1, &part2, &bytes2, 0);
  }
  if (SUCCEEDED(lastResult)) {
    DWORD read = 0;
    waveFile.ResetFile();
    waveFile.Read(static_cast<BYTE*>(part1), bytes1, &read);
    // Read carries on where the first part ended, so the samples stay in order across both parts.
    if (part2 && bytes2) waveFile.Read(static_cast<BYTE*>(part2), bytes2, &read);
    buffer->Unlock(part1, bytes1, part2, bytes2);
  }
}

Sound::~Sound() {
  looping = false;
  if (buffer) {
    buffer->Stop();
    buffer->Release();
    buffer = nullptr;
  }
  waveFile.Close();
}

DWORD Sound::LoopStart() const {
  if (loopPosition <= 0) return 0;
  DWORD size = waveFile.GetSize();
  const WAVEFORMATEX* format = const_cast<CWaveFile&>(waveFile).GetFormat();
  DWORD block = format && format->nBlockAlign ? format->nBlockAlign : 1;
  DWORD start = static_cast<DWORD>(loopPosition);
  if (size == 0) return 0;
  // Size 0 has already returned, so size - 1 cannot wrap. With 4-byte blocks, position 2205
  // becomes 2204; in 1000 bytes of data it becomes 999, then 996.
  if (start >= size) start = size - 1;
  return start - start % block;
}

void Sound::Play(bool loop) {
  if (!buffer) return;
  buffer->SetCurrentPosition(playPosition);
  buffer->Play(0, loop ? 3 : 2, kPlayFlags);
  if (loop) looping = true;
}

bool Sound::IsPlaying() {
  if (!buffer) return false;
  return PlayingStatus(buffer);
}

void Sound::Update() {
  if (!buffer || !looping) return;
  if (PlayingStatus(buffer)) return;
  buffer->SetCurrentPosition(LoopStart());
  buffer->Play(0, 3, kPlayFlags);
}

void Sound::Pause() {
  if (!buffer) return;
  DWORD play = 0;
  // If the query fails, the earlier playPosition stays. Clearing looping below keeps Update from
  // restarting the paused track, so resuming a loop takes Play(true).
  if (SUCCEEDED(buffer->GetCurrentPosition(&play, nullptr))) playPosition = play;
  buffer->Stop();
  looping = false;
}

void Sound::Stop() {
  if (!buffer) return;
  playPosition = 0;
  buffer->Stop();
  looping = false;
}
