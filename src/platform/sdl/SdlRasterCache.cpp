#include "platform/sdl/SdlRasterCache.h"

#include "platform/sdl/SdlMemory.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zstd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace tornelo {

namespace {

constexpr int kMaxHeight = 2048;
constexpr int kMaxWidth = 4096;
constexpr int kMaxVariants = 4;
constexpr int kMaxWorkers = 8;
// A long session draws a few hundred of the pictures, most at one size or two.
constexpr int kSpareEntries = 512;
constexpr int kSpareSprites = 512;
// A picture of a quarter of a million pixels or more (a town's surroundings,
// the hills, a landmark's base) is rasterised in strips of about 128 rows, at
// most eight, by several workers at once. The strips follow from the
// raster's size alone, so a picture comes out the same on every machine
// whatever its number of cores.
constexpr long kStripMinPixels = 1L << 18;
constexpr int kStripRows = 128;
constexpr int kMaxStrips = 8;
// A raster of 256 KB or more not drawn for three seconds (at 60 frames a
// second) gives its picture back; it is looked for once a second.
constexpr uint32_t kDropAfterFrames = 180;
constexpr uint32_t kDropCheckFrames = 60;
constexpr long kDropMinBytes = 256 * 1024;
constexpr uint32_t kMagic = 0x524e5254;  // "TRNR"
constexpr uint32_t kVersion = 2;  // 2: the pixels compressed with zstd
// The fastest of zstd's levels with a full ratio: the flat colours of the
// pictures shrink 20 to 300 times, and a whole screen of them unpacks in a few
// milliseconds.
constexpr int kZstdLevel = 1;

bool IsSvg(const std::string& path) { return path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0; }

// The raster size of a picture drawn `height` pixels high.
void RasterSize(Sprite sprite, int height, int& w, int& h) {
    h = std::clamp(height, 1, kMaxHeight);
    w = std::max(1, static_cast<int>(std::lround(static_cast<double>(h) * sprite->width / std::max(1, sprite->height))));
    if (w > kMaxWidth) {
        h = std::max(1, static_cast<int>(std::lround(static_cast<double>(h) * kMaxWidth / w)));
        w = kMaxWidth;
    }
}

// A picture of w x h, ARGB8888, whose every pixel is written before it is
// read: not cleared first, as SDL would clear a new surface.
SDL_Surface* UnclearedPicture(int w, int h) {
    void* pixels = SDL_malloc(static_cast<size_t>(w) * 4 * h);
    if (!pixels) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        SDL_free(pixels);
        return nullptr;
    }
    s->flags &= ~SDL_PREALLOC;  // the surface frees the pixels with itself
    return s;
}

// The scale quality SDL gives a texture made now.
bool SmoothByHint() {
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY);
    if (!hint || SDL_strcasecmp(hint, "nearest") == 0) return false;
    if (SDL_strcasecmp(hint, "linear") == 0 || SDL_strcasecmp(hint, "best") == 0) return true;
    return SDL_atoi(hint) != 0;
}

bool AllOpaque(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] >> 24) != 0xff) return false;
    }
    return true;
}

// The content of an SVG picture whose outer element gives nothing but its size
// (whole pixels, with a view box of that size from 0 0), as our pictures are:
// such a picture can be rasterised a strip at a time. False for anything else.
bool SvgContent(const std::string& text, std::string& inner, float& w0, float& h0) {
    const size_t open = text.find("<svg");
    if (open == std::string::npos || text.find_first_not_of(" \t\r\n") != open) return false;
    const size_t close = text.find('>', open);
    const size_t end = text.rfind("</svg>");
    if (close == std::string::npos || end == std::string::npos || end < close || text[close - 1] == '/' ||
        text.find_first_not_of(" \t\r\n", end + 6) != std::string::npos || text.find("<svg", close) != std::string::npos)
        return false;
    long width = -1, height = -1;
    std::string viewBox;
    for (size_t at = open + 4; at < close;) {
        at = text.find_first_not_of(" \t\r\n", at);
        if (at >= close) break;
        const size_t eq = text.find('=', at);
        if (eq >= close || eq + 1 >= close || text[eq + 1] != '"') return false;
        const size_t quote = text.find('"', eq + 2);
        if (quote >= close) return false;
        const std::string name = text.substr(at, eq - at), value = text.substr(eq + 2, quote - eq - 2);
        at = quote + 1;
        if (name == "width" || name == "height") {
            if (value.empty() || value.size() > 5 || value.find_first_not_of("0123456789") != std::string::npos)
                return false;
            (name == "width" ? width : height) = std::stol(value);
        } else if (name == "viewBox") {
            viewBox = value;
        } else if (name != "xmlns" && name != "xmlns:xlink" && name != "version") {
            return false;
        }
    }
    if (width <= 0 || height <= 0 || viewBox != "0 0 " + std::to_string(width) + " " + std::to_string(height))
        return false;
    w0 = static_cast<float>(width);
    h0 = static_cast<float>(height);
    inner = text.substr(close + 1, end - close - 1);
    return true;
}

// One element at the top of a picture's content: the text [begin, end) and,
// for a plain shape (a rectangle, circle, ellipse or polygon with no stroke
// and no transform), the rows it covers in the picture's own units.
struct Piece {
    size_t begin = 0, end = 0;
    bool shape = false;
    float top = 0, bottom = 0;
};

// The value of attribute `name` in the element text `tag`, as a number.
bool Number(const std::string& tag, const char* name, float& out) {
    const std::string key = std::string(" ") + name + "=\"";
    const size_t at = tag.find(key);
    if (at == std::string::npos) return false;
    const char* from = tag.c_str() + at + key.size();
    char* to = nullptr;
    out = std::strtof(from, &to);
    return to != from && *to == '"';
}

// The rows a plain shape covers; false for any other element (kept in every strip).
bool ShapeRows(const std::string& tag, float& top, float& bottom) {
    for (const char* unsafe : {"stroke", "transform", "style=", "filter", "clip", "mask"})
        if (tag.find(unsafe) != std::string::npos) return false;
    float a = 0, b = 0;
    if (tag.compare(0, 6, "<rect ") == 0) {
        if (!Number(tag, "height", b)) return false;
        if (!Number(tag, "y", a)) a = 0;
        top = a;
        bottom = a + b;
        return b >= 0;
    }
    if (tag.compare(0, 8, "<circle ") == 0 || tag.compare(0, 9, "<ellipse ") == 0) {
        if (!Number(tag, "cy", a) || !(Number(tag, "r", b) || Number(tag, "ry", b))) return false;
        top = a - b;
        bottom = a + b;
        return b >= 0;
    }
    if (tag.compare(0, 9, "<polygon ") == 0) {
        const size_t at = tag.find(" points=\"");
        if (at == std::string::npos) return false;
        const char* p = tag.c_str() + at + 9;
        bool any = false;
        for (int i = 0;; ++i) {
            while (*p == ' ' || *p == ',' || *p == '\n' || *p == '\t' || *p == '\r') ++p;
            if (*p == '"') break;
            char* to = nullptr;
            const float v = std::strtof(p, &to);
            if (to == p) return false;
            p = to;
            if (i % 2 == 1) {
                top = any ? std::min(top, v) : v;
                bottom = any ? std::max(bottom, v) : v;
                any = true;
            }
        }
        return any;
    }
    return false;
}

// The '>' that ends the tag opening at `from`, past any quoted attribute value.
size_t TagEnd(const std::string& text, size_t from) {
    char quote = 0;
    for (size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i;
        }
    }
    return std::string::npos;
}

// The elements at the top of a picture's content, in order. Anything that
// is not a plain shape (definitions, groups, paths, comments) is a piece
// kept in every strip; false when the text is not well formed enough to cut.
bool TopPieces(const std::string& inner, std::vector<Piece>& out) {
    size_t at = 0;
    while ((at = inner.find('<', at)) != std::string::npos) {
        Piece piece;
        piece.begin = at;
        if (inner.compare(at, 4, "<!--") == 0) {
            const size_t end = inner.find("-->", at);
            if (end == std::string::npos) return false;
            at = end + 3;
            continue;  // a comment draws nothing
        }
        const size_t close = TagEnd(inner, at);
        if (close == std::string::npos || inner[at + 1] == '/' || inner[at + 1] == '!' || inner[at + 1] == '?') return false;
        if (inner[close - 1] == '/') {
            piece.end = close + 1;
            piece.shape = ShapeRows(inner.substr(at, close + 1 - at), piece.top, piece.bottom);
        } else {
            // An element with content: to its own closing tag, however deep.
            int depth = 1;
            size_t scan = close + 1;
            while (depth > 0) {
                scan = inner.find('<', scan);
                if (scan == std::string::npos) return false;
                if (inner.compare(scan, 4, "<!--") == 0) {
                    const size_t comment = inner.find("-->", scan);
                    if (comment == std::string::npos) return false;
                    scan = comment + 3;
                    continue;
                }
                const size_t end = TagEnd(inner, scan);
                if (end == std::string::npos) return false;
                if (inner[scan + 1] == '/') --depth;
                else if (inner[end - 1] != '/') ++depth;
                scan = end + 1;
            }
            piece.end = scan;
        }
        at = piece.end;
        out.push_back(piece);
    }
    return true;
}

uint64_t Fnv(const std::string& text) {
    uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

}  // namespace

// A large picture on its way in strips: each worker draws its strip's rows
// straight into the picture's pixels.
struct SdlRasterCache::Strips {
    std::string inner;  // the picture's content, without its outer element
    // Its elements: a strip leaves out the plain shapes wholly above or
    // below its rows, which would draw nothing there (and cost every strip
    // its time: the surroundings' bricks are a thousand of them).
    std::vector<Piece> pieces;
    float scale = 1;    // from the picture's own size to the raster's
    int w = 0, h = 0, count = 1;
    int left = 0;  // strips not finished yet (guarded by mutex_)
    bool failed = false;
    Uint32* pixels = nullptr;        // the picture's own pixels, or `surface`'s
    SDL_Surface* surface = nullptr;  // made for them when there is no picture to fill
    std::string file;                // the copy on disk
    int Row(int index) const { return static_cast<int>(static_cast<long>(h) * index / count); }
};

std::string SdlRasterCache::DefaultDiskDir() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::string(xdg) + "/tornelo/pictures";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.cache/tornelo/pictures";
    return {};
}

SdlRasterCache::SdlRasterCache(SDL_Renderer* renderer, std::string diskDir, bool waitForPictures,
                               std::uintmax_t diskLimit)
    : renderer_(renderer),
      diskDir_(std::move(diskDir)),
      wait_(waitForPictures),
      diskLimit_(diskLimit),
      spareEntries_(kSpareEntries),
      // Room for every variant from the picture's first sight on, so that a
      // new size later in a game does not grow its list.
      spareHeights_(kSpareSprites, [](std::vector<int>& known) { known.reserve(kMaxVariants); }) {
    if (!diskDir_.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(diskDir_, ec);
        if (ec) diskDir_.clear();  // no cache on disk; every start rasterises
    }
    SDL_RendererInfo info{};
    inMemory_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    entries_.reserve(1024);
    heights_.reserve(1024);
    queue_.reserve(1024);
    finishedKeys_.reserve(1024);
    mirrored_.reserve(512);
    // A few workers: the first frame's pictures are made side by side.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const unsigned count = std::clamp(cores - 1, 1u, static_cast<unsigned>(kMaxWorkers));
    for (unsigned i = 0; i < count; ++i) workers_.emplace_back([this, i] { Work(i == 0); });
}

SdlRasterCache::~SdlRasterCache() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
    for (auto& [key, e] : entries_) {
        if (e.strips && e.strips->surface) SDL_FreeSurface(e.strips->surface);
        if (e.surface) SDL_FreeSurface(e.surface);
        if (e.filling) SDL_FreeSurface(e.filling);
        if (e.picture.pixels) SDL_FreeSurface(e.picture.pixels);
        if (e.picture.texture) SDL_DestroyTexture(e.picture.texture);
    }
    for (auto& [from, m] : mirrored_)
        if (m.copy) SDL_DestroyTexture(m.copy);
}

uint64_t SdlRasterCache::Key(Sprite sprite, int height) {
    return (static_cast<uint64_t>(reinterpret_cast<uintptr_t>(sprite)) << 12) ^ static_cast<uint64_t>(height);
}

int SdlRasterCache::ChooseHeight(Sprite sprite, int exact, bool& isNew) {
    std::vector<int>& known = spareHeights_.At(heights_, sprite);
    if (known.capacity() == 0) known.reserve(kMaxVariants);  // past the spares
    isNew = false;
    int nearest = -1;
    for (int h : known) {
        if (h == exact) return h;
        if (nearest < 0 || std::abs(h - exact) < std::abs(nearest - exact)) nearest = h;
    }
    // Within a fifth, or past the number of variants a picture may have:
    // the nearest raster is scaled instead.
    if (nearest > 0 && (std::abs(nearest - exact) * 5 <= exact || known.size() >= kMaxVariants)) return nearest;
    isNew = true;
    known.push_back(exact);
    return exact;
}

SdlRasterCache::Entry& SdlRasterCache::Request(Sprite sprite, int height, bool prefetch, SDL_Surface* made) {
    const uint64_t key = Key(sprite, height);
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        if (made) SDL_FreeSurface(made);
        if (!prefetch) it->second.prefetched = false;  // a frame draws it now
        return it->second;
    }
    Entry& e = spareEntries_.At(entries_, key);
    e.sprite = sprite;
    e.height = height;
    e.prefetched = prefetch;
    e.lastUsed = frame_;
    if (made) {
        e.filling = made;
        e.savedPixels = made->pixels;
    }
    Queue(key);
    return e;
}

void SdlRasterCache::Queue(uint64_t key) {
    queue_.push_back({key, -1});
    ++pending_;
    wake_.notify_one();
}

SdlRasterCache::Picture* SdlRasterCache::Take(Entry& e) {
    e.lastUsed = frame_;
    if (e.filled) {
        // Filled in place by a worker: drawn as it is.
        e.filled = false;
        SDL_Surface* filled = e.filling;
        e.filling = nullptr;
        e.picture = Picture{filled, nullptr, filled->w, filled->h, e.opaque, SmoothByHint()};
        ++picturesMade_;
        return &e.picture;
    }
    if (!e.surface) return e.state == State::Done && e.Held() ? &e.picture : nullptr;
    SDL_Surface* surface = e.surface;
    e.surface = nullptr;
    if (inMemory_) {
        // The worker's picture is drawn as it is (ARGB8888, as it made it).
        e.picture = Picture{surface, nullptr, surface->w, surface->h, e.opaque, SmoothByHint()};
        ++picturesMade_;
        return &e.picture;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    e.picture = Picture{nullptr, texture, surface->w, surface->h, e.opaque, true};
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, e.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    ++picturesMade_;
    return &e.picture;
}

SdlRasterCache::Picture* SdlRasterCache::Give(Entry& e, Kept* kept) {
    Picture* p = Take(e);
    if (kept) *kept = e.kept;
    return p;
}

SdlRasterCache::Entry* SdlRasterCache::EntryOf(const Picture* picture) {
    if (!picture) return nullptr;
    for (auto& [key, e] : entries_)
        if (&e.picture == picture) return &e;
    return nullptr;
}

void SdlRasterCache::Release(Entry& e) {
    if (auto it = mirrored_.find(&e.picture); it != mirrored_.end()) {
        // No copy of a picture that goes may stand for the next one made in its place.
        if (it->second.copy) SDL_DestroyTexture(it->second.copy);
        mirrored_.erase(it);
    }
    if (e.picture.pixels) SDL_FreeSurface(e.picture.pixels);
    if (e.picture.texture) SDL_DestroyTexture(e.picture.texture);
    e.picture = Picture{};
}

SDL_Texture* SdlRasterCache::SdlTexture(Picture* p) {
    if (!p) return nullptr;
    if (p->texture || !p->pixels) return p->texture;
    // A copy SDL makes itself (drawing into a window): the picture becomes a
    // texture, whose pixels stay readable (MemoryPixels).
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, p->w, p->h);
    if (!t) return nullptr;
    if (SDL_UpdateTexture(t, nullptr, p->pixels->pixels, p->pixels->pitch) != 0) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, p->opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, p->smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    p->texture = t;
    // Its pixels in memory go, unless a worker still packs them for the disk.
    std::lock_guard<std::mutex> lock(mutex_);
    const Entry* e = EntryOf(p);
    if (!e || !e->saving) {
        SDL_FreeSurface(p->pixels);
        p->pixels = nullptr;
    }
    return t;
}

const uint32_t* SdlRasterCache::MemoryPixels(Picture* p, int& pitch) {
    if (p->pixels) {
        pitch = p->pixels->pitch / 4;
        return static_cast<const uint32_t*>(p->pixels->pixels);
    }
    // The software renderer's textures are pictures in memory: their pixels
    // stay where they are while the texture lives.
    void* pixels = nullptr;
    int bytes = 0;
    if (!inMemory_ || !p->texture || SDL_LockTexture(p->texture, nullptr, &pixels, &bytes) != 0) return nullptr;
    SDL_UnlockTexture(p->texture);
    pitch = bytes / 4;
    return static_cast<const uint32_t*>(pixels);
}

bool SdlRasterCache::Keep(Picture* p, int x0, int x1, bool fromInk) {
    std::lock_guard<std::mutex> lock(mutex_);
    Entry* e = EntryOf(p);
    if (!e || diskDir_.empty() || !IsSvg(e->sprite->path) || e->state != State::Done || e->filling || e->surface ||
        e->filled || e->saving || e->kept.fullWidth != 0)
        return false;
    const int w = p->w, h = p->h;
    x0 = std::max(0, x0);
    x1 = std::min(w, x1);
    int pitch = 0;
    const uint32_t* from = MemoryPixels(p, pitch);
    if (!from || x1 - x0 <= 0 || x1 - x0 >= w) return false;
    auto row = [&](int y) { return from + static_cast<size_t>(y) * pitch; };
    // Rows of nothing at the top (the sky above the hills) copy nothing when
    // drawn: they are not kept.
    int top = 0;
    for (; fromInk && top < h - 1; ++top) {
        const Uint32* px = row(top);
        bool ink = false;
        for (int x = x0; x < x1 && !ink; ++x) ink = (px[x] >> 24) != 0;
        if (ink) break;
    }
    SDL_Surface* kept = UnclearedPicture(x1 - x0, h - top);
    if (!kept) return false;
    for (int y = top; y < h; ++y)
        std::memcpy(static_cast<Uint8*>(kept->pixels) + static_cast<size_t>(y - top) * kept->pitch, row(y) + x0,
                    static_cast<size_t>(x1 - x0) * 4);
    const Picture was = *p;
    Release(*e);
    e->picture = Picture{kept, nullptr, kept->w, kept->h, was.opaque, was.smooth};
    e->kept = Kept{x0, top, w, h};
    malloc_trim(0);
    return true;
}

void SdlRasterCache::Restore(Picture* p) {
    std::lock_guard<std::mutex> lock(mutex_);
    Entry* e = EntryOf(p);
    if (!e || e->kept.fullWidth == 0 || e->state != State::Done) return;
    Release(*e);
    e->kept = Kept{};
    e->state = State::Dropped;
}

SdlRasterCache::Picture* SdlRasterCache::Raster(Sprite sprite, float pixelHeight, Kept* kept) {
    if (kept) *kept = Kept{};
    if (!sprite) return nullptr;
    const int exact = static_cast<int>(std::lround(std::clamp(pixelHeight, 1.0f, static_cast<float>(kMaxHeight))));
    bool isNew = false;
    const int height = ChooseHeight(sprite, exact, isNew);
    SDL_Surface* made = nullptr;
    if (isNew && requestOnly_ && inMemory_ && IsSvg(sprite->path)) {
        // The first frame's pictures are made here, their pages put in place
        // while the workers rasterise the pictures asked for before (the
        // frame waits for them all): a worker then only draws. Later
        // pictures are made by their workers, off the frame's thread.
        int w = 0, h = 0;
        RasterSize(sprite, height, w, h);
        if ((made = UnclearedPicture(w, h))) std::memset(made->pixels, 0, static_cast<size_t>(made->pitch) * h);
    }
    std::unique_lock<std::mutex> lock(mutex_);
    Entry& e = Request(sprite, height, false, made);
    if (e.state == State::Dropped) {
        // Back from the disk copy at the size it had; waited for below, so
        // that a picture seen again never blinks.
        e.state = State::Queued;
        e.reload = true;
        Queue(Key(sprite, height));
    }
    if (requestOnly_) return nullptr;
    if (e.state == State::Queued && (wait_ || e.reload)) {
        // Scripted and headless runs wait: every frame they draw is complete.
        const uint64_t key = Key(sprite, height);
        // Move it to the front, so the wait is for this picture alone.
        auto at = std::find_if(queue_.begin(), queue_.end(), [&](const Task& t) { return t.key == key && t.strip < 0; });
        if (at != queue_.end()) {
            queue_.erase(at);
            queue_.insert(queue_.begin(), {key, -1});
            e.urgent = true;
        }
        finished_.wait(lock, [&] { return e.state != State::Queued; });
    }
    if (e.state == State::Failed) {
        if (!e.error.empty()) {
            std::fprintf(stderr, "tornelo: %s\n", e.error.c_str());
            e.error.clear();  // named once
        }
        return nullptr;
    }
    if (e.state == State::Queued) {
        // Not ready: a raster of another height stands in, if there is one.
        for (int h : heights_[sprite]) {
            auto it = entries_.find(Key(sprite, h));
            if (it != entries_.end() && it->second.state == State::Done) return Give(it->second, kept);
        }
        return nullptr;
    }
    return Give(e, kept);
}

SDL_Texture* SdlRasterCache::Mirrored(Picture* p) {
    auto it = mirrored_.find(p);
    if (it != mirrored_.end()) {
        it->second.lastUsed = frame_;
        if (it->second.copy) return it->second.copy;
    }
    SDL_Texture* texture = SdlTexture(p);
    if (!texture) return nullptr;
    const int w = p->w, h = p->h;
    SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (copy) {
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(texture, &blend);
        SDL_Rect clip{};
        const bool clipped = SDL_RenderIsClipEnabled(renderer_);
        if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
        SDL_SetRenderTarget(renderer_, copy);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderClear(renderer_);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_RenderCopyEx(renderer_, texture, nullptr, nullptr, 0.0, nullptr, SDL_FLIP_HORIZONTAL);
        SDL_SetTextureBlendMode(texture, blend);
        SDL_SetTextureBlendMode(copy, blend);
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        if (clipped) SDL_RenderSetClipRect(renderer_, &clip);
    }
    // Given back earlier: the copy takes its old place, so the table does not grow again.
    if (it != mirrored_.end()) it->second.copy = copy;
    else mirrored_.emplace(p, MirroredCopy{copy, frame_});
    return copy;
}

void SdlRasterCache::Prefetch(Sprite sprite, float pixelHeight) {
    if (!sprite) return;
    const int exact = static_cast<int>(std::lround(std::clamp(pixelHeight, 1.0f, static_cast<float>(kMaxHeight))));
    bool isNew = false;
    const int height = ChooseHeight(sprite, exact, isNew);
    std::unique_lock<std::mutex> lock(mutex_);
    Entry& e = Request(sprite, height, true);
    if (e.state == State::Dropped) {
        e.state = State::Queued;
        e.reload = true;
        Queue(Key(sprite, height));
    }
}

void SdlRasterCache::Collect() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (frame_ - dropChecked_ >= kDropCheckFrames) {
        dropChecked_ = frame_;
        DropUnused();
        SdlMemory::Trim();  // the start's spare pages go back
    }
    for (uint64_t key : finishedKeys_) {
        auto it = entries_.find(key);
        if (it != entries_.end() && it->second.state == State::Done) Take(it->second);
    }
    finishedKeys_.clear();
}

void SdlRasterCache::DropUnused() {
    const int before = dropped_;
    for (auto& [key, e] : entries_) {
        if (e.picture.pixels && e.picture.texture && !e.saving) {
            // Made a texture while its disk copy was being packed: the pixels
            // in memory go now.
            SDL_FreeSurface(e.picture.pixels);
            e.picture.pixels = nullptr;
        }
        if (e.state != State::Done || !e.Held() || e.filling || e.surface || e.filled || e.saving) continue;
        if (frame_ - e.lastUsed < kDropAfterFrames || diskDir_.empty() || !IsSvg(e.sprite->path)) continue;
        if (static_cast<long>(e.picture.w) * e.picture.h * 4 < kDropMinBytes) continue;
        Release(e);
        e.kept = Kept{};
        e.state = State::Dropped;
        ++dropped_;
    }
    // A mirrored copy, small or large, goes once it has not been drawn for a
    // while: it is made again from its raster in a moment, with no disk and
    // no wait (a storey scrolled out of sight, turned the other way).
    for (auto& [from, m] : mirrored_) {
        if (!m.copy || frame_ - m.lastUsed < kDropAfterFrames) continue;
        SDL_DestroyTexture(m.copy);
        m.copy = nullptr;
        ++dropped_;
    }
    // The heap's free space goes back to the system too, not only the
    // pictures' own blocks.
    if (dropped_ != before) malloc_trim(0);
}

std::size_t SdlRasterCache::PictureBytes() const {
    std::size_t bytes = 0;
    auto add = [&](SDL_Texture* t) {
        int w = 0, h = 0;
        if (t && SDL_QueryTexture(t, nullptr, nullptr, &w, &h) == 0) bytes += static_cast<std::size_t>(w) * h * 4;
    };
    for (const auto& [key, e] : entries_) {
        if (e.picture.pixels) bytes += static_cast<std::size_t>(e.picture.pixels->pitch) * e.picture.pixels->h;
        add(e.picture.texture);
    }
    for (const auto& [from, m] : mirrored_) add(m.copy);
    return bytes;
}

bool SdlRasterCache::Idle() {
    std::lock_guard<std::mutex> lock(mutex_);
    return pending_ == 0;
}

void SdlRasterCache::WaitIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    finished_.wait(lock, [&] { return pending_ == 0; });
}

// Keeps the folder on disk within bounds: past kDiskLimit, the rasters used
// longest ago go until it is back under three quarters of it.
void SdlRasterCache::Prune() {
    if (diskDir_.empty()) return;
    const std::uintmax_t kDiskLimit = diskLimit_;
    struct File {
        std::filesystem::path path;
        std::uintmax_t size;
        std::filesystem::file_time_type used;
    };
    std::vector<File> files;
    std::uintmax_t total = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(diskDir_, ec)) {
        if (!entry.is_regular_file(ec) || entry.path().extension() != ".raw") continue;
        const std::uintmax_t size = entry.file_size(ec);
        files.push_back({entry.path(), size, entry.last_write_time(ec)});
        total += size;
    }
    if (total <= kDiskLimit) return;
    std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.used < b.used; });
    for (const File& f : files) {
        if (total <= kDiskLimit / 4 * 3) break;
        if (std::filesystem::remove(f.path, ec)) total -= f.size;
    }
}

void SdlRasterCache::Work(bool prunes) {
    if (prunes) Prune();
    for (;;) {
        Task task;
        Sprite sprite = nullptr;
        int height = 0;
        void* into = nullptr;
        std::shared_ptr<Strips> strips;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
            if (stop_) return;
            // A picture someone waits for first (and its strips); else the
            // longest to make of what frames have asked for, so that the
            // longest are not left until last; pictures asked for ahead of
            // time after those.
            auto pick = queue_.begin();
            double most = -1;
            for (auto it = queue_.begin(); it != queue_.end(); ++it) {
                Entry& q = entries_.at(it->key);
                const double work = Cost(q, it->strip);
                const double rank = work + (q.urgent ? 4e30 : 0) + (q.prefetched ? 0 : 2e30);
                if (rank > most) {
                    most = rank;
                    pick = it;
                }
            }
            task = *pick;
            queue_.erase(pick);
            Entry& e = entries_.at(task.key);
            sprite = e.sprite;
            height = e.height;
            if (inMemory_ && task.strip < 0 && IsSvg(sprite->path) && !e.filling) {
                // The picture itself, filled in place: it is drawn as the
                // worker leaves it.
                int w = 0, h = 0;
                RasterSize(sprite, height, w, h);
                e.filling = UnclearedPicture(w, h);
                e.savedPixels = e.filling ? e.filling->pixels : nullptr;
            }
            into = e.filling ? e.filling->pixels : nullptr;
            strips = e.strips;
        }
        if (task.strip >= 0) {
            FinishStrip(task.key, strips, RasteriseStrip(*strips, task.strip));
            continue;
        }
        bool opaque = false;
        std::string error;
        bool filled = false;
        std::shared_ptr<Strips> split;
        std::string saveTo;
        SDL_Surface* surface = Rasterise(sprite, height, opaque, error, into, filled, &split, saveTo);
        if (split) {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                entries_.at(task.key).strips = split;
                split->left = split->count;
                for (int i = split->count - 1; i >= 1; --i) queue_.insert(queue_.begin(), {task.key, i});
            }
            wake_.notify_all();
            FinishStrip(task.key, split, RasteriseStrip(*split, 0));
            continue;
        }
        Finish(task.key, surface, opaque, filled, std::move(error), saveTo);
    }
}

double SdlRasterCache::Cost(Entry& e, int strip) {
    if (e.cost == 0) {
        // About how long the picture takes: its pixels times the size of its
        // file, which grows with its shapes (each shape costs every row of
        // the raster).
        int w = 0, h = 0;
        RasterSize(e.sprite, e.height, w, h);
        struct stat st {};
        const double bytes = stat(e.sprite->path.c_str(), &st) == 0 ? static_cast<double>(st.st_size) : 1e4;
        e.cost = static_cast<double>(w) * h * std::max(bytes, 1.0);
    }
    if (strip < 0 || !e.strips) return e.cost;
    return e.cost * (e.strips->Row(strip + 1) - e.strips->Row(strip)) / std::max(1, e.strips->h);
}

void SdlRasterCache::Finish(uint64_t key, SDL_Surface* surface, bool opaque, bool filled, std::string error,
                            const std::string& saveTo) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        Entry& e = entries_.at(key);
        e.saving = !saveTo.empty();
        e.surface = surface;
        if (!filled && e.filling) {
            // Not filled after all (made another size, or not at all).
            SDL_FreeSurface(e.filling);
            e.filling = nullptr;
            e.savedPixels = nullptr;
        }
        e.opaque = opaque;
        e.filled = filled;
        e.state = surface || filled ? State::Done : State::Failed;
        e.error = std::move(error);
        if (surface || filled) finishedKeys_.push_back(key);
        if (saveTo.empty()) --pending_;  // else once saved: the cache is idle only then
    }
    finished_.notify_all();
    if (saveTo.empty()) return;
    // The picture is drawn from now on; its copy for the next start is
    // packed after that, from its own pixels (which stay while it is being
    // saved).
    int w = 0, h = 0;
    void* pixels = nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const Entry& e = entries_.at(key);
        RasterSize(e.sprite, e.height, w, h);
        pixels = e.savedPixels;
    }
    if (SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888)) {
        SaveToDisk(saveTo, view, opaque);
        SDL_FreeSurface(view);
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        entries_.at(key).saving = false;
        --pending_;
    }
    finished_.notify_all();
}

bool SdlRasterCache::RasteriseStrip(const Strips& s, int index) {
    const int top = s.Row(index), rows = s.Row(index + 1) - top;
    // The picture's content under the scale SDL_image would give the whole
    // picture, seen through a window onto this strip's rows.
    char head[320];
    std::snprintf(head, sizeof head,
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"%d\" "
                  "height=\"%d\" viewBox=\"0 %d %d %d\"><g transform=\"scale(%.9g)\">",
                  s.w, rows, top, s.w, rows, static_cast<double>(s.scale));
    std::string text = head;
    // Two rows of margin for the smoothing of an edge.
    const float from = (top - 2) / s.scale, to = (top + rows + 2) / s.scale;
    if (s.pieces.empty()) text += s.inner;
    for (const Piece& piece : s.pieces)
        if (!piece.shape || (piece.bottom >= from && piece.top <= to))
            text.append(s.inner, piece.begin, piece.end - piece.begin);
    text += "</g></svg>";
    SDL_Surface* raw = nullptr;
    if (SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()))) {
        raw = IMG_LoadSizedSVG_RW(rw, s.w, rows);
        SDL_RWclose(rw);
    }
    SDL_Surface* argb = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(raw);
    const bool ok = argb && argb->w == s.w && argb->h == rows;
    for (int y = 0; ok && y < rows; ++y)
        std::memcpy(s.pixels + static_cast<size_t>(top + y) * s.w, static_cast<const Uint8*>(argb->pixels) + y * argb->pitch,
                    static_cast<size_t>(s.w) * 4);
    SDL_FreeSurface(argb);
    return ok;
}

void SdlRasterCache::FinishStrip(uint64_t key, const std::shared_ptr<Strips>& s, bool ok) {
    Sprite sprite = nullptr;
    int height = 0;
    void* into = nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!ok) s->failed = true;
        if (--s->left > 0) return;
        // The last strip: the picture is whole.
        Entry& e = entries_.at(key);
        e.strips.reset();
        sprite = e.sprite;
        height = e.height;
        into = e.filling ? e.filling->pixels : nullptr;
    }
    if (s->failed) {
        // A strip that cannot be drawn: the picture is made whole instead,
        // which names what is wrong with it.
        SDL_FreeSurface(s->surface);
        s->surface = nullptr;
        bool opaque = false, filled = false;
        std::string error;
        std::string saveTo;
        SDL_Surface* surface = Rasterise(sprite, height, opaque, error, into, filled, nullptr, saveTo);
        Finish(key, surface, opaque, filled, std::move(error), saveTo);
        return;
    }
    SDL_Surface* surface = s->surface;
    s->surface = nullptr;
    if (surface) {
        // No picture to fill: the surface goes to the main thread, saved first.
        const bool opaque = AllOpaque(surface);
        if (!s->file.empty()) SaveToDisk(s->file, surface, opaque);
        Finish(key, surface, opaque, false, {}, {});
        return;
    }
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(s->pixels, s->w, s->h, 32, s->w * 4, SDL_PIXELFORMAT_ARGB8888);
    const bool opaque = view && AllOpaque(view);
    SDL_FreeSurface(view);  // only the view: the pixels are the picture's
    Finish(key, nullptr, opaque, true, {}, s->file);
}

std::string SdlRasterCache::DiskFile(Sprite sprite, int w, int h) const {
    if (diskDir_.empty() || !IsSvg(sprite->path)) return {};
    struct stat st {};
    if (stat(sprite->path.c_str(), &st) != 0) return {};
    // Named by the picture's file, its size and time, and the raster size: an
    // edited picture never finds its old raster.
    const std::string id = sprite->path + "|" + std::to_string(st.st_size) + "|" + std::to_string(st.st_mtim.tv_sec) +
                           "." + std::to_string(st.st_mtim.tv_nsec) + "|" + std::to_string(w) + "x" + std::to_string(h);
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.raw", static_cast<unsigned long long>(Fnv(id)));
    return diskDir_ + "/" + name;
}

bool SdlRasterCache::LoadFromDisk(const std::string& file, int w, int h, SDL_Surface*& out, bool& opaque,
                                  void* into) {
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    uint32_t head[5] = {};
    const size_t pixelBytes = static_cast<size_t>(w) * 4 * h;
    bool ok = fstat(fd, &st) == 0 && st.st_size > static_cast<off_t>(sizeof head) &&
              read(fd, head, sizeof head) == static_cast<ssize_t>(sizeof head) && head[0] == kMagic &&
              head[1] == kVersion && head[2] == static_cast<uint32_t>(w) && head[3] == static_cast<uint32_t>(h);
    const size_t packedBytes = ok ? static_cast<size_t>(st.st_size) - sizeof head : 0;
    void* packed = ok ? SDL_malloc(packedBytes) : nullptr;
    ok = packed && read(fd, packed, packedBytes) == static_cast<ssize_t>(packedBytes);
    close(fd);
    // The pixels are unpacked straight into the picture's own memory, which
    // is not cleared first.
    ok = ok && ZSTD_getFrameContentSize(packed, packedBytes) == pixelBytes;
    SDL_Surface* s = ok && !into ? UnclearedPicture(w, h) : nullptr;
    void* pixels = into ? into : s ? s->pixels : nullptr;
    ok = ok && pixels && ZSTD_decompress(pixels, pixelBytes, packed, packedBytes) == pixelBytes;
    SDL_free(packed);
    if (into) {
        // Straight into the picture's own pixels: no surface in between.
        if (ok) opaque = head[4] != 0;
        return ok;
    }
    if (!ok) {
        SDL_FreeSurface(s);  // a file cut short, grown or garbled is no raster of ours
        return false;
    }
    opaque = head[4] != 0;
    out = s;
    return true;
}

void SdlRasterCache::SaveToDisk(const std::string& file, SDL_Surface* s, bool opaque) {
    if (s->pitch != s->w * 4) return;  // surfaces of ours have no padding
    const size_t pixelBytes = static_cast<size_t>(s->w) * 4 * s->h;
    const size_t bound = ZSTD_compressBound(pixelBytes);
    void* packed = SDL_malloc(bound);
    if (!packed) return;
    // With a checksum: a changed byte is found when the raster is read back.
    ZSTD_CCtx* zc = ZSTD_createCCtx();
    size_t packedBytes = 0;  // nothing written
    if (zc && !ZSTD_isError(ZSTD_CCtx_setParameter(zc, ZSTD_c_compressionLevel, kZstdLevel)) &&
        !ZSTD_isError(ZSTD_CCtx_setParameter(zc, ZSTD_c_checksumFlag, 1)))
        packedBytes = ZSTD_compress2(zc, packed, bound, s->pixels, pixelBytes);
    ZSTD_freeCCtx(zc);
    // Several runs may share the folder: each writes its own temporary file.
    const std::string tmp = file + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(reinterpret_cast<uintptr_t>(s));
    FILE* f = ZSTD_isError(packedBytes) || packedBytes == 0 ? nullptr : std::fopen(tmp.c_str(), "wb");
    if (f) {
        const uint32_t head[5] = {kMagic, kVersion, static_cast<uint32_t>(s->w), static_cast<uint32_t>(s->h), opaque ? 1u : 0u};
        bool ok = std::fwrite(head, sizeof head, 1, f) == 1 && std::fwrite(packed, packedBytes, 1, f) == 1;
        ok = std::fclose(f) == 0 && ok;
        // Renamed into place whole, so a reader never sees half a raster.
        if (!ok || std::rename(tmp.c_str(), file.c_str()) != 0) std::remove(tmp.c_str());
    }
    SDL_free(packed);
}

SDL_Surface* SdlRasterCache::Rasterise(Sprite sprite, int height, bool& opaque, std::string& error, void* into,
                                       bool& filled, std::shared_ptr<Strips>* split, std::string& saveTo) {
    filled = false;
    int w = 0, h = 0;
    RasterSize(sprite, height, w, h);
    const std::string file = DiskFile(sprite, w, h);
    SDL_Surface* argb = nullptr;
    if (!file.empty() && into && LoadFromDisk(file, w, h, argb, opaque, into)) {
        ++diskHits_;
        utimensat(AT_FDCWD, file.c_str(), nullptr, 0);
        filled = true;
        return nullptr;
    }
    if (!file.empty() && !into && LoadFromDisk(file, w, h, argb, opaque, nullptr)) {
        ++diskHits_;
        utimensat(AT_FDCWD, file.c_str(), nullptr, 0);  // used now: kept longest when the folder is pruned
        return argb;
    }
    if (split && IsSvg(sprite->path) && static_cast<long>(w) * h >= kStripMinPixels && h >= 2 * kStripRows) {
        auto strips = std::make_shared<Strips>();
        std::string text;
        if (FILE* f = std::fopen(sprite->path.c_str(), "rb")) {
            char buffer[65536];
            for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
            std::fclose(f);
        }
        float w0 = 0, h0 = 0;
        if (SvgContent(text, strips->inner, w0, h0)) {
            if (!TopPieces(strips->inner, strips->pieces)) strips->pieces.clear();  // each strip gets it all
            // The scale and size SDL_image gives the whole picture.
            const float scale = std::min(static_cast<float>(w) / w0, static_cast<float>(h) / h0);
            if (static_cast<int>(std::ceil(w0 * scale)) == w && static_cast<int>(std::ceil(h0 * scale)) == h) {
                strips->scale = scale;
                strips->w = w;
                strips->h = h;
                strips->count = std::clamp((h + kStripRows - 1) / kStripRows, 2, kMaxStrips);
                strips->file = file;
                if (into) {
                    strips->pixels = static_cast<Uint32*>(into);
                } else if ((strips->surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888))) {
                    strips->pixels = static_cast<Uint32*>(strips->surface->pixels);
                }
                if (strips->pixels) {
                    *split = std::move(strips);
                    return nullptr;
                }
            }
        }
    }
    SDL_Surface* surface = nullptr;
    if (IsSvg(sprite->path)) {
        if (SDL_RWops* rw = SDL_RWFromFile(sprite->path.c_str(), "rb")) {
            surface = IMG_LoadSizedSVG_RW(rw, w, h);
            SDL_RWclose(rw);
        }
    } else {
        surface = IMG_Load(sprite->path.c_str());
    }
    if (!surface) {
        error = "cannot draw the picture assets/" + sprite->name + ": " + IMG_GetError();
        return nullptr;
    }
    argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (!argb) {
        error = "cannot convert the picture assets/" + sprite->name;
        return nullptr;
    }
    opaque = AllOpaque(argb);
    if (into && argb->w == w && argb->h == h) {
        for (int y = 0; y < h; ++y)
            std::memcpy(static_cast<Uint8*>(into) + static_cast<size_t>(y) * w * 4,
                        static_cast<const Uint8*>(argb->pixels) + y * argb->pitch, static_cast<size_t>(w) * 4);
        SDL_FreeSurface(argb);
        filled = true;
        saveTo = file;  // saved once the picture is handed over
        return nullptr;
    }
    if (!file.empty()) SaveToDisk(file, argb, opaque);
    return argb;
}

}  // namespace tornelo
