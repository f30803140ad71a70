/*
 * Opens the mixer library at run time and fills the struct's function pointers by symbol name, for
 * use once Load has returned true.
 */
#include "platform/sdl/SdlMixer.h"

#include <dlfcn.h>

namespace tornelo {

bool SdlMixer::Load(std::string& error, const char* name) {
    // RTLD_NOW binds the library's undefined functions here, so an unresolved one fails this call,
    // not a later one in mid-game.
    void* library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        // Read once and kept: a second dlerror() would return null.
        const char* why = dlerror();
        error = std::string("cannot load ") + name + ": " + (why ? why : "unknown reason");
        return false;
    }
    bool ok = true;
    auto find = [&](auto& function, const char* symbol) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, symbol));
        // The error keeps the first missing name; later lookups still run, so after false some
        // pointers may be set.
        if (!function && ok) {
            error = std::string(name) + " has no " + symbol;
            ok = false;
        }
    };
    find(OpenAudio, "Mix_OpenAudio");
    find(CloseAudio, "Mix_CloseAudio");
    find(AllocateChannels, "Mix_AllocateChannels");
    find(LoadMUS, "Mix_LoadMUS");
    find(FreeMusic, "Mix_FreeMusic");
    find(PlayMusic, "Mix_PlayMusic");
    find(PauseMusic, "Mix_PauseMusic");
    find(ResumeMusic, "Mix_ResumeMusic");
    find(HaltMusic, "Mix_HaltMusic");
    find(PlayingMusic, "Mix_PlayingMusic");
    find(PausedMusic, "Mix_PausedMusic");
    find(LoadWAV_RW, "Mix_LoadWAV_RW");
    find(FreeChunk, "Mix_FreeChunk");
    find(PlayChannelTimed, "Mix_PlayChannelTimed");
    find(HaltChannel, "Mix_HaltChannel");
    find(Volume, "Mix_Volume");
    return ok;
}

}  // namespace tornelo
