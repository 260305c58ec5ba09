// LoadImageA for bitmap files: the picture becomes a bitmap in the display's format
// (32 bits), as a device-dependent bitmap loaded from a file would be.
#include <string>

#include "platform/bmp_reader.h"
#include "platform/files.h"
#include "platform/gdi_internal.h"
#include "platform/gdi_objects.h"
#include "platform/win32.h"

HANDLE LoadImageA(HINSTANCE, LPCSTR name, UINT type, int, int, UINT flags) {
  if (!name || type != IMAGE_BITMAP || !(flags & LR_LOADFROMFILE)) return nullptr;
  // The pixels go straight into the bitmap: 32-bit rows top-down, side by side.
  std::string error;
  auto file = plat::ReadBmpBytes(name, &error);
  int width = 0, height = 0;
  GdiBitmap* bitmap = nullptr;
  if (file && plat::ReadBmpSize(*file, width, height, &error)) {
    bitmap = gdi::newBitmapFor(width, height, 32, false);
    if (!bitmap) error = "out of memory";
  }
  if (bitmap && !plat::DecodeBmpPixels(*file, reinterpret_cast<std::uint32_t*>(bitmap->bits()), &error)) {
    DeleteObject(bitmap);
    bitmap = nullptr;
  }
  if (!bitmap) plat::LogOnce(std::string("picture not loaded: ") + name + " (" + error + ")");
  return static_cast<void*>(bitmap);
}
