// The recorder fills the sound slots the game plays through and watches their voices.
#include "support/sound_recorder.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/audio.h"
#include "engine/effect_sound.h"
#include "platform/dsound.h"
#include "platform/headless/script.h"

namespace harness {

namespace {

void Put(std::string& s, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A tenth of a second of 8-bit mono silence at 8000 Hz.
std::string SilentWave() {
  const std::uint32_t samples = 800;
  std::string w = "RIFF";
  Put(w, 4 + 8 + 16 + 8 + samples, 4);
  w += "WAVEfmt ";
  Put(w, 16, 4);
  Put(w, 1, 2);
  Put(w, 1, 2);
  Put(w, 8000, 4);
  Put(w, 8000, 4);
  Put(w, 1, 2);
  Put(w, 8, 2);
  w += "data";
  Put(w, samples, 4);
  w.append(samples, static_cast<char>(0x80));
  return w;
}

}  // namespace

SoundRecorder::SoundRecorder() {
  plat::headless::SetManualAudioClock(true);
  if (!g_pDirectSound) {
    DirectSoundCreate8(nullptr, &g_pDirectSound, nullptr);
    if (g_pDirectSound) g_pDirectSound->SetCooperativeLevel(nullptr, DSSCL_PRIORITY);
  }
  // One file per process: test processes run side by side. A sound reads its samples when
  // it is made, so the file goes at once, and a test that fails or is killed leaves nothing.
  const std::string name = "vantorile_recorder_" + std::to_string(getpid()) + ".wav";
  const std::string path = (std::filesystem::temp_directory_path() / name).string();
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    const std::string w = SilentWave();
    std::fwrite(w.data(), 1, w.size(), f);
    std::fclose(f);
  }
  for (int slot = 0; slot < EffectSoundSlots; ++slot) {
    delete g_effectSounds[slot];
    g_effectSounds[slot] = new EffectSound(path.c_str());
  }
  std::remove(path.c_str());
}

SoundRecorder::~SoundRecorder() {
  for (int slot = 0; slot < EffectSoundSlots; ++slot) {
    delete g_effectSounds[slot];
    g_effectSounds[slot] = nullptr;
  }
  if (g_pDirectSound) g_pDirectSound->Release();
  g_pDirectSound = nullptr;
  plat::headless::SetManualAudioClock(false);
}

bool SoundRecorder::Heard(int slot) const {
  EffectSound* s = slot >= 0 && slot < EffectSoundSlots ? g_effectSounds[slot] : nullptr;
  if (!s) return false;
  for (int v = 0; v < EffectSoundVoices; ++v)
    if (s->voices[v] && s->IsBusy(v)) return true;
  return false;
}

std::vector<int> SoundRecorder::Heard() const {
  std::vector<int> slots;
  for (int slot = 0; slot < EffectSoundSlots; ++slot)
    if (Heard(slot)) slots.push_back(slot);
  return slots;
}

void SoundRecorder::Clear() {
  for (EffectSound* s : g_effectSounds)
    for (int v = 0; s && v < EffectSoundVoices; ++v)
      if (s->voices[v]) s->voices[v]->Stop();
}

}  // namespace harness
