// Picture files made by the tests.
#include "support/bmp_file.h"

#include <fstream>

namespace TestBmp {

// The low byte goes first, as BMP fields are little-endian. The string must already reach at + 1,
// because nothing is appended.
void Put16(std::string& s, std::size_t at, std::uint32_t v) {
  s[at] = static_cast<char>(v & 0xFF);
  s[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string& s, std::size_t at, std::uint32_t v) {
  Put16(s, at, v & 0xFFFF);
  Put16(s, at + 2, v >> 16);
}

// Builds the 54 header bytes, the palette and then the pixels, which are taken as they are; rows
// must already be padded, as Rows24 does. Palette colours are 0xRRGGBB and are stored blue first.
std::string File(int width, int height, int bitsPerPixel, std::uint32_t compression,
                 const std::vector<std::uint32_t>& palette, const std::string& pixels) {
  std::string f(54, '\0');
  f[0] = 'B';
  f[1] = 'M';
  for (std::uint32_t c : palette) {
    f.push_back(static_cast<char>(c & 0xFF));
    f.push_back(static_cast<char>((c >> 8) & 0xFF));
    f.push_back(static_cast<char>((c >> 16) & 0xFF));
    f.push_back('\0');
  }
  const std::size_t offset = f.size();
  f += pixels;
  // Written after the pixels are added, as the field holds the size of the whole file.
  Put32(f, 2, static_cast<std::uint32_t>(f.size()));
  Put32(f, 10, static_cast<std::uint32_t>(offset));
  Put32(f, 14, 40);
  Put32(f, 18, static_cast<std::uint32_t>(width));
  Put32(f, 22, static_cast<std::uint32_t>(height));
  Put16(f, 26, 1);
  Put16(f, 28, static_cast<std::uint32_t>(bitsPerPixel));
  Put32(f, 30, compression);
  // A full palette, such as 256 colours at 8 bits, is written as 0, which BMP readers take as the
  // full number.
  const bool fullPalette = bitsPerPixel <= 8 && palette.size() == (std::size_t{1} << bitsPerPixel);
  Put32(f, 46, static_cast<std::uint32_t>(fullPalette ? 0 : palette.size()));
  return f;
}

std::string Rows24(int width, int height, const std::function<std::uint32_t(int x, int y)>& colour) {
  // Rows are padded to a multiple of four bytes: 5 pixels need 15 and take 16.
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
  std::string rows(stride * static_cast<std::size_t>(height), '\0');
  // A positive height means the bottom row comes first, so y runs down while line runs up.
  for (int y = height - 1, line = 0; y >= 0; --y, ++line) {
    char* at = rows.data() + static_cast<std::size_t>(line) * stride;
    for (int x = 0; x < width; ++x) {
      const std::uint32_t c = colour(x, y);
      *at++ = static_cast<char>(c & 0xFF);
      *at++ = static_cast<char>((c >> 8) & 0xFF);
      *at++ = static_cast<char>((c >> 16) & 0xFF);
    }
  }
  return rows;
}

void Write(const std::filesystem::path& path, const std::string& bytes) {
  // Binary mode keeps bytes equal to a newline from being changed on Windows.
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace TestBmp
