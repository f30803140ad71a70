#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/Sprite.h"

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

    // The part of a raster a texture holds: all of it, or (see Keep) the
    // columns a wide picture's draws show, from its first row with ink.
    struct Kept {
        int left = 0, top = 0;              // the raster's pixel at the texture's corner
        int fullWidth = 0, fullHeight = 0;  // the raster's size; 0: the texture is all of it
    };
    // The texture of `sprite` for a draw `pixelHeight` high, or null when it
    // is not ready yet or cannot be drawn; `kept` says which part of its
    // raster it holds.
    SDL_Texture* Texture(Sprite sprite, float pixelHeight, Kept* kept = nullptr);
    // Keeps only the columns [x0, x1) of the raster `texture` came from (a
    // picture far wider than the view, whose sides are never seen), and of
    // them, with `fromInk`, the rows from the first one with ink; false when
    // it cannot be cut. The texture is replaced.
    bool Keep(SDL_Texture* texture, int x0, int x1, bool fromInk);
    // A draw needs a part given up before: the raster comes back whole from
    // its disk copy at the next Texture() call, waited for.
    void Restore(SDL_Texture* texture);
    // While set, Texture() only asks for the picture and gives nothing: a
    // frame drawn so asks for all its pictures before any is waited for.
    void SetRequestOnly(bool on) { requestOnly_ = on; }
    bool Waits() const { return wait_; }
    // A mirrored copy of a texture this cache made, made once on first use.
    SDL_Texture* Mirrored(SDL_Texture* texture);
    // Asks for the picture at this height before it is needed.
    void Prefetch(Sprite sprite, float pixelHeight);
    // One more frame of the game has run, drawn or not.
    void CountFrame() { ++frame_; }
    // Turns what the workers finished into textures (once a frame); once a
    // second gives back the textures of pictures not drawn for a while, and
    // SDL's spare pool pages (SdlMemory::Trim).
    void Collect();
    // Waits until every asked-for picture is ready and its disk copy written.
    void WaitIdle();
    bool Idle();

    int TexturesMade() const { return texturesMade_; }
    int DiskHits() const { return diskHits_; }
    int Dropped() const { return dropped_; }
    // The bytes of pixels held in textures this cache made.
    std::size_t TextureBytes() const;

    // The default folder: $XDG_CACHE_HOME/tornelo/pictures, else
    // ~/.cache/tornelo/pictures; empty when there is no home.
    static std::string DefaultDiskDir();

private:
    // Dropped: its texture was given back after going undrawn for a while;
    // the next draw makes it again (from the disk copy) and waits for it.
    enum class State { Queued, Done, Failed, Dropped };
    struct Strips;
    struct Entry {
        Sprite sprite = nullptr;
        int height = 0;
        State state = State::Queued;
        SDL_Surface* surface = nullptr;  // finished by the worker, not yet a texture
        bool opaque = false;
        bool urgent = false;  // the main thread waits for it
        void* pixels = nullptr;  // the texture's pixels, for the worker to fill
        void* texturePixels = nullptr;  // the same, kept while the worker saves them
        bool saving = false;            // being packed for the disk: the texture stays
        bool filled = false;     // filled by the worker, blend not yet set
        SDL_Texture* texture = nullptr;
        std::string error;
        uint32_t lastUsed = 0;  // the frame it was last drawn in
        bool reload = false;    // made again after a drop: drawn only once ready
        Kept kept;  // the part of the raster the texture holds
        double cost = 0;  // how long it takes to make, roughly (Cost)
        bool prefetched = false;  // asked for ahead of time only: made after what frames draw
        std::shared_ptr<Strips> strips;  // being rasterised in strips
    };
    // One piece of work for a worker: a whole picture (`strip` -1), or one
    // strip of a picture being rasterised in strips.
    struct Task {
        uint64_t key = 0;
        int strip = -1;
    };
    Entry* EntryOf(SDL_Texture* texture);
    SDL_Texture* Give(Entry& e, Kept* kept);

    static uint64_t Key(Sprite sprite, int height);
    // Picks the raster height for a draw; false when an existing raster will do
    // (its height in `height`).
    int ChooseHeight(Sprite sprite, int exact, bool& isNew);
    // Both with `lock` held; it is let go while a texture is made.
    Entry& Request(Sprite sprite, int height, bool prefetch, std::unique_lock<std::mutex>& lock);
    // Queues `e` for the workers, with its texture made first where it can be filled in place.
    void Queue(Entry& e, uint64_t key, std::unique_lock<std::mutex>& lock);
    // Gives back the textures of SVG pictures not drawn for a while.
    void DropUnused();
    SDL_Texture* MakeTexture(Entry& e);
    void Work(bool prunes);
    void Prune();
    // With `into` (a texture's pixels, w * 4 bytes a row), the picture goes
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
    // `saveTo`: the disk copy is then packed from the texture's pixels.
    void Finish(uint64_t key, SDL_Surface* surface, bool opaque, bool filled, std::string error,
                const std::string& saveTo);
    bool LoadFromDisk(const std::string& file, int w, int h, SDL_Surface*& out, bool& opaque, void* into);
    void SaveToDisk(const std::string& file, SDL_Surface* surface, bool opaque);
    std::string DiskFile(Sprite sprite, int w, int h) const;

    SDL_Renderer* renderer_;
    bool lockable_ = false;  // software renderer: textures whose pixels can be read
    std::string diskDir_;
    bool wait_;
    bool requestOnly_ = false;
    std::uintmax_t diskLimit_;
    std::unordered_map<uint64_t, Entry> entries_;  // guarded by mutex_ where the worker touches them
    std::unordered_map<Sprite, std::vector<int>> heights_;  // main thread only
    std::deque<Task> queue_;
    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    int pending_ = 0;
    bool stop_ = false;
    std::vector<std::thread> workers_;
    int texturesMade_ = 0;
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
    std::unordered_map<SDL_Texture*, MirroredCopy> mirrored_;
    std::vector<uint64_t> finishedKeys_;  // done by the worker, not yet made textures
};

}  // namespace tornelo
