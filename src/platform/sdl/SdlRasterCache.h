#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/Sprite.h"
#include "platform/sdl/SpareNodes.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace tornelo {

// The rasterised pictures of the game, ready to copy. SVG pictures are
// rasterised at the height they are drawn (so they stay crisp and copy
// unscaled) on a few worker threads (the longest to make first, pictures
// asked for ahead of time after every picture a frame draws; a large picture
// in horizontal strips side by side), and kept on disk so the next start
// finds them ready. A picture drawn at a slightly different
// height (a shrinking animation) reuses the nearest raster instead of making
// a new one in the middle of play.
class SdlRasterCache {
public:
    // `diskDir` empty: nothing kept on disk. `waitForPictures`: a picture not
    // ready when it is drawn is waited for (headless and scripted runs, so
    // every screenshot is complete); otherwise it is skipped until ready.
    // Past `diskLimit` bytes on disk, the rasters used longest ago are removed
    // when the cache starts.
    SdlRasterCache(SDL_Renderer* renderer, std::string diskDir, bool waitForPictures,
                   std::uintmax_t diskLimit = std::uintmax_t{256} << 20);
    ~SdlRasterCache();
    SdlRasterCache(const SdlRasterCache&) = delete;
    SdlRasterCache& operator=(const SdlRasterCache&) = delete;

    // The part of a raster a picture holds: all of it, or (see Keep) the
    // columns a wide picture's draws show, from its first row with ink.
    struct Kept {
        int left = 0, top = 0;              // the raster's pixel at the picture's corner
        int fullWidth = 0, fullHeight = 0;  // the raster's size; 0: the picture is all of it
    };
    // A raster ready to draw. With the software renderer it is a picture in
    // memory, made by a worker and copied by the renderer itself (headless),
    // so that no texture is made for it on the frame's thread; it becomes a
    // texture when a copy is left to SDL (SdlTexture: drawing into a
    // window). With any other renderer it is a texture.
    struct Picture {
        SDL_Surface* pixels = nullptr;   // software renderer: ARGB8888, the raster's own
        SDL_Texture* texture = nullptr;  // the texture SDL copies from
        int w = 0, h = 0;
        bool opaque = false;  // copied over what is below, not blended
        bool smooth = true;   // scaled smoothly, else nearest (the scale quality SDL's textures get)
    };
    // The picture of `sprite` for a draw `pixelHeight` high, or null when it
    // is not ready yet or cannot be drawn; `kept` says which part of its
    // raster it holds. It stays at its address while its sprite and height
    // are known here.
    Picture* Raster(Sprite sprite, float pixelHeight, Kept* kept = nullptr);
    // The texture SDL copies `picture` from, or null. With the software
    // renderer it is made from the picture's pixels the first time, and
    // takes their place.
    SDL_Texture* SdlTexture(Picture* picture);
    // Keeps only the columns [x0, x1) of `picture`'s raster (a picture far
    // wider than the view, whose sides are never seen), and of them, with
    // `fromInk`, the rows from the first one with ink; false when it cannot
    // be cut. The picture is replaced in place.
    bool Keep(Picture* picture, int x0, int x1, bool fromInk);
    // A draw needs a part given up before: the raster comes back whole from
    // its disk copy at the next Raster() call, waited for.
    void Restore(Picture* picture);
    // While set, Raster() only asks for the picture and gives nothing: a
    // frame drawn so asks for all its pictures before any is waited for.
    void SetRequestOnly(bool on) { requestOnly_ = on; }
    bool Waits() const { return wait_; }
    // A mirrored copy of a picture, made once on first use (renderers that
    // do not copy pictures themselves).
    SDL_Texture* Mirrored(Picture* picture);
    // Asks for the picture at this height before it is needed.
    void Prefetch(Sprite sprite, float pixelHeight);
    // One more frame of the game has run, drawn or not.
    void CountFrame() { ++frame_; }
    // Takes what the workers finished (once a frame); once a second gives
    // back the pictures not drawn for a while, and SDL's spare pool pages
    // (SdlMemory::Trim).
    void Collect();
    // Waits until every asked-for picture is ready and its disk copy written.
    void WaitIdle();
    bool Idle();

    int PicturesMade() const { return picturesMade_; }
    int DiskHits() const { return diskHits_; }
    int Dropped() const { return dropped_; }
    // The bytes of pixels held in the pictures and textures this cache made.
    std::size_t PictureBytes() const;

    // The default folder: $XDG_CACHE_HOME/tornelo/pictures, else
    // ~/.cache/tornelo/pictures; empty when there is no home.
    static std::string DefaultDiskDir();

private:
    // Dropped: its picture was given back after going undrawn for a while;
    // the next draw makes it again (from the disk copy) and waits for it.
    enum class State { Queued, Done, Failed, Dropped };
    struct Strips;
    struct Entry {
        Sprite sprite = nullptr;
        int height = 0;
        State state = State::Queued;
        SDL_Surface* surface = nullptr;  // finished by the worker, not yet taken
        bool opaque = false;
        bool urgent = false;  // the main thread waits for it
        // Software renderer: the picture a worker fills in place, and its
        // pixels, kept while the worker saves them (the picture is drawn by
        // then).
        SDL_Surface* filling = nullptr;
        void* savedPixels = nullptr;
        bool saving = false;  // being packed for the disk: the picture stays
        bool filled = false;  // filled by the worker, not yet taken
        Picture picture;      // what draws get, once taken
        std::string error;
        uint32_t lastUsed = 0;  // the frame it was last drawn in
        bool reload = false;    // made again after a drop: drawn only once ready
        Kept kept;  // the part of the raster the picture holds
        double cost = 0;  // how long it takes to make, roughly (Cost)
        bool prefetched = false;  // asked for ahead of time only: made after what frames draw
        std::shared_ptr<Strips> strips;  // being rasterised in strips
        bool Held() const { return picture.pixels || picture.texture; }
    };
    // One piece of work for a worker: a whole picture (`strip` -1), or one
    // strip of a picture being rasterised in strips.
    struct Task {
        uint64_t key = 0;
        int strip = -1;
    };
    Entry* EntryOf(const Picture* picture);
    // A picture's pixels in memory (its own, or a software texture's), or
    // null; `pitch` in pixels.
    const uint32_t* MemoryPixels(Picture* picture, int& pitch);
    Picture* Give(Entry& e, Kept* kept);
    // Gives back what `e`'s picture holds (and its mirrored copy).
    void Release(Entry& e);

    static uint64_t Key(Sprite sprite, int height);
    // Picks the raster height for a draw; false when an existing raster will do
    // (its height in `height`).
    int ChooseHeight(Sprite sprite, int exact, bool& isNew);
    // Both with mutex_ held. `made`: the picture for a new entry to be
    // filled in place, made ahead (else by its worker).
    Entry& Request(Sprite sprite, int height, bool prefetch, SDL_Surface* made = nullptr);
    void Queue(uint64_t key);
    // Gives back the pictures of SVGs not drawn for a while.
    void DropUnused();
    // Takes what the worker finished for `e` into its picture.
    Picture* Take(Entry& e);
    void Work(bool prunes);
    void Prune();
    // With `into` (a picture's pixels, w * 4 bytes a row), the picture goes
    // there when it has the raster's size (`filled`), and no surface is made.
    // With `split` (a picture not on disk that is worth it), a large SVG is
    // not rasterised but prepared for strips (returned in `split`).
    SDL_Surface* Rasterise(Sprite sprite, int height, bool& opaque, std::string& error, void* into, bool& filled,
                           std::shared_ptr<Strips>* split, std::string& saveTo);
    // Rasterises strip `index` into its rows; false when it cannot be drawn.
    static bool RasteriseStrip(const Strips& strips, int index);
    // Called by the worker that finished a strip of picture `key`: the last
    // one completes the picture (or rasterises it whole when a strip failed).
    void FinishStrip(uint64_t key, const std::shared_ptr<Strips>& strips, bool ok);
    // How long a task of `e` takes to make, in a measure of its own: strip
    // `strip`, or the whole picture (-1).
    static double Cost(Entry& e, int strip);
    // Takes a finished picture into its entry and tells whoever waits.
    // `saveTo`: the disk copy is then packed from the picture's pixels.
    void Finish(uint64_t key, SDL_Surface* surface, bool opaque, bool filled, std::string error,
                const std::string& saveTo);
    bool LoadFromDisk(const std::string& file, int w, int h, SDL_Surface*& out, bool& opaque, void* into);
    void SaveToDisk(const std::string& file, SDL_Surface* surface, bool opaque);
    std::string DiskFile(Sprite sprite, int w, int h) const;

    SDL_Renderer* renderer_;
    bool inMemory_ = false;  // software renderer: pictures in memory
    std::string diskDir_;
    bool wait_;
    bool requestOnly_ = false;
    std::uintmax_t diskLimit_;
    std::unordered_map<uint64_t, Entry> entries_;  // guarded by mutex_ where the worker touches them
    SpareNodes<std::unordered_map<uint64_t, Entry>> spareEntries_;
    std::unordered_map<Sprite, std::vector<int>> heights_;  // main thread only
    SpareNodes<std::unordered_map<Sprite, std::vector<int>>> spareHeights_;
    // Work for the workers, in room for every entry made ahead: asking for a
    // picture allocates nothing.
    std::vector<Task> queue_;
    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    int pending_ = 0;
    bool stop_ = false;
    std::vector<std::thread> workers_;
    int picturesMade_ = 0;
    int dropped_ = 0;
    uint32_t frame_ = 0;  // frames run (CountFrame)
    uint32_t dropChecked_ = 0;  // the frame unused rasters were last looked for
    std::atomic<int> diskHits_{0};
    // A mirrored copy, and the frame it was last asked for: one unused for a
    // while is given back (null here) and made again when next asked for.
    struct MirroredCopy {
        SDL_Texture* copy = nullptr;
        uint32_t lastUsed = 0;
    };
    std::unordered_map<const Picture*, MirroredCopy> mirrored_;
    std::vector<uint64_t> finishedKeys_;  // done by the worker, not yet taken
};

}  // namespace tornelo
