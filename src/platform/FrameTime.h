#pragma once

namespace tornelo {

// The frame clock the game reads: seconds of the frame being run, and seconds
// since the scene started. The frame loop (or a script) sets it.
struct FrameTime {
    float deltaTime = 0.0f;
    double time = 0.0;
    long frameCount = 0;
};

}  // namespace tornelo
