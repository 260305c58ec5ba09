/*
 * Implements the DirectSound device, buffer, 3D buffer and listener interfaces on top of a
 * replaceable audio backend. The device makes one DsBufferObject per buffer, and the interface
 * methods check their arguments, update that object and pass the change to the backend. Sound
 * bytes sit in a SampleData that duplicates share, while each secondary buffer has its own backend
 * voice. The play position comes from the backend while a voice runs and from the object while it
 * is stopped, so methods ask Playing() first. A cooperative level must be set before any buffer
 * can be created.
 */
#include "platform/dsound.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "platform/audio_backend.h"
#include "platform/input_backend.h"

namespace {

// Counts devices and buffer objects; the interfaces of one buffer object count as one.
int g_liveSoundObjects = 0;
// Empty until audioBackend() first needs it.
std::unique_ptr<plat::AudioBackend> g_backend;

// The sound data of a buffer and its duplicates. The bytes themselves are the backend's
// sample: held there once, reached through a mapping while any of the buffers is locked.
struct SampleData {
  WAVEFORMATEX format{};
  DWORD size = 0;
  // Zero means no sample was made, and the destructor then has nothing to free.
  int sample = 0;
  BYTE* mapped = nullptr;
  int locks = 0;  // of this buffer and its duplicates together
  // Runs when the last buffer sharing the data goes. A mapping still open is closed before its
  // sample is destroyed.
  ~SampleData() {
    if (!sample) return;
    if (mapped) plat::audioBackend().unmapSample(sample);
    plat::audioBackend().destroySample(sample);
  }
  // The first lock maps the sample and later ones get the same address. A failed mapping returns
  // null and is not counted, so it needs no Unlock.
  BYTE* Lock() {
    if (!mapped) mapped = plat::audioBackend().mapSample(sample);
    if (mapped) ++locks;
    return mapped;
  }
  void Unlock() {
    // Only the last unlock ends the mapping: if a buffer and its duplicate each hold a lock, the
    // first Unlock takes the count from 2 to 1 and the bytes stay reachable.
    if (locks > 0 && --locks == 0) {
      plat::audioBackend().unmapSample(sample);
      mapped = nullptr;
    }
  }
};

plat::AudioFormat FormatOf(const WAVEFORMATEX& f) {
  plat::AudioFormat a;
  a.channels = f.nChannels;
  a.bitsPerSample = f.wBitsPerSample;
  a.sampleRate = static_cast<int>(f.nSamplesPerSec);
  a.blockAlign = f.nBlockAlign;
  return a;
}

// Accepts plain PCM, mono or stereo, 8 or 16 bits. The block size must agree with the rest, for
// example 2 channels * 16 bits / 8 = 4 bytes, because positions and sizes are rounded by it.
bool ValidPcm(const WAVEFORMATEX& f) {
  return f.wFormatTag == WAVE_FORMAT_PCM && (f.nChannels == 1 || f.nChannels == 2) &&
         (f.wBitsPerSample == 8 || f.wBitsPerSample == 16) && f.nSamplesPerSec >= 100 && f.nSamplesPerSec <= 200000 &&
         f.nBlockAlign == f.nChannels * f.wBitsPerSample / 8;
}

}  // namespace

namespace plat {

int LiveSoundObjects() { return g_liveSoundObjects; }

AudioBackend& audioBackend() {
  if (!g_backend) {
    // OpenAL is tried unless the run is headless; if it gives no backend, the virtual one takes
    // its place, so the game still gets its sound objects.
    if (!HeadlessBackendChosen()) g_backend = MakeOpenALBackend();
    if (!g_backend) g_backend = MakeVirtualAudioBackend();
  }
  return *g_backend;
}

// Destroys the backend in use. Buffers keep voice and sample numbers from the backend that made
// them, so swap only while none are alive. Passing null makes the next audioBackend() call choose
// again.
void SetAudioBackendForTests(std::unique_ptr<AudioBackend> backend) { g_backend = std::move(backend); }

}  // namespace plat

// One DirectSound buffer object: a secondary buffer with its 3D interface, or the
// primary buffer with its listener. Its interfaces share one reference count.
class DsBufferObject {
 public:
  // The three interfaces are members that point back to this object, so a pointer to one is valid
  // just as long as the object lives.
  explicit DsBufferObject(bool primary) : primary(primary), iface(this), iface3d(this), listener(this) {
    ++g_liveSoundObjects;
  }
  ~DsBufferObject() {
    // The voice goes first: the members are destroyed after this body, and releasing data may
    // destroy the sample the voice plays.
    if (voice) plat::audioBackend().destroyVoice(voice);
    --g_liveSoundObjects;
  }

  ULONG AddRef() { return ++refs; }
  ULONG Release() {
    return ReleaseReference(refs, [this] { delete this; });
  }

  DWORD Size() const { return data ? data->size : 0; }
  // Rounds down to a whole sample frame: with 4-byte blocks, 4099 becomes 4096. Without data the
  // block is 1 and the value is unchanged.
  DWORD Align(DWORD p) const {
    DWORD block = data && data->format.nBlockAlign ? data->format.nBlockAlign : 1;
    return p - p % block;
  }
  // More than a query: when the backend reports that the voice has ended, this also resets the
  // stored state. Call it before reading position, or a finished buffer shows an old value.
  bool Playing() {
    if (!voice || !started) return false;
    if (plat::audioBackend().playing(voice)) return true;
    // Played to the end: a buffer that ran out stops at its start.
    started = false;
    position = 0;
    return false;
  }
  // Does nothing for a buffer made without 3D control.
  void PushSpatial() {
    if (voice && is3D) plat::audioBackend().setSpatial(voice, spatial);
  }
  void PushListener() { plat::audioBackend().setListener(listenerState); }

  ULONG refs = 1;
  bool primary;
  DWORD flags = 0;
  bool is3D = false;
  std::shared_ptr<SampleData> data;
  // Zero for the primary buffer, which has no voice or data.
  int voice = 0;
  DWORD position = 0;  // while stopped
  bool started = false;
  // Counts this object's locks only, whereas SampleData also counts those of the duplicates. Play
  // and Unlock go by this one.
  int locks = 0;  // Locks not yet unlocked
  // In hundredths of a decibel: 0 is full volume, -10000 the lowest.
  LONG volume = 0;
  plat::Spatial spatial;
  plat::Listener listenerState;

  IDirectSoundBuffer8 iface;
  IDirectSound3DBuffer iface3d;
  IDirectSound3DListener listener;
};

// --- buffer -------------------------------------------------------------------------
ULONG IDirectSoundBuffer::AddRef() { return object_->AddRef(); }
ULONG IDirectSoundBuffer::Release() { return object_->Release(); }

// The other two interfaces forward here, so the same rules hold whichever pointer the caller has.
// Each success adds a reference to the shared count.
HRESULT IDirectSoundBuffer::QueryInterface(REFIID iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (iid == IID_IDirectSoundBuffer || iid == IID_IDirectSoundBuffer8) {
    // The primary buffer offers only the older buffer interface.
    if (object_->primary && iid == IID_IDirectSoundBuffer8) return E_NOINTERFACE;
    object_->AddRef();
    *out = &object_->iface;
    return S_OK;
  }
  // The 3D interface belongs to secondary buffers with 3D control, the listener below to a primary
  // buffer made with it.
  if (iid == IID_IDirectSound3DBuffer && !object_->primary && object_->is3D) {
    object_->AddRef();
    *out = &object_->iface3d;
    return S_OK;
  }
  if (iid == IID_IDirectSound3DListener && object_->primary && (object_->flags & DSBCAPS_CTRL3D)) {
    object_->AddRef();
    *out = &object_->listener;
    return S_OK;
  }
  return E_NOINTERFACE;
}

HRESULT IDirectSoundBuffer::GetStatus(DWORD* status) {
  if (!status) return DSERR_INVALIDPARAM;
  *status = object_->Playing() ? (DSBSTATUS_PLAYING | DSBSTATUS_LOCSOFTWARE) : 0;
  return DS_OK;
}

HRESULT IDirectSoundBuffer::GetCurrentPosition(DWORD* playCursor, DWORD* writeCursor) {
  if (object_->primary) return DSERR_INVALIDCALL;
  DWORD play = object_->position;
  // Playing() may set position back to 0, so the stopped case reads it afterwards.
  if (object_->Playing())
    play = object_->Align(plat::audioBackend().position(object_->voice));
  else
    play = object_->position;
  if (playCursor) *playCursor = play;
  if (writeCursor) {
    // A little ahead of the play cursor, as mixers keep it.
    DWORD ahead = object_->data ? object_->data->format.nAvgBytesPerSec / 100 : 0;
    // The write cursor wraps at the end. In a 44100-byte buffer of 16-bit mono at 44100 bytes a
    // second, ahead is 441: play 1000 gives 1441, aligned to 1440, and play 44000 gives 44441,
    // wrapped to 341 and aligned to 340.
    DWORD size = object_->Size();
    *writeCursor = size ? object_->Align((play + ahead) % size) : 0;
  }
  return DS_OK;
}

HRESULT IDirectSoundBuffer::SetCurrentPosition(DWORD position) {
  if (object_->primary) return DSERR_INVALIDCALL;
  // A position equal to the size is allowed and means the end.
  if (position > object_->Size()) return DSERR_INVALIDPARAM;
  position = object_->Align(position);
  if (object_->Playing()) {
    // Moving a playing buffer to its end stops it and rewinds it, the same state as when it runs
    // out by itself.
    if (position >= object_->Size()) {
      plat::audioBackend().stop(object_->voice);
      object_->started = false;
      object_->position = 0;
    } else {
      // Starts the running voice again from the new place.
      plat::audioBackend().play(object_->voice, position);
    }
  } else {
    // Kept for the next Play, which treats a position at the end as nothing to play.
    object_->position = position;
  }
  return DS_OK;
}

HRESULT IDirectSoundBuffer::Play(DWORD reserved, DWORD, DWORD) {
  if (reserved != 0) return DSERR_INVALIDPARAM;
  if (object_->primary) return DS_OK;
  // A buffer must be unlocked before it can start.
  if (object_->locks) return DSERR_INVALIDCALL;
  if (!object_->voice) return DSERR_GENERIC;
  // A buffer already playing carries on from where it is; Play does not rewind it.
  if (object_->Playing()) return DS_OK;
  if (object_->position >= object_->Size()) {
    // Nothing left to play: the buffer stops at once, back at its start.
    object_->position = 0;
    return DS_OK;
  }
  plat::audioBackend().play(object_->voice, object_->position);
  object_->started = true;
  return DS_OK;
}

HRESULT IDirectSoundBuffer::Stop() {
  if (object_->primary) return DS_OK;
  if (object_->Playing()) {
    // The backend's stop returns where the voice was; storing it lets the next Play resume there.
    object_->position = object_->Align(plat::audioBackend().stop(object_->voice));
    object_->started = false;
  }
  return DS_OK;
}

// Treats the buffer as a ring, so a range that passes the end comes back in two parts. With size
// 1000, offset 900 and 300 bytes, part1 is 100 bytes at 900 and part2 is 200 bytes at the start.
HRESULT IDirectSoundBuffer::Lock(DWORD offset, DWORD bytes, void** part1, DWORD* bytes1, void** part2, DWORD* bytes2,
                                 DWORD flags) {
  if (object_->primary || !object_->data) return DSERR_INVALIDCALL;
  if (!part1 || !bytes1) return DSERR_INVALIDPARAM;
  DWORD size = object_->Size();
  // The write cursor replaces the caller's offset.
  if (flags & DSBLOCK_FROMWRITECURSOR) {
    DWORD write = 0;
    GetCurrentPosition(nullptr, &write);
    offset = write;
  }
  if (flags & DSBLOCK_ENTIREBUFFER) bytes = size;
  if (offset >= size || bytes == 0 || bytes > size) return DSERR_INVALIDPARAM;
  DWORD first = std::min(bytes, size - offset);
  // A range that wraps needs somewhere to put its second part.
  if (bytes > first && !part2) return DSERR_INVALIDPARAM;
  // All argument checks come before this, so a refused call leaves no lock to undo.
  BYTE* base = object_->data->Lock();
  if (!base) return DSERR_GENERIC;
  *part1 = base + offset;
  *bytes1 = first;
  if (part2) *part2 = bytes > first ? base : nullptr;
  if (bytes2) *bytes2 = bytes - first;
  ++object_->locks;
  return DS_OK;
}

// The pointers and lengths are ignored: locks are matched by count, one Unlock for each successful
// Lock.
HRESULT IDirectSoundBuffer::Unlock(void*, DWORD, void*, DWORD) {
  if (!object_->locks) return DSERR_INVALIDCALL;
  --object_->locks;
  object_->data->Unlock();
  return DS_OK;
}

// No method here reports a lost buffer, so there is nothing to restore.
HRESULT IDirectSoundBuffer::Restore() { return DS_OK; }

HRESULT IDirectSoundBuffer::GetFormat(WAVEFORMATEX* format, DWORD size, DWORD* written) {
  if (!object_->data) return DSERR_INVALIDCALL;
  // A null format with a written pointer just asks for the size needed.
  if (format) {
    if (size < sizeof(WAVEFORMATEX)) return DSERR_INVALIDPARAM;
    *format = object_->data->format;
  }
  if (written) *written = sizeof(WAVEFORMATEX);
  return DS_OK;
}

HRESULT IDirectSoundBuffer::SetVolume(LONG volume) {
  if (!(object_->flags & DSBCAPS_CTRLVOLUME)) return DSERR_CONTROLUNAVAIL;
  if (volume > 0 || volume < -10000) return DSERR_INVALIDPARAM;
  object_->volume = volume;
  // Turns hundredths of a decibel into a linear gain: 0 gives 1.0, -2000 (-20 dB) gives 0.1 and
  // -10000 gives 0.00001. The primary buffer has no voice, so its volume is only stored.
  if (object_->voice) plat::audioBackend().setGain(object_->voice, static_cast<float>(std::pow(10.0, volume / 2000.0)));
  return DS_OK;
}

HRESULT IDirectSoundBuffer::GetVolume(LONG* volume) {
  if (!volume) return DSERR_INVALIDPARAM;
  *volume = object_->volume;
  return DS_OK;
}

// --- 3D buffer ------------------------------------------------------------------------
ULONG IDirectSound3DBuffer::AddRef() { return object_->AddRef(); }
ULONG IDirectSound3DBuffer::Release() { return object_->Release(); }
// Asks the buffer interface, so the 3D pointer leads back to the same object and count.
HRESULT IDirectSound3DBuffer::QueryInterface(REFIID iid, void** out) { return object_->iface.QueryInterface(iid, out); }

// The unnamed last argument is the apply flag. It is ignored here and in the other 3D setters:
// each change goes to the backend at once.
HRESULT IDirectSound3DBuffer::SetPosition(float x, float y, float z, DWORD) {
  object_->spatial.position = {x, y, z};
  object_->PushSpatial();
  return DS_OK;
}
HRESULT IDirectSound3DBuffer::GetPosition(D3DVECTOR* p) {
  if (!p) return DSERR_INVALIDPARAM;
  *p = {object_->spatial.position.x, object_->spatial.position.y, object_->spatial.position.z};
  return DS_OK;
}
HRESULT IDirectSound3DBuffer::SetVelocity(float x, float y, float z, DWORD) {
  object_->spatial.velocity = {x, y, z};
  object_->PushSpatial();
  return DS_OK;
}
HRESULT IDirectSound3DBuffer::GetVelocity(D3DVECTOR* v) {
  if (!v) return DSERR_INVALIDPARAM;
  *v = {object_->spatial.velocity.x, object_->spatial.velocity.y, object_->spatial.velocity.z};
  return DS_OK;
}
HRESULT IDirectSound3DBuffer::SetMinDistance(float distance, DWORD) {
  // Written as a negated test so that NaN is refused along with zero and negative distances.
  if (!(distance > 0.0f)) return DSERR_INVALIDPARAM;
  object_->spatial.minDistance = distance;
  object_->PushSpatial();
  return DS_OK;
}
HRESULT IDirectSound3DBuffer::GetMinDistance(float* distance) {
  if (!distance) return DSERR_INVALIDPARAM;
  *distance = object_->spatial.minDistance;
  return DS_OK;
}
HRESULT IDirectSound3DBuffer::SetMode(DWORD mode, DWORD) {
  switch (mode) {
    case DS3DMODE_NORMAL: object_->spatial.mode = plat::SpatialMode::Normal; break;
    case DS3DMODE_HEADRELATIVE: object_->spatial.mode = plat::SpatialMode::HeadRelative; break;
    case DS3DMODE_DISABLE: object_->spatial.mode = plat::SpatialMode::Disabled; break;
    // An unknown mode returns before the push and leaves the old mode in place.
    default: return DSERR_INVALIDPARAM;
  }
  object_->PushSpatial();
  return DS_OK;
}
HRESULT IDirectSound3DBuffer::GetMode(DWORD* mode) {
  if (!mode) return DSERR_INVALIDPARAM;
  switch (object_->spatial.mode) {
    case plat::SpatialMode::Normal: *mode = DS3DMODE_NORMAL; break;
    case plat::SpatialMode::HeadRelative: *mode = DS3DMODE_HEADRELATIVE; break;
    case plat::SpatialMode::Disabled: *mode = DS3DMODE_DISABLE; break;
  }
  return DS_OK;
}
HRESULT IDirectSound3DBuffer::SetConeOutsideVolume(LONG volume, DWORD) {
  // The same range as SetVolume.
  if (volume > 0 || volume < -10000) return DSERR_INVALIDPARAM;
  object_->spatial.coneOutsideVolume = volume;
  object_->PushSpatial();
  return DS_OK;
}

// --- listener --------------------------------------------------------------------------
ULONG IDirectSound3DListener::AddRef() { return object_->AddRef(); }
ULONG IDirectSound3DListener::Release() { return object_->Release(); }
HRESULT IDirectSound3DListener::QueryInterface(REFIID iid, void** out) {
  return object_->iface.QueryInterface(iid, out);
}

HRESULT IDirectSound3DListener::SetPosition(float x, float y, float z, DWORD) {
  object_->listenerState.position = {x, y, z};
  // Sends the whole listener state, not just the changed field, as the other listener setters do.
  object_->PushListener();
  return DS_OK;
}
HRESULT IDirectSound3DListener::GetPosition(D3DVECTOR* p) {
  if (!p) return DSERR_INVALIDPARAM;
  const auto& v = object_->listenerState.position;
  *p = {v.x, v.y, v.z};
  return DS_OK;
}
HRESULT IDirectSound3DListener::SetVelocity(float x, float y, float z, DWORD) {
  object_->listenerState.velocity = {x, y, z};
  object_->PushListener();
  return DS_OK;
}
HRESULT IDirectSound3DListener::GetVelocity(D3DVECTOR* p) {
  if (!p) return DSERR_INVALIDPARAM;
  const auto& v = object_->listenerState.velocity;
  *p = {v.x, v.y, v.z};
  return DS_OK;
}
HRESULT IDirectSound3DListener::SetOrientation(float fx, float fy, float fz, float tx, float ty, float tz, DWORD) {
  // Both vectors are stored before the single push, so the backend does not see a new front with
  // an old top. They are passed on as given, without normalising.
  object_->listenerState.front = {fx, fy, fz};
  object_->listenerState.top = {tx, ty, tz};
  object_->PushListener();
  return DS_OK;
}
HRESULT IDirectSound3DListener::SetRolloffFactor(float factor, DWORD) {
  // Both ends are allowed; a refused factor leaves the old one in force.
  if (factor < 0.0f || factor > 10.0f) return DSERR_INVALIDPARAM;
  object_->listenerState.rolloff = factor;
  object_->PushListener();
  return DS_OK;
}
HRESULT IDirectSound3DListener::GetRolloffFactor(float* factor) {
  if (!factor) return DSERR_INVALIDPARAM;
  *factor = object_->listenerState.rolloff;
  return DS_OK;
}
HRESULT IDirectSound3DListener::SetDopplerFactor(float factor, DWORD) {
  if (factor < 0.0f || factor > 10.0f) return DSERR_INVALIDPARAM;
  object_->listenerState.doppler = factor;
  object_->PushListener();
  return DS_OK;
}
HRESULT IDirectSound3DListener::GetDopplerFactor(float* factor) {
  if (!factor) return DSERR_INVALIDPARAM;
  *factor = object_->listenerState.doppler;
  return DS_OK;
}
// Nothing is ever waiting, because the setters apply their changes at once.
HRESULT IDirectSound3DListener::CommitDeferredSettings() { return DS_OK; }

// --- device ---------------------------------------------------------------------------
IDirectSound8::~IDirectSound8() { --g_liveSoundObjects; }

ULONG IDirectSound8::AddRef() { return ++refs_; }
ULONG IDirectSound8::Release() {
  // The destructor lowers the live count that DirectSoundCreate8 raised.
  return ReleaseReference(refs_, [this] { delete this; });
}
HRESULT IDirectSound8::QueryInterface(REFIID iid, void** out) {
  return QuerySingleInterface(this, IID_IDirectSound8, iid, out);
}

HRESULT IDirectSound8::SetCooperativeLevel(HWND, DWORD level) {
  if (level < DSSCL_NORMAL || level > DSSCL_WRITEPRIMARY) return DSERR_INVALIDPARAM;
  // A stored level is what lets CreateSoundBuffer get past its priority check.
  level_ = level;
  return DS_OK;
}

HRESULT IDirectSound8::CreateSoundBuffer(const DSBUFFERDESC* desc, IDirectSoundBuffer** buffer, IUnknown* outer) {
  if (!buffer) return DSERR_INVALIDPARAM;
  *buffer = nullptr;
  // Leaving out one GUID from the size admits the shorter description that lacks the closing 3D
  // algorithm field.
  if (!desc || outer || desc->dwSize < sizeof(DSBUFFERDESC) - sizeof(GUID)) return DSERR_INVALIDPARAM;
  if (level_ == 0) return DSERR_PRIOLEVELNEEDED;
  if (desc->dwFlags & DSBCAPS_PRIMARYBUFFER) {
    // The primary buffer takes no size or format from the caller.
    if (desc->dwBufferBytes != 0 || desc->lpwfxFormat) return DSERR_INVALIDPARAM;
    auto* object = new DsBufferObject(true);
    object->flags = desc->dwFlags;
    // Gives the backend this new object's default listener, replacing whatever was set before.
    object->PushListener();
    *buffer = &object->iface;
    return DS_OK;
  }
  if (!desc->lpwfxFormat || !ValidPcm(*desc->lpwfxFormat)) return DSERR_INVALIDPARAM;
  if (desc->dwBufferBytes < DSBSIZE_MIN || desc->dwBufferBytes > DSBSIZE_MAX) return DSERR_INVALIDPARAM;
  bool is3D = (desc->dwFlags & DSBCAPS_CTRL3D) != 0;
  // A 3D buffer must be mono and cannot also have pan control, since its place in space decides
  // the balance.
  if (is3D && ((desc->dwFlags & DSBCAPS_CTRLPAN) || desc->lpwfxFormat->nChannels != 1)) return DSERR_INVALIDPARAM;

  // From here on, an early return also frees the sample, through the SampleData destructor.
  auto data = std::make_shared<SampleData>();
  data->format = *desc->lpwfxFormat;
  data->format.cbSize = 0;
  // Drops an incomplete last frame: 1003 bytes with 4-byte blocks become 1000. Other methods rely
  // on the size being a whole number of blocks.
  DWORD size = desc->dwBufferBytes - desc->dwBufferBytes % data->format.nBlockAlign;
  if (size == 0) return DSERR_INVALIDPARAM;
  data->size = size;
  plat::AudioBackend& backend = plat::audioBackend();
  data->sample = backend.createSample(FormatOf(data->format), size);
  if (!data->sample) return DSERR_OUTOFMEMORY;
  // A new buffer holds silence.
  BYTE* bytes = data->Lock();
  if (!bytes) return DSERR_OUTOFMEMORY;
  // Silence is 0x80 in 8-bit PCM, which is unsigned, and 0 in 16-bit PCM, which is signed.
  std::memset(bytes, data->format.wBitsPerSample == 8 ? 0x80 : 0, size);
  data->Unlock();
  int voice = backend.createVoice(data->sample, is3D);
  if (!voice) return DSERR_OUTOFMEMORY;

  // Made only once the sample and voice exist, so no failure above has an object to clean up.
  auto* object = new DsBufferObject(false);
  object->flags = desc->dwFlags;
  object->is3D = is3D;
  object->data = std::move(data);
  object->voice = voice;
  object->PushSpatial();
  *buffer = &object->iface;
  return DS_OK;
}

HRESULT IDirectSound8::DuplicateSoundBuffer(IDirectSoundBuffer* original, IDirectSoundBuffer** duplicate) {
  if (!duplicate) return DSERR_INVALIDPARAM;
  *duplicate = nullptr;
  if (!original) return DSERR_INVALIDPARAM;
  DsBufferObject* source = original->object();
  // The primary buffer has no sample to share.
  if (source->primary || !source->data) return DSERR_INVALIDCALL;
  // A voice of its own lets the duplicate play, stop and move independently of the original.
  int voice = plat::audioBackend().createVoice(source->data->sample, source->is3D);
  if (!voice) return DSERR_OUTOFMEMORY;
  auto* object = new DsBufferObject(false);
  object->flags = source->flags;
  object->is3D = source->is3D;
  // Shares the bytes instead of copying them: a write through either buffer changes both, and the
  // sample outlives the original for as long as the duplicate needs it.
  object->data = source->data;
  object->voice = voice;
  object->volume = source->volume;
  object->PushSpatial();
  *duplicate = &object->iface;
  return DS_OK;
}

HRESULT DirectSoundCreate8(const GUID* device, IDirectSound8** out, IUnknown* outer) {
  if (!out) return DSERR_INVALIDPARAM;
  *out = nullptr;
  if (outer) return DSERR_INVALIDPARAM;
  // Only the default playback device exists here; a null pointer or a null GUID also means that
  // one.
  if (device && *device != DSDEVID_DefaultPlayback && *device != GUID_NULL) return DSERR_NODRIVER;
  // Makes the backend now instead of at the first buffer.
  plat::audioBackend();
  *out = new IDirectSound8();
  ++g_liveSoundObjects;
  return DS_OK;
}
