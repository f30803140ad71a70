#include "platform/sdl/SystemUrlOpener.h"

#include <SDL.h>

namespace tornelo {

bool SystemUrlOpener::Open(std::string_view url) {
    if (!IsOpenableUrl(url)) return false;
    opened_.emplace_back(url);
    // SDL_OpenURL reports success even when nothing could open the address,
    // so its answer tells nothing; the address has been handed on either way.
    if (reallyOpen_) SDL_OpenURL(opened_.back().c_str());
    return true;
}

}  // namespace tornelo
