// Our stand-in for DirectSound 8 in the shape the game uses it: one device object, a
// primary buffer with its 3D listener, and secondary buffers (with duplicates that
// share their sound data, and per-buffer 3D interfaces). The sound data of a buffer and
// its duplicates is held once, by the audio backend (audio_backend.h), and Lock reaches
// it there; playing, stopping, the play cursor and 3D placement go to the backend too:
// OpenAL Soft under SDL, a virtual mixer that only keeps time in the headless backend (or
// when no device opens).
//
// A buffer never loops (the game never asks for it): it plays from its current
// position to the end and stops. Positions are bytes; they are kept aligned to the
// format's block size.
#pragma once

#include <cstdint>

#include "platform/com.h"

// ---------------------------------------------------------------------------
// Wave format
// ---------------------------------------------------------------------------
constexpr WORD WAVE_FORMAT_PCM = 1;

#pragma pack(push, 2)
struct WAVEFORMATEX {
  WORD wFormatTag;
  WORD nChannels;
  DWORD nSamplesPerSec;
  DWORD nAvgBytesPerSec;
  WORD nBlockAlign;
  WORD wBitsPerSample;
  WORD cbSize;
};
#pragma pack(pop)
static_assert(sizeof(WAVEFORMATEX) == 18);
using LPWAVEFORMATEX = WAVEFORMATEX*;

// ---------------------------------------------------------------------------
// Codes and flags
// ---------------------------------------------------------------------------
#define DS_OK S_OK
#define DSERR_GENERIC E_FAIL
#define DSERR_INVALIDPARAM E_INVALIDARG
#define DSERR_OUTOFMEMORY E_OUTOFMEMORY
#define DSERR_NOINTERFACE E_NOINTERFACE
#define DSERR_UNSUPPORTED E_NOTIMPL
#define DSERR_BUFFERLOST ((HRESULT)0x88780096)
#define DSERR_INVALIDCALL ((HRESULT)0x88780032)
#define DSERR_PRIOLEVELNEEDED ((HRESULT)0x88780046)
#define DSERR_CONTROLUNAVAIL ((HRESULT)0x8878001E)
#define DSERR_NODRIVER ((HRESULT)0x88780078)
#define DSERR_UNINITIALIZED ((HRESULT)0x887800AA)

constexpr DWORD DSSCL_NORMAL = 1;
constexpr DWORD DSSCL_PRIORITY = 2;
constexpr DWORD DSSCL_EXCLUSIVE = 3;
constexpr DWORD DSSCL_WRITEPRIMARY = 4;

constexpr DWORD DSBCAPS_PRIMARYBUFFER = 0x00000001;
constexpr DWORD DSBCAPS_STATIC = 0x00000002;
constexpr DWORD DSBCAPS_LOCHARDWARE = 0x00000004;
constexpr DWORD DSBCAPS_LOCSOFTWARE = 0x00000008;
constexpr DWORD DSBCAPS_CTRL3D = 0x00000010;
constexpr DWORD DSBCAPS_CTRLFREQUENCY = 0x00000020;
constexpr DWORD DSBCAPS_CTRLPAN = 0x00000040;
constexpr DWORD DSBCAPS_CTRLVOLUME = 0x00000080;
constexpr DWORD DSBCAPS_CTRLPOSITIONNOTIFY = 0x00000100;
constexpr DWORD DSBCAPS_CTRLFX = 0x00000200;
constexpr DWORD DSBCAPS_STICKYFOCUS = 0x00004000;
constexpr DWORD DSBCAPS_GLOBALFOCUS = 0x00008000;
constexpr DWORD DSBCAPS_GETCURRENTPOSITION2 = 0x00010000;
constexpr DWORD DSBCAPS_MUTE3DATMAXDISTANCE = 0x00020000;
constexpr DWORD DSBCAPS_LOCDEFER = 0x00040000;

constexpr DWORD DSBPLAY_LOOPING = 0x00000001;
constexpr DWORD DSBPLAY_LOCHARDWARE = 0x00000002;
constexpr DWORD DSBPLAY_LOCSOFTWARE = 0x00000004;
constexpr DWORD DSBPLAY_TERMINATEBY_TIME = 0x00000008;
constexpr DWORD DSBPLAY_TERMINATEBY_DISTANCE = 0x00000010;
constexpr DWORD DSBPLAY_TERMINATEBY_PRIORITY = 0x00000020;

constexpr DWORD DSBSTATUS_PLAYING = 0x00000001;
constexpr DWORD DSBSTATUS_BUFFERLOST = 0x00000002;
constexpr DWORD DSBSTATUS_LOOPING = 0x00000004;
constexpr DWORD DSBSTATUS_LOCHARDWARE = 0x00000008;
constexpr DWORD DSBSTATUS_LOCSOFTWARE = 0x00000010;
constexpr DWORD DSBSTATUS_TERMINATED = 0x00000020;

constexpr DWORD DSBLOCK_FROMWRITECURSOR = 0x1;
constexpr DWORD DSBLOCK_ENTIREBUFFER = 0x2;

constexpr DWORD DSBSIZE_MIN = 4;
constexpr DWORD DSBSIZE_MAX = 0x0FFFFFFF;

constexpr DWORD DS3D_IMMEDIATE = 0;
constexpr DWORD DS3D_DEFERRED = 1;
constexpr DWORD DS3DMODE_NORMAL = 0;
constexpr DWORD DS3DMODE_HEADRELATIVE = 1;
constexpr DWORD DS3DMODE_DISABLE = 2;

inline constexpr GUID DS3DALG_DEFAULT = GUID_NULL;
inline constexpr GUID IID_IDirectSound8 = MakeStandInGuid(0x300);
inline constexpr GUID IID_IDirectSoundBuffer = MakeStandInGuid(0x301);
inline constexpr GUID IID_IDirectSoundBuffer8 = MakeStandInGuid(0x302);
inline constexpr GUID IID_IDirectSound3DBuffer = MakeStandInGuid(0x303);
inline constexpr GUID IID_IDirectSound3DListener = MakeStandInGuid(0x304);
inline constexpr GUID DSDEVID_DefaultPlayback = MakeStandInGuid(0x310);

struct DSBUFFERDESC {
  DWORD dwSize;
  DWORD dwFlags;
  DWORD dwBufferBytes;
  DWORD dwReserved;
  LPWAVEFORMATEX lpwfxFormat;
  GUID guid3DAlgorithm;
};

struct D3DVECTOR {
  float x;
  float y;
  float z;
};

// ---------------------------------------------------------------------------
// Interfaces
// ---------------------------------------------------------------------------
class DsBufferObject;

// A secondary buffer (also the interface IDirectSoundBuffer8: QueryInterface for it
// returns the same object with one more reference).
class IDirectSoundBuffer : public IUnknown {
 public:
  ULONG AddRef() override;
  ULONG Release() override;
  HRESULT QueryInterface(REFIID iid, void** out) override;

  HRESULT GetStatus(DWORD* status);
  HRESULT GetCurrentPosition(DWORD* playCursor, DWORD* writeCursor);
  HRESULT SetCurrentPosition(DWORD position);
  HRESULT Play(DWORD reserved, DWORD priority, DWORD flags);
  HRESULT Stop();
  HRESULT Lock(DWORD offset, DWORD bytes, void** part1, DWORD* bytes1, void** part2, DWORD* bytes2, DWORD flags);
  HRESULT Unlock(void* part1, DWORD bytes1, void* part2, DWORD bytes2);
  HRESULT Restore();
  HRESULT GetFormat(WAVEFORMATEX* format, DWORD size, DWORD* written);
  HRESULT SetVolume(LONG volume);
  HRESULT GetVolume(LONG* volume);

  DsBufferObject* object() { return object_; }

 protected:
  friend class DsBufferObject;
  explicit IDirectSoundBuffer(DsBufferObject* object) : object_(object) {}
  ~IDirectSoundBuffer() override = default;
  DsBufferObject* object_;
};
class IDirectSoundBuffer8 : public IDirectSoundBuffer {
 protected:
  friend class DsBufferObject;
  explicit IDirectSoundBuffer8(DsBufferObject* object) : IDirectSoundBuffer(object) {}
};

// The 3D interface of a secondary buffer made with DSBCAPS_CTRL3D. Its references are
// the buffer's references.
class IDirectSound3DBuffer : public IUnknown {
 public:
  ULONG AddRef() override;
  ULONG Release() override;
  HRESULT QueryInterface(REFIID iid, void** out) override;

  HRESULT SetPosition(float x, float y, float z, DWORD apply);
  HRESULT GetPosition(D3DVECTOR* position);
  HRESULT SetVelocity(float x, float y, float z, DWORD apply);
  HRESULT GetVelocity(D3DVECTOR* velocity);
  HRESULT SetMinDistance(float distance, DWORD apply);
  HRESULT GetMinDistance(float* distance);
  HRESULT SetMode(DWORD mode, DWORD apply);
  HRESULT GetMode(DWORD* mode);
  HRESULT SetConeOutsideVolume(LONG volume, DWORD apply);

 private:
  friend class DsBufferObject;
  explicit IDirectSound3DBuffer(DsBufferObject* object) : object_(object) {}
  ~IDirectSound3DBuffer() override = default;
  DsBufferObject* object_;
};

// The listener of the primary buffer. Its references are the primary buffer's.
class IDirectSound3DListener : public IUnknown {
 public:
  ULONG AddRef() override;
  ULONG Release() override;
  HRESULT QueryInterface(REFIID iid, void** out) override;

  HRESULT SetPosition(float x, float y, float z, DWORD apply);
  HRESULT GetPosition(D3DVECTOR* position);
  HRESULT SetVelocity(float x, float y, float z, DWORD apply);
  HRESULT GetVelocity(D3DVECTOR* velocity);
  HRESULT SetOrientation(float frontX, float frontY, float frontZ, float topX, float topY, float topZ, DWORD apply);
  HRESULT SetRolloffFactor(float factor, DWORD apply);
  HRESULT GetRolloffFactor(float* factor);
  HRESULT SetDopplerFactor(float factor, DWORD apply);
  HRESULT GetDopplerFactor(float* factor);
  HRESULT CommitDeferredSettings();

 private:
  friend class DsBufferObject;
  explicit IDirectSound3DListener(DsBufferObject* object) : object_(object) {}
  ~IDirectSound3DListener() override = default;
  DsBufferObject* object_;
};

class IDirectSound8 : public IUnknown {
 public:
  ULONG AddRef() override;
  ULONG Release() override;
  HRESULT QueryInterface(REFIID iid, void** out) override;

  HRESULT SetCooperativeLevel(HWND window, DWORD level);
  // A primary buffer (DSBCAPS_PRIMARYBUFFER, size 0, no format) or a secondary buffer
  // of PCM 8/16-bit, 1 or 2 channels, DSBSIZE_MIN..DSBSIZE_MAX bytes. A 3D buffer
  // (DSBCAPS_CTRL3D) must be mono, and DSBCAPS_CTRL3D excludes DSBCAPS_CTRLPAN.
  HRESULT CreateSoundBuffer(const DSBUFFERDESC* desc, IDirectSoundBuffer** buffer, IUnknown* outer);
  // A new buffer sharing the original's sound data, stopped at position 0.
  HRESULT DuplicateSoundBuffer(IDirectSoundBuffer* original, IDirectSoundBuffer** duplicate);

  // The primary buffer has no sound data of its own: it answers QueryInterface for
  // its listener; playing it does nothing.
 private:
  friend HRESULT DirectSoundCreate8(const GUID*, IDirectSound8**, IUnknown*);
  IDirectSound8() = default;
  ~IDirectSound8() override;
  ULONG refs_ = 1;
  DWORD level_ = 0;
};
using LPDIRECTSOUND8 = IDirectSound8*;
using LPDIRECTSOUNDBUFFER = IDirectSoundBuffer*;
using LPDIRECTSOUNDBUFFER8 = IDirectSoundBuffer8*;
using LPDIRECTSOUND3DBUFFER = IDirectSound3DBuffer*;
using LPDIRECTSOUND3DLISTENER = IDirectSound3DListener*;

// The default playback device (device null or DSDEVID_DefaultPlayback).
HRESULT DirectSoundCreate8(const GUID* device, IDirectSound8** out, IUnknown* outer);

namespace plat {
// Number of live DirectSound objects (buffers, devices): lets tests check that
// everything made was released.
int LiveSoundObjects();
}  // namespace plat
