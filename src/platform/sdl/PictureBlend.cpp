#include "platform/sdl/PictureBlend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tornelo {

uint32_t PictureBlend::Pixel(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t sc = (s >> shift) & 0xff, dc = (d >> shift) & 0xff;
        const uint32_t weight = shift == 24 ? 255u : a;
        const uint32_t c = ((sc * weight) >> 8) + ((dc * (255u - a)) >> 8);
        out |= (c > 255 ? 255u : c) << shift;
    }
    return out;
}

void PictureBlend::Span(const uint32_t* picture, uint32_t* screen, int count) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaLane = _mm_set_epi16(0xff, 0, 0, 0, 0xff, 0, 0, 0);
    const __m128i all = _mm_set1_epi16(0xff);
    const __m128i full = _mm_set1_epi32(255);
    auto half = [&](__m128i s, __m128i d, __m128i a) {
        // a: each pixel's alpha in its four lanes.
        const __m128i ws = _mm_or_si128(a, alphaLane), wd = _mm_xor_si128(a, all);
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, ws), 8), _mm_srli_epi16(_mm_mullo_epi16(d, wd), 8));
    };
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(picture + i));
        __m128i* at = reinterpret_cast<__m128i*>(screen + i);
        const __m128i d = _mm_loadu_si128(at);
        const __m128i a32 = _mm_srli_epi32(s, 24);
        const __m128i none = _mm_cmpeq_epi32(a32, zero), opaque = _mm_cmpeq_epi32(a32, full);
        if (_mm_movemask_epi8(none) == 0xffff) continue;  // nothing of the picture here
        __m128i out;
        if (_mm_movemask_epi8(opaque) == 0xffff) {
            out = s;
        } else {
            const __m128i a16 = _mm_or_si128(a32, _mm_slli_epi32(a32, 16));
            const __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(a16, a16));
            const __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(a16, a16));
            const __m128i blended = _mm_packus_epi16(lo, hi);
            out = _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, blended));
            out = _mm_or_si128(_mm_and_si128(none, d), _mm_andnot_si128(none, out));
        }
        _mm_storeu_si128(at, out);
    }
#endif
    for (; i < count; ++i) screen[i] = Pixel(picture[i], screen[i]);
}

uint32_t PictureBlend::PixelTinted(uint32_t s, uint32_t d, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    // White and opaque tints change nothing in these steps, so they are
    // taken always: c * 255 / 255 == c.
    const uint32_t sa = (s >> 24) * a / 255;
    const uint32_t sr = ((s >> 16) & 0xff) * r / 255 * sa / 255;
    const uint32_t sg = ((s >> 8) & 0xff) * g / 255 * sa / 255;
    const uint32_t sb = (s & 0xff) * b / 255 * sa / 255;
    const uint32_t keep = 255 - sa;
    const uint32_t da = sa + keep * (d >> 24) / 255, dr = sr + keep * ((d >> 16) & 0xff) / 255;
    const uint32_t dg = sg + keep * ((d >> 8) & 0xff) / 255, db = sb + keep * (d & 0xff) / 255;
    return (da << 24) | (dr << 16) | (dg << 8) | db;
}

void PictureBlend::SpanTinted(const uint32_t* picture, uint32_t* screen, int count, uint8_t r, uint8_t g, uint8_t b,
                              uint8_t a) {
    if ((r & g & b & a) == 255) return Span(picture, screen, count);
    int i = 0;
#if defined(__SSE2__)
    // Two pixels in eight 16-bit lanes (b, g, r, a each). Every product is at
    // most 255 * 255, and x / 255 == (x + 1 + (x >> 8)) >> 8 for all of them.
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1), all = _mm_set1_epi16(0xff);
    const __m128i tint = _mm_set_epi16(a, r, g, b, a, r, g, b);
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    auto div255 = [&](__m128i x) { return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8); };
    auto half = [&](__m128i s, __m128i d) {
        s = div255(_mm_mullo_epi16(s, tint));
        const __m128i sa = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xff), 0xff);
        // Colours weighted by the alpha; the alpha itself kept.
        s = div255(_mm_mullo_epi16(s, _mm_or_si128(_mm_andnot_si128(alphaLanes, sa), _mm_and_si128(alphaLanes, all))));
        return _mm_add_epi16(s, div255(_mm_mullo_epi16(_mm_sub_epi16(all, sa), d)));
    };
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(picture + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(s, 24), zero)) == 0xffff) continue;  // all clear
        __m128i* at = reinterpret_cast<__m128i*>(screen + i);
        const __m128i d = _mm_loadu_si128(at);
        const __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(at, _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < count; ++i) screen[i] = PixelTinted(picture[i], screen[i], r, g, b, a);
}

void PictureBlend::CopyTinted(const uint32_t* picture, uint32_t* screen, int count, uint8_t r, uint8_t g, uint8_t b,
                              uint8_t a) {
    for (int i = 0; i < count; ++i) {
        const uint32_t s = picture[i];
        screen[i] = ((s >> 24) * a / 255) << 24 | (((s >> 16) & 0xff) * r / 255) << 16 |
                    (((s >> 8) & 0xff) * g / 255) << 8 | (s & 0xff) * b / 255;
    }
}

}  // namespace tornelo
