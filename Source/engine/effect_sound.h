// One short sound (a hit, a step, a menu click, a voice line) with eight voices, so
// that up to eight copies of it can sound at once. Played plainly at the listener point
// or at a world position (x across, y depth, z height) with a velocity; with 3D sound
// on, every voice has its own 3D buffer.
#pragma once

#include <string>

#include "engine/wave_file.h"
#include "platform/dsound.h"

constexpr int EffectSoundVoices = 8;

class EffectSound {
 public:
  explicit EffectSound(const char* path);
  // A sound on `path` that plays the samples of `sameFile`, a sound made from the same
  // file: eight voices of its own, duplicates of its voice 0, and the samples held once.
  // Silent when `sameFile` is.
  EffectSound(const char* path, const EffectSound& sameFile);
  ~EffectSound();
  EffectSound(const EffectSound&) = delete;
  EffectSound& operator=(const EffectSound&) = delete;

  void Play(bool priority);
  void PlayAt(double x, double y, double z, double vx, double vy, double vz, bool priority);
  void Stop();
  bool IsBusy(int voice);

  HRESULT lastResult;
  IDirectSoundBuffer8* voices[EffectSoundVoices];
  IDirectSound3DBuffer* voices3D[EffectSoundVoices];
  CWaveFile waveFile;
  std::string path;

 private:
  // Voice 0 (a new buffer filled from the open wave file, or a duplicate of `source`),
  // its duplicates and their 3D buffers.
  void MakeVoices(IDirectSoundBuffer* source);
  int FreeVoice();
  void Start(int voice, bool priority, bool reportFailure);
};

// Game coordinates to DirectSound's: (x, z, -y) scaled by 0.025.
D3DVECTOR SoundSpacePoint(double x, double y, double z);
