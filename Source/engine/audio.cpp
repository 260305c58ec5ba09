/*
 * Brings up DirectMusic and DirectSound for the game window, keeps their objects in globals and
 * takes them down again. SetUpAudio goes from DirectMusic, whose failures are tolerated, to
 * DirectSound, whose failures end the start, and loads the effect sounds last because they need
 * the device. On a failure it cleans up nothing itself: whatever exists stays in the globals for
 * ReleaseAudio. The release functions set each pointer to null, which is what lets them run after
 * a partial set-up or more than once.
 */
#include "engine/audio.h"

#include <limits.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "engine/effect_sound.h"
#include "platform/user32.h"

IDirectMusicPerformance8* g_pPerformance = nullptr;
IDirectMusicAudioPath* g_pAudioPath = nullptr;
IDirectMusicLoader8* g_pLoader = nullptr;
IDirectSound8* g_pDirectSound = nullptr;
IDirectSound3DListener* g_pListener = nullptr;
EffectSound* g_effectSounds[EffectSoundSlots] = {};

double g_listenerX = 0.0;
double g_listenerY = 0.0;
double g_listenerZ = 0.0;

// The position in this list is the slot number, so the order must match EffectSoundSlot; an entry
// inserted in the middle would shift the sound of each slot after it.
const char* const g_effectSoundFiles[EffectSoundSlots] = {
    "Sounds/punch.wav",
    "Sounds/kick.wav",
    "Sounds/hit1.wav",
    "Sounds/hit2.wav",
    "Sounds/hit3.wav",
    "Sounds/guard.wav",
    "Sounds/weapon01.wav",
    "Sounds/weapon02.wav",
    "Sounds/weapon03.wav",
    "Sounds/catch0.wav",
    "Sounds/down0.wav",
    "Sounds/weapon04.wav",
    "Sounds/weapon05.wav",
    "Sounds/weapon06.wav",
    "Sounds/weapon07.wav",
    "Sounds/jump.wav",
    "Sounds/weapon08.wav",
    "Sounds/weapon09.wav",
    "Sounds/weapon10.wav",
    "Sounds/weapon11.wav",
    "Sounds/weapon12.wav",
    "Sounds/water.wav",
    "Sounds/start.wav",
    "Sounds/select.wav",
    nullptr,
    "Sounds/special00.wav",
    "Sounds/special01.wav",
    "Sounds/hit4.wav",
    "Sounds/special02.wav",
    "Sounds/special03.wav",
    "Sounds/special04.wav",
    "Sounds/special05.wav",
    "Sounds/special06.wav",
    "Sounds/remove.wav",
    "Sounds/out.wav",
    "Sounds/special07.wav",
    "Sounds/coin0.wav",
    "Sounds/coin1.wav",
    "Sounds/up.wav",
    "Sounds/transfer.wav",
    "Sounds/weapon13.wav",
    "Sounds/special08.wav",
    "Sounds/special09.wav",
    "Sounds/special10.wav",
    "Sounds/hit5.wav",
    "Sounds/special11.wav",
    "Sounds/bet.wav",
    "Sounds/special12.wav",
    "Sounds/special13.wav",
    "Sounds/down1.wav",
    "Sounds/special14.wav",
    "Sounds/special15.wav",
    "Sounds/special16.wav",
    "Sounds/special17.wav",
    "Sounds/special18.wav",
    "Sounds/special19.wav",
    "Sounds/hit6.wav",
    "Sounds/explosion.wav",
    "Sounds/special20.wav",
    "Sounds/special21.wav",
    "Sounds/special22.wav",
    "Sounds/special23.wav",
    "Sounds/special24.wav",
    "Sounds/special25.wav",
    "Sounds/hit7.wav",
    "Sounds/gong.wav",
    "Sounds/catch1.wav",
    "Sounds/hit8.wav",
    "Sounds/launcher.wav",
    "Sounds/trap0.wav",
    "Sounds/hit9.wav",
    "Sounds/count.wav",
    "Sounds/timeout.wav",
    "Sounds/special26.wav",
    "Sounds/weapon14.wav",
    "Sounds/weapon15.wav",
    "Sounds/special27.wav",
    "Sounds/weapon16.wav",
};

namespace {

// The current directory as the loader takes it (UTF-8 bytes decoded; a bad byte
// stands for itself).
std::wstring WidePath(const std::string& bytes) {
  std::wstring out;
  for (std::size_t i = 0; i < bytes.size();) {
    auto c = static_cast<unsigned char>(bytes[i]);
    // The lead byte tells how many continuation bytes follow. A stray continuation byte (0x80 to
    // 0xBF) gets 0 here and so passes through as itself.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    // Keeps the payload bits of the lead byte: 5, 4 or 3 of them for 1, 2 or 3 extra bytes. For C3
    // A9 this gives 3, and the loop below makes (3 << 6) | 0x29 = 0xE9.
    std::uint32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
    // A sequence cut off by the end of the string counts as bad, which also keeps the loop from
    // reading past the end.
    bool ok = i + static_cast<std::size_t>(extra) < bytes.size();
    for (int k = 1; ok && k <= extra; ++k) {
      auto d = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
      if ((d & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (d & 0x3F);
    }
    // Only the lead byte is consumed, so the bytes after it are decoded afresh and a valid
    // character among them is not lost.
    if (!ok) {
      out.push_back(static_cast<wchar_t>(c));
      ++i;
      continue;
    }
    out.push_back(static_cast<wchar_t>(cp));
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

}  // namespace

void ShowAudioError(const char* text) { MessageBoxA(nullptr, text, "Error", MB_OK); }

// The window must exist already, since both the performance and the cooperative level are tied to
// it.
AudioSetUpResult SetUpAudio(HWND window) {
  // DirectMusic: nothing plays through it; its objects only exist.
  CoInitialize(nullptr);
  if (SUCCEEDED(CoCreateInstance(CLSID_DirectMusicPerformance, nullptr, CLSCTX_INPROC, IID_IDirectMusicPerformance8,
                                 reinterpret_cast<void**>(&g_pPerformance)))) {
    g_pPerformance->InitAudio(nullptr, nullptr, window, DMUS_APATH_DYNAMIC_STEREO, 64, DMUS_AUDIOF_ALL, nullptr);
    g_pPerformance->GetDefaultAudioPath(&g_pAudioPath);
    // The parameter is a 32-bit value in hundredths of a decibel, so 1000 asks for +10 dB; the 4
    // in the call is its size in bytes.
    std::int32_t volume = 1000;
    g_pPerformance->SetGlobalParam(GUID_PerfMasterVolume, &volume, 4);
  }
  CoCreateInstance(CLSID_DirectMusicLoader, nullptr, CLSCTX_INPROC, IID_IDirectMusicLoader8,
                   reinterpret_cast<void**>(&g_pLoader));
  char directory[PATH_MAX];
  if (!getcwd(directory, sizeof directory)) return AudioSetUpResult::Quit;
  // The loader may be missing, as its creation is not checked; the start then simply goes on
  // without it.
  if (g_pLoader) g_pLoader->SetSearchDirectory(GUID_DirectMusicAllTypes, WidePath(directory).c_str(), FALSE);

  // DirectSound with its primary buffer and listener.
  if (FAILED(DirectSoundCreate8(nullptr, &g_pDirectSound, nullptr))) {
    g_pDirectSound = nullptr;
    ShowAudioError("IDirectSound8インターフェイスの取得に失敗");
    return AudioSetUpResult::Quit;
  }
  if (FAILED(g_pDirectSound->SetCooperativeLevel(window, DSSCL_PRIORITY))) {
    ShowAudioError("協調レベルの設定に失敗");
    return AudioSetUpResult::Quit;
  }
  DSBUFFERDESC desc{};
  // A fixed size, equal to the structure with a 4-byte pointer in it, and not sizeof, which is
  // larger where pointers take 8 bytes.
  desc.dwSize = 36;
  // The listener can only be had from a primary buffer with 3D control. A primary buffer must be
  // described with zero bytes and no format, as the next lines do.
  desc.dwFlags = DSBCAPS_PRIMARYBUFFER | DSBCAPS_CTRL3D;
  desc.dwBufferBytes = 0;
  desc.lpwfxFormat = nullptr;
  desc.guid3DAlgorithm = DS3DALG_DEFAULT;
  IDirectSoundBuffer* primary = nullptr;
  if (FAILED(g_pDirectSound->CreateSoundBuffer(&desc, &primary, nullptr))) {
    ShowAudioError("プライマリ・バッファの作成に失敗");
    return AudioSetUpResult::Quit;
  }
  // The result is kept and tested only after the release below, so the primary pointer is given up
  // on success and failure alike.
  HRESULT hr = primary->QueryInterface(IID_IDirectSound3DListener, reinterpret_cast<void**>(&g_pListener));
  // The listener keeps the primary buffer alive; its own pointer is not needed.
  primary->Release();
  if (FAILED(hr)) {
    g_pListener = nullptr;
    ShowAudioError("リスナーの作成に失敗");
    return AudioSetUpResult::Quit;
  }
  // DS3D_IMMEDIATE applies each setting at once, so no commit of deferred settings has to follow.
  g_pListener->SetPosition(0.0f, 0.0f, 0.0f, DS3D_IMMEDIATE);
  g_pListener->SetVelocity(0.0f, 0.0f, 0.0f, DS3D_IMMEDIATE);
  g_pListener->SetOrientation(0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, DS3D_IMMEDIATE);
  g_pListener->SetRolloffFactor(0.2f, DS3D_IMMEDIATE);
  g_pListener->SetDopplerFactor(10.0f, DS3D_IMMEDIATE);

  // A sound whose file or buffer fails still gets an object, which stays silent, and does not
  // change the result. The slot without a file keeps its null pointer.
  for (int slot = 0; slot < EffectSoundSlots; ++slot)
    if (g_effectSoundFiles[slot]) g_effectSounds[slot] = new EffectSound(g_effectSoundFiles[slot]);
  return AudioSetUpResult::Ok;
}

// The performance is stopped and closed down before its last reference goes, and the audio path
// taken from it is released first.
void CloseDirectMusic() {
  if (g_pPerformance) {
    g_pPerformance->Stop(nullptr, nullptr, 0, 0);
    g_pPerformance->CloseDown();
  }
  if (g_pAudioPath) g_pAudioPath->Release();
  g_pAudioPath = nullptr;
  if (g_pPerformance) g_pPerformance->Release();
  g_pPerformance = nullptr;
  if (g_pLoader) g_pLoader->Release();
  g_pLoader = nullptr;
}

void ReleaseAudio() {
  // The loop variable is a reference to the pointer, so the table entry itself becomes null. The
  // sounds go before DirectSound because their voices are buffers of that device.
  for (EffectSound*& sound : g_effectSounds) {
    delete sound;
    sound = nullptr;
  }
  if (g_pListener) g_pListener->Release();
  g_pListener = nullptr;
  if (g_pDirectSound) g_pDirectSound->Release();
  g_pDirectSound = nullptr;
  CloseDirectMusic();
}
