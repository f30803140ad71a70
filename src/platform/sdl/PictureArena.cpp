#include "platform/sdl/PictureArena.h"

#include <algorithm>
#include <iterator>

namespace tornelo {

// Not cleared: a picture writes all of its room before it is read.
PictureArena::PictureArena(std::size_t pixels, std::size_t runs)
    : pixels_(new uint32_t[pixels / 16 * 16]), size_(pixels / 16 * 16) {
    free_.reserve(runs);
    if (size_ > 0) free_.push_back(Run{0, size_});
}

long PictureArena::Take(std::size_t n) {
    n = Rounded(std::max<std::size_t>(n, 1));
    for (auto it = free_.begin(); it != free_.end(); ++it) {
        if (it->n < n) continue;
        const std::size_t at = it->at;
        it->at += n;
        it->n -= n;
        if (it->n == 0) free_.erase(it);
        used_ += n;
        return static_cast<long>(at);
    }
    return -1;
}

void PictureArena::GiveBack(long at, std::size_t n) {
    if (at < 0) return;
    n = Rounded(std::max<std::size_t>(n, 1));
    const std::size_t start = static_cast<std::size_t>(at);
    used_ -= std::min(used_, n);
    auto next = std::lower_bound(free_.begin(), free_.end(), start, [](const Run& r, std::size_t a) { return r.at < a; });
    const bool joinsPrevious = next != free_.begin() && std::prev(next)->at + std::prev(next)->n == start;
    const bool joinsNext = next != free_.end() && start + n == next->at;
    if (joinsPrevious && joinsNext) {
        std::prev(next)->n += n + next->n;
        free_.erase(next);
    } else if (joinsPrevious) {
        std::prev(next)->n += n;
    } else if (joinsNext) {
        next->at = start;
        next->n += n;
    } else {
        free_.insert(next, Run{start, n});
    }
}

}  // namespace tornelo
