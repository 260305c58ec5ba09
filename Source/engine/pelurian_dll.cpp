/*
 * Wraps engine handles in classes whose destructors give the handle back through the engine's
 * function pointers. Every call looks up the current binding and checks both it and the wanted
 * pointer, so an object that outlives the binding skips the engine call once g_pEngineBinding is
 * null. The two variadic methods pack their arguments into a va_list and return -1 when the engine
 * cannot be called.
 */
#include <cstdarg>

#include "engine/application.h"

namespace PelurianDll {

namespace {
CApplication* engine() { return g_pEngineBinding; }
}  // namespace

CError::~CError() {
  // The engine's destructor takes the address of the handle, not its value.
  if (engine() && engine()->PelurianErrorDestructor) engine()->PelurianErrorDestructor(&handle);
}

int CError::SetErrMsg(const char* format, ...) {
  if (!engine() || !engine()->PelurianErrorSetErrMsgVaList) return -1;
  std::va_list args;
  va_start(args, format);
  int result = engine()->PelurianErrorSetErrMsgVaList(handle, format, args);
  // va_end must run in the function that called va_start, so the result is kept and returned
  // afterwards.
  va_end(args);
  return result;
}

CFormat::~CFormat() {
  // The owned config goes before the engine's format handle is destroyed, and it is deleted even
  // when no engine is bound.
  delete config;
  config = nullptr;
  if (engine() && engine()->PelurianFormatDestructor) engine()->PelurianFormatDestructor(&handle);
}

CFilePack::~CFilePack() {
  if (engine() && engine()->PelurianFilePackDestructor) engine()->PelurianFilePackDestructor(&handle);
}

CInput::~CInput() {
  // `mouse` is owned here and is deleted whether or not the engine can still be called.
  delete mouse;
  mouse = nullptr;
  if (engine() && engine()->PelurianInputDestructor) engine()->PelurianInputDestructor(&handle);
}

CMusic::~CMusic() {
  if (engine() && engine()->PelurianMusicDestructor) engine()->PelurianMusicDestructor(&handle);
}

COggVorbis::~COggVorbis() {
  if (engine() && engine()->PelurianOggVorbisDestructor) engine()->PelurianOggVorbisDestructor(&handle);
}

CChar::~CChar() {
  if (engine() && engine()->PelurianCharDestructor) engine()->PelurianCharDestructor(&handle);
}

CText2D::~CText2D() {
  // Unlike the other wrappers, this one tracks whether it was constructed, so a text object that
  // was never set up does not pass its handle to the engine.
  if (constructed && engine() && engine()->PelurianText2DDestructor) {
    engine()->PelurianText2DDestructor(&handle);
  }
  constructed = false;
}

// `args` is consumed by the single engine call; a second use would need its own va_copy or
// va_start.
int CText2D::Draw(int x, int y, std::uint32_t color, const char* format, ...) {
  if (!engine() || !engine()->PelurianText2DDrawVaList) return -1;
  std::va_list args;
  va_start(args, format);
  int result = engine()->PelurianText2DDrawVaList(handle, x, y, color, format, args);
  va_end(args);
  return result;
}

}  // namespace PelurianDll
