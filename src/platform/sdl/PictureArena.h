#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace tornelo {

// Room for pictures that are made and given back all through a game (the
// pictures of label texts), in one block taken once: taking and giving back
// room allocates nothing. The block's pages cost memory only once written.
class PictureArena {
public:
    // `pixels` pixels of room, kept track of in up to `runs` free runs
    // before the list of them grows.
    PictureArena(std::size_t pixels, std::size_t runs);
    // Where `n` free pixels start (the lowest free run long enough), or -1.
    long Take(std::size_t n);
    // Gives back the room Take(n) gave at `at`.
    void GiveBack(long at, std::size_t n);
    uint32_t* At(long at) { return pixels_.get() + at; }
    std::size_t Used() const { return used_; }
    std::size_t Size() const { return size_; }

private:
    // Rooms start on 64 bytes.
    static std::size_t Rounded(std::size_t n) { return (n + 15) / 16 * 16; }
    struct Run {
        std::size_t at = 0, n = 0;
    };
    std::unique_ptr<uint32_t[]> pixels_;
    std::vector<Run> free_;  // by address, no two touching
    std::size_t size_ = 0, used_ = 0;
};

}  // namespace tornelo
