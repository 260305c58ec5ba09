// A music track: a WAVE file loaded whole into one DirectSound buffer,
// with a loop point from a text file of the same name. The track plays to its end and
// stops; Update, called once a frame, restarts a stopped looping track at its loop
// point.
#pragma once

#include <cstddef>
#include <string>

#include "engine/wave_file.h"
#include "platform/dsound.h"

// The largest loop-point text read (its number is a few bytes); a larger one, like one
// that is not a file, is named once on standard error and the track loops from its start.
constexpr std::size_t LoopTextMaxBytes = std::size_t{64} << 10;

class Sound {
 public:
  explicit Sound(const char* wavePath);
  // The loop point is the first number of the text file times 2.205, in bytes.
  Sound(const char* wavePath, const char* loopTextPath);
  ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  void Play(bool loop);
  bool IsPlaying();
  void Update();
  void Pause();
  void Stop();

  // Where Update restarts the track: loopPosition clamped into the data and aligned
  // down to the block size.
  DWORD LoopStart() const;
  // The loop point of a text file's contents ("1000" gives 2205).
  static LONG LoopPositionOfText(const std::string& text);

  HRESULT lastResult;
  IDirectSoundBuffer8* buffer;
  CWaveFile waveFile;
  DWORD playPosition;
  std::string path;
  bool looping;
  LONG loopPosition;

 private:
  void CreateBuffer();
};
