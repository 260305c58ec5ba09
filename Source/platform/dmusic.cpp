/*
 * Answers the game's DirectMusic calls with small reference-counted objects that record state and
 * make no sound. CoCreateInstance makes a performance or a loader, each starting with one
 * reference that belongs to the caller. The performance makes its default audio path in InitAudio,
 * lends it out through GetDefaultAudioPath and gives up its own reference in CloseDown or on its
 * last Release. One counter follows all three kinds of object from creation to deletion.
 */
#include "platform/dmusic.h"

#include <cstring>

namespace {
// Raised where an object is made (CoCreateInstance, InitAudio), not in the constructors, and
// lowered in the last Release, so a new place that creates one must raise it too.
int g_liveMusicObjects = 0;
}

namespace plat {
int LiveMusicObjects() { return g_liveMusicObjects; }
}  // namespace plat

// --- audio path --------------------------------------------------------------
ULONG IDirectMusicAudioPath::AddRef() { return ++refs_; }
ULONG IDirectMusicAudioPath::Release() {
  return ReleaseReference(refs_, [this] {
    --g_liveMusicObjects;
    delete this;
  });
}
HRESULT IDirectMusicAudioPath::QueryInterface(REFIID iid, void** out) {
  return QuerySingleInterface(this, IID_IDirectMusicAudioPath, iid, out);
}

// --- performance ---------------------------------------------------------------
ULONG IDirectMusicPerformance8::AddRef() { return ++refs_; }
ULONG IDirectMusicPerformance8::Release() {
  return ReleaseReference(refs_, [this] {
    // Gives up only the performance's own reference: a path the caller got from
    // GetDefaultAudioPath lives on until the caller releases it.
    if (defaultPath_) defaultPath_->Release();
    --g_liveMusicObjects;
    delete this;
  });
}
HRESULT IDirectMusicPerformance8::QueryInterface(REFIID iid, void** out) {
  return QuerySingleInterface(this, IID_IDirectMusicPerformance8, iid, out);
}

HRESULT IDirectMusicPerformance8::InitAudio(IDirectMusic** music, IDirectSound** sound, HWND, DWORD, DWORD, DWORD,
                                            DMUS_AUDIOPARAMS*) {
  // Nothing is played through DirectMusic: no DirectMusic or DirectSound object of its
  // own is handed out.
  if (music) *music = nullptr;
  if (sound) *sound = nullptr;
  // A second InitAudio without a CloseDown between fails, with both out pointers already cleared.
  if (initialised_) return E_FAIL;
  initialised_ = true;
  closedDown_ = false;
  if (!defaultPath_) {
    defaultPath_ = new IDirectMusicAudioPath();
    ++g_liveMusicObjects;
  }
  return S_OK;
}

HRESULT IDirectMusicPerformance8::GetDefaultAudioPath(IDirectMusicAudioPath** path) {
  if (!path) return E_POINTER;
  if (!initialised_ || !defaultPath_) {
    *path = nullptr;
    return E_FAIL;
  }
  // The caller gets a reference of its own and must release it.
  defaultPath_->AddRef();
  *path = defaultPath_;
  return S_OK;
}

HRESULT IDirectMusicPerformance8::SetGlobalParam(REFGUID param, void* data, DWORD size) {
  if (!data) return E_POINTER;
  // Only a volume of exactly four bytes is taken; any other parameter or size leaves the stored
  // one unchanged.
  if (param == GUID_PerfMasterVolume && size == 4) {
    std::int32_t v;
    std::memcpy(&v, data, 4);
    masterVolume_ = v;
    return S_OK;
  }
  return E_INVALIDARG;
}

HRESULT IDirectMusicPerformance8::Stop(IDirectMusicSegment8*, IDirectMusicSegmentState*, long long, DWORD) {
  ++stops_;
  return S_OK;
}

HRESULT IDirectMusicPerformance8::CloseDown() {
  closedDown_ = true;
  // Lets InitAudio run again, which then makes a new path because the pointer is cleared below.
  initialised_ = false;
  if (defaultPath_) {
    defaultPath_->Release();
    defaultPath_ = nullptr;
  }
  return S_OK;
}

// --- loader --------------------------------------------------------------------
ULONG IDirectMusicLoader8::AddRef() { return ++refs_; }
ULONG IDirectMusicLoader8::Release() {
  return ReleaseReference(refs_, [this] {
    --g_liveMusicObjects;
    delete this;
  });
}
HRESULT IDirectMusicLoader8::QueryInterface(REFIID iid, void** out) {
  return QuerySingleInterface(this, IID_IDirectMusicLoader8, iid, out);
}

HRESULT IDirectMusicLoader8::SetSearchDirectory(REFGUID, const WCHAR* path, BOOL) {
  if (!path) return E_POINTER;
  directory_ = path;
  return S_OK;
}

// --- class factory -------------------------------------------------------------
HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD, REFIID iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (outer) return E_INVALIDARG;
  if (clsid == CLSID_DirectMusicPerformance) {
    // The interface must match the class exactly; on a mismatch nothing is made and the out
    // pointer stays null.
    if (iid != IID_IDirectMusicPerformance8) return E_NOINTERFACE;
    *out = new IDirectMusicPerformance8();
    ++g_liveMusicObjects;
    return S_OK;
  }
  if (clsid == CLSID_DirectMusicLoader) {
    if (iid != IID_IDirectMusicLoader8) return E_NOINTERFACE;
    *out = new IDirectMusicLoader8();
    ++g_liveMusicObjects;
    return S_OK;
  }
  return REGDB_E_CLASSNOTREG;
}
