#pragma once
#include "platform/sdl/SdlEngine.h"

namespace tornelo {

// A headless engine `width` x `height` pixels, with the game's fonts.
inline EngineConfig HeadlessConfig(int width, int height) {
    EngineConfig config;
    config.headless = true;
    config.width = width;
    config.height = height;
    config.fontDir = TORNELO_FONT_DIR;
    return config;
}

}  // namespace tornelo
