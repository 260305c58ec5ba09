/*
 * Plays one wave file on several DirectSound buffers, the voices, so that the same sound can
 * overlap itself. A constructor reads the file or borrows the buffer of another sound, and
 * MakeVoices builds voice 0 and its duplicates, all sharing one block of samples. Play and PlayAt
 * take the first idle voice, place it in space when 3D sound is on, and start it; with no idle
 * voice the request is dropped. Voice 0 decides whether the sound works at all: without it,
 * playing and stopping do nothing.
 */
#include "engine/effect_sound.h"

#include <cstdio>

#include "engine/audio.h"
#include "platform/cp932.h"
#include "platform/files.h"

namespace {

// The buffers are made with deferred location, so a voice is assigned when playing starts; if none
// is free, these flags let DirectSound end a running one, judged by priority and remaining time.
constexpr DWORD kPlayFlags = DSBPLAY_TERMINATEBY_TIME | DSBPLAY_TERMINATEBY_PRIORITY;

// A sound that cannot be made or played stays silent; the game goes on, so the reason
// goes to the log (once per message) rather than into a box that would hold the frame.
void ReportSoundFailure(const std::string& cp932Text) {
  std::string text = plat::Cp932ToUtf8(cp932Text);
  // The messages contain line breaks; as spaces they keep the log entry on one line.
  for (char& c : text)
    if (c == '\n') c = ' ';
  plat::LogOnce(text);
}

// The whole status is compared, not single bits: a voice that carries another flag as well, such
// as a lost buffer, does not count as busy.
bool BusyStatus(DWORD status) {
  return status == (DSBSTATUS_PLAYING | DSBSTATUS_LOCHARDWARE) || status == (DSBSTATUS_PLAYING | DSBSTATUS_LOCSOFTWARE);
}

}  // namespace

// Turns game axes into sound axes at 40 game units to 1: height z becomes y, and depth y becomes
// negative z. For example (400, 100, 40) gives (10, 1, -2.5). There is no offset, so velocities
// can go through it too.
D3DVECTOR SoundSpacePoint(double x, double y, double z) {
  long double scale = 0.025L;
  return D3DVECTOR{static_cast<float>(x * scale), static_cast<float>(z * scale), static_cast<float>(-y * scale)};
}

EffectSound::EffectSound(const char* wavePath) : lastResult(S_OK), voices{}, voices3D{} {
  path = wavePath ? wavePath : "";
  lastResult = waveFile.Open(path.c_str(), nullptr, WAVEFILE_READ);
  if (SUCCEEDED(lastResult) && g_pDirectSound) MakeVoices(nullptr);
  // The samples went straight from the file into voice 0 (or nowhere): the file is let go.
  waveFile.DropSamples();
}

// Takes only the format and size from the other sound and shares its samples, so no file is read;
// path is merely recorded. If the other sound has no voice 0, this one stays silent.
EffectSound::EffectSound(const char* wavePath, const EffectSound& sameFile) : lastResult(S_OK), voices{}, voices3D{} {
  path = wavePath ? wavePath : "";
  lastResult = waveFile.OpenShapeOf(sameFile.waveFile);
  if (SUCCEEDED(lastResult) && g_pDirectSound && sameFile.voices[0]) MakeVoices(sameFile.voices[0]);
}

void EffectSound::MakeVoices(IDirectSoundBuffer* source) {
  DSBUFFERDESC desc{};
  desc.dwSize = 36;
  // DirectSound does not allow pan control together with 3D control, hence two sets of flags.
  desc.dwFlags =
      g_sound3D
          ? (DSBCAPS_CTRL3D | DSBCAPS_CTRLVOLUME | DSBCAPS_GLOBALFOCUS | DSBCAPS_GETCURRENTPOSITION2 | DSBCAPS_LOCDEFER)
          : (DSBCAPS_CTRLFREQUENCY | DSBCAPS_CTRLPAN | DSBCAPS_CTRLVOLUME | DSBCAPS_GLOBALFOCUS |
             DSBCAPS_GETCURRENTPOSITION2 | DSBCAPS_LOCDEFER);
  desc.dwBufferBytes = waveFile.GetSize();
  desc.lpwfxFormat = waveFile.GetFormat();
  desc.guid3DAlgorithm = DS3DALG_DEFAULT;

  IDirectSoundBuffer* first = nullptr;
  if (source) {
    // The other sound's buffer was made with this description: its duplicate shares its data.
    lastResult = g_pDirectSound->DuplicateSoundBuffer(source, &first);
    if (FAILED(lastResult)) {
      ReportSoundFailure("複数バッファに失敗");
      return;
    }
  } else {
    lastResult = g_pDirectSound->CreateSoundBuffer(&desc, &first, nullptr);
    if (FAILED(lastResult)) {
      ReportSoundFailure(path + "\nのバッファの作成に失敗\n\n３Ｄサウンドはモノラル音声しか使えません");
      return;
    }
  }
  // voices[0] gets a reference of its own; first is still needed as the source of the duplicates
  // and is released after them.
  lastResult = first->QueryInterface(IID_IDirectSoundBuffer8, reinterpret_cast<void**>(&voices[0]));
  if (FAILED(lastResult)) {
    ReportSoundFailure("IDirectSoundBuffer8インターフェイスの取得に失敗");
    voices[0] = nullptr;
    first->Release();
    return;
  }
  // A voice that cannot be duplicated stays null and the others are still tried; IsBusy reports a
  // null voice as busy, so it is never chosen.
  for (int v = 1; v < EffectSoundVoices; ++v) {
    IDirectSoundBuffer* duplicate = nullptr;
    lastResult = g_pDirectSound->DuplicateSoundBuffer(first, &duplicate);
    if (FAILED(lastResult)) {
      ReportSoundFailure("複数バッファに失敗");
      continue;
    }
    lastResult = duplicate->QueryInterface(IID_IDirectSoundBuffer8, reinterpret_cast<void**>(&voices[v]));
    if (FAILED(lastResult)) voices[v] = nullptr;
    duplicate->Release();
  }
  first->Release();

  if (g_sound3D) {
    HRESULT last = S_OK;
    for (int v = 0; v < EffectSoundVoices; ++v) {
      if (!voices[v]) continue;
      last = voices[v]->QueryInterface(IID_IDirectSound3DBuffer, reinterpret_cast<void**>(&voices3D[v]));
      if (FAILED(last)) {
        voices3D[v] = nullptr;
        continue;
      }
      // Up to this distance the sound keeps full volume; 4 here is 160 game units.
      voices3D[v]->SetMinDistance(4.0f, DS3D_IMMEDIATE);
      voices3D[v]->SetMode(DS3DMODE_NORMAL, DS3D_IMMEDIATE);
      // Volume is an attenuation, so 0 means unreduced outside the cone, not silent.
      last = voices3D[v]->SetConeOutsideVolume(0, DS3D_IMMEDIATE);
    }
    lastResult = last;
    if (FAILED(last)) ReportSoundFailure("3Dバッファの作成に失敗");
  }

  if (source) return;  // the samples are there already
  void* part1 = nullptr;
  void* part2 = nullptr;
  DWORD bytes1 = 0, bytes2 = 0;
  DWORD size = waveFile.GetSize();
  // The lock may return the region in two pieces, so both are filled in file order. Writing voice
  // 0 is enough, since the duplicates share its memory.
  lastResult = voices[0]->Lock(0, size, &part1, &bytes1, &part2, &bytes2, 0);
  // A lost buffer has to be restored before it can be locked; this is tried once.
  if (lastResult == DSERR_BUFFERLOST) {
    voices[0]->Restore();
    lastResult = voices[0]->Lock(0, size, &part1, &bytes1, &part2, &bytes2, 0);
  }
  if (SUCCEEDED(lastResult)) {
    DWORD read = 0;
    waveFile.ResetFile();
    waveFile.Read(static_cast<BYTE*>(part1), bytes1, &read);
    if (part2 && bytes2) waveFile.Read(static_cast<BYTE*>(part2), bytes2, &read);
    voices[0]->Unlock(part1, bytes1, part2, bytes2);
  }
}

EffectSound::~EffectSound() {
  // MakeVoices gives up when voice 0 fails, so a null voice 0 means there is nothing to release.
  if (voices[0]) {
    for (IDirectSound3DBuffer*& v : voices3D) {
      if (v) v->Release();
      v = nullptr;
    }
    for (IDirectSoundBuffer8*& v : voices) {
      if (v) {
        v->Stop();
        v->Release();
      }
      v = nullptr;
    }
  }
  waveFile.Close();
}

// A voice that is out of range, absent or unable to report its status counts as busy, which keeps
// FreeVoice from handing it out.
bool EffectSound::IsBusy(int voice) {
  if (voice < 0 || voice >= EffectSoundVoices || !voices[voice]) return true;
  DWORD status = 0;
  if (FAILED(voices[voice]->GetStatus(&status))) return true;
  return BusyStatus(status);
}

int EffectSound::FreeVoice() {
  for (int v = 0; v < EffectSoundVoices; ++v)
    if (!IsBusy(v)) return v;
  return -1;
}

// The caller must pass an index from FreeVoice, as the voice is not checked here. Rewinding
// matters because a buffer otherwise resumes where it last stopped.
void EffectSound::Start(int voice, bool priority, bool reportFailure) {
  voices[voice]->SetCurrentPosition(0);
  HRESULT hr = voices[voice]->Play(0, priority ? 1 : 0, kPlayFlags);
  if (reportFailure) {
    lastResult = hr;
    if (FAILED(hr)) ReportSoundFailure("サウンド再生に失敗");
  }
}

void EffectSound::Play(bool priority) {
  if (!voices[0]) return;
  int voice = FreeVoice();
  if (voice < 0) return;
  if (g_sound3D && voices3D[voice]) {
    D3DVECTOR p = SoundSpacePoint(g_listenerX, g_listenerY, g_listenerZ);
    voices3D[voice]->SetPosition(p.x, p.y, p.z, DS3D_IMMEDIATE);
    voices3D[voice]->SetVelocity(0.0f, 0.0f, 0.0f, DS3D_IMMEDIATE);
  }
  // Only a sound without priority records and logs a failed start; with priority, lastResult stays
  // as it was.
  Start(voice, priority, !priority);
}

void EffectSound::PlayAt(double x, double y, double z, double vx, double vy, double vz, bool priority) {
  if (!voices[0]) return;
  int voice = FreeVoice();
  if (voice < 0) return;
  // Without 3D sound the position and velocity are ignored and the sound plays as in Play.
  if (g_sound3D && voices3D[voice]) {
    D3DVECTOR p = SoundSpacePoint(x, y, z);
    D3DVECTOR v = SoundSpacePoint(vx, vy, vz);
    voices3D[voice]->SetPosition(p.x, p.y, p.z, DS3D_IMMEDIATE);
    voices3D[voice]->SetVelocity(v.x, v.y, v.z, DS3D_IMMEDIATE);
  }
  Start(voice, priority, false);
}

// Acts on voice 0 alone, the one FreeVoice tries first; a sound started on a later voice is left
// running.
void EffectSound::Stop() {
  if (!voices[0]) return;
  voices[0]->Stop();
}
