// Sound through OpenAL Soft. OpenAL's inverse-distance-clamped model with the
// reference distance as the minimum distance and the listener's rolloff is
// DirectSound's 3D model; DirectSound's coordinates are left-handed, so z is mirrored.
// Logical voices take an OpenAL source only while they play, since the game keeps
// more voices (eight per effect) than a device has sources. A sample's bytes live in its
// OpenAL buffer alone, written in place through OpenAL Soft's buffer mapping; only an
// OpenAL without it gets a copy of our own, handed to the buffer after each writing (which
// stops the voices playing it, as a buffer that sources hold takes no new data).
#include <AL/al.h>
#include <AL/alc.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdint>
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

// OpenAL Soft's buffer mapping (AL_SOFT_map_buffer), looked up when the device opens.
constexpr unsigned kMapRead = 0x1;
constexpr unsigned kMapWrite = 0x2;
constexpr unsigned kMapPersistent = 0x4;  // mapped while sources play the buffer
constexpr unsigned kMapFlags = kMapRead | kMapWrite | kMapPersistent;
struct BufferMapping {
  using Storage = void (*)(ALuint buffer, ALenum format, const ALvoid* data, ALsizei size, ALsizei rate,
                           unsigned flags);
  using Map = void* (*)(ALuint buffer, ALsizei offset, ALsizei length, unsigned access);
  using Unmap = void (*)(ALuint buffer);
  Storage storage = nullptr;
  Map map = nullptr;
  Unmap unmap = nullptr;

  bool Find() {
    if (!alIsExtensionPresent("AL_SOFT_map_buffer") && !alIsExtensionPresent("AL_SOFTX_map_buffer")) return false;
    storage = reinterpret_cast<Storage>(alGetProcAddress("alBufferStorageSOFT"));
    map = reinterpret_cast<Map>(alGetProcAddress("alMapBufferSOFT"));
    unmap = reinterpret_cast<Unmap>(alGetProcAddress("alUnmapBufferSOFT"));
    return storage && map && unmap;
  }
};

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
    if (!mapBuffers_ || !mapping_.Find()) mapping_ = BufferMapping{};
    return alGetError() == AL_NO_ERROR;
  }
  explicit OpenALAudio(bool mapBuffers) : mapBuffers_(mapBuffers) {}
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

  int createSample(const plat::AudioFormat& format, std::size_t bytes) override {
    ALenum alFormat = AlFormat(format);
    if (!alFormat || bytes == 0 || bytes > static_cast<std::size_t>(INT32_MAX)) return 0;
    Sample sample{format, 0, bytes, {}, false};
    alGetError();
    alGenBuffers(1, &sample.buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    const auto size = static_cast<ALsizei>(bytes);
    if (Mapped()) {
      // Storage of its own, left unset: the caller maps it and writes every byte.
      mapping_.storage(sample.buffer, alFormat, nullptr, size, format.sampleRate, kMapFlags);
    } else {
      sample.copy.assign(bytes, 0);
      alBufferData(sample.buffer, alFormat, sample.copy.data(), size, format.sampleRate);
    }
    if (alGetError() != AL_NO_ERROR) {
      alDeleteBuffers(1, &sample.buffer);
      return 0;
    }
    held_ += bytes + sample.copy.size();
    int id = ++nextId_;
    samples_[id] = std::move(sample);
    return id;
  }

  std::uint8_t* mapSample(int sample) override {
    auto it = samples_.find(sample);
    if (it == samples_.end() || it->second.mapped) return nullptr;
    Sample& s = it->second;
    std::uint8_t* bytes = s.copy.data();
    if (Mapped()) {
      alGetError();
      bytes = static_cast<std::uint8_t*>(mapping_.map(s.buffer, 0, static_cast<ALsizei>(s.bytes), kMapFlags));
      if (alGetError() != AL_NO_ERROR) bytes = nullptr;
    }
    s.mapped = bytes != nullptr;
    return bytes;
  }

  void unmapSample(int sample) override {
    auto it = samples_.find(sample);
    if (it == samples_.end() || !it->second.mapped) return;
    Sample& s = it->second;
    s.mapped = false;
    if (Mapped()) {
      mapping_.unmap(s.buffer);
      return;
    }
    // A buffer attached to a source cannot take new data: free those sources first.
    for (auto& [id, v] : voices_)
      if (v.sample == sample && v.source) release(v);
    alBufferData(s.buffer, AlFormat(s.format), s.copy.data(), static_cast<ALsizei>(s.bytes), s.format.sampleRate);
  }

  void destroySample(int sample) override {
    auto it = samples_.find(sample);
    if (it == samples_.end()) return;
    for (auto& [id, v] : voices_)
      if (v.sample == sample && v.source) release(v);
    if (it->second.mapped && Mapped()) mapping_.unmap(it->second.buffer);
    alDeleteBuffers(1, &it->second.buffer);
    held_ -= it->second.bytes + it->second.copy.size();
    samples_.erase(it);
  }

  std::size_t sampleBytesHeld() const override { return held_; }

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
    std::vector<std::uint8_t> copy;  // only without buffer mapping
    bool mapped = false;
  };
  struct Voice {
    int sample = 0;
    bool spatialVoice = false;
    ALuint source = 0;
    float gain = 1.0f;
    plat::Spatial spatial;
  };

  bool Mapped() const { return mapping_.map != nullptr; }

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
  bool mapBuffers_;
  BufferMapping mapping_;
  int nextId_ = 0;
  std::size_t held_ = 0;
  std::map<int, Sample> samples_;
  std::map<int, Voice> voices_;
  std::vector<ALuint> sources_;
  std::vector<ALuint> free_;
  plat::Listener listener_;
};

}  // namespace

namespace plat {

std::unique_ptr<AudioBackend> MakeOpenALBackend(bool mapBuffers) {
  quietSoundLibraries();
  auto backend = std::make_unique<OpenALAudio>(mapBuffers);
  if (!backend->open()) {
    LogOnce("no sound device could be opened: the game plays silent");
    return nullptr;
  }
  return backend;
}

}  // namespace plat
