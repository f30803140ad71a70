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

void PictureBlend::SpanTinted(const uint32_t* picture, uint32_t* screen, int count, uint8_t r, uint8_t g, uint8_t b,
                              uint8_t a) {
    if ((r & g & b & a) == 255) return Span(picture, screen, count);
    const bool tinted = (r & g & b) != 255, faded = a != 255;
    for (int i = 0; i < count; ++i) {
        const uint32_t s = picture[i], d = screen[i];
        uint32_t sa = s >> 24, sr = (s >> 16) & 0xff, sg = (s >> 8) & 0xff, sb = s & 0xff;
        if (tinted) {
            sr = sr * r / 255;
            sg = sg * g / 255;
            sb = sb * b / 255;
        }
        if (faded) sa = sa * a / 255;
        if (sa < 255) {
            sr = sr * sa / 255;
            sg = sg * sa / 255;
            sb = sb * sa / 255;
        }
        const uint32_t keep = 255 - sa;
        const uint32_t da = sa + keep * (d >> 24) / 255, dr = sr + keep * ((d >> 16) & 0xff) / 255;
        const uint32_t dg = sg + keep * ((d >> 8) & 0xff) / 255, db = sb + keep * (d & 0xff) / 255;
        screen[i] = (da << 24) | (dr << 16) | (dg << 8) | db;
    }
}

}  // namespace tornelo
