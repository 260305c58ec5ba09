// Between the DirectSound stand-in and the backends that make (or pretend to make)
// sound: OpenAL Soft (sdl/audio_openal.cpp) and a virtual mixer that keeps only time
// (headless/audio_virtual.cpp). Only the backend files include OpenAL.
//
// A sample is one block of PCM data, held by the backend alone (the DirectSound stand-in
// reads and writes it through mapSample and keeps no copy); a voice plays one sample from a
// byte offset to its end and stops (no looping). 3D voices follow the DirectSound model: inverse
// distance, clamped at the minimum distance, with the listener's rolloff factor and
// Doppler factor; positions are DirectSound coordinates (left-handed, +z ahead).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace plat {

struct AudioFormat {
  int channels = 1;        // 1 or 2
  int bitsPerSample = 16;  // 8 (unsigned) or 16 (signed)
  int sampleRate = 22050;
  int blockAlign = 2;  // channels * bitsPerSample / 8
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
};

enum class SpatialMode { Normal, HeadRelative, Disabled };

struct Spatial {
  Vec3 position;
  Vec3 velocity;
  float minDistance = 1.0f;
  SpatialMode mode = SpatialMode::Normal;
  long coneOutsideVolume = 0;  // hundredths of a decibel
};

struct Listener {
  Vec3 position;
  Vec3 velocity;
  Vec3 front{0, 0, 1};
  Vec3 top{0, 1, 0};
  float rolloff = 1.0f;
  float doppler = 1.0f;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;

  // A sample of `bytes` bytes whose contents are not yet set: its id (> 0), or 0 when the
  // backend cannot take the format or the memory.
  virtual int createSample(const AudioFormat& format, std::size_t bytes) = 0;
  // The sample's bytes, to read and write until unmapSample; null for an unknown sample or
  // one already mapped. Voices go on playing meanwhile and play what is written (except on
  // an OpenAL without buffer mapping, where unmapSample stops the voices playing it).
  virtual std::uint8_t* mapSample(int sample) = 0;
  virtual void unmapSample(int sample) = 0;
  virtual void destroySample(int sample) = 0;
  // The bytes of sample data this backend holds for all its samples, every copy counted.
  virtual std::size_t sampleBytesHeld() const = 0;

  // Returns a voice id (> 0) playing `sample`, or 0 on failure.
  virtual int createVoice(int sample, bool spatial) = 0;
  virtual void destroyVoice(int voice) = 0;
  // Starts (or restarts) the voice at `startByte` (block-aligned, below the size).
  virtual void play(int voice, std::uint32_t startByte) = 0;
  // Stops it and returns the byte position it had reached.
  virtual std::uint32_t stop(int voice) = 0;
  virtual bool playing(int voice) = 0;
  // The play cursor in bytes while playing; 0 once stopped.
  virtual std::uint32_t position(int voice) = 0;
  // Linear gain 0..1.
  virtual void setGain(int voice, float gain) = 0;
  virtual void setSpatial(int voice, const Spatial& spatial) = 0;
  virtual void setListener(const Listener& listener) = 0;
};

// The backend of this run, made on first use: the virtual one under the headless
// backend; OpenAL otherwise, falling back to the virtual one when no device opens.
AudioBackend& audioBackend();
// Tests: replace the backend of this run (null goes back to the default choice).
// Only while no DirectSound object is alive.
void SetAudioBackendForTests(std::unique_ptr<AudioBackend> backend);

// Null when no OpenAL device can be opened. Without `mapBuffers` (tests) the samples are
// made as on an OpenAL that cannot map its buffers.
std::unique_ptr<AudioBackend> MakeOpenALBackend(bool mapBuffers = true);
std::unique_ptr<AudioBackend> MakeVirtualAudioBackend();

}  // namespace plat
