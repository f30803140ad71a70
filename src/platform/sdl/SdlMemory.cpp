#include "platform/sdl/SdlMemory.h"

#include <SDL.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

namespace tornelo {

namespace {

// Every block starts with its size and kind; 16 bytes keep malloc's alignment.
struct Header {
    std::size_t size;
    std::uint64_t kind;
};
static_assert(sizeof(Header) == 16);
constexpr std::uint64_t kHeap = 0x70616568'6f6e7274ull;    // from malloc
constexpr std::uint64_t kMapped = 0x7070616d'6f6e7274ull;  // mapped on its own
constexpr std::uint64_t kPooled = 0x6c6f6f70'6f6e7274ull;  // from the pool

// The pool: one mapping for the large blocks, handed out in 64 KB granules,
// first fit. A block freed there keeps its pages for the next one (the start
// makes and frees many: the strips of pictures, their conversions) until
// Trim gives them back.
constexpr std::size_t kPoolBytes = std::size_t{64} << 20;
constexpr std::size_t kGranule = std::size_t{64} << 10;
constexpr int kGranules = static_cast<int>(kPoolBytes / kGranule);
constexpr int kWarmGranules = static_cast<int>((std::size_t{32} << 20) / kGranule);

struct Pool {
    char* base = nullptr;
    std::mutex mutex;
    // used[i]: granule i is part of a block; held[i]: its pages may be in place.
    bool used[kGranules] = {};
    bool held[kGranules] = {};
};
Pool gPool;

std::size_t MappedBytes(std::size_t size) {
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return (size + sizeof(Header) + page - 1) / page * page;
}

// The granules a block of `size` bytes takes, its header included.
int Granules(std::size_t size) { return static_cast<int>((size + sizeof(Header) + kGranule - 1) / kGranule); }

Header* FromPool(std::size_t size) {
    if (!gPool.base) return nullptr;
    const int need = Granules(size);
    std::lock_guard<std::mutex> lock(gPool.mutex);
    for (int start = 0, run = 0; start + run < kGranules;) {
        if (gPool.used[start + run]) {
            start += run + 1;
            run = 0;
            continue;
        }
        if (++run < need) continue;
        // Its pages come into place now if they were not yet: given back by Trim once free.
        for (int i = start; i < start + need; ++i) gPool.used[i] = gPool.held[i] = true;
        return reinterpret_cast<Header*>(gPool.base + static_cast<std::size_t>(start) * kGranule);
    }
    return nullptr;
}

void ToPool(Header* h) {
    const std::size_t offset = static_cast<std::size_t>(reinterpret_cast<char*>(h) - gPool.base);
    const int first = static_cast<int>(offset / kGranule);
    const int count = Granules(h->size);
    std::lock_guard<std::mutex> lock(gPool.mutex);
    for (int i = first; i < first + count; ++i) gPool.used[i] = false;
}

void* Allocate(std::size_t size) {
    if (size > SIZE_MAX / 2) return nullptr;
    Header* h = nullptr;
    if (size >= SdlMemory::kMappedFrom) {
        if ((h = FromPool(size))) {
            h->kind = kPooled;
        } else {
            void* p = mmap(nullptr, MappedBytes(size), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (p == MAP_FAILED) return nullptr;
            h = static_cast<Header*>(p);
            h->kind = kMapped;
        }
    } else {
        h = static_cast<Header*>(std::malloc(size + sizeof(Header)));
        if (!h) return nullptr;
        h->kind = kHeap;
    }
    h->size = size;
    return h + 1;
}

void Release(void* block) {
    if (!block) return;
    Header* h = static_cast<Header*>(block) - 1;
    if (h->kind == kPooled) ToPool(h);
    else if (h->kind == kMapped) munmap(h, MappedBytes(h->size));
    else std::free(h);
}

void* Zeroed(std::size_t count, std::size_t size) {
    if (size != 0 && count > SIZE_MAX / 2 / size) return nullptr;
    const std::size_t bytes = count * size;
    void* block = Allocate(bytes);
    if (block) std::memset(block, 0, bytes);
    return block;
}

void* Resize(void* block, std::size_t size) {
    if (!block) return Allocate(size);
    Header* h = static_cast<Header*>(block) - 1;
    if (h->kind == kHeap && size < SdlMemory::kMappedFrom) {
        if (size > SIZE_MAX / 2) return nullptr;
        Header* grown = static_cast<Header*>(std::realloc(h, size + sizeof(Header)));
        if (!grown) return nullptr;
        grown->size = size;
        return grown + 1;
    }
    void* moved = Allocate(size);
    if (!moved) return nullptr;
    std::memcpy(moved, block, h->size < size ? h->size : size);
    Release(block);
    return moved;
}

}  // namespace

bool SdlMemory::Install() {
    if (SDL_GetNumAllocations() != 0) return false;
    if (SDL_SetMemoryFunctions(Allocate, Zeroed, Resize, Release) != 0) return false;
    // Mapping and unmapping blocks stalls every thread taking a page fault
    // meanwhile (the picture workers); the pool's blocks need neither.
    void* pool = mmap(nullptr, kPoolBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (pool == MAP_FAILED) return true;
    gPool.base = static_cast<char*>(pool);
    // While the game sets itself up (tens of milliseconds on one thread), a
    // thread of its own takes the page faults of the pool's front, where the
    // first frame's pictures go: SDL then clears a new texture at the speed
    // of memory instead of faulting it in page by page on the frame's thread.
    // A granule is taken for this like a block, so nothing in use is touched.
    std::thread([] {
        for (int i = 0; i < kWarmGranules; ++i) {
            {
                std::lock_guard<std::mutex> lock(gPool.mutex);
                if (gPool.used[i] || gPool.held[i]) continue;
                gPool.used[i] = gPool.held[i] = true;
            }
            std::memset(gPool.base + static_cast<std::size_t>(i) * kGranule, 0, kGranule);
            std::lock_guard<std::mutex> lock(gPool.mutex);
            gPool.used[i] = false;
        }
    }).detach();
    return true;
}

void SdlMemory::Trim() {
    if (!gPool.base) return;
    std::lock_guard<std::mutex> lock(gPool.mutex);
    for (int i = 0; i < kGranules;) {
        if (gPool.used[i] || !gPool.held[i]) {
            ++i;
            continue;
        }
        int end = i;
        while (end < kGranules && !gPool.used[end] && gPool.held[end]) gPool.held[end++] = false;
        madvise(gPool.base + static_cast<std::size_t>(i) * kGranule, static_cast<std::size_t>(end - i) * kGranule,
                MADV_DONTNEED);
        i = end;
    }
}

}  // namespace tornelo
