// TrueType text: CreateFontA, CreateFontIndirectA and TextOutA, drawn with FreeType
// from the IPA Gothic and Mincho faces. Text arrives as CP932 bytes.
//
// Font description as GDI reads it:
// - lfHeight > 0 is the cell height (ascent + descent), < 0 the character (em)
//   height, 0 a default cell of 16 pixels;
// - lfWidth is the average width, i.e. half the advance of a full-width character;
//   0 keeps the natural proportions;
// - lfWeight >= 700 is bold (emboldened outlines, advances unchanged);
// - a face name with "明朝" or "Mincho" in it is the Mincho face, any other the Gothic;
// - escapement 2700 turns the line to run downward, its cell lying to the left of the
//   reference point; with a face name starting with "@" the full-width characters
//   then stand upright, the half-width ones lie on their side.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/gdi_internal.h"
#include "platform/gdi_objects.h"
#include "platform/win32.h"

namespace {

constexpr int kDefaultCell = 16;
constexpr int kMaxPixels = 1024;  // largest em size we render
constexpr std::size_t kMaxCachedGlyphs = 8192;

enum FaceId { kGothic = 0, kMincho = 1 };

const char* const kGothicFiles[] = {
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
    "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
};
const char* const kMinchoFiles[] = {
    "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf",
    "/usr/share/fonts/truetype/fonts-japanese-mincho.ttf",
    "/usr/share/fonts/opentype/ipafont-mincho/ipamp.ttf",
};

struct Face {
  FT_Face face = nullptr;
  int units = 1000;     // units per em
  int cellAscent = 0;   // the cell above the baseline (font units)
  int cellDescent = 0;  // the cell below it
  int emAscent = 0;     // the em box above the baseline (for upright characters)
  int emDescent = 0;
};

struct Glyph {
  int left = 0;  // from the pen to the first column
  int top = 0;   // from the baseline up to the first row
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;
  // The rectangle [inkLeft, inkRight) x [inkTop, inkBottom) of the glyph's own columns and
  // rows holding every pixel with some coverage; empty when none has.
  int inkLeft = 0, inkTop = 0, inkRight = 0, inkBottom = 0;
  // The coverage of that rectangle alone, its rows padded with zeros to inkStride, a
  // multiple of four, so that it can be read four pixels at a time.
  int inkStride = 0;
  std::vector<std::uint8_t> ink;
};

// What one TextOutA needs to know of the selected font.
struct Layout {
  Face* face = nullptr;
  FaceId id = kGothic;
  bool bold = false;
  int cell = kDefaultCell;  // cell height in pixels
  int ascent = 0;           // cell ascent in pixels
  int emY = 0;              // em size across the line's "up" direction
  int emX = 0;              // em size along the line
  bool vertical = false;
  bool upright = false;
};

class FontEngine {
 public:
  static FontEngine& get() {
    static FontEngine* engine = new FontEngine();  // never torn down
    return *engine;
  }

  std::mutex mutex;

  Face* face(FaceId id) {
    if (!tried_[id]) {
      tried_[id] = true;
      load(id);
    }
    if (faces_[id].face) return &faces_[id];
    const FaceId other = id == kGothic ? kMincho : kGothic;
    if (!tried_[other]) {
      tried_[other] = true;
      load(other);
    }
    return faces_[other].face ? &faces_[other] : nullptr;
  }

  // The glyph of `cp` rendered at xPx x yPx pixels per em; null when it cannot be.
  const Glyph* glyph(const Layout& l, char32_t cp, int xPx, int yPx) {
    const std::uint64_t key = (static_cast<std::uint64_t>(cp) & 0x1FFFFF) | (static_cast<std::uint64_t>(xPx) << 21) |
                              (static_cast<std::uint64_t>(yPx) << 32) | (static_cast<std::uint64_t>(l.bold) << 43) |
                              (static_cast<std::uint64_t>(l.face == &faces_[kMincho]) << 44);
    auto found = cache_.find(key);
    if (found != cache_.end()) return &found->second;
    if (cache_.size() >= kMaxCachedGlyphs) cache_.clear();
    Glyph g;
    FT_Face f = l.face->face;
    if (FT_Set_Pixel_Sizes(f, static_cast<FT_UInt>(xPx), static_cast<FT_UInt>(yPx)) != 0) return nullptr;
    const FT_UInt index = FT_Get_Char_Index(f, cp);
    if (FT_Load_Glyph(f, index, FT_LOAD_NO_BITMAP) != 0) return nullptr;
    FT_GlyphSlot slot = f->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE && l.bold) {
      const FT_Pos strength = std::max<FT_Pos>(std::min(xPx, yPx) * 64 / 24, 32);
      FT_Outline_Embolden(&slot->outline, strength);
      FT_Outline_Translate(&slot->outline, -strength / 2, -strength / 2);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return nullptr;
    const FT_Bitmap& bm = slot->bitmap;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.width = static_cast<int>(bm.width);
    g.height = static_cast<int>(bm.rows);
    g.coverage.resize(static_cast<std::size_t>(g.width) * g.height);
    for (int r = 0; r < g.height; ++r) {
      const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(r) * bm.pitch;
      if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
        for (int c = 0; c < g.width; ++c) g.coverage[r * g.width + c] = (src[c >> 3] & (0x80 >> (c & 7))) ? 255 : 0;
      } else {
        std::memcpy(&g.coverage[static_cast<std::size_t>(r) * g.width], src, static_cast<std::size_t>(g.width));
      }
    }
    g.inkLeft = g.width;
    g.inkTop = g.height;
    for (int r = 0; r < g.height; ++r) {
      for (int c = 0; c < g.width; ++c) {
        if (g.coverage[static_cast<std::size_t>(r) * g.width + c] == 0) continue;
        g.inkLeft = std::min(g.inkLeft, c);
        g.inkRight = std::max(g.inkRight, c + 1);
        g.inkTop = std::min(g.inkTop, r);
        g.inkBottom = std::max(g.inkBottom, r + 1);
      }
    }
    if (g.inkLeft >= g.inkRight) g.inkLeft = g.inkTop = g.inkRight = g.inkBottom = 0;
    g.inkStride = (g.inkRight - g.inkLeft + 3) & ~3;
    g.ink.assign(static_cast<std::size_t>(g.inkStride) * static_cast<std::size_t>(g.inkBottom - g.inkTop), 0);
    for (int r = g.inkTop; r < g.inkBottom; ++r)
      std::memcpy(&g.ink[static_cast<std::size_t>(r - g.inkTop) * g.inkStride],
                  &g.coverage[static_cast<std::size_t>(r) * g.width + g.inkLeft],
                  static_cast<std::size_t>(g.inkRight - g.inkLeft));
    return &cache_.emplace(key, std::move(g)).first->second;
  }

  // Advance of `cp` in pixels when an em along the line is emAlong pixels; kept once
  // worked out, as the glyphs are.
  int advance(const Face& face, char32_t cp, int emAlong) {
    const std::uint64_t key = (static_cast<std::uint64_t>(cp) & 0x1FFFFF) |
                              (static_cast<std::uint64_t>(emAlong) << 21) |
                              (static_cast<std::uint64_t>(&face == &faces_[kMincho]) << 44);
    auto found = advances_.find(key);
    if (found != advances_.end()) return found->second;
    if (advances_.size() >= kMaxCachedGlyphs) advances_.clear();
    const FT_UInt index = FT_Get_Char_Index(face.face, cp);
    FT_Fixed units = 0;
    if (FT_Get_Advance(face.face, index, FT_LOAD_NO_SCALE, &units) != 0) units = face.units / 2;
    const int pixels = static_cast<int>(std::lround(static_cast<double>(units) * emAlong / face.units));
    advances_.emplace(key, pixels);
    return pixels;
  }

  // The advances of the line being drawn (used under the mutex).
  std::vector<int> lineAdvances;

 private:
  FontEngine() {
    if (FT_Init_FreeType(&library_) != 0) {
      library_ = nullptr;
      plat::LogOnce("FreeType could not start; text is not drawn");
    }
  }

  void load(FaceId id) {
    if (!library_) return;
    const auto& files = id == kGothic ? kGothicFiles : kMinchoFiles;
    for (const char* path : files) {
      FT_Face f = nullptr;
      if (FT_New_Face(library_, path, 0, &f) != 0) continue;
      if (!FT_IS_SCALABLE(f) || f->units_per_EM == 0) {
        FT_Done_Face(f);
        continue;
      }
      Face& out = faces_[id];
      out.face = f;
      out.units = f->units_per_EM;
      out.emAscent = f->ascender;
      out.emDescent = -f->descender;
      // The cell is the face's ascender to descender: for these faces exactly the em
      // box, as the game's layouts expect (their Windows metrics add extra descent).
      out.cellAscent = f->ascender;
      out.cellDescent = -f->descender;
      const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2));
      if (out.cellAscent + out.cellDescent <= 0 && os2) {
        out.cellAscent = os2->usWinAscent;
        out.cellDescent = os2->usWinDescent;
      }
      if (out.cellAscent + out.cellDescent <= 0) {
        out.cellAscent = out.units * 7 / 8;
        out.cellDescent = out.units - out.cellAscent;
      }
      if (out.emAscent + out.emDescent <= 0) {
        out.emAscent = out.cellAscent;
        out.emDescent = out.cellDescent;
      }
      return;
    }
    plat::LogOnce(std::string("No ") + (id == kGothic ? "Gothic" : "Mincho") +
                  " font found (fonts-ipafont-gothic / fonts-ipafont-mincho)");
  }

  FT_Library library_ = nullptr;
  Face faces_[2];
  bool tried_[2] = {false, false};
  std::unordered_map<std::uint64_t, Glyph> cache_;
  std::unordered_map<std::uint64_t, int> advances_;
};

bool containsNoCase(std::string_view haystack, std::string_view needle) {
  if (needle.size() > haystack.size()) return false;
  for (std::size_t i = 0; i + needle.size() <= haystack.size(); ++i) {
    bool same = true;
    for (std::size_t k = 0; k < needle.size() && same; ++k) {
      char a = haystack[i + k], b = needle[k];
      if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
      if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
      same = a == b;
    }
    if (same) return true;
  }
  return false;
}

// Only whole characters count: a trail byte followed by a lead byte must not fake a
// match in the middle of two other characters.
bool containsCp932(std::string_view haystack, std::string_view needle) {
  for (std::size_t i = 0; i + needle.size() <= haystack.size();) {
    if (haystack.compare(i, needle.size(), needle) == 0) return true;
    i += plat::IsCp932Lead(static_cast<unsigned char>(haystack[i])) ? 2 : 1;
  }
  return false;
}

Layout layoutOf(FontEngine& engine, const GdiFont* font) {
  Layout l;
  LOGFONTA lf = {};
  if (font) lf = font->logFont;
  const std::string_view name(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE));
  const bool at = !name.empty() && name[0] == '@';
  const std::string_view base = at ? name.substr(1) : name;
  l.id = containsCp932(base, "明朝") || containsNoCase(base, "mincho") ? kMincho : kGothic;
  l.face = engine.face(l.id);
  l.bold = lf.lfWeight >= FW_BOLD;
  int escapement = static_cast<int>(lf.lfEscapement % 3600);
  if (escapement < 0) escapement += 3600;
  l.vertical = escapement == 2700;
  l.upright = l.vertical && at;
  if (!l.face) return l;
  const Face& f = *l.face;
  const int cellUnits = f.cellAscent + f.cellDescent;
  const long height = lf.lfHeight;
  if (height > 0) {
    l.cell = static_cast<int>(std::min<long>(height, kMaxPixels));
    l.emY = static_cast<int>(std::lround(static_cast<double>(l.cell) * f.units / cellUnits));
  } else if (height < 0) {
    l.emY = static_cast<int>(std::min<long>(-static_cast<long long>(height), kMaxPixels));
    l.cell = static_cast<int>(std::lround(static_cast<double>(l.emY) * cellUnits / f.units));
  } else {
    l.cell = kDefaultCell;
    l.emY = static_cast<int>(std::lround(static_cast<double>(l.cell) * f.units / cellUnits));
  }
  l.emY = std::clamp(l.emY, 1, kMaxPixels);
  l.cell = std::max(l.cell, 1);
  l.ascent = static_cast<int>(std::lround(static_cast<double>(l.cell) * f.cellAscent / cellUnits));
  const long long width = std::llabs(static_cast<long long>(lf.lfWidth));
  l.emX = width > 0 ? static_cast<int>(std::min<long long>(width * 2, kMaxPixels)) : l.emY;
  return l;
}

bool isNarrow(char32_t cp) { return cp < 0x80 || (cp >= 0xFF61 && cp <= 0xFF9F); }

// Full-width characters that a vertical line shows turned on their side: long marks,
// dashes, brackets and the like, whose upright form would cross the column.
bool turnsInColumn(char32_t cp) {
  switch (cp) {
    case 0x30FC:
    case 0xFF5E:
    case 0x301C:
    case 0xFF0D:
    case 0x2014:
    case 0x2015:
    case 0x2026:
    case 0x2025:
    case 0x3008:
    case 0x3009:
    case 0x300A:
    case 0x300B:
    case 0x300C:
    case 0x300D:
    case 0x300E:
    case 0x300F:
    case 0x3010:
    case 0x3011:
    case 0x3014:
    case 0x3015:
    case 0xFF08:
    case 0xFF09:
    case 0xFF3B:
    case 0xFF3D:
    case 0xFF5B:
    case 0xFF5D:
    case 0xFF1C:
    case 0xFF1D:
    case 0xFF1E:
    case 0xFF1A:
    case 0xFF1B: return true;
    default: return false;
  }
}

// Commas and full stops sit in the lower left of a horizontal cell and in the upper
// right of a vertical one.
bool movesInColumn(char32_t cp) { return cp == 0x3001 || cp == 0x3002 || cp == 0xFF0C || cp == 0xFF0E; }

#if defined(__SSE2__)
// Four 32-bit pixels at `p` mixed with the text colour `text` (blue, green, red, 0 twice,
// as 16-bit lanes) by the four coverages at `cov`: each channel becomes
// (p * (255 - k) + t * k + 127) / 255, and the reserved byte stays. For x up to 255 * 255
// + 127, x / 255 is (x + (x >> 8) + 1) >> 8, all of it within 16 bits.
inline void blendFour(std::uint8_t* p, const std::uint8_t* cov, __m128i text) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i channels = _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0);
  const __m128i full = _mm_set1_epi16(255), half = _mm_set1_epi16(127), one = _mm_set1_epi16(1);
  int four;
  std::memcpy(&four, cov, 4);
  const __m128i k16 = _mm_unpacklo_epi8(_mm_cvtsi32_si128(four), zero);  // k0 k1 k2 k3
  const __m128i kk = _mm_unpacklo_epi16(k16, k16);                       // k0 k0 k1 k1 ...
  const __m128i kLow = _mm_and_si128(_mm_unpacklo_epi32(kk, kk), channels);
  const __m128i kHigh = _mm_and_si128(_mm_unpackhi_epi32(kk, kk), channels);
  const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  auto mix = [&](__m128i dst, __m128i k) {
    const __m128i x =
        _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(dst, _mm_sub_epi16(full, k)), _mm_mullo_epi16(text, k)), half);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), one), 8);
  };
  const __m128i low = mix(_mm_unpacklo_epi8(d, zero), kLow);
  const __m128i high = mix(_mm_unpackhi_epi8(d, zero), kHigh);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(low, high));
}
#endif

// Writes coverage into the target bitmap in one colour.
class Painter {
 public:
  Painter(GdiBitmap& bm, COLORREF color) : bm_(bm), pixel_(gdi::toPixel(color)) {
    if (bm.bitsPerPixel == 8) index_ = gdi::nearestIndex(bm.colors, 256, pixel_);
    if (bm.bitsPerPixel == 1) index_ = gdi::nearestIndex(bm.colors, 2, pixel_);
  }

  // Notes the rectangle the plotted pixels lie in.
  ~Painter() {
    if (left_ < right_) bm_.Wrote(left_, top_, right_, bottom_);
  }

  // Draws glyph `g` with its first column at x and first row at y when all its ink lies
  // inside a 32-bit bitmap, as plot() would pixel by pixel; false (nothing drawn) otherwise.
  bool glyph32(const Glyph& g, long long x, long long y) {
    if (bm_.bitsPerPixel != 32) return false;
    if (g.inkLeft >= g.inkRight) return true;
    const long long left = x + g.inkLeft, right = x + g.inkRight;
    const long long top = y + g.inkTop, bottom = y + g.inkBottom;
    if (left < 0 || top < 0 || right > bm_.width || bottom > bm_.height) return false;
    left_ = std::min(left_, static_cast<int>(left));
    right_ = std::max(right_, static_cast<int>(right));
    top_ = std::min(top_, static_cast<int>(top));
    bottom_ = std::max(bottom_, static_cast<int>(bottom));
    const unsigned blue = pixel_ & 0xFF, green = (pixel_ >> 8) & 0xFF, red = (pixel_ >> 16) & 0xFF;
    const int n = g.inkRight - g.inkLeft;
#if defined(__SSE2__)
    // Groups of four pixels that lie inside the row (the padding's pixels take no ink).
    const int fours = left + g.inkStride <= bm_.width ? g.inkStride : n & ~3;
    const __m128i text =
        _mm_setr_epi16(static_cast<short>(blue), static_cast<short>(green), static_cast<short>(red), 0,
                       static_cast<short>(blue), static_cast<short>(green), static_cast<short>(red), 0);
#endif
    for (int r = g.inkTop; r < g.inkBottom; ++r) {
      const std::uint8_t* __restrict cov = &g.ink[static_cast<std::size_t>(r - g.inkTop) * g.inkStride];
      std::uint8_t* __restrict p = bm_.row(static_cast<int>(y + r)) + static_cast<std::size_t>(left) * 4;
      int c = 0;
#if defined(__SSE2__)
      for (; c < fours; c += 4) blendFour(p + 4 * c, cov + c, text);
#endif
      // No coverage keeps the pixel as it is: (p * 255 + 127) / 255 is p.
      for (; c < n; ++c) {
        std::uint8_t* q = p + 4 * c;
        const unsigned k = cov[c], keep = 255 - k;
        q[0] = static_cast<std::uint8_t>((q[0] * keep + blue * k + 127) / 255);
        q[1] = static_cast<std::uint8_t>((q[1] * keep + green * k + 127) / 255);
        q[2] = static_cast<std::uint8_t>((q[2] * keep + red * k + 127) / 255);
      }
    }
    return true;
  }

  void plot(int x, int y, unsigned coverage) {
    if (coverage == 0 || x < 0 || y < 0 || x >= bm_.width || y >= bm_.height) return;
    left_ = std::min(left_, x);
    right_ = std::max(right_, x + 1);
    top_ = std::min(top_, y);
    bottom_ = std::max(bottom_, y + 1);
    std::uint8_t* row = bm_.row(y);
    switch (bm_.bitsPerPixel) {
      case 32: {
        std::uint8_t* p = row + static_cast<std::size_t>(x) * 4;
        const unsigned keep = 255 - coverage;
        p[0] = static_cast<std::uint8_t>((p[0] * keep + (pixel_ & 0xFF) * coverage + 127) / 255);
        p[1] = static_cast<std::uint8_t>((p[1] * keep + ((pixel_ >> 8) & 0xFF) * coverage + 127) / 255);
        p[2] = static_cast<std::uint8_t>((p[2] * keep + ((pixel_ >> 16) & 0xFF) * coverage + 127) / 255);
        break;
      }
      case 8:
        if (coverage >= 128) row[x] = static_cast<std::uint8_t>(index_);
        break;
      case 1:
        if (coverage >= 128) {
          const std::uint8_t bit = static_cast<std::uint8_t>(0x80 >> (x & 7));
          if (index_) {
            row[x >> 3] |= bit;
          } else {
            row[x >> 3] &= static_cast<std::uint8_t>(~bit);
          }
        }
        break;
      default: break;
    }
  }

 private:
  GdiBitmap& bm_;
  std::uint32_t pixel_;
  int index_ = 0;
  int left_ = 1 << 30, top_ = 1 << 30, right_ = -(1 << 30), bottom_ = -(1 << 30);
};

}  // namespace

HFONT CreateFontIndirectA(const LOGFONTA* logFont) {
  if (!logFont) return nullptr;
  auto* font = new (std::nothrow) GdiFont();
  if (!font) return nullptr;
  font->logFont = *logFont;
  font->logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
  gdi::registerObject(font);
  return font;
}

HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                  DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                  DWORD pitchAndFamily, LPCSTR faceName) {
  LOGFONTA lf = {};
  lf.lfHeight = height;
  lf.lfWidth = width;
  lf.lfEscapement = escapement;
  lf.lfOrientation = orientation;
  lf.lfWeight = weight;
  lf.lfItalic = static_cast<BYTE>(italic);
  lf.lfUnderline = static_cast<BYTE>(underline);
  lf.lfStrikeOut = static_cast<BYTE>(strikeOut);
  lf.lfCharSet = static_cast<BYTE>(charSet);
  lf.lfOutPrecision = static_cast<BYTE>(outPrecision);
  lf.lfClipPrecision = static_cast<BYTE>(clipPrecision);
  lf.lfQuality = static_cast<BYTE>(quality);
  lf.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
  if (faceName) {
    std::strncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
    lf.lfFaceName[LF_FACESIZE - 1] = '\0';
  }
  return CreateFontIndirectA(&lf);
}

BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int count) {
  if (!gdi::isLiveDC(dc) || !dc->bitmap || count < 0 || (count > 0 && !text)) return FALSE;
  if (count == 0) return TRUE;
  const std::u32string chars = plat::Cp932ToUtf32(std::string_view(text, static_cast<std::size_t>(count)));

  FontEngine& engine = FontEngine::get();
  std::lock_guard<std::mutex> lock(engine.mutex);
  const Layout l = layoutOf(engine, dc->font);
  if (!l.face) return FALSE;
  GdiBitmap& bm = *dc->bitmap;

  // Advances along the line, in pixels.
  std::vector<int>& advances = engine.lineAdvances;
  advances.resize(chars.size());
  long long total = 0;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    advances[i] = engine.advance(*l.face, chars[i], l.emX);
    total += advances[i];
  }
  const int length = static_cast<int>(std::min<long long>(total, 1 << 20));

  if (dc->bkMode == OPAQUE) {
    if (l.vertical) {
      gdi::fillRect(bm, x - l.cell, y, x, y + length, dc->bkColor);
    } else {
      gdi::fillRect(bm, x, y, x + length, y + l.cell, dc->bkColor);
    }
  }

  Painter painter(bm, dc->textColor);
  long long pen = l.vertical ? y : x;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    char32_t cp = chars[i];
    bool stand = l.upright && !isNarrow(cp) && !turnsInColumn(cp);
    // Upright characters are rendered with their width taken from the cell and their
    // height from the advance, so they fill the column and keep the line's pitch.
    const Glyph* g = stand ? engine.glyph(l, cp, l.emY, l.emX) : engine.glyph(l, cp, l.emX, l.emY);
    if (g && g->width > 0) {
      if (!l.vertical) {
        const long long ox = pen + g->left;
        const long long oy = static_cast<long long>(y) + l.ascent - g->top;
        if (painter.glyph32(*g, ox, oy)) {
          pen += advances[i];
          continue;
        }
        for (int r = 0; r < g->height; ++r) {
          for (int c = 0; c < g->width; ++c) {
            painter.plot(static_cast<int>(ox + c), static_cast<int>(oy + r), g->coverage[r * g->width + c]);
          }
        }
      } else if (stand) {
        const Face& f = *l.face;
        long long originX = static_cast<long long>(x) - l.cell + (l.cell - l.emY) / 2;
        long long baseline =
            pen + std::lround(static_cast<double>(advances[i]) * f.emAscent / (f.emAscent + f.emDescent));
        if (movesInColumn(cp)) {
          originX += l.emY * 5 / 8;
          baseline -= advances[i] * 5 / 8;
        }
        for (int r = 0; r < g->height; ++r) {
          for (int c = 0; c < g->width; ++c) {
            painter.plot(static_cast<int>(originX + g->left + c), static_cast<int>(baseline - g->top + r),
                         g->coverage[r * g->width + c]);
          }
        }
      } else {
        // Lying on its side: the line's "up" points to the right of the column.
        const long long baseX = static_cast<long long>(x) - l.ascent;
        for (int r = 0; r < g->height; ++r) {
          for (int c = 0; c < g->width; ++c) {
            painter.plot(static_cast<int>(baseX + g->top - r - 1), static_cast<int>(pen + g->left + c),
                         g->coverage[r * g->width + c]);
          }
        }
      }
    }
    pen += advances[i];
  }
  return TRUE;
}
