// The binding of the engine library: COM start-up, loading "Pelurian/Pelurian.so",
// one pointer per export resolved by name, and the engine's wrapper objects.
#pragma once

#include <optional>
#include <string>

#include "engine/pelurian_api.h"
#include "engine/pelurian_dll.h"

class CApplication {
 public:
  CApplication();
  ~CApplication();
  CApplication(const CApplication&) = delete;
  CApplication& operator=(const CApplication&) = delete;

  bool comInitialized = false;
  void* module = nullptr;

#define PELURIAN_CALLED(name) pelurian::name##_t* name = nullptr;
#define PELURIAN_UNUSED(name) pelurian::PelurianUnused_t* name = nullptr;
#include "engine/pelurian_exports.h"
#undef PELURIAN_CALLED
#undef PELURIAN_UNUSED

  // Number of exports resolved (394 when the binding is complete).
  int resolvedCount = 0;
};

// The engine library's path, relative to the game folder.
std::string EngineLibraryPath();
// Replaces that path until it is set back to empty (tests load deliberately broken
// libraries this way).
void SetEngineLibraryOverride(const std::string& path);

// Builds and destroys the binding (the module's static start-up and exit routines;
// tests call them again to run the game more than once in one process).
void ConstructApplication();
void DestroyApplication();

// The binding of this run: made by the static start-up, destroyed by the static exit.
extern std::optional<CApplication> g_Application;
// The binding the wrapper objects call through while it exists (null otherwise).
extern CApplication* g_pEngineBinding;

extern PelurianDll::CError* g_pError;
extern PelurianDll::CFormat* g_pFormat;
extern PelurianDll::CFilePack* g_pFilePack;
extern PelurianDll::CInput* g_pInput;
extern PelurianDll::CMusic* g_pMusic;
extern PelurianDll::COggVorbis* g_pOggVorbis;
extern PelurianDll::CChar* g_pChar;
