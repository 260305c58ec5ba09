// Sound through OpenAL Soft. OpenAL's inverse-distance-clamped model with the
// reference distance as the minimum distance and the listener's rolloff is
// DirectSound's 3D model; DirectSound's coordinates are left-handed, so z is mirrored.
// Logical voices take an OpenAL source only while they play, since the game keeps
// more voices (eight per effect) than a device has sources.
#include <AL/al.h>
#include <AL/alc.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "platform/audio_backend.h"
#include "platform/files.h"

namespace {

// ALSA's error handler, given every line ALSA would print; the game keeps them to itself.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

// The sound libraries' own lines stay out of the player's terminal, unless the player asks
// for them with OpenAL Soft's ALSOFT_LOGLEVEL: OpenAL Soft's log is set to nothing, and
// ALSA (which OpenAL Soft opens for its ALSA output) gets a handler that drops its lines.
void quietSoundLibraries() {
  if (std::getenv("ALSOFT_LOGLEVEL")) return;
  ::setenv("ALSOFT_LOGLEVEL", "0", 0);
  // The same library OpenAL Soft opens later; it stays loaded with the handler set.
  void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!alsa) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  auto setHandler = reinterpret_cast<int (*)(Handler)>(::dlsym(alsa, "snd_lib_error_set_handler"));
  if (setHandler) setHandler(&quietAlsa);
}

ALenum AlFormat(const plat::AudioFormat& f) {
  if (f.channels == 1) return f.bitsPerSample == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
  if (f.channels == 2) return f.bitsPerSample == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16;
  return 0;
}

class OpenALAudio : public plat::AudioBackend {
 public:
  bool open() {
    device_ = alcOpenDevice(nullptr);
    if (!device_) return false;
    context_ = alcCreateContext(device_, nullptr);
    if (!context_ || !alcMakeContextCurrent(context_)) return false;
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    alSpeedOfSound(343.3f);
    return alGetError() == AL_NO_ERROR;
  }
  ~OpenALAudio() override {
    if (context_) {
      for (auto& [id, v] : voices_)
        if (v.source) alSourceStop(v.source);
      for (ALuint s : sources_) alDeleteSources(1, &s);
      for (auto& [id, s] : samples_) alDeleteBuffers(1, &s.buffer);
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context_);
    }
    if (device_) alcCloseDevice(device_);
  }

  const char* name() const override { return "openal"; }

  int createSample(const plat::AudioFormat& format, const void* data, std::size_t bytes) override {
    ALenum alFormat = AlFormat(format);
    if (!alFormat || bytes == 0) return 0;
    ALuint buffer = 0;
    alGetError();
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    alBufferData(buffer, alFormat, data, static_cast<ALsizei>(bytes), format.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
      alDeleteBuffers(1, &buffer);
      return 0;
    }
    int id = ++nextId_;
    samples_[id] = Sample{format, buffer, bytes};
    return id;
  }

  void updateSample(int sample, const void* data, std::size_t bytes) override {
    auto it = samples_.find(sample);
    if (it == samples_.end()) return;
    // A buffer attached to a source cannot take new data: free those sources first.
    for (auto& [id, v] : voices_)
      if (v.sample == sample && v.source) release(v);
    alBufferData(it->second.buffer, AlFormat(it->second.format), data, static_cast<ALsizei>(bytes),
                 it->second.format.sampleRate);
    it->second.bytes = bytes;
  }

  void destroySample(int sample) override {
    auto it = samples_.find(sample);
    if (it == samples_.end()) return;
    for (auto& [id, v] : voices_)
      if (v.sample == sample && v.source) release(v);
    alDeleteBuffers(1, &it->second.buffer);
    samples_.erase(it);
  }

  int createVoice(int sample, bool spatial) override {
    if (!samples_.count(sample)) return 0;
    int id = ++nextId_;
    Voice v;
    v.sample = sample;
    v.spatialVoice = spatial;
    voices_[id] = v;
    return id;
  }

  void destroyVoice(int voice) override {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    if (it->second.source) release(it->second);
    voices_.erase(it);
  }

  void play(int voice, std::uint32_t startByte) override {
    Voice* v = find(voice);
    if (!v) return;
    if (!v->source && !attach(*v)) return;
    alSourceStop(v->source);
    alSourcei(v->source, AL_BYTE_OFFSET, static_cast<ALint>(startByte));
    alSourcePlay(v->source);
  }

  std::uint32_t stop(int voice) override {
    Voice* v = find(voice);
    if (!v || !v->source) return 0;
    std::uint32_t at = position(voice);
    release(*v);
    return at;
  }

  bool playing(int voice) override {
    Voice* v = find(voice);
    if (!v || !v->source) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(v->source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING || state == AL_PAUSED) return true;
    release(*v);
    return false;
  }

  std::uint32_t position(int voice) override {
    Voice* v = find(voice);
    if (!v || !v->source) return 0;
    ALint offset = 0;
    alGetSourcei(v->source, AL_BYTE_OFFSET, &offset);
    return static_cast<std::uint32_t>(std::max<ALint>(0, offset));
  }

  void setGain(int voice, float gain) override {
    Voice* v = find(voice);
    if (!v) return;
    v->gain = gain;
    if (v->source) alSourcef(v->source, AL_GAIN, gain);
  }

  void setSpatial(int voice, const plat::Spatial& spatial) override {
    Voice* v = find(voice);
    if (!v) return;
    v->spatial = spatial;
    if (v->source) applySpatial(*v);
  }

  void setListener(const plat::Listener& l) override {
    listener_ = l;
    alListener3f(AL_POSITION, l.position.x, l.position.y, -l.position.z);
    alListener3f(AL_VELOCITY, l.velocity.x, l.velocity.y, -l.velocity.z);
    ALfloat orientation[6] = {l.front.x, l.front.y, -l.front.z, l.top.x, l.top.y, -l.top.z};
    alListenerfv(AL_ORIENTATION, orientation);
    alDopplerFactor(l.doppler);
    for (auto& [id, v] : voices_)
      if (v.source) applySpatial(v);
  }

 private:
  struct Sample {
    plat::AudioFormat format;
    ALuint buffer = 0;
    std::size_t bytes = 0;
  };
  struct Voice {
    int sample = 0;
    bool spatialVoice = false;
    ALuint source = 0;
    float gain = 1.0f;
    plat::Spatial spatial;
  };

  Voice* find(int voice) {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
  }

  bool attach(Voice& v) {
    ALuint source = 0;
    if (!free_.empty()) {
      source = free_.back();
      free_.pop_back();
    } else {
      alGetError();
      alGenSources(1, &source);
      if (alGetError() != AL_NO_ERROR) {
        reclaim();
        if (free_.empty()) return false;
        source = free_.back();
        free_.pop_back();
      } else {
        sources_.push_back(source);
      }
    }
    v.source = source;
    alSourcei(source, AL_LOOPING, AL_FALSE);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(samples_[v.sample].buffer));
    alSourcef(source, AL_GAIN, v.gain);
    applySpatial(v);
    return true;
  }

  // Takes back the sources of voices that have finished.
  void reclaim() {
    for (auto& [id, v] : voices_) {
      if (!v.source) continue;
      ALint state = AL_STOPPED;
      alGetSourcei(v.source, AL_SOURCE_STATE, &state);
      if (state != AL_PLAYING && state != AL_PAUSED) release(v);
    }
  }

  void release(Voice& v) {
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, 0);
    free_.push_back(v.source);
    v.source = 0;
  }

  void applySpatial(Voice& v) {
    ALuint s = v.source;
    bool positional = v.spatialVoice && v.spatial.mode != plat::SpatialMode::Disabled;
    if (!positional) {
      // Plain voices (and 3D processing switched off) sound at the listener.
      alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
      alSource3f(s, AL_POSITION, 0, 0, 0);
      alSource3f(s, AL_VELOCITY, 0, 0, 0);
      alSourcef(s, AL_ROLLOFF_FACTOR, 0.0f);
      return;
    }
    const plat::Spatial& sp = v.spatial;
    alSourcei(s, AL_SOURCE_RELATIVE, sp.mode == plat::SpatialMode::HeadRelative ? AL_TRUE : AL_FALSE);
    alSource3f(s, AL_POSITION, sp.position.x, sp.position.y, -sp.position.z);
    alSource3f(s, AL_VELOCITY, sp.velocity.x, sp.velocity.y, -sp.velocity.z);
    alSourcef(s, AL_REFERENCE_DISTANCE, sp.minDistance);
    alSourcef(s, AL_MAX_DISTANCE, 1.0e9f);
    alSourcef(s, AL_ROLLOFF_FACTOR, listener_.rolloff);
  }

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  int nextId_ = 0;
  std::map<int, Sample> samples_;
  std::map<int, Voice> voices_;
  std::vector<ALuint> sources_;
  std::vector<ALuint> free_;
  plat::Listener listener_;
};

}  // namespace

namespace plat {

std::unique_ptr<AudioBackend> MakeOpenALBackend() {
  quietSoundLibraries();
  auto backend = std::make_unique<OpenALAudio>();
  if (!backend->open()) {
    LogOnce("no sound device could be opened: the game plays silent");
    return nullptr;
  }
  return backend;
}

}  // namespace plat
