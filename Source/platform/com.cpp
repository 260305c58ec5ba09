#include "platform/com.h"

#include "platform/dmusic.h"

namespace {
int g_comInits = 0;
}

HRESULT CoInitialize(void*) {
  // The first call initialises, later ones report that it already is (S_FALSE).
  return g_comInits++ == 0 ? S_OK : S_FALSE;
}

void CoUninitialize() {
  if (g_comInits > 0) --g_comInits;
}
