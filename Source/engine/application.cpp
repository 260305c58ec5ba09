/*
 * Binds the engine library to the running program and keeps it alive until exit. The constructor
 * works in stages, COM, library, exports, then engine objects, and returns at the first stage that
 * fails, leaving later pointers null. The wrapper objects reach the exports through
 * g_pEngineBinding, so it is set before they are made and cleared only after they are deleted. The
 * destructor undoes the stages in reverse and copes with a start that stopped half way.
 */
#include "engine/application.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/com.h"
#include "platform/files.h"
#include "platform/user32.h"

std::optional<CApplication> g_Application;
// Needed beside g_Application because the optional does not yet hold a value while the constructor
// is still running.
CApplication* g_pEngineBinding = nullptr;

PelurianDll::CError* g_pError = nullptr;
PelurianDll::CFormat* g_pFormat = nullptr;
PelurianDll::CFilePack* g_pFilePack = nullptr;
PelurianDll::CInput* g_pInput = nullptr;
PelurianDll::CMusic* g_pMusic = nullptr;
PelurianDll::COggVorbis* g_pOggVorbis = nullptr;
PelurianDll::CChar* g_pChar = nullptr;

namespace {

constexpr const char* kEngineLibrary = "Pelurian/Pelurian.so";

std::string g_engineLibraryOverride;

}  // namespace

void SetEngineLibraryOverride(const std::string& path) { g_engineLibraryOverride = path; }

// An override wins without any check. When neither place has a readable file, the first path is
// returned anyway, so that the failure shows up in dlopen and its message box.
std::string EngineLibraryPath() {
  if (!g_engineLibraryOverride.empty()) return g_engineLibraryOverride;
  // The game's own folder first (the working directory), then the executable's.
  if (::access(kEngineLibrary, R_OK) == 0) return std::string("./") + kEngineLibrary;
  std::string beside = plat::ExecutableFolder() + kEngineLibrary;
  if (::access(beside.c_str(), R_OK) == 0) return beside;
  return std::string("./") + kEngineLibrary;
}

CApplication::CApplication() {
  g_pEngineBinding = this;
  // 1. COM.
  HRESULT hr = CoInitialize(nullptr);
  // A repeated initialisation answers S_FALSE (1), which also counts as success and must be
  // balanced by CoUninitialize.
  comInitialized = hr >= 0;
  if (!comInitialized) {
    MessageBoxA(nullptr, "CoInitialize FAILED", "エラー", MB_OK | MB_ICONERROR);
    return;
  }
  // 2. The engine library.
  std::string path = EngineLibraryPath();
  // RTLD_NOW makes unresolved symbols fail here rather than at a later call.
  module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    MessageBoxA(nullptr, "LoadLibrary FAILED", "エラー", MB_OK | MB_ICONERROR);
    return;
  }
  // 3. Every export by name, in table order; the first missing one ends the binding.
  bool complete = true;
// Once complete is false the remaining expansions do nothing: if the third export is missing,
// resolvedCount stays 2 and all later pointers stay null.
#define PELURIAN_RESOLVE(name, type)     \
  if (complete) {                        \
    void* p = ::dlsym(module, #name);    \
    if (p) {                             \
      name = reinterpret_cast<type*>(p); \
      ++resolvedCount;                   \
    } else {                             \
      complete = false;                  \
    }                                    \
  }
#define PELURIAN_CALLED(name) PELURIAN_RESOLVE(name, pelurian::name##_t)
#define PELURIAN_UNUSED(name) PELURIAN_RESOLVE(name, pelurian::PelurianUnused_t)
#include "engine/pelurian_exports.h"
#undef PELURIAN_CALLED
#undef PELURIAN_UNUSED
#undef PELURIAN_RESOLVE
  if (!complete) return;

  // 4. to 11. The engine's objects.
  g_pError = new PelurianDll::CError();
  PelurianErrorConstructor(&g_pError->handle, 1, "Error.log", 0, "Trace.log", 1);
  g_pFormat = new PelurianDll::CFormat();
  PelurianFormatConstructor(&g_pFormat->handle);
  g_pFormat->config = new PelurianDll::CFormatConfig();
  g_pFormat->config->handle = PelurianFormatGet_pConfig(g_pFormat->handle);
  g_pFilePack = new PelurianDll::CFilePack();
  PelurianFilePackConstructor(&g_pFilePack->handle, 0);
  g_pInput = new PelurianDll::CInput();
  PelurianInputConstructor(&g_pInput->handle);
  g_pInput->mouse = new PelurianDll::CInput::CMouse();
  // The mouse has no engine object of its own; it works on the input handle.
  g_pInput->mouse->handle = g_pInput->handle;
  {
    int joyIndex = PelurianInputGetJoyIndex(g_pInput->handle);  // asked first
    int keyIndex = PelurianInputGetKeyIndex(g_pInput->handle);
    PelurianFormatConfigSetKeyAndJoy(g_pFormat->config->handle, keyIndex, joyIndex);
  }
  g_pMusic = new PelurianDll::CMusic();
  PelurianMusicConstructor(&g_pMusic->handle);
  g_pOggVorbis = new PelurianDll::COggVorbis();
  PelurianOggVorbisConstructor(&g_pOggVorbis->handle, 0);
  g_pChar = new PelurianDll::CChar();
  PelurianCharConstructor(&g_pChar->handle);
}

// Deleting a null wrapper does nothing, so a partial start needs no special case. The library is
// closed after the wrappers, whose destructors still call into it.
CApplication::~CApplication() {
  // The wrappers' destructors hand their handles back to the engine.
  delete g_pChar;
  g_pChar = nullptr;
  delete g_pOggVorbis;
  g_pOggVorbis = nullptr;
  delete g_pMusic;
  g_pMusic = nullptr;
  delete g_pInput;
  g_pInput = nullptr;
  delete g_pFilePack;
  g_pFilePack = nullptr;
  delete g_pFormat;
  g_pFormat = nullptr;
  delete g_pError;
  g_pError = nullptr;
  g_pEngineBinding = nullptr;
  if (module) ::dlclose(module);
  module = nullptr;
  if (comInitialized) CoUninitialize();
}

// A second call while a binding exists changes nothing; after DestroyApplication it builds a new
// one.
void ConstructApplication() {
  if (!g_Application) g_Application.emplace();
}

void DestroyApplication() { g_Application.reset(); }
