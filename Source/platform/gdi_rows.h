// The raster operations of the blits and their loops into 32 bits: 8-bit pixels through
// their colour table, 1-bit pixels a byte at a time through their eight colours.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gdi {

enum class Rop { Copy, Paint, And, NotCopy, MergePaint, Invert, Black, White };

// `mask` holds the meaningful bits of a value of the destination format.
template <Rop R>
inline std::uint32_t apply(std::uint32_t d, std::uint32_t s, std::uint32_t mask) {
  if constexpr (R == Rop::Copy) return s;
  if constexpr (R == Rop::Paint) return d | s;
  if constexpr (R == Rop::And) return d & s;
  if constexpr (R == Rop::NotCopy) return ~s & mask;
  if constexpr (R == Rop::MergePaint) return (d | ~s) & mask;
  if constexpr (R == Rop::Invert) return d ^ s;
  if constexpr (R == Rop::Black) return 0;
  if constexpr (R == Rop::White) return mask;
  return s;
}

template <class F>
void withRop(Rop rop, F&& f) {
  switch (rop) {
    case Rop::Copy: f(std::integral_constant<Rop, Rop::Copy>{}); break;
    case Rop::Paint: f(std::integral_constant<Rop, Rop::Paint>{}); break;
    case Rop::And: f(std::integral_constant<Rop, Rop::And>{}); break;
    case Rop::NotCopy: f(std::integral_constant<Rop, Rop::NotCopy>{}); break;
    case Rop::MergePaint: f(std::integral_constant<Rop, Rop::MergePaint>{}); break;
    case Rop::Invert: f(std::integral_constant<Rop, Rop::Invert>{}); break;
    case Rop::Black: f(std::integral_constant<Rop, Rop::Black>{}); break;
    case Rop::White: f(std::integral_constant<Rop, Rop::White>{}); break;
  }
}

// The eight colours of every byte of a 1-bit source, for the two colours a blit uses;
// worked out again only when a blit brings other colours (masks keep theirs).
struct ExpandedBytes {
  std::uint32_t colors[2] = {0xFFFFFFFFu, 0xFFFFFFFFu};  // no pixel has these: first use builds
  std::uint32_t pixels[256][8] = {};

  const std::uint32_t* of(unsigned byte) const { return pixels[byte]; }
  void use(const std::uint32_t two[2]) {
    if (colors[0] == two[0] && colors[1] == two[1]) return;
    colors[0] = two[0];
    colors[1] = two[1];
    for (int v = 0; v < 256; ++v)
      for (int b = 0; b < 8; ++b) pixels[v][b] = two[(v >> (7 - b)) & 1];
  }
  // A source byte that changes no destination pixel under R (eight black pixels ORed or
  // XORed, the clear part of a mask), or -1 when there is none.
  template <Rop R>
  int skippedByte() const {
    if constexpr (R != Rop::Paint && R != Rop::Invert) return -1;
    return colors[0] == 0 ? 0x00 : colors[1] == 0 ? 0xFF : -1;
  }
};

#if defined(__SSE2__)
// Four 32-bit pixels at once.
template <Rop R>
inline __m128i applyFour(__m128i d, __m128i s) {
  const __m128i mask = _mm_set1_epi32(0x00FFFFFF);
  if constexpr (R == Rop::Copy) return s;
  if constexpr (R == Rop::Paint) return _mm_or_si128(d, s);
  if constexpr (R == Rop::And) return _mm_and_si128(d, s);
  if constexpr (R == Rop::NotCopy) return _mm_andnot_si128(s, mask);
  if constexpr (R == Rop::MergePaint) return _mm_and_si128(_mm_or_si128(d, _mm_andnot_si128(s, mask)), mask);
  if constexpr (R == Rop::Invert) return _mm_xor_si128(d, s);
  if constexpr (R == Rop::Black) return _mm_setzero_si128();
  if constexpr (R == Rop::White) return mask;
  return s;
}
#endif

// A cx x cy rectangle of an 8-bit source through `lut` (colours 0x00RRGGBB) into 32 bits.
// `d` and `s` are the first rows; the next rows lie `dStep` and `sStep` bytes on.
template <Rop R>
void LutRect(std::uint8_t* d, std::ptrdiff_t dStep, const std::uint8_t* s, std::ptrdiff_t sStep,
             const std::uint32_t* __restrict lut, int cx, int cy) {
  for (int r = 0; r < cy; ++r, d += dStep, s += sStep) {
    auto* __restrict out = reinterpret_cast<std::uint32_t*>(d);
    const std::uint8_t* __restrict in = s;
    int k = 0;
#if defined(__SSE2__)
    // The colours are looked up one by one; the operation and the store go by fours.
    for (; k + 4 <= cx; k += 4) {
      const __m128i v = _mm_setr_epi32(static_cast<int>(lut[in[k]]), static_cast<int>(lut[in[k + 1]]),
                                       static_cast<int>(lut[in[k + 2]]), static_cast<int>(lut[in[k + 3]]));
      auto* p = reinterpret_cast<__m128i*>(out + k);
      _mm_storeu_si128(p, applyFour<R>(_mm_loadu_si128(p), v));
    }
#endif
    for (; k < cx; ++k) out[k] = apply<R>(out[k], lut[in[k]], 0x00FFFFFFu);
  }
}

// A cx x cy rectangle of a 1-bit source into 32 bits, steps as LutRect. `s` holds the
// first pixel of its row at bit `bit` (0 the high bit); each eight destination pixels take
// one byte out of two source ones and their colours out of `bytes`.
template <Rop R>
void MonoRect(std::uint8_t* d, std::ptrdiff_t dStep, const std::uint8_t* s, std::ptrdiff_t sStep, int bit,
              const ExpandedBytes& bytes, int cx, int cy) {
  const int skip = bytes.skippedByte<R>();
  for (int r = 0; r < cy; ++r, d += dStep, s += sStep) {
    auto* __restrict out = reinterpret_cast<std::uint32_t*>(d);
    const std::uint8_t* in = s;
    int k = 0;
    for (; k + 8 <= cx; k += 8, ++in) {
      const unsigned b = bit ? ((in[0] << 8 | in[1]) >> (8 - bit)) & 0xFFu : in[0];
      if (static_cast<int>(b) == skip) continue;
      const std::uint32_t* v = bytes.of(b);
#if defined(__SSE2__)
      auto* p = reinterpret_cast<__m128i*>(out + k);
      const auto* q = reinterpret_cast<const __m128i*>(v);
      _mm_storeu_si128(p, applyFour<R>(_mm_loadu_si128(p), _mm_loadu_si128(q)));
      _mm_storeu_si128(p + 1, applyFour<R>(_mm_loadu_si128(p + 1), _mm_loadu_si128(q + 1)));
#else
      for (int j = 0; j < 8; ++j) out[k + j] = apply<R>(out[k + j], v[j], 0x00FFFFFFu);
#endif
    }
    if (k == cx) continue;
    // Fewer than eight left: the second byte only when they reach into it.
    const unsigned window = in[0] << 8 | (bit + cx - k > 8 ? in[1] : 0u);
    const std::uint32_t* v = bytes.of((window >> (8 - bit)) & 0xFFu);
    for (int j = 0; k + j < cx; ++j) out[k + j] = apply<R>(out[k + j], v[j], 0x00FFFFFFu);
  }
}

// A masked sprite in one walk: each pixel becomes (d | m) & s, m the colour of its mask
// bit and s the colour of its sheet index, which is the mask ORed in and the sheet ANDed
// in after it. `m` and `bit` as `s` of MonoRect, `s` and `lut` as LutRect.
inline void MaskedRect(std::uint8_t* d, std::ptrdiff_t dStep, const std::uint8_t* m, std::ptrdiff_t mStep, int bit,
                       const ExpandedBytes& bytes, const std::uint8_t* s, std::ptrdiff_t sStep,
                       const std::uint32_t* __restrict lut, int cx, int cy) {
  for (int r = 0; r < cy; ++r, d += dStep, m += mStep, s += sStep) {
    auto* __restrict out = reinterpret_cast<std::uint32_t*>(d);
    const std::uint8_t* __restrict in = s;
    const std::uint8_t* bits = m;
    int k = 0;
    for (; k + 8 <= cx; k += 8, ++bits) {
      const unsigned b = bit ? ((bits[0] << 8 | bits[1]) >> (8 - bit)) & 0xFFu : bits[0];
      const std::uint32_t* v = bytes.of(b);
#if defined(__SSE2__)
      for (int h = 0; h < 8; h += 4) {
        const __m128i sheet =
            _mm_setr_epi32(static_cast<int>(lut[in[k + h]]), static_cast<int>(lut[in[k + h + 1]]),
                           static_cast<int>(lut[in[k + h + 2]]), static_cast<int>(lut[in[k + h + 3]]));
        auto* p = reinterpret_cast<__m128i*>(out + k + h);
        const __m128i painted =
            _mm_or_si128(_mm_loadu_si128(p), _mm_loadu_si128(reinterpret_cast<const __m128i*>(v + h)));
        _mm_storeu_si128(p, _mm_and_si128(painted, sheet));
      }
#else
      for (int j = 0; j < 8; ++j) out[k + j] = (out[k + j] | v[j]) & lut[in[k + j]];
#endif
    }
    if (k == cx) continue;
    const unsigned window = bits[0] << 8 | (bit + cx - k > 8 ? bits[1] : 0u);
    const std::uint32_t* v = bytes.of((window >> (8 - bit)) & 0xFFu);
    for (int j = 0; k + j < cx; ++j) out[k + j] = (out[k + j] | v[j]) & lut[in[k + j]];
  }
}

}  // namespace gdi
