// LoadImageA for bitmap files: the picture becomes a bitmap in the display's format
// (32 bits), as a device-dependent bitmap loaded from a file would be.
#include <cstring>
#include <string>

#include "platform/bmp_reader.h"
#include "platform/files.h"
#include "platform/gdi_internal.h"
#include "platform/gdi_objects.h"
#include "platform/win32.h"

HANDLE LoadImageA(HINSTANCE, LPCSTR name, UINT type, int, int, UINT flags) {
  if (!name || type != IMAGE_BITMAP || !(flags & LR_LOADFROMFILE)) return nullptr;
  std::string error;
  auto image = plat::ReadBmpFile(name, &error);
  if (!image) {
    plat::LogOnce(std::string("picture not loaded: ") + name + " (" + error + ")");
    return nullptr;
  }
  GdiBitmap* bitmap = gdi::newBitmapFor(image->width, image->height, 32, false);
  if (!bitmap) return nullptr;
  for (int y = 0; y < image->height; ++y)
    std::memcpy(bitmap->row(y), image->pixels.data() + static_cast<std::size_t>(y) * image->width,
                static_cast<std::size_t>(image->width) * 4);
  return static_cast<void*>(bitmap);
}
