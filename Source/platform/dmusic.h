// Our stand-in for the DirectMusic objects the game creates at start-up: a performance
// with its default audio path and a loader. Nothing is ever played through them (music
// and effects use DirectSound), so they only keep what can be observed: that they were
// made, initialised, pointed at a directory, stopped, closed down and released.
#pragma once

#include <string>

#include "platform/com.h"

inline constexpr GUID CLSID_DirectMusicPerformance = MakeStandInGuid(0x400);
inline constexpr GUID CLSID_DirectMusicLoader = MakeStandInGuid(0x401);
inline constexpr GUID IID_IDirectMusicPerformance8 = MakeStandInGuid(0x402);
inline constexpr GUID IID_IDirectMusicLoader8 = MakeStandInGuid(0x403);
inline constexpr GUID IID_IDirectMusicAudioPath = MakeStandInGuid(0x404);
inline constexpr GUID GUID_PerfMasterVolume = MakeStandInGuid(0x405);
inline constexpr GUID GUID_DirectMusicAllTypes = MakeStandInGuid(0x406);

constexpr DWORD DMUS_APATH_SHARED_STEREOPLUSREVERB = 1;
constexpr DWORD DMUS_APATH_DYNAMIC_3D = 6;
constexpr DWORD DMUS_APATH_DYNAMIC_MONO = 7;
constexpr DWORD DMUS_APATH_DYNAMIC_STEREO = 8;
constexpr DWORD DMUS_AUDIOF_ALL = 0x3F;

using WCHAR = wchar_t;

class IDirectMusicSegment8;
class IDirectMusicSegmentState;
class IDirectSound;
class IDirectMusic;
struct DMUS_AUDIOPARAMS;

class IDirectMusicAudioPath : public IUnknown {
 public:
  ULONG AddRef() override;
  ULONG Release() override;
  HRESULT QueryInterface(REFIID iid, void** out) override;

 private:
  friend class IDirectMusicPerformance8;
  IDirectMusicAudioPath() = default;
  ~IDirectMusicAudioPath() override = default;
  ULONG refs_ = 1;
};

class IDirectMusicPerformance8 : public IUnknown {
 public:
  ULONG AddRef() override;
  ULONG Release() override;
  HRESULT QueryInterface(REFIID iid, void** out) override;

  HRESULT InitAudio(IDirectMusic** music, IDirectSound** sound, HWND window, DWORD defaultPathType, DWORD channelCount,
                    DWORD flags, DMUS_AUDIOPARAMS* params);
  HRESULT GetDefaultAudioPath(IDirectMusicAudioPath** path);
  HRESULT SetGlobalParam(REFGUID param, void* data, DWORD size);
  HRESULT Stop(IDirectMusicSegment8* segment, IDirectMusicSegmentState* state, long long time, DWORD flags);
  HRESULT CloseDown();

  // What can be observed.
  bool initialised() const { return initialised_; }
  bool closedDown() const { return closedDown_; }
  int stopCount() const { return stops_; }
  long masterVolume() const { return masterVolume_; }

 private:
  friend HRESULT CoCreateInstance(REFCLSID, IUnknown*, DWORD, REFIID, void**);
  IDirectMusicPerformance8() = default;
  ~IDirectMusicPerformance8() override = default;
  ULONG refs_ = 1;
  bool initialised_ = false;
  bool closedDown_ = false;
  int stops_ = 0;
  long masterVolume_ = 0;
  IDirectMusicAudioPath* defaultPath_ = nullptr;
};

class IDirectMusicLoader8 : public IUnknown {
 public:
  ULONG AddRef() override;
  ULONG Release() override;
  HRESULT QueryInterface(REFIID iid, void** out) override;

  HRESULT SetSearchDirectory(REFGUID classId, const WCHAR* path, BOOL clear);

  const std::wstring& searchDirectory() const { return directory_; }

 private:
  friend HRESULT CoCreateInstance(REFCLSID, IUnknown*, DWORD, REFIID, void**);
  IDirectMusicLoader8() = default;
  ~IDirectMusicLoader8() override = default;
  ULONG refs_ = 1;
  std::wstring directory_;
};

namespace plat {
// Number of live DirectMusic objects, for tests of the release at close.
int LiveMusicObjects();
}  // namespace plat
