#pragma once

#include <cstdint>

namespace tornelo {

// A picture turned about a point, pixel for pixel as SDL's software renderer
// turns one (rubble, the falling part): the box the turned picture covers,
// whole pixels around the corners' pixel centres, and its pixels sampled
// back from the picture in 16.16 fixed point, smooth (bilinear) or nearest.
// Pixels whose sample falls off the picture stay transparent.
class PictureRotate {
public:
    struct Box {
        int x = 0, y = 0, w = 0, h = 0;  // from the picture's corner
    };
    // `degrees` clockwise on the screen, about (cx, cy) from the picture's
    // top left corner. False for a multiple of a right angle, which SDL turns
    // another way.
    PictureRotate(int w, int h, double degrees, float cx, float cy);
    bool Usable() const { return usable_; }
    const Box& Bounds() const { return box_; }
    // Writes the box's w x h pixels (`outPitch` pixels a row) from the
    // picture's w x h (`pitch` pixels a row); `flipX` mirrors the picture
    // first. `covered`, when given, is set (1 or 0) for each pixel whose
    // nearest sample falls on the picture.
    void Turn(const uint32_t* picture, int pitch, uint32_t* out, int outPitch, bool flipX, bool smooth,
              uint32_t* covered = nullptr, int coveredPitch = 0) const;

private:
    int w_, h_;
    float cx_, cy_;
    int sin16_ = 0, cos16_ = 0;
    Box box_;
    bool usable_ = false;
};

}  // namespace tornelo
