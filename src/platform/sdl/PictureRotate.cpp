#include "platform/sdl/PictureRotate.h"

#include <algorithm>
#include <cmath>

namespace tornelo {

PictureRotate::PictureRotate(int w, int h, double degrees, float cx, float cy) : w_(w), h_(h), cx_(cx), cy_(cy) {
    const int quarter = static_cast<int>(degrees / 90);
    if (w <= 0 || h <= 0 || quarter == degrees / 90) return;
    const double rad = degrees * (M_PI / 180.0);
    const double s = std::sin(rad), c = std::cos(rad);
    // The four corner pixels' centres turned about the point.
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    const double corners[4][2] = {{0.5, 0.5}, {w - 0.5, 0.5}, {0.5, h - 0.5}, {w - 0.5, h - 0.5}};
    for (const auto& p : corners) {
        const double px = p[0] - cx, py = p[1] - cy;
        const double x = c * px - s * py + cx, y = s * px + c * py + cy;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    const int x0 = static_cast<int>(std::floor(minX)), x1 = static_cast<int>(std::ceil(maxX));
    const int y0 = static_cast<int>(std::floor(minY)), y1 = static_cast<int>(std::ceil(maxY));
    box_ = {x0, y0, x1 - x0, y1 - y0};
    // Sampling goes back from the screen to the picture: the opposite turn.
    sin16_ = static_cast<int>(-s * 65536.0);
    cos16_ = static_cast<int>(c * 65536.0);
    usable_ = box_.w > 0 && box_.h > 0;
}

void PictureRotate::Turn(const uint32_t* picture, int pitch, uint32_t* out, int outPitch, bool flipX, bool smooth,
                         uint32_t* covered, int coveredPitch) const {
    const int cx = static_cast<int>(cx_ * 65536.0), cy = static_cast<int>(cy_ * 65536.0);
    constexpr int kHalf = 1 << 15;
    const int lastX = w_ - 1, lastY = h_ - 1;
    for (int y = 0; y < box_.h; ++y) {
        uint32_t* row = out + static_cast<long>(y) * outPitch;
        uint32_t* seen = covered ? covered + static_cast<long>(y) * coveredPitch : nullptr;
        const double fromX = static_cast<double>(box_.x) + 0.5 - cx_;
        const double fromY = static_cast<double>(box_.y) + y + 0.5 - cy_;
        int sx = static_cast<int>((cos16_ * fromX - sin16_ * fromY) + cx - kHalf);
        int sy = static_cast<int>((sin16_ * fromX + cos16_ * fromY) + cy - kHalf);
        for (int x = 0; x < box_.w; ++x, sx += cos16_, sy += sin16_) {
            int px = sx >> 16;
            const int py = sy >> 16;
            row[x] = 0;
            if (seen)
                seen[x] = static_cast<unsigned>(px) < static_cast<unsigned>(w_) &&
                          static_cast<unsigned>(py) < static_cast<unsigned>(h_);
            if (!smooth) {
                if (static_cast<unsigned>(px) < static_cast<unsigned>(w_) &&
                    static_cast<unsigned>(py) < static_cast<unsigned>(h_))
                    row[x] = picture[static_cast<long>(py) * pitch + (flipX ? lastX - px : px)];
                continue;
            }
            if (flipX) px = lastX - px;
            if (px <= -1 || py <= -1 || px >= lastX || py >= lastY) continue;
            const uint32_t* at = picture + static_cast<long>(py) * pitch + px;
            uint32_t c00 = at[0], c01 = at[1], c10 = at[pitch], c11 = at[pitch + 1];
            if (flipX) {
                std::swap(c00, c01);
                std::swap(c10, c11);
            }
            const int ex = sx & 0xffff, ey = sy & 0xffff;
            uint32_t pixel = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const int a = (c00 >> shift) & 0xff, b = (c01 >> shift) & 0xff;
                const int c = (c10 >> shift) & 0xff, d = (c11 >> shift) & 0xff;
                const int t1 = ((((b - a) * ex) >> 16) + a) & 0xff;
                const int t2 = ((((d - c) * ex) >> 16) + c) & 0xff;
                pixel |= static_cast<uint32_t>(static_cast<uint8_t>((((t2 - t1) * ey) >> 16) + t1)) << shift;
            }
            row[x] = pixel;
        }
    }
}

}  // namespace tornelo
