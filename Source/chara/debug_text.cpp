// The batch of engine text lines that the characters' debug dumps draw into.
#include "chara/debug_text.h"

#include "engine/application.h"
#include "engine/pelurian_dll.h"

namespace {
constexpr DWORD kBatchFlags = 0x30;
}  // namespace

void DebugTextBegin(PelurianDll::CText2D* text) {
  if (text && g_pEngineBinding && g_pEngineBinding->PelurianText2DBegin) {
    g_pEngineBinding->PelurianText2DBegin(text->handle, kBatchFlags);
  }
}

void DebugTextEnd(PelurianDll::CText2D* text) {
  if (text && g_pEngineBinding && g_pEngineBinding->PelurianText2DEnd) {
    g_pEngineBinding->PelurianText2DEnd(text->handle);
  }
}
