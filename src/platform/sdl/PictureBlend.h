#pragma once

#include <cstdint>

namespace tornelo {

// A picture's 0xAARRGGBB pixels copied over the screen's, blended by their own
// alpha exactly as SDL's software renderer blends them on this machine's
// processors: a fully transparent pixel leaves the screen alone, an opaque one
// replaces the screen's, and between the two each
// channel (alpha too) becomes (picture * a' >> 8) + (screen * (255 - a) >> 8),
// where a' is a for the colours and 255 for alpha. Four pixels at a time with
// SSE2, so a whole-screen picture copies in a fraction of SDL's time with the
// same bytes.
class PictureBlend {
public:
    static void Span(const uint32_t* picture, uint32_t* screen, int count);
    static uint32_t Pixel(uint32_t picture, uint32_t screen);
    // The same copy tinted by (r, g, b) and faded by a, as SDL blends a
    // modulated picture: each colour becomes c * tint / 255 (only when the
    // tint is not white), the alpha a' = alpha * a / 255 (only when a < 255),
    // the colours are then weighted by a' / 255 (a' < 255), and each channel
    // of the screen becomes picture + screen * (255 - a') / 255.
    static void SpanTinted(const uint32_t* picture, uint32_t* screen, int count, uint8_t r, uint8_t g, uint8_t b,
                           uint8_t a);
    // A tinted, faded picture copied over the screen without blending, as
    // SDL copies one: each channel c * tint / 255, the alpha alpha * a / 255.
    static void CopyTinted(const uint32_t* picture, uint32_t* screen, int count, uint8_t r, uint8_t g, uint8_t b,
                           uint8_t a);
    static uint32_t PixelTinted(uint32_t picture, uint32_t screen, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
};

}  // namespace tornelo
