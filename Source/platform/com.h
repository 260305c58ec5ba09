// The little of COM that the DirectX stand-ins need: GUIDs, result codes, reference
// counting, and CoInitialize / CoCreateInstance for the DirectMusic objects.
#pragma once

#include <cstring>

#include "platform/win32.h"

struct GUID {
  DWORD Data1;
  WORD Data2;
  WORD Data3;
  BYTE Data4[8];
};
using IID = GUID;
using CLSID = GUID;
using REFGUID = const GUID&;
using REFIID = const IID&;
using REFCLSID = const CLSID&;

inline bool operator==(const GUID& a, const GUID& b) { return std::memcmp(&a, &b, sizeof(GUID)) == 0; }
inline bool operator!=(const GUID& a, const GUID& b) { return !(a == b); }
inline constexpr GUID GUID_NULL = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};

// Our own identifiers: only their identity matters, so each is a distinct small value.
constexpr GUID MakeStandInGuid(DWORD n) { return GUID{n, 0x7661, 0x6E74, {'v', 'a', 'n', 't', 'o', 'r', 'i', 'l'}}; }

#ifndef S_OK
#define S_OK ((HRESULT)0)
#endif
#ifndef S_FALSE
#define S_FALSE ((HRESULT)1)
#endif
#ifndef E_FAIL
#define E_FAIL ((HRESULT)0x80004005)
#endif
#ifndef E_NOINTERFACE
#define E_NOINTERFACE ((HRESULT)0x80004002)
#endif
#ifndef E_POINTER
#define E_POINTER ((HRESULT)0x80004003)
#endif
#ifndef E_INVALIDARG
#define E_INVALIDARG ((HRESULT)0x80070057)
#endif
#ifndef E_OUTOFMEMORY
#define E_OUTOFMEMORY ((HRESULT)0x8007000E)
#endif
#ifndef E_NOTIMPL
#define E_NOTIMPL ((HRESULT)0x80004001)
#endif
#ifndef REGDB_E_CLASSNOTREG
#define REGDB_E_CLASSNOTREG ((HRESULT)0x80040154)
#endif
#ifndef SUCCEEDED
#define SUCCEEDED(hr) (((HRESULT)(hr)) >= 0)
#endif
#ifndef FAILED
#define FAILED(hr) (((HRESULT)(hr)) < 0)
#endif

#ifndef CALLBACK
#define CALLBACK
#endif

constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;
constexpr DWORD CLSCTX_INPROC_HANDLER = 0x2;
constexpr DWORD CLSCTX_INPROC = CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER;

// Reference counting as COM objects do it: AddRef / Release, freed at zero.
class IUnknown {
 public:
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;
  virtual HRESULT QueryInterface(REFIID iid, void** out) = 0;

 protected:
  virtual ~IUnknown() = default;
};

// The reference counting the stand-in objects share. Release: one reference less, and
// `destroy` runs when none is left; the count left is returned.
template <class Destroy>
ULONG ReleaseReference(ULONG& refs, Destroy destroy) {
  ULONG left = --refs;
  if (left == 0) destroy();
  return left;
}

// QueryInterface of an object with a single interface `own`: the object itself, with one
// reference more, or E_NOINTERFACE and a null result.
template <class T>
HRESULT QuerySingleInterface(T* self, REFIID own, REFIID iid, void** out) {
  if (!out) return E_POINTER;
  if (iid == own) {
    self->AddRef();
    *out = self;
    return S_OK;
  }
  *out = nullptr;
  return E_NOINTERFACE;
}

// COM start-up and shut-down: counted, so that every CoInitialize is matched by one
// CoUninitialize. Nothing else depends on them.
HRESULT CoInitialize(void* reserved);
void CoUninitialize();
// Creates the DirectMusic performance and loader (dmusic.h); every other class is
// unknown (REGDB_E_CLASSNOTREG).
HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid, void** out);
