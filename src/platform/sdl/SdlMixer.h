#pragma once
#include <SDL_mixer.h>

#include <string>

namespace tornelo {

// SDL_mixer's functions, found when the audio opens instead of when the
// program starts: the library and the decoders it brings along (thirty-odd
// libraries) would add about 7 ms to every start, before the first frame.
struct SdlMixer {
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_LoadMUS) LoadMUS = nullptr;
    decltype(&Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&Mix_PlayMusic) PlayMusic = nullptr;
    decltype(&Mix_PauseMusic) PauseMusic = nullptr;
    decltype(&Mix_ResumeMusic) ResumeMusic = nullptr;
    decltype(&Mix_HaltMusic) HaltMusic = nullptr;
    decltype(&Mix_PlayingMusic) PlayingMusic = nullptr;
    decltype(&Mix_PausedMusic) PausedMusic = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;

    // The name Debian's libsdl2-mixer-2.0-0 installs.
    static constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";
    // Loads the library and finds every function; false, with `error`
    // naming what is missing, when it cannot. The library stays loaded.
    bool Load(std::string& error, const char* library = kLibrary);
};

}  // namespace tornelo
