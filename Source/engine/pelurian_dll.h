// The program's side of the engine library: thin wrappers that hold the engine's
// 32-bit handles and forward to the exported functions resolved by CApplication.
#pragma once

#include <cstdint>

namespace PelurianDll {

// An engine handle: an opaque 32-bit value the engine writes into the slot whose
// address its constructor receives.
using Handle = std::uint32_t;

class CError {
 public:
  ~CError();
  // printf-style; records an error text in the engine's error object.
  int SetErrMsg(const char* format, ...);
  Handle handle = 0;
};

class CFormatConfig {
 public:
  Handle handle = 0;
};

class CFormat {
 public:
  ~CFormat();
  CFormatConfig* config = nullptr;
  Handle handle = 0;
};

class CFilePack {
 public:
  ~CFilePack();
  Handle handle = 0;
};

class CInput {
 public:
  class CMouse {
   public:
    Handle handle = 0;
  };
  ~CInput();
  CMouse* mouse = nullptr;
  Handle handle = 0;
};

class CMusic {
 public:
  ~CMusic();
  Handle handle = 0;
};

class COggVorbis {
 public:
  ~COggVorbis();
  Handle handle = 0;
};

class CChar {
 public:
  ~CChar();
  Handle handle = 0;
};

// The engine's 2D text of the Direct3D path. Built through the engine by its owner
// (the screen object), which also destroys it; a stand-alone object destroys itself.
class CText2D {
 public:
  CText2D() = default;
  CText2D(const CText2D&) = delete;
  CText2D& operator=(const CText2D&) = delete;
  ~CText2D();
  // Draws one formatted line at (x, y) in a 32-bit colour.
  int Draw(int x, int y, std::uint32_t color, const char* format, ...);
  Handle handle = 0;
  bool constructed = false;  // set once the engine has made the object
};

}  // namespace PelurianDll
