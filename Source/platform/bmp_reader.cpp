/*
 * Turns BMP files into 0x00RRGGBB pixels, top row first. parseHeader checks the headers and fills
 * a Header, on whose ranges the palette reader and both pixel decoders depend, so it has to
 * succeed before they run. ReadBmpFile loads the bytes through ReadBmpBytes, which checks the
 * headers before reading the rest, and passes them to DecodeBmp; that sizes the image and leaves
 * the choice between raw and run-length decoding to DecodeBmpPixels. ReadBmpFileSize stands apart,
 * with a short check of its own. Reasons for failure go to an optional error string.
 */
#include "platform/bmp_reader.h"

#include <unistd.h>

#include <cstring>
#include <limits>

#include "platform/files.h"

namespace plat {
namespace {

// Little-endian: the bytes 34 12 read as 0x1234. The casts to uint8_t matter where char is signed,
// as a byte of 0xFF would otherwise widen to 0xFFFFFFFF and swamp the other one. The caller must
// have checked that both bytes exist.
std::uint32_t u16(std::string_view f, std::size_t at) {
  return static_cast<std::uint8_t>(f[at]) | (static_cast<std::uint32_t>(static_cast<std::uint8_t>(f[at + 1])) << 8);
}
std::uint32_t u32(std::string_view f, std::size_t at) { return u16(f, at) | (u16(f, at + 2) << 16); }
std::int32_t s32(std::string_view f, std::size_t at) { return static_cast<std::int32_t>(u32(f, at)); }

// Returns false so that a check can set the reason and leave in one statement; the caller may pass
// null if it wants no reason.
bool fail(std::string* error, const char* why) {
  if (error) *error = why;
  return false;
}

constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitfields = 3;

// Meaningful only after parseHeader has returned true. The sides are 64-bit so that negating the
// lowest 32-bit height and multiplying the sides cannot overflow.
struct Header {
  std::int64_t width = 0;
  std::int64_t height = 0;  // rows, always positive here
  bool topDown = false;
  int bpp = 0;
  std::uint32_t compression = kRgb;
  std::size_t paletteAt = 0;
  int paletteEntries = 0;
  // Four bytes per colour, or three after the old 12-byte header.
  int paletteEntrySize = 4;
  std::size_t dataAt = 0;
};

// The rows of uncompressed pixels, each padded to four bytes.
std::size_t rawStride(const Header& h) { return static_cast<std::size_t>(((h.width * h.bpp + 31) / 32) * 4); }
// A width of 5 at 24 bits has (120 + 31) / 32 = 4 words, so 16 bytes per row.
std::size_t rawBytes(const Header& h) { return rawStride(h) * static_cast<std::size_t>(h.height); }

// The most of a file's first bytes that its headers take: the largest info header, or
// the 40-byte one with the three colour masks after it.
constexpr std::size_t kHeadBytes = 14 + 124;

// 12 is the old short header with 16-bit sides. The others begin with the same 40 bytes, which is
// why parseHeader can read them at the same offsets.
bool knownInfoSize(std::uint32_t infoSize) {
  return infoSize == 12 || infoSize == 40 || infoSize == 52 || infoSize == 56 || infoSize == 108 || infoSize == 124;
}

// The headers of a file of `fileSize` bytes whose first bytes (at least kHeadBytes of them
// when it is that long) are `f`: every size, count and offset is checked against the
// file's size, so a file refused here is refused before its pixels are read.
bool parseHeader(std::string_view f, std::size_t fileSize, Header& h, std::string* error) {
  // Both lengths are tested because `f` may be just the head of a larger file.
  if (fileSize < 14 + 12 || f.size() < 14 + 12) return fail(error, "file too short for its headers");
  if (f[0] != 'B' || f[1] != 'M') return fail(error, "not a BMP file");
  const std::uint32_t dataOffset = u32(f, 10);
  const std::uint32_t infoSize = u32(f, 14);
  if (!knownInfoSize(infoSize)) return fail(error, "unknown header size");
  std::size_t afterHeader = 14 + static_cast<std::size_t>(infoSize);
  // The short header has unsigned sides, so no top-down form, and no compression or colour count:
  // the table is always full, 2 to the power of the depth.
  if (infoSize == 12) {
    h.width = u16(f, 18);
    h.height = u16(f, 20);
    if (u16(f, 22) != 1) return fail(error, "planes is not 1");
    h.bpp = static_cast<int>(u16(f, 24));
    h.paletteEntrySize = 3;
    h.paletteEntries = h.bpp <= 8 ? 1 << h.bpp : 0;
  } else {
    if (fileSize < afterHeader || f.size() < 14 + 40) return fail(error, "file too short for its headers");
    h.width = s32(f, 18);
    h.height = s32(f, 22);
    if (u16(f, 26) != 1) return fail(error, "planes is not 1");
    h.bpp = static_cast<int>(u16(f, 28));
    h.compression = u32(f, 30);
    const std::uint32_t used = u32(f, 46);
    if (h.bpp <= 8) {
      if (used > (1u << h.bpp)) return fail(error, "colour table larger than the depth allows");
      // A count of 0 means a full table, such as 256 colours at 8 bits. Deeper pictures keep 0
      // entries, whatever count the file states.
      h.paletteEntries = used == 0 ? 1 << h.bpp : static_cast<int>(used);
    }
    if (h.compression == kBitfields) {
      // The three masks follow a 40-byte header; larger headers hold them inside.
      if (infoSize == 40) afterHeader += 12;
      // The masks lie at byte 54 in both cases, so one check serves them all.
      if (fileSize < 14 + 40 + 12 || f.size() < 14 + 40 + 12) return fail(error, "file too short for its masks");
      // Only the plain red, green, blue layout is accepted, since decodeRaw takes the bytes of a
      // 32-bit pixel in that fixed order.
      if (h.bpp != 32 || u32(f, 54) != 0x00FF0000u || u32(f, 58) != 0x0000FF00u || u32(f, 62) != 0x000000FFu)
        return fail(error, "unsupported bit fields");
    }
  }
  if (h.bpp != 1 && h.bpp != 4 && h.bpp != 8 && h.bpp != 24 && h.bpp != 32) return fail(error, "unsupported depth");
  switch (h.compression) {
    case kRgb: break;
    case kRle8:
      if (h.bpp != 8) return fail(error, "RLE8 needs 8 bits per pixel");
      break;
    case kRle4:
      if (h.bpp != 4) return fail(error, "RLE4 needs 4 bits per pixel");
      break;
    case kBitfields: break;
    default: return fail(error, "unsupported compression");
  }
  // A negative height marks rows stored from the top. The sign moves into topDown, so the limits
  // below and the decoders see a positive count.
  if (h.height < 0) {
    if (h.compression == kRle8 || h.compression == kRle4) return fail(error, "top-down RLE picture");
    h.topDown = true;
    h.height = -h.height;
  }
  if (h.width <= 0 || h.height <= 0) return fail(error, "empty picture");
  if (h.width > kBmpMaxSide || h.height > kBmpMaxSide || h.width * h.height > kBmpMaxPixels)
    return fail(error, "picture too large");
  h.paletteAt = afterHeader;
  const std::size_t paletteEnd = h.paletteAt + static_cast<std::size_t>(h.paletteEntries) * h.paletteEntrySize;
  if (paletteEnd > fileSize) return fail(error, "colour table runs past the end of the file");
  if (dataOffset < afterHeader || dataOffset >= fileSize) return fail(error, "pixel data offset out of range");
  h.dataAt = dataOffset;
  // The length of run-length data is not known before decoding, so decodeRle checks it as it goes.
  if (h.compression != kRle8 && h.compression != kRle4 && h.dataAt + rawBytes(h) > fileSize)
    return fail(error, "pixel data truncated");
  return true;
}

// Entries are stored blue, green, red; a fourth byte is skipped. Needs the whole file in `f`: the
// reads are unchecked and lean on parseHeader having placed the table within the file.
void readPalette(std::string_view f, const Header& h, std::uint32_t palette[256]) {
  std::memset(palette, 0, sizeof(std::uint32_t) * 256);  // entries past the table read as black
  for (int i = 0; i < h.paletteEntries; ++i) {
    const std::size_t at = h.paletteAt + static_cast<std::size_t>(i) * h.paletteEntrySize;
    const auto b = static_cast<std::uint8_t>(f[at]), g = static_cast<std::uint8_t>(f[at + 1]),
               r = static_cast<std::uint8_t>(f[at + 2]);
    palette[i] = (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) | b;
  }
}

bool decodeRaw(std::string_view f, const Header& h, const std::uint32_t palette[256], std::uint32_t* pixels,
               std::string* error) {
  const std::size_t stride = rawStride(h);
  // Tested against the bytes actually in hand, because the loops below read through a bare
  // pointer.
  if (h.dataAt + rawBytes(h) > f.size()) return fail(error, "pixel data truncated");
  const auto* data = reinterpret_cast<const std::uint8_t*>(f.data() + h.dataAt);
  for (std::int64_t y = 0; y < h.height; ++y) {
    // In a bottom-up picture of height 3, output row 0 comes from stored row 2.
    const std::uint8_t* row = data + stride * static_cast<std::size_t>(h.topDown ? y : h.height - 1 - y);
    std::uint32_t* out = pixels + static_cast<std::size_t>(y * h.width);
    for (std::int64_t x = 0; x < h.width; ++x) {
      std::uint32_t p = 0;
      switch (h.bpp) {
        // The leftmost pixel is the highest bit: x = 9 reads byte 1 shifted right by 6.
        case 1: p = palette[(row[x >> 3] >> (7 - (x & 7))) & 1]; break;
        // The left pixel of each pair is in the high four bits.
        case 4: p = palette[(row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF]; break;
        case 8: p = palette[row[x]]; break;
        case 24: {
          const std::uint8_t* q = row + x * 3;
          p = (static_cast<std::uint32_t>(q[2]) << 16) | (static_cast<std::uint32_t>(q[1]) << 8) | q[0];
          break;
        }
        // The fourth byte is dropped, so the top byte of the result stays 0 as for the other
        // depths.
        default: {
          const std::uint8_t* q = row + x * 4;
          p = (static_cast<std::uint32_t>(q[2]) << 16) | (static_cast<std::uint32_t>(q[1]) << 8) | q[0];
          break;
        }
      }
      out[x] = p;
    }
  }
  return true;
}

// Run-length encoded pixels (always bottom-up). Pixels the runs do not reach keep
// colour 0 of the table; pixels placed outside the picture are dropped.
bool decodeRle(std::string_view f, const Header& h, const std::uint32_t palette[256], std::uint32_t* pixels,
               std::string* error) {
  // Both encodings share the same codes and differ only in how a byte gives pixels: one index of 8
  // bits, or two of 4.
  const bool four = h.compression == kRle4;
  std::size_t at = h.dataAt;
  const std::size_t end = f.size();
  std::int64_t x = 0, y = 0;  // y counted from the bottom row
  std::fill_n(pixels, static_cast<std::size_t>(h.width * h.height), palette[0]);
  auto put = [&](unsigned index) {
    if (x < h.width && y < h.height)
      pixels[static_cast<std::size_t>((h.height - 1 - y) * h.width + x)] = palette[index & 0xFF];
    // x advances even when the pixel is dropped, so what follows in the same row keeps its place.
    ++x;
  };
  auto byteAt = [&](std::size_t i) { return static_cast<std::uint8_t>(f[i]); };
  // Ends at the end-of-picture code or once y passes the top row. Data that runs out before either
  // is an error.
  while (y < h.height) {
    if (at + 2 > end) return fail(error, "run-length data truncated");
    const unsigned count = byteAt(at), value = byteAt(at + 1);
    at += 2;
    if (count > 0) {  // a run of `count` pixels
      // Already past the right edge, the whole run would be dropped, so just its length is added.
      if (x >= h.width) {
        x += count;
      } else {
        // Four-bit runs alternate the two halves of the byte: count 5 with value 0x12 gives 1, 2,
        // 1, 2, 1.
        for (unsigned i = 0; i < count; ++i) put(four ? ((i & 1) ? value & 0xF : value >> 4) : value);
      }
      continue;
    }
    if (value == 0) {  // end of line
      x = 0;
      ++y;
      continue;
    }
    if (value == 1) break;  // end of picture
    if (value == 2) {       // move
      if (at + 2 > end) return fail(error, "run-length data truncated");
      // The offsets are unsigned, so a move goes right and up, never back. It may leave the
      // picture, and y beyond the top ends the loop.
      x += byteAt(at);
      y += byteAt(at + 1);
      at += 2;
      continue;
    }
    // Literal pixels, padded to a 16-bit boundary.
    const unsigned n = value;
    // n is at least 3 here, as 0 to 2 are the codes handled above. Five 4-bit pixels take 3 bytes,
    // padded to 4.
    const std::size_t bytes = four ? (n + 1) / 2 : n;
    const std::size_t padded = (bytes + 1) & ~static_cast<std::size_t>(1);
    if (at + padded > end) return fail(error, "run-length data truncated");
    for (unsigned i = 0; i < n; ++i) {
      const unsigned b = byteAt(at + (four ? i / 2 : i));
      put(four ? ((i & 1) ? b & 0xF : b >> 4) : b);
    }
    at += padded;
  }
  return true;
}

}  // namespace

// Makes the full header check, so the size is one that the decoders accept; width and height are
// left alone on failure.
bool ReadBmpSize(std::string_view file, int& width, int& height, std::string* error) {
  Header h;
  if (!parseHeader(file, file.size(), h, error)) return false;
  width = static_cast<int>(h.width);
  height = static_cast<int>(h.height);
  return true;
}

// `out` must have room for width * height pixels as given by ReadBmpSize. It may be partly written
// when run-length data turns out bad.
bool DecodeBmpPixels(std::string_view file, std::uint32_t* out, std::string* error) {
  Header h;
  if (!parseHeader(file, file.size(), h, error)) return false;
  std::uint32_t palette[256];
  readPalette(file, h, palette);
  return (h.compression == kRle8 || h.compression == kRle4) ? decodeRle(file, h, palette, out, error)
                                                            : decodeRaw(file, h, palette, out, error);
}

std::optional<BmpImage> DecodeBmp(std::string_view file, std::string* error) {
  BmpImage img;
  if (!ReadBmpSize(file, img.width, img.height, error)) return std::nullopt;
  img.pixels.resize(static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height));
  if (!DecodeBmpPixels(file, img.pixels.data(), error)) return std::nullopt;
  return img;
}

// Checks just the signature, header size and sides, not the depth, compression or size limits, so
// a true result does not mean that DecodeBmp will take the file.
bool ReadBmpFileSize(const std::string& path, int& width, int& height) {
  const int fd = OpenRegularFile(path);
  if (fd < 0) return false;
  // The file header and the first fields of the info header: through the height.
  char head[26];
  const std::size_t used = ReadFileAt(fd, 0, head, sizeof head);
  ::close(fd);
  const std::string_view f(head, used);
  // 22 bytes reach through the height of the 12-byte header; the others, with 32-bit sides, need
  // 26.
  if (f.size() < 22 || f[0] != 'B' || f[1] != 'M') return false;
  const std::uint32_t infoSize = u32(f, 14);
  if (!knownInfoSize(infoSize) || (infoSize != 12 && f.size() < 26)) return false;
  std::int64_t w = infoSize == 12 ? u16(f, 18) : s32(f, 18);
  std::int64_t h = infoSize == 12 ? u16(f, 20) : s32(f, 22);
  if (h < 0) h = -h;  // top-down rows
  // The lowest 32-bit height, -2147483648, turns positive in 64 bits and is refused here because
  // it does not fit an int.
  if (w <= 0 || h <= 0 || w > std::numeric_limits<int>::max() || h > std::numeric_limits<int>::max()) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

std::optional<std::string> ReadBmpBytes(const std::string& path, std::string* error) {
  FileFault fault = FileFault::kNone;
  std::size_t size = 0;
  const int fd = OpenRegularFile(path, &fault, &size);
  if (fd >= 0 && size > static_cast<std::size_t>(kBmpMaxFileBytes)) fault = FileFault::kTooLarge;
  // The headers first: a file they refuse is not read any further.
  char head[kHeadBytes];
  Header h;
  // The && keeps the head from being read when the file did not open or is too large.
  const bool headersRead = fault == FileFault::kNone &&
                           parseHeader(std::string_view(head, ReadFileAt(fd, 0, head, sizeof head)), size, h, error);
  std::optional<std::string> bytes;
  if (headersRead) {
    // Memory for the whole file is taken only now, after the size limit and the headers have
    // passed.
    bytes.emplace(size, '\0');
    // Fewer bytes than the size found at opening count as a failed read, so a partial file is not
    // returned.
    if (ReadFileAt(fd, 0, bytes->data(), size) != size) {
      fault = FileFault::kUnreadable;
      bytes.reset();
    }
  }
  if (fd >= 0) ::close(fd);
  // When the headers were refused, fault is still kNone and the reason parseHeader gave is kept.
  if (fault != FileFault::kNone && error) {
    switch (fault) {
      case FileFault::kTooLarge: *error = "file too large"; break;
      case FileFault::kUnreadable: *error = "cannot read file"; break;
      default: *error = "cannot open file"; break;
    }
  }
  return bytes;
}

std::optional<BmpImage> ReadBmpFile(const std::string& path, std::string* error) {
  auto bytes = ReadBmpBytes(path, error);
  if (!bytes) return std::nullopt;
  // The headers are parsed again from the loaded bytes, so the offsets used for decoding belong to
  // this very buffer, even if the file changed between the two reads.
  return DecodeBmp(*bytes, error);
}

}  // namespace plat
