#pragma once

namespace tornelo {

// SDL's own blocks: the pixels of textures and surfaces, decoded sounds. A
// block of a megabyte or more comes from a pool mapped once, instead of a
// mapping of its own: mapping and unmapping stall every thread taking a page
// fault meanwhile, and a freed block's pages serve the next one (at the start
// strips of pictures and their conversions come and go by the dozen, and a
// fresh page costs about ten times writing it again).
class SdlMemory {
public:
    // Hands SDL these allocation functions. Only before SDL has allocated
    // anything (first thing in main); false, and nothing changed, after.
    static bool Install();
    // Gives the pool's free pages back to the system (a block freed there
    // later takes its faults like any other). Cheap when there is nothing.
    static void Trim();
    // The size from which a block comes from the pool (or, when the pool is
    // full, a mapping of its own).
    static constexpr unsigned long kMappedFrom = 1ul << 20;
};

}  // namespace tornelo
