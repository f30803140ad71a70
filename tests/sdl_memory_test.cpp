// SDL's allocation functions of the game: blocks on both sides of the pool's
// size, grown and shrunk across it, zeroed when asked, more than the pool
// holds, and the pool's free pages given back without touching live blocks.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <unistd.h>
#include <vector>

#include "platform/sdl/SdlMemory.h"

namespace tornelo {
namespace {

// Byte i of a block with seed s.
uint8_t Pattern(size_t i, unsigned seed) { return static_cast<uint8_t>((i * 131u + seed * 17u) >> 3); }

void Fill(void* p, size_t n, unsigned seed) {
    for (size_t i = 0; i < n; ++i) static_cast<uint8_t*>(p)[i] = Pattern(i, seed);
}

bool Holds(const void* p, size_t n, unsigned seed) {
    for (size_t i = 0; i < n; ++i)
        if (static_cast<const uint8_t*>(p)[i] != Pattern(i, seed)) return false;
    return true;
}

// Runs in a process of its own, so that SDL has made nothing before.
int Exercise() {
    if (!SdlMemory::Install()) return 10;
    const size_t M = SdlMemory::kMappedFrom;
    const size_t sizes[] = {0, 1, 15, 16, 4096, M - 17, M, M + 1, 3 * M, 12 * M};
    struct Block {
        void* p;
        size_t n;
    };
    std::vector<Block> blocks;
    unsigned seed = 0;
    for (size_t n : sizes) {
        void* p = SDL_malloc(n);
        if (!p) return 11;
        Fill(p, n, seed++);
        blocks.push_back({p, n});
    }
    for (size_t i = 0; i < blocks.size(); ++i)
        if (!Holds(blocks[i].p, blocks[i].n, static_cast<unsigned>(i))) return 12;
    // Grown past the pool's size and shrunk below it: the bytes go along.
    for (size_t i = 0; i < blocks.size(); ++i) {
        const size_t n = blocks[i].n, to = i % 2 ? n / 3 : n * 2 + 5;
        void* q = SDL_realloc(blocks[i].p, to);
        if (!q) return 13;
        if (!Holds(q, n < to ? n : to, static_cast<unsigned>(i))) return 14;
        blocks[i] = {q, n < to ? n : to};
    }
    // A pool block freed dirty comes back zeroed from calloc.
    void* dirty = SDL_malloc(4 * M);
    std::memset(dirty, 0xab, 4 * M);
    SDL_free(dirty);
    auto* zeroed = static_cast<uint8_t*>(SDL_calloc(4, M));
    for (size_t i = 0; i < 4 * M; ++i)
        if (zeroed[i] != 0) return 15;
    SDL_free(zeroed);
    // More than the pool holds: the rest are mappings of their own.
    std::vector<void*> many;
    for (int i = 0; i < 80; ++i) {
        void* p = SDL_malloc(M);
        if (!p) return 16;
        std::memset(p, i, M);
        many.push_back(p);
    }
    for (int i = 0; i < 80; ++i)
        if (static_cast<uint8_t*>(many[i])[M - 1] != static_cast<uint8_t>(i)) return 17;
    for (int i = 0; i < 80; i += 2) SDL_free(many[i]);
    // Trim gives back what is free and leaves every live block as it was.
    SdlMemory::Trim();
    for (int i = 1; i < 80; i += 2)
        if (static_cast<uint8_t*>(many[i])[0] != static_cast<uint8_t>(i)) return 18;
    for (size_t i = 0; i < blocks.size(); ++i)
        if (!Holds(blocks[i].p, blocks[i].n, static_cast<unsigned>(i))) return 19;
    // SDL itself on them: a full-screen surface filled and freed.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s || SDL_FillRect(s, nullptr, 0x11223344) != 0 || static_cast<uint32_t*>(s->pixels)[1080 * 1920 - 1] != 0x11223344)
        return 20;
    SDL_FreeSurface(s);
    for (int i = 1; i < 80; i += 2) SDL_free(many[i]);
    for (Block& b : blocks) SDL_free(b.p);
    if (SDL_GetNumAllocations() != 0) return 21;
    // Once SDL has a block of its own allocator, the functions stay.
    void* held = SDL_malloc(8);
    const bool again = SdlMemory::Install();
    SDL_free(held);
    return again ? 22 : 0;
}

TEST(SdlMemory, BlocksOfEverySizeKeepTheirBytes) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(_exit(Exercise()), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace tornelo
