#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <string_view>

#include "engine/AssetLibrary.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/ParticleEmitter.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/SpriteBatch.h"
#include "platform/sdl/PanelBlend.h"
#include "platform/sdl/PictureBlend.h"
#include "platform/sdl/PictureRotate.h"

namespace tornelo {

namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The size an interface picture is drawn at in a w x h rectangle: all of it,
// or, keeping its proportions, as large as fits.
void FitPicture(const Image& img, float& w, float& h) {
    if (!img.preserveAspect || !img.sprite || img.sprite->height <= 0) return;
    const float aspect = static_cast<float>(img.sprite->width) / img.sprite->height;
    if (w / h > aspect) w = h * aspect;
    else h = w / aspect;
}

struct Piece {
    float srcX, srcW;  // texture pixels
    float dstX, dstW;  // offsets from the left edge of the draw, in screen pixels
};

// Fills [0, width) with the texture columns [u0, u1) scaled by `scale`,
// centred: cropped when the span is wider than the room, repeated from the
// middle outwards when it is narrower.
template <typename Emit>
void FillCentred(float u0, float u1, float scale, float left, float width, Emit&& emit) {
    const float span = (u1 - u0) * scale;
    if (span <= 0 || width <= 0) return;
    if (span >= width) {
        const float srcW = width / scale;
        emit(Piece{u0 + ((u1 - u0) - srcW) * 0.5f, srcW, left, width});
        return;
    }
    // Tiles laid so that one tile is centred.
    const float centre = left + width * 0.5f;
    float start = centre - span * 0.5f;
    while (start > left) start -= span;
    for (float x = start; x < left + width; x += span) {
        const float a = std::max(x, left), b = std::min(x + span, left + width);
        if (b <= a) continue;
        emit(Piece{u0 + (a - x) / scale, (b - a) / scale, a, b - a});
    }
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::string fontDir, std::string pictureCacheDir,
                         bool waitForPictures)
    : renderer_(renderer), fontDir_(std::move(fontDir)), rasters_(renderer, std::move(pictureCacheDir), waitForPictures) {
    if (!TTF_WasInit()) TTF_Init();
    fontsOk_ = Font(32, false) && Font(32, true);
    items_.reserve(1024);
    seen_.reserve(1024);
    texts_.reserve(256);
    readyList_.reserve(512);
}

SdlRenderer::~SdlRenderer() {
    for (auto& [k, l] : texts_)
        for (TextCache& c : l.entries)
            if (c.texture) SDL_DestroyTexture(c.texture);
    for (PooledTexture& t : labelPool_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    for (auto& [k, t] : plain_)
        if (t) SDL_DestroyTexture(t);
    for (Tile& t : tiles_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    SDL_FreeSurface(scaled_.surface);
    SDL_FreeSurface(rasterView_);
    SDL_FreeSurface(mirror_.surface);
    SDL_FreeSurface(turned_.surface);
    SDL_FreeSurface(covered_.surface);
    SDL_FreeSurface(word_.surface);
    SDL_FreeSurface(canvas_.surface);
    if (regular_) TTF_CloseFont(regular_);
    if (bold_) TTF_CloseFont(bold_);
}

SdlRenderer::PictureMemory SdlRenderer::Memory() const {
    auto bytes = [](SDL_Texture* t) -> std::size_t {
        int w = 0, h = 0;
        if (!t || SDL_QueryTexture(t, nullptr, nullptr, &w, &h) != 0) return 0;
        return static_cast<std::size_t>(w) * h * 4;
    };
    PictureMemory m;
    m.rasters = rasters_.PictureBytes();
    for (const Tile& t : tiles_) m.tiles += bytes(t.texture);
    for (const auto& [label, l] : texts_)
        for (const TextCache& c : l.entries)
            m.labels += bytes(c.texture) + (c.at >= 0 ? static_cast<std::size_t>(c.texW) * c.texH * 4 : 0);
    for (const PooledTexture& t : labelPool_) m.spareLabels += bytes(t.texture);
    m.letters = glyphs_.Bytes();
    for (const auto& [key, t] : plain_) m.plain += bytes(t);
    for (const SDL_Surface* s :
         {scaled_.surface, mirror_.surface, turned_.surface, covered_.surface, word_.surface, canvas_.surface})
        if (s) m.scratch += static_cast<std::size_t>(s->h) * s->pitch;
    return m;
}

bool SdlRenderer::Ready(std::string& error) const {
    if (!fontsOk_) error = "cannot open the fonts DejaVuSans.ttf and DejaVuSans-Bold.ttf in " + fontDir_;
    return fontsOk_;
}

TTF_Font* SdlRenderer::Font(int px, bool bold) {
    // One face each, opened once; the size is set before each use (labels
    // are laid out only when their text changes).
    TTF_Font*& face = bold ? bold_ : regular_;
    int& current = bold ? boldPx_ : regularPx_;
    px = std::clamp(px, 4, 400);
    if (!face) {
        face = TTF_OpenFont((fontDir_ + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf")).c_str(), px);
        if (!face) return nullptr;
        TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
        current = px;
    }
    if (current != px && TTF_SetFontSize(face, px) == 0) current = px;
    return face;
}

void SdlRenderer::PrefetchFolderOf(Sprite sprite, float pixelsPerUnit, float drawnHeight) {
    // The first frame asks only for what it shows: the rest of a folder is
    // asked for from the next frame on.
    if (!drawnOnce_) return;
    bool& seen = spareSeen_.At(seen_, sprite);
    if (seen || !library_) return;
    seen = true;
    // Only a picture drawn at (nearly) its own size tells that its folder's
    // pictures are drawn so: the hills, stretched over the sky, do not.
    const float own = sprite->height / 100.0f * pixelsPerUnit;
    if (std::fabs(drawnHeight - own) * 5.0f > own) return;
    const size_t slash = sprite->name.rfind('/');
    const std::string_view folder = std::string_view(sprite->name).substr(0, slash == std::string::npos ? 0 : slash + 1);
    // Every small picture of the folder at its own size: storeys, flags,
    // rubble and tops are drawn at (nearly) that size. Large pictures (skies,
    // surroundings, bases, suns and moons: a megabyte or more each) are left
    // until they are drawn: they are few, one of each is in use at a time,
    // and the sky folder holds all four skies' suns and moons. Pictures
    // taller than the view are never drawn whole at their own size (the
    // skies' source pictures): left out too.
    constexpr float kPrefetchPixels = 0.3e6f;
    library_->ForEach([&](Sprite other) {
        if (other->name.compare(0, folder.size(), folder) != 0 || other->name.find('/', folder.size()) != std::string::npos)
            return;
        const float h = other->height / 100.0f * pixelsPerUnit, w = other->width / 100.0f * pixelsPerUnit;
        if (w * h > kPrefetchPixels || h > world_.h) return;
        spareSeen_.At(seen_, other) = true;
        rasters_.Prefetch(other, h);
    });
}

// Drawing into a picture in memory (headless), a plain rectangle is blended
// straight into its pixels: the software renderer's own blended fill is
// several times slower.
void SdlRenderer::BlendRect(const SDL_Rect& rect, Color c, float alpha) {
    SDL_Rect r = rect;
    const SDL_Rect clip{view_.x, view_.y, view_.w, view_.h};
    if (!SDL_IntersectRect(&r, &clip, &r)) return;
    const uint32_t a = Byte(c.a * alpha);
    if (a == 0) return;
    SDL_RenderFlush(renderer_);  // what was queued lands first
    if (a == 255) {
        // Opaque: a plain fill, nothing of what lies below shows.
        SDL_FillRect(target_, &r, SDL_MapRGB(target_->format, Byte(c.r), Byte(c.g), Byte(c.b)));
        return;
    }
    const PanelBlend blend(Byte(c.r), Byte(c.g), Byte(c.b), static_cast<uint8_t>(a));
    for (int y = r.y; y < r.y + r.h; ++y)
        blend.Span(reinterpret_cast<Uint32*>(static_cast<Uint8*>(target_->pixels) + y * target_->pitch) + r.x, r.w);
}

SDL_Texture* SdlRenderer::PlainTexture(int w, int h, Color c, float radius) {
    const uint64_t key = (static_cast<uint64_t>(w) << 48) ^ (static_cast<uint64_t>(h) << 32) ^
                         (static_cast<uint64_t>(Byte(c.r)) << 24) ^ (static_cast<uint64_t>(Byte(c.g)) << 16) ^
                         (static_cast<uint64_t>(Byte(c.b)) << 8) ^ Byte(c.a) ^
                         (static_cast<uint64_t>(std::lround(radius)) << 40);
    if (auto it = plain_.find(key); it != plain_.end()) return it->second;
    SDL_Texture* tex = nullptr;
    if (SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
        const Uint8 r = Byte(c.r), g = Byte(c.g), b = Byte(c.b);
        const float rad = std::min(radius, std::min(w, h) * 0.5f);
        if (rad <= 0.5f) SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, r, g, b, Byte(c.a)));
        else {
        SDL_LockSurface(surface);
        for (int y = 0; y < h; ++y) {
            Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < w; ++x) {
                float cover = 1.0f;
                if (rad > 0.5f) {
                    // Distance into a rounded corner, anti-aliased over a pixel.
                    const float cx = x + 0.5f < rad ? rad : (x + 0.5f > w - rad ? w - rad : x + 0.5f);
                    const float cy = y + 0.5f < rad ? rad : (y + 0.5f > h - rad ? h - rad : y + 0.5f);
                    const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
                    cover = std::clamp(rad + 0.5f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                }
                const Uint8 a = static_cast<Uint8>(c.a * cover * 255.0f + 0.5f);
                row[x] = (static_cast<Uint32>(a) << 24) | (static_cast<Uint32>(r) << 16) | (static_cast<Uint32>(g) << 8) | b;
            }
        }
        SDL_UnlockSurface(surface);
        }
        tex = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
        if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    }
    plain_.emplace(key, tex);
    return tex;
}

void SdlRenderer::Render(Scene& scene) {
    rasters_.Collect();
    if (frames_ - tilesChecked_ >= 60) {
        tilesChecked_ = frames_;
        const bool tiles = DropUnusedTiles();
        const bool scratch = DropUnusedScratch();
        // The heap's free space goes back to the system with them.
        if (DropUnusedTexts() || tiles || scratch) malloc_trim(0);
    }
    if (!drawnOnce_ && rasters_.Waits()) {
        // The first frame of a run that waits for its pictures: a pass that
        // only asks for every picture it draws, so the workers make them side
        // by side; then the frame itself, drawn whole over that pass.
        rasters_.SetRequestOnly(true);
        DrawFrame(scene);
        rasters_.SetRequestOnly(false);
    }
    const auto start = std::chrono::steady_clock::now();
    DrawFrame(scene);
    // Screens are got ready in frames with time to spare (a slow frame
    // waits, up to half a second).
    if (drawnOnce_) {
        if (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(10) || ++readyWaited_ > 30) {
            readyWaited_ = 0;
            ReadyShownLater(scene);
        }
    }
    drawnOnce_ = true;
}

void SdlRenderer::DrawFrame(Scene& scene) {
    // Every label of the scene has its text slots from its first frame on, so
    // that a screen first shown late in a game (the game over, the second
    // chance) grows no table while it is drawn.
    const auto& objects = scene.Objects();
    if (labelsScene_ != &scene || labelsKnown_ > objects.size()) {
        labelsScene_ = &scene;
        labelsKnown_ = 0;
    }
    for (; labelsKnown_ < objects.size(); ++labelsKnown_)
        if (const Label* label = objects[labelsKnown_]->label()) {
            // Room for the measurements of a short text, so that a label's
            // first text of a few words grows nothing either.
            LabelTexts& texts = texts_.try_emplace(label).first->second;
            if (texts.widths.size() < kFitAttempts * kKeptWords) texts.widths.resize(kFitAttempts * kKeptWords);
        }
    const Camera& cam = scene.DrawCamera();
    const Vec2 wo = scene.WorldViewportOrigin(), ws = scene.WorldViewportSize();
    const Camera::Framing framing = cam.FramingOn(ws);
    world_ = {wo.x, wo.y, ws.x, ws.y, framing.centre.x, framing.centre.y, framing.pixelsPerUnit};
    const SDL_Rect worldRect{static_cast<int>(wo.x), static_cast<int>(wo.y), static_cast<int>(ws.x),
                             static_cast<int>(ws.y)};
    // Opaque fills without blending: blended fills are slow in software.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    if (worldRect.x > 0 || worldRect.y > 0 || worldRect.w < outW || worldRect.h < outH) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    view_ = {worldRect.x, worldRect.y, worldRect.w, worldRect.h};
    DrawSky(scene, cam);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    const Vec2 o = scene.ViewportOrigin(), s = scene.ViewportSize();
    const SDL_Rect ui{static_cast<int>(o.x), static_cast<int>(o.y), static_cast<int>(s.x), static_cast<int>(s.y)};
    // A shown screen that covers the whole interface with an opaque plain
    // fill hides every screen before it, and the world too when the world
    // lies inside the interface's rectangle: those are not drawn.
    const std::vector<SceneObject*>& screens = scene.CanvasRoot()->Children();
    size_t first = 0;
    for (size_t i = screens.size(); i-- > 0;)
        if (CoversView(*screens[i])) {
            first = i + 1;
            break;
        }
    const bool worldHidden =
        first > 0 && (screens[first - 1]->image()->fillsWindow ||
                      (worldRect.x >= ui.x && worldRect.y >= ui.y && worldRect.x + worldRect.w <= ui.x + ui.w &&
                       worldRect.y + worldRect.h <= ui.y + ui.h));
    SDL_RenderSetClipRect(renderer_, &worldRect);
    if (!worldHidden) DrawWorld(scene);
    // The interface over all of the world, in its own rectangle.
    view_ = {ui.x, ui.y, ui.w, ui.h};
    SDL_RenderSetClipRect(renderer_, &ui);
    if (first == 0) DrawUi(scene, scene.CanvasRoot(), 1.0f);
    for (size_t i = first == 0 ? screens.size() : first - 1; i < screens.size(); ++i) DrawUi(scene, screens[i], 1.0f);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

bool SdlRenderer::CoversView(const SceneObject& o) {
    const Image* img = o.image();
    return o.ActiveSelf() && img && !img->sprite && img->color.a >= 1.0f && img->cornerRadius <= 0.0f &&
           o.animColor.a >= 1.0f && o.rect.size.x == 0 && o.rect.size.y == 0 && o.rect.position.x == 0 &&
           o.rect.position.y == 0 && o.animOffset.x == 0 && o.animOffset.y == 0;
}

// The sky's gradient, row by row across the world's rectangle: one opaque
// fill for each run of rows of the same colour, so it is sharp at any size and
// costs no more than clearing the screen. Without a gradient, the camera's
// plain background colour.
void SdlRenderer::DrawSky(const Scene& scene, const Camera& cam) {
    const SkyGradient& sky = scene.Sky();
    const SDL_Rect all{view_.x, view_.y, view_.w, view_.h};
    if (sky.stops.empty()) {
        SDL_SetRenderDrawColor(renderer_, Byte(cam.background.r), Byte(cam.background.g), Byte(cam.background.b), 255);
        SDL_RenderFillRect(renderer_, &all);
        return;
    }
    const float anchor = sky.anchor ? sky.anchor->WorldPosition().y : 0.0f;
    auto rowColour = [&](int row) {
        const float y = world_.cy + (world_.h * 0.5f - (row - world_.y + 0.5f)) / world_.ppu;
        const Color c = sky.At(y - anchor);
        return (static_cast<uint32_t>(Byte(c.r)) << 16) | (static_cast<uint32_t>(Byte(c.g)) << 8) | Byte(c.b);
    };
    if (target_ && view_.x == 0 && view_.w == target_->w && view_.y >= 0 && view_.y + view_.h <= target_->h) {
        // Drawing into a picture in memory: the rows are written straight
        // into its pixels, after what was queued before them.
        SDL_RenderFlush(renderer_);
        for (int row = view_.y; row < view_.y + view_.h; ++row) {
            Uint32* px = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target_->pixels) + row * target_->pitch);
            std::fill(px, px + view_.w, 0xff000000u | rowColour(row));
        }
        return;
    }
    int start = view_.y;
    uint32_t colour = rowColour(start);
    for (int row = view_.y + 1; row <= view_.y + view_.h; ++row) {
        const uint32_t next = row < view_.y + view_.h ? rowColour(row) : ~0u;
        if (next == colour) continue;
        SDL_SetRenderDrawColor(renderer_, (colour >> 16) & 0xff, (colour >> 8) & 0xff, colour & 0xff, 255);
        const SDL_Rect band{view_.x, start, view_.w, row - start};
        SDL_RenderFillRect(renderer_, &band);
        start = row;
        colour = next;
    }
}

void SdlRenderer::DrawWorld(Scene& scene) {
    items_.clear();
    for (const SpriteRenderer* r : scene.SpriteRenderers()) {
        if (!r->enabled || !r->sprite || !r->Owner().ActiveInHierarchy()) continue;
        items_.push_back({r->sortingOrder, r->Owner().CreationIndex(), r, nullptr, nullptr});
    }
    for (const ParticleEmitter* e : scene.Emitters()) {
        if (!e->Owner().ActiveInHierarchy()) continue;
        items_.push_back({e->sortingOrder, e->Owner().CreationIndex(), nullptr, e, nullptr});
    }
    for (const SpriteBatch* b : scene.SpriteBatches()) {
        if (!b->enabled || b->instances.empty() || !b->Owner().ActiveInHierarchy()) continue;
        items_.push_back({b->sortingOrder, b->Owner().CreationIndex(), nullptr, nullptr, b});
    }
    std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.order != b.order ? a.order < b.order : a.index < b.index;
    });
    for (const DrawItem& item : items_) {
        if (item.sprite) DrawSprite(*item.sprite);
        else if (item.emitter) DrawParticles(*item.emitter);
        else DrawBatch(*item.batch);
    }
}

void SdlRenderer::DrawSprite(const SpriteRenderer& r) {
    const SceneObject& obj = r.Owner();
    const Vec3 p = obj.WorldPosition() + obj.animOffset;
    const Vec2 ws = obj.WorldScale();
    const Vec2 size = r.EffectiveSize();
    const float w = size.x * ws.x * obj.animScale.x * world_.ppu;
    const float h = size.y * ws.y * obj.animScale.y * world_.ppu;
    const float cx = ScreenX(p.x), cy = ScreenY(p.y);
    // Skip what lies wholly off the screen.
    const float reach = std::max(std::fabs(w), std::fabs(h));
    if (cx + reach < world_.x || cx - reach > world_.x + world_.w || cy + reach < world_.y ||
        cy - reach > world_.y + world_.h)
        return;
    PrefetchFolderOf(r.sprite, world_.ppu, std::fabs(h));
    DrawPicture(r.sprite, cx, cy, std::fabs(w), std::fabs(h), -(obj.WorldRotation() + obj.animRotation), r.flipX,
                Mul(r.color, obj.animColor));
}

void SdlRenderer::DrawBatch(const SpriteBatch& b) {
    const SceneObject& obj = b.Owner();
    const Vec3 origin = obj.WorldPosition() + obj.animOffset;
    const Color tint = obj.animColor;
    for (const SpriteBatch::Instance& in : b.instances) {
        if (!in.sprite || in.tint.a <= 0.0f) continue;
        const float w = in.size.x * world_.ppu, h = in.size.y * world_.ppu;
        const float cx = ScreenX(origin.x + in.position.x), cy = ScreenY(origin.y + in.position.y);
        if (cx + w * 0.5f < world_.x || cx - w * 0.5f > world_.x + world_.w || cy + h * 0.5f < world_.y ||
            cy - h * 0.5f > world_.y + world_.h)
            continue;
        const Color c = Mul(in.tint, tint);
        if (b.nearestRaster) {
            if (SdlRasterCache::Picture* raster = WholeRaster(in.sprite, h)) {
                const int tw = raster->w, th = raster->h;
                const SDL_Rect dst{static_cast<int>(std::lround(cx - tw * 0.5f)),
                                   static_cast<int>(std::lround(cy - th * 0.5f)), tw, th};
                CopyVisible(Source{raster, nullptr, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}, false,
                            SDL_Rect{0, 0, tw, th}, dst);
            }
            continue;
        }
        DrawPicture(in.sprite, cx, cy, w, h, 0.0f, in.flipX, c);
    }
}

// Drawing into a picture in memory (headless), copies of rasters are made
// here, straight from their pixels into the picture's, with the same bytes as
// SDL's software renderer: it makes a new temporary picture for each copy that
// is scaled, turned, cut by the screen's edge or taken from a mirrored raster,
// and blends one pixel at a time where this blends four.
bool SdlRenderer::ReadRaster(const Source& from, RasterPixels& out) {
    if (!target_ || target_->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    if (from.raster && from.raster->pixels) {
        // A raster in memory, ARGB8888 as its worker made it.
        const SDL_Surface* pixels = from.raster->pixels;
        out.pixels = static_cast<const uint32_t*>(pixels->pixels);
        out.pitch = pixels->pitch / 4;
        out.w = from.raster->w;
        out.h = from.raster->h;
        out.r = from.r;
        out.g = from.g;
        out.b = from.b;
        out.a = from.a;
        out.blend = !from.raster->opaque;
        out.smooth = from.raster->smooth;
        return true;
    }
    // A texture: the renderer's own, or a raster's once SDL copied it.
    SDL_Texture* tex = from.raster ? SdlTexture(from) : from.texture;
    if (!tex) return false;
    Uint32 format = 0;
    int access = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_INVALID;
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    if (SDL_QueryTexture(tex, &format, &access, &out.w, &out.h) != 0 || access != SDL_TEXTUREACCESS_STREAMING ||
        format != SDL_PIXELFORMAT_ARGB8888 || SDL_GetTextureColorMod(tex, &out.r, &out.g, &out.b) != 0 ||
        SDL_GetTextureAlphaMod(tex, &out.a) != 0 || SDL_GetTextureBlendMode(tex, &blend) != 0 ||
        SDL_GetTextureScaleMode(tex, &mode) != 0)
        return false;
    // Blended or copied over (an opaque picture); other blend modes are SDL's.
    if (blend == SDL_BLENDMODE_NONE) {
        out.blend = false;
    } else if (blend == SDL_BLENDMODE_BLEND) {
        out.blend = true;
    } else {
        return false;
    }
    out.smooth = mode != SDL_ScaleModeNearest;
    // The software renderer's textures are pictures in memory: their pixels
    // stay where they are while the texture lives.
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(tex, nullptr, &pixels, &pitch) != 0) return false;
    SDL_UnlockTexture(tex);
    out.pixels = static_cast<const uint32_t*>(pixels);
    out.pitch = pitch / 4;
    return true;
}

bool SdlRenderer::Scratch(ScratchPicture& scratch, int w, int h) {
    scratch.usedAt = frames_;
    SDL_Surface*& surface = scratch.surface;
    if (surface && surface->w >= w && surface->h >= h) return true;
    // Grown in steps of 64 pixels, so that a picture growing a little each
    // frame (the falling part turning) does not make a new one each time.
    const int grownW = std::max((w + 63) / 64 * 64, surface ? surface->w : 0);
    const int grownH = std::max((h + 63) / 64 * 64, surface ? surface->h : 0);
    SDL_Surface* grown = SDL_CreateRGBSurfaceWithFormat(0, grownW, grownH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!grown) return false;
    SDL_FreeSurface(surface);
    surface = grown;
    return true;
}

// Three seconds unused, a large kept picture is given back (one the size of
// the screen holds 8 MB at 1080x1920). A small one stays: the rubble's turned
// copies come back with every cut, and making them again costs more than
// keeping them. Small is 512 KB, or a sixteenth of a larger screen's bytes
// (the rubble grows with the screen).
bool SdlRenderer::DropUnusedScratch() {
    const long screenBytes = target_ ? static_cast<long>(target_->pitch) * target_->h : 0;
    const long kKeptBytes = std::max(512L << 10, screenBytes / 16);
    bool dropped = false;
    for (ScratchPicture* s : {&scaled_, &mirror_, &turned_, &covered_, &word_, &canvas_}) {
        if (!s->surface || frames_ - s->usedAt < 180) continue;
        if (static_cast<long>(s->surface->pitch) * s->surface->h <= kKeptBytes) continue;
        SDL_FreeSurface(s->surface);
        s->surface = nullptr;
        dropped = true;
    }
    return dropped;
}

// The rectangle `src` of the raster, taken from its mirror image when
// `mirror` (columns counted in the mirrored raster) into a kept picture.
bool SdlRenderer::SourceRect(const RasterPixels& raster, bool mirror, const SDL_Rect& src, const uint32_t*& pixels,
                             int& pitch) {
    if (src.x < 0 || src.y < 0 || src.w <= 0 || src.h <= 0 || src.x + src.w > raster.w || src.y + src.h > raster.h)
        return false;
    if (!mirror) {
        pixels = raster.pixels + static_cast<long>(src.y) * raster.pitch + src.x;
        pitch = raster.pitch;
        return true;
    }
    if (!Scratch(mirror_, src.w, src.h)) return false;
    const int last = raster.w - 1 - src.x;
    for (int row = 0; row < src.h; ++row) {
        const uint32_t* from = raster.pixels + static_cast<long>(src.y + row) * raster.pitch + last;
        uint32_t* to = reinterpret_cast<uint32_t*>(static_cast<Uint8*>(mirror_.surface->pixels) + row * mirror_.surface->pitch);
        for (int x = 0; x < src.w; ++x) to[x] = *(from - x);
    }
    pixels = static_cast<const uint32_t*>(mirror_.surface->pixels);
    pitch = mirror_.surface->pitch / 4;
    return true;
}

// Blends w x h pixels to (x, y) of the picture in memory, cut to the clip (the
// viewport within the picture) the way SDL cuts a blit.
void SdlRenderer::BlendAt(const uint32_t* pixels, int pitch, int w, int h, int x, int y, const RasterPixels& look) {
    const int clipX0 = std::max(view_.x, 0), clipY0 = std::max(view_.y, 0);
    const int clipX1 = std::min(view_.x + view_.w, target_->w), clipY1 = std::min(view_.y + view_.h, target_->h);
    int fromX = 0, fromY = 0;
    if (x < clipX0) {
        fromX = clipX0 - x;
        w -= fromX;
        x = clipX0;
    }
    if (x + w > clipX1) w = clipX1 - x;
    if (y < clipY0) {
        fromY = clipY0 - y;
        h -= fromY;
        y = clipY0;
    }
    if (y + h > clipY1) h = clipY1 - y;
    ++ownCopies_;
    if (w <= 0 || h <= 0) return;
    SDL_RenderFlush(renderer_);  // what was queued lands first
    for (int row = 0; row < h; ++row) {
        const uint32_t* from = pixels + static_cast<long>(fromY + row) * pitch + fromX;
        uint32_t* to = reinterpret_cast<uint32_t*>(static_cast<Uint8*>(target_->pixels) + (y + row) * target_->pitch) + x;
        if (look.blend) PictureBlend::SpanTinted(from, to, w, look.r, look.g, look.b, look.a);
        else if ((look.r & look.g & look.b & look.a) != 255) PictureBlend::CopyTinted(from, to, w, look.r, look.g, look.b, look.a);
        else std::memcpy(to, from, static_cast<size_t>(w) * 4);
    }
}

// As SDL copies `src` of a raster to `dst`: the source cut to the raster
// first; unscaled, blended at its place, cut by the clip; scaled, stretched
// smoothly to the size of `dst` in a picture of its own and that blended.
bool SdlRenderer::CopyOwn(const Source& from, bool mirror, SDL_Rect src, const SDL_Rect& dst) {
    RasterPixels raster;
    if (!ReadRaster(from, raster)) return false;
    const SDL_Rect bounds{0, 0, raster.w, raster.h};
    const uint32_t* pixels = nullptr;
    int pitch = 0;
    if (!SDL_IntersectRect(&src, &bounds, &src) || dst.w <= 0 || dst.h <= 0) return true;  // nothing to draw
    if (src.w == dst.w && src.h == dst.h) {
        if (!SourceRect(raster, mirror, src, pixels, pitch)) return false;
        BlendAt(pixels, pitch, src.w, src.h, dst.x, dst.y, raster);
        return true;
    }
    if (!raster.smooth) return false;
    // A copy wholly inside the picture in memory but cut by the clip is cut
    // by SDL in fractions of source pixels: SDL's own.
    const bool inside = dst.x >= 0 && dst.y >= 0 && dst.x + dst.w <= target_->w && dst.y + dst.h <= target_->h;
    if (inside && (dst.x < view_.x || dst.y < view_.y || dst.x + dst.w > view_.x + view_.w ||
                   dst.y + dst.h > view_.y + view_.h))
        return false;
    if (!SourceRect(raster, mirror, src, pixels, pitch) || !Scratch(scaled_, dst.w, dst.h)) return false;
    if (!Stretch(pixels, pitch, src.w, src.h, scaled_.surface, dst.w, dst.h)) return false;
    BlendAt(static_cast<const uint32_t*>(scaled_.surface->pixels), scaled_.surface->pitch / 4, dst.w, dst.h, dst.x, dst.y, raster);
    return true;
}

// SDL's smooth stretch of w x h pixels into the top left w2 x h2 of `to`.
bool SdlRenderer::Stretch(const uint32_t* pixels, int pitch, int w, int h, SDL_Surface* to, int w2, int h2) {
    if (!rasterView_) {
        rasterView_ = SDL_CreateRGBSurfaceWithFormatFrom(nullptr, 0, 0, 32, 0, SDL_PIXELFORMAT_ARGB8888);
        if (!rasterView_) return false;
    }
    rasterView_->pixels = const_cast<uint32_t*>(pixels);
    rasterView_->w = w;
    rasterView_->h = h;
    rasterView_->pitch = pitch * 4;
    SDL_SetClipRect(rasterView_, nullptr);
    SDL_Rect from{0, 0, w, h}, into{0, 0, w2, h2};
    const bool ok = SDL_SoftStretchLinear(rasterView_, &from, to, &into) == 0;
    rasterView_->pixels = nullptr;
    return ok;
}

// As SDL's software renderer turns a copy: the source rectangle first
// stretched to the drawn size (when it is not the whole raster at that size),
// turned about `centre` into a picture the size of the turned box, and that
// blended, tinted and faded, at the box's place. An opaque picture (copied,
// not blended) is tinted before it is turned, and the turned pixels replace
// the screen's wherever the picture's nearest pixel covers them.
bool SdlRenderer::RotateOwn(const Source& from, SDL_Rect src, const SDL_FRect& dst, double angle,
                            const SDL_FPoint& centre, bool flip) {
    RasterPixels raster;
    if (!ReadRaster(from, raster) || !raster.smooth) return false;
    const SDL_Rect bounds{0, 0, raster.w, raster.h};
    if (!SDL_IntersectRect(&src, &bounds, &src)) return false;  // SDL's cut to the raster
    const SDL_Rect drawn{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                         static_cast<int>(dst.h)};
    if (drawn.w <= 0 || drawn.h <= 0) return true;  // SDL cuts it to nothing too
    const PictureRotate turn(drawn.w, drawn.h, angle, centre.x, centre.y);
    if (!turn.Usable()) return false;
    const uint32_t* pixels = nullptr;
    int pitch = 0;
    if (!SourceRect(raster, false, src, pixels, pitch)) return false;
    const bool whole = src.x == 0 && src.y == 0 && src.w == raster.w && src.h == raster.h;
    const bool tintFirst = !raster.blend && (raster.r & raster.g & raster.b & raster.a) != 255;
    if (!whole || src.w != drawn.w || src.h != drawn.h || tintFirst) {
        if (!Scratch(scaled_, drawn.w, drawn.h)) return false;
        const bool stretched = src.w != drawn.w || src.h != drawn.h;
        if (stretched && !Stretch(pixels, pitch, src.w, src.h, scaled_.surface, drawn.w, drawn.h)) return false;
        for (int row = 0; row < drawn.h; ++row) {
            uint32_t* to = reinterpret_cast<uint32_t*>(static_cast<Uint8*>(scaled_.surface->pixels) + row * scaled_.surface->pitch);
            const uint32_t* from = stretched ? to : pixels + static_cast<long>(row) * pitch;
            if (tintFirst) PictureBlend::CopyTinted(from, to, drawn.w, raster.r, raster.g, raster.b, raster.a);
            else if (!stretched) std::memcpy(to, from, static_cast<size_t>(drawn.w) * 4);
        }
        pixels = static_cast<const uint32_t*>(scaled_.surface->pixels);
        pitch = scaled_.surface->pitch / 4;
    }
    const PictureRotate::Box& box = turn.Bounds();
    // The two pictures of a turn grow together: the first opaque picture
    // turned (a rubble piece of a stone storey) finds its mask made.
    if (!Scratch(turned_, box.w, box.h) || !Scratch(covered_, turned_.surface->w, turned_.surface->h)) return false;
    uint32_t* out = static_cast<uint32_t*>(turned_.surface->pixels);
    const int outPitch = turned_.surface->pitch / 4;
    uint32_t* covered = raster.blend ? nullptr : static_cast<uint32_t*>(covered_.surface->pixels);
    turn.Turn(pixels, pitch, out, outPitch, flip, raster.smooth, covered, covered ? covered_.surface->pitch / 4 : 0);
    if (raster.blend) {
        BlendAt(out, outPitch, box.w, box.h, drawn.x + box.x, drawn.y + box.y, raster);
        return true;
    }
    // Opaque: SDL clears the covered pixels of the box, then fills in the
    // turned picture there (clear where its smooth samples fall off the
    // picture's edge); the rest of the screen stays.
    int x = drawn.x + box.x, y = drawn.y + box.y, w = box.w, h = box.h, fromX = 0, fromY = 0;
    const int clipX0 = std::max(view_.x, 0), clipY0 = std::max(view_.y, 0);
    const int clipX1 = std::min(view_.x + view_.w, target_->w), clipY1 = std::min(view_.y + view_.h, target_->h);
    if (x < clipX0) { fromX = clipX0 - x; w -= fromX; x = clipX0; }
    if (x + w > clipX1) w = clipX1 - x;
    if (y < clipY0) { fromY = clipY0 - y; h -= fromY; y = clipY0; }
    if (y + h > clipY1) h = clipY1 - y;
    ++ownCopies_;
    if (w <= 0 || h <= 0) return true;
    SDL_RenderFlush(renderer_);  // what was queued lands first
    const int coveredPitch = covered_.surface->pitch / 4;
    for (int row = 0; row < h; ++row) {
        const uint32_t* from = out + static_cast<long>(fromY + row) * outPitch + fromX;
        const uint32_t* seen = covered + static_cast<long>(fromY + row) * coveredPitch + fromX;
        uint32_t* to = reinterpret_cast<uint32_t*>(static_cast<Uint8*>(target_->pixels) + (y + row) * target_->pitch) + x;
        for (int i = 0; i < w; ++i)
            if (seen[i]) to[i] = from[i];
    }
    return true;
}

SDL_Texture* SdlRenderer::SdlTexture(const Source& from) {
    if (!from.raster) return from.texture;
    SDL_Texture* tex = rasters_.SdlTexture(from.raster);
    if (tex) {
        SDL_SetTextureColorMod(tex, from.r, from.g, from.b);
        SDL_SetTextureAlphaMod(tex, from.a);
    }
    return tex;
}

// The texture SDL copies from: the raster, or its mirrored copy (made once),
// with the raster's tint.
SDL_Texture* SdlRenderer::SdlSource(const Source& from, bool mirror) {
    if (!mirror || !from.raster) return SdlTexture(from);
    SDL_Texture* mirrored = rasters_.Mirrored(from.raster);
    if (!mirrored) return nullptr;
    SDL_SetTextureColorMod(mirrored, from.r, from.g, from.b);
    SDL_SetTextureAlphaMod(mirrored, from.a);
    return mirrored;
}

// Copies `src` of a texture to `dst`, only the part inside the viewport: the
// software renderer would otherwise scale the whole picture (the tall sky,
// for one).
void SdlRenderer::CopyVisible(const Source& tex, bool mirror, const SDL_Rect& src, const SDL_Rect& dst) {
    const int cx0 = std::max(dst.x, view_.x), cy0 = std::max(dst.y, view_.y);
    const int cx1 = std::min(dst.x + dst.w, view_.x + view_.w), cy1 = std::min(dst.y + dst.h, view_.y + view_.h);
    if (cx1 <= cx0 || cy1 <= cy0) return;
    if (src.w == dst.w && src.h == dst.h) {
        const SDL_Rect seen{src.x + cx0 - dst.x, src.y + cy0 - dst.y, cx1 - cx0, cy1 - cy0};
        const SDL_Rect to{cx0, cy0, seen.w, seen.h};
        if (CopyOwn(tex, mirror, seen, to)) return;
        if (SDL_Texture* from = SdlSource(tex, mirror)) SDL_RenderCopy(renderer_, from, &seen, &to);
        return;
    }
    if (cx0 == dst.x && cy0 == dst.y && cx1 == dst.x + dst.w && cy1 == dst.y + dst.h) {
        if (CopyOwn(tex, mirror, src, dst)) return;
        if (SDL_Texture* from = SdlSource(tex, mirror)) SDL_RenderCopy(renderer_, from, &src, &dst);
        return;
    }
    const double sx = static_cast<double>(src.w) / dst.w, sy = static_cast<double>(src.h) / dst.h;
    const int sx0 = src.x + static_cast<int>(std::floor((cx0 - dst.x) * sx));
    const int sy0 = src.y + static_cast<int>(std::floor((cy0 - dst.y) * sy));
    const int sx1 = src.x + static_cast<int>(std::ceil((cx1 - dst.x) * sx));
    const int sy1 = src.y + static_cast<int>(std::ceil((cy1 - dst.y) * sy));
    // Whole source pixels: the target widens by what they cover beyond the clip.
    const SDL_FRect fdst{static_cast<float>(dst.x + (sx0 - src.x) / sx), static_cast<float>(dst.y + (sy0 - src.y) / sy),
                         static_cast<float>((sx1 - sx0) / sx), static_cast<float>((sy1 - sy0) / sy)};
    const SDL_Rect sub{sx0, sy0, std::max(1, sx1 - sx0), std::max(1, sy1 - sy0)};
    // SDL places a copy at whole pixels, each of its four numbers cut to an integer.
    const SDL_Rect placed{static_cast<int>(fdst.x), static_cast<int>(fdst.y), static_cast<int>(fdst.w),
                          static_cast<int>(fdst.h)};
    if (CopyOwn(tex, mirror, sub, placed)) return;
    if (SDL_Texture* from = SdlSource(tex, mirror)) SDL_RenderCopyF(renderer_, from, &sub, &fdst);
}

SdlRasterCache::Picture* SdlRenderer::WholeRaster(Sprite sprite, float h) {
    SdlRasterCache::Kept kept;
    SdlRasterCache::Picture* raster = rasters_.Raster(sprite, h, &kept);
    if (raster && kept.fullWidth != 0) {
        rasters_.Restore(raster);
        raster = rasters_.Raster(sprite, h, &kept);
    }
    return kept.fullWidth == 0 ? raster : nullptr;
}

// The raster columns a cropped, upright draw shows inside the view, with a
// pixel more at each side for the smooth filter, and whether every piece
// shown is copied unscaled; false when none shows.
bool SdlRenderer::ShownColumns(int rasterW, int th, float left, float top, float w, float h, int& a, int& b,
                               bool& unscaled) const {
    a = rasterW;
    b = 0;
    unscaled = true;
    const float scale = h / static_cast<float>(th);
    FillCentred(0, static_cast<float>(rasterW), scale, 0, w, [&](const Piece& piece) {
        const int x0 = static_cast<int>(std::lround(left + piece.dstX)),
                  x1 = static_cast<int>(std::lround(left + piece.dstX + piece.dstW));
        const int y0 = static_cast<int>(std::lround(top)), y1 = static_cast<int>(std::lround(top + h));
        if (x1 <= x0 || y1 <= y0) return;
        int srcW = std::max(1, static_cast<int>(std::lround(piece.srcW)));
        if (th == y1 - y0 && std::abs(srcW - (x1 - x0)) <= 1) srcW = x1 - x0;
        int srcX = static_cast<int>(std::lround(piece.srcX));
        if (srcX + srcW > rasterW) srcX = std::max(0, rasterW - srcW);
        const int vx0 = std::max(x0, view_.x), vx1 = std::min(x1, view_.x + view_.w);
        if (vx1 <= vx0 || std::max(y0, view_.y) >= std::min(y1, view_.y + view_.h)) return;
        const double sx = static_cast<double>(srcW) / (x1 - x0);
        a = std::min(a, srcX + static_cast<int>(std::floor((vx0 - x0) * sx)) - 1);
        b = std::max(b, srcX + static_cast<int>(std::ceil((vx1 - x0) * sx)) + 1);
        unscaled = unscaled && th == y1 - y0 && srcW == x1 - x0;
    });
    a = std::max(a, 0);
    b = std::min(b, rasterW);
    return b > a;
}

void SdlRenderer::DrawPicture(Sprite sprite, float cx, float cy, float w, float h, float angle, bool flip,
                              Color tint) {
    if (w < 0.5f || h < 0.5f || tint.a <= 0.0f) return;
    SdlRasterCache::Kept kept;
    SdlRasterCache::Picture* tex = rasters_.Raster(sprite, h, &kept);
    if (!tex) return;
    int tw = tex->w, th = tex->h;
    {
        // A raster far wider than what the view shows of it (the town's
        // surroundings, the hills) keeps only the columns shown in its first
        // second of draws, with a margin, when that gives back a fifth of it
        // or more, and of those, when they were all copied unscaled, the rows
        // from its first with ink (the empty sky above the hills). A draw that
        // needs more gets it back whole.
        const float left = cx - w * 0.5f, top = cy - h * 0.5f;
        const bool croppable = sprite->mode == SpriteDrawMode::Crop && std::fabs(angle) < 0.01f && !flip;
        const int rasterW = kept.fullWidth ? kept.fullWidth : tw, rasterH = kept.fullWidth ? kept.fullHeight : th;
        int a = 0, b = 0;
        bool unscaled = false;
        const bool shows = croppable && ShownColumns(rasterW, rasterH, left, top, w, h, a, b, unscaled);
        if (kept.fullWidth != 0 &&
            (!croppable || (shows && (a < kept.left || b > kept.left + tw || (kept.top > 0 && !unscaled))))) {
            rasters_.Restore(tex);
            tex = rasters_.Raster(sprite, h, &kept);
            if (!tex || kept.fullWidth != 0) return;
            tw = tex->w;
            th = tex->h;
        }
        if (kept.fullWidth == 0 && shows && static_cast<long>(tw) * th * 4 >= kNarrowMinBytes) {
            WideRaster* slot = &wide_[0];
            for (WideRaster& r : wide_) {
                if (r.raster == tex && r.sprite == sprite && r.height == th) {
                    slot = &r;
                    break;
                }
                if (r.lastDrawn < slot->lastDrawn) slot = &r;
            }
            if (slot->raster != tex || slot->sprite != sprite || slot->height != th)
                *slot = WideRaster{tex, sprite, th, a, b, frames_, frames_, false};
            slot->a = std::min(slot->a, a);
            slot->b = std::max(slot->b, b);
            slot->lastDrawn = frames_;
            slot->scaled = slot->scaled || !unscaled;
            const int x0 = std::max(0, slot->a - kNarrowMargin), x1 = std::min(tw, slot->b + kNarrowMargin);
            if (frames_ - slot->since >= 60 && (x1 - x0) * 5 <= tw * 4 && rasters_.Keep(tex, x0, x1, !slot->scaled)) {
                *slot = WideRaster{};
                tex = rasters_.Raster(sprite, h, &kept);
                if (!tex) return;
                tw = tex->w;
                th = tex->h;
            }
        }
    }
    // The pieces below are cut from the whole raster.
    if (kept.fullWidth != 0) {
        tw = kept.fullWidth;
        th = kept.fullHeight;
    }
    const Source source{tex, nullptr, Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(tint.a)};
    const float left = cx - w * 0.5f, top = cy - h * 0.5f;
    const bool unrotated = std::fabs(angle) < 0.01f;
    // A mirrored, unrotated picture is copied mirrored straight from its
    // raster into a picture in memory, else from a mirrored copy of its
    // raster: rotated or flipped copies cost the software renderer a
    // temporary picture each time.
    RasterPixels readable;
    const bool mirrorOwn = unrotated && flip && ReadRaster(source, readable);
    const bool mirrored = unrotated && flip && (mirrorOwn || SdlSource(source, true));
    const bool upright = unrotated && (!flip || mirrored);
    if (upright && !flip && sprite->mode == SpriteDrawMode::Stretch && h > th * 1.25f) {
        // Drawn far larger than it could be rasterised (the tall sky).
        DrawTiled(sprite, source, left, top, w, h, tint);
        return;
    }
    auto emit = [&](const Piece& piece) {
        const float dx = flip ? (w - piece.dstX - piece.dstW) : piece.dstX;
        if (upright) {
            // Whole pixels, and a source as wide as the draw when the picture
            // was rasterised at this height: an unscaled copy.
            const int x0 = static_cast<int>(std::lround(left + dx)), x1 = static_cast<int>(std::lround(left + dx + piece.dstW));
            const int y0 = static_cast<int>(std::lround(top)), y1 = static_cast<int>(std::lround(top + h));
            if (x1 <= x0 || y1 <= y0) return;
            int srcW = std::max(1, static_cast<int>(std::lround(piece.srcW)));
            if (th == y1 - y0 && std::abs(srcW - (x1 - x0)) <= 1) srcW = x1 - x0;
            SDL_Rect src{static_cast<int>(std::lround(piece.srcX)), 0, srcW, th};
            if (src.x + src.w > tw) src.x = std::max(0, tw - src.w);
            if (flip) src.x = std::max(0, tw - src.x - src.w);  // the same columns in the mirrored raster
            SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
            // Only columns from kept.left on may be kept: what lies beyond
            // them lies outside the view, and the copy cuts it away. Rows
            // above kept.top held nothing, and this copy is unscaled.
            src.x -= kept.left;
            src.h -= kept.top;
            dst.y += kept.top;
            dst.h -= kept.top;
            CopyVisible(source, flip, src, dst);
            return;
        }
        SDL_Rect src{static_cast<int>(piece.srcX), 0, std::max(1, static_cast<int>(std::lround(piece.srcW))), th};
        SDL_FRect dst{left + dx, top, piece.dstW, h};
        SDL_FPoint centre{cx - dst.x, cy - dst.y};
        if (RotateOwn(source, src, dst, angle, centre, flip)) return;
        if (SDL_Texture* from = SdlTexture(source))
            SDL_RenderCopyExF(renderer_, from, &src, &dst, angle, &centre, flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    };
    const float scale = h / static_cast<float>(th);  // screen pixels per texture pixel, by height
    switch (sprite->mode) {
        case SpriteDrawMode::Stretch:
            emit(Piece{0, static_cast<float>(tw), 0, w});
            break;
        case SpriteDrawMode::Crop:
            FillCentred(0, static_cast<float>(tw), scale, 0, w, [&](const Piece& p) { emit(p); });
            break;
        case SpriteDrawMode::Slice: {
            float lw = sprite->sliceLeft * tw * scale, rw = sprite->sliceRight * tw * scale;
            if (lw + rw > w) {
                const float k = w / std::max(lw + rw, 1e-3f);
                lw *= k;
                rw *= k;
            }
            const float lu = sprite->sliceLeft * tw, ru = sprite->sliceRight * tw;
            if (lw > 0) emit(Piece{0, lu, 0, lw});
            FillCentred(lu, tw - ru, scale, lw, w - lw - rw, [&](const Piece& p) { emit(p); });
            if (rw > 0) emit(Piece{tw - ru, ru, w - rw, rw});
            break;
        }
    }
}

// A tile of 256 KB not copied for 180 frames (three seconds at 60 a second)
// belongs to a picture gone from the screen: its texture is given back, and
// made again like any missing tile if the picture returns. A picture of so
// few tiles that all are made again in one frame (the ring of a perfect drop)
// gives them back after half a second, and so do textures left free.
bool SdlRenderer::DropUnusedTiles() {
    bool dropped = false;
    // A tile not copied for half a second (three for a picture of many
    // tiles) is done with; its texture is free.
    for (Tile& t : tiles_) {
        if (!t.texture || !t.sprite) continue;
        const int count = ((t.w + kTile - 1) / kTile) * ((t.h + kTile - 1) / kTile);
        if (frames_ - t.drawnAt >= (count <= kTilesPerFrame ? 30u : 180u)) t.sprite = nullptr;
    }
    // The few free textures used last stay five seconds, for the next
    // picture of a few tiles (the ring of each perfect drop); the others go
    // after half a second.
    for (Tile& t : tiles_) {
        if (!t.texture || t.sprite) continue;
        int newer = 0;
        for (const Tile& o : tiles_) newer += o.texture && !o.sprite && o.drawnAt > t.drawnAt;
        if (frames_ - t.drawnAt < (newer < kTilesPerFrame ? 300u : 30u)) continue;
        SDL_DestroyTexture(t.texture);
        t = Tile{};
        dropped = true;
    }
    return dropped;
}

// Three seconds: a label shown again later lays its text out once more,
// with the same pixels.
bool SdlRenderer::DropUnusedTexts() {
    bool dropped = false;
    for (auto& [label, texts] : texts_) {
        for (int i = 0; i < TEXTS_PER_LABEL; ++i) {
            TextCache& c = texts.entries[i];
            if (!c.Made() || frames_ - c.drawnAt < 180) continue;
            GiveBack(c);
            if (texts.current == i) texts.current = -1;  // laid out again when next drawn
            dropped = true;
        }
    }
    // Spare pictures ten seconds unused go back to the system.
    for (PooledTexture& t : labelPool_) {
        if (!t.texture || frames_ - t.since < 600) continue;
        SDL_DestroyTexture(t.texture);
        t = PooledTexture{};
        dropped = true;
    }
    return dropped;
}

// The smallest spare picture the text fits in, else a new one a little
// larger than asked (widths in steps of a quarter of their power of two,
// heights in steps of 16), so that texts of about the same size share them.
SDL_Texture* SdlRenderer::LabelTexture(int w, int h) {
    PooledTexture* best = nullptr;
    for (PooledTexture& t : labelPool_)
        if (t.texture && t.w >= w && t.h >= h && (!best || t.w * t.h < best->w * best->h)) best = &t;
    if (best && best->w * best->h <= 2 * std::max(w * h, 64 * 16)) {
        SDL_Texture* texture = best->texture;
        *best = PooledTexture{};
        return texture;
    }
    int step = 16;
    while (step * 8 <= w) step *= 2;
    // Streaming, so that headless its pixels are copied here.
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                             (w + step - 1) / step * step, (h + 15) / 16 * 16);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

namespace {
// Room for label pictures headless: 3 MB at 1080x1920, and as much more as a
// larger screen has pixels (its texts are larger).
constexpr std::size_t kLabelRoomPixels = 768 * 1024;
constexpr std::size_t kLabelRoomScreen = 1080 * 1920;
}  // namespace

bool SdlRenderer::TakeLabelRoom(TextCache& slot, int w, int h) {
    const std::size_t n = static_cast<std::size_t>(w) * h;
    if (!labelRoom_) {
        const std::size_t screen = static_cast<std::size_t>(target_->w) * target_->h;
        const std::size_t room = std::max(kLabelRoomPixels, kLabelRoomPixels * screen / kLabelRoomScreen);
        labelRoom_ = std::make_unique<PictureArena>(room, 1024);
    }
    if (n > labelRoom_->Size() / 4) return false;  // a picture that large has a texture of its own
    long at = -1;
    while ((at = labelRoom_->Take(n)) < 0) {
        // The picture drawn longest ago, not in this frame, makes way.
        LabelTexts* owner = nullptr;
        int oldest = -1;
        for (auto& [label, texts] : texts_)
            for (int i = 0; i < TEXTS_PER_LABEL; ++i) {
                const TextCache& c = texts.entries[i];
                if (c.at < 0 || c.drawnAt >= frames_) continue;
                if (!owner || c.drawnAt < owner->entries[oldest].drawnAt) {
                    owner = &texts;
                    oldest = i;
                }
            }
        if (!owner) return false;
        GiveBack(owner->entries[oldest]);
        if (owner->current == oldest) owner->current = -1;  // laid out again when next drawn
    }
    slot.at = at;
    return true;
}

void SdlRenderer::GiveBack(TextCache& picture) {
    if (picture.at >= 0 && labelRoom_) labelRoom_->GiveBack(picture.at, static_cast<std::size_t>(picture.texW) * picture.texH);
    GiveBackLabelTexture(picture.texture);
    picture = TextCache{};
}

void SdlRenderer::GiveBackLabelTexture(SDL_Texture* texture) {
    if (!texture) return;
    // At most two megabytes of spares, the oldest going first.
    constexpr std::size_t kSpareBytes = 2 << 20;
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    std::size_t spare = static_cast<std::size_t>(w) * h * 4;
    for (const PooledTexture& t : labelPool_) spare += static_cast<std::size_t>(t.w) * t.h * 4;
    while (spare > kSpareBytes) {
        PooledTexture* oldest = nullptr;
        for (PooledTexture& t : labelPool_)
            if (t.texture && (!oldest || t.since < oldest->since)) oldest = &t;
        if (!oldest) break;
        spare -= static_cast<std::size_t>(oldest->w) * oldest->h * 4;
        SDL_DestroyTexture(oldest->texture);
        *oldest = PooledTexture{};
    }
    if (spare > kSpareBytes) {
        SDL_DestroyTexture(texture);
        return;
    }
    PooledTexture* slot = &labelPool_[0];
    for (PooledTexture& t : labelPool_) {
        if (!t.texture) {
            slot = &t;
            break;
        }
        if (t.since < slot->since) slot = &t;
    }
    if (slot->texture) SDL_DestroyTexture(slot->texture);
    slot->texture = texture;
    slot->since = frames_;
    slot->w = w;
    slot->h = h;
}

// A tile made as SDL makes it on a render target: cleared, then `src` of the
// raster stretched smoothly to `dst` (each of its numbers cut to an integer)
// and copied over unblended, cut to the tile. `tile` is a streaming texture.
bool SdlRenderer::MakeTileOwn(SDL_Texture* tile, const RasterPixels& raster, SDL_Rect src, const SDL_FRect& dst) {
    const SDL_Rect placed{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                          static_cast<int>(dst.h)};
    const SDL_Rect bounds{0, 0, raster.w, raster.h};
    if (!SDL_IntersectRect(&src, &bounds, &src) || placed.w <= 0 || placed.h <= 0) return false;
    const uint32_t* pixels = raster.pixels + static_cast<long>(src.y) * raster.pitch + src.x;
    int pitch = raster.pitch;
    if (src.w != placed.w || src.h != placed.h) {
        if (!Scratch(scaled_, placed.w, placed.h) || !Stretch(pixels, pitch, src.w, src.h, scaled_.surface, placed.w, placed.h))
            return false;
        pixels = static_cast<const uint32_t*>(scaled_.surface->pixels);
        pitch = scaled_.surface->pitch / 4;
    }
    void* out = nullptr;
    int outPitch = 0;
    int tileW = 0, tileH = 0;
    if (SDL_QueryTexture(tile, nullptr, nullptr, &tileW, &tileH) != 0) return false;
    if (SDL_LockTexture(tile, nullptr, &out, &outPitch) != 0) return false;
    SDL_RenderFlush(renderer_);  // a copy still queued from this tile lands first
    for (int row = 0; row < tileH; ++row) std::memset(static_cast<Uint8*>(out) + row * outPitch, 0, tileW * 4u);
    const int x0 = std::max(placed.x, 0), x1 = std::min(placed.x + placed.w, tileW);
    const int y0 = std::max(placed.y, 0), y1 = std::min(placed.y + placed.h, tileH);
    for (int y = y0; y < y1 && x1 > x0; ++y)
        std::memcpy(static_cast<Uint8*>(out) + y * outPitch + x0 * 4,
                    pixels + static_cast<long>(y - placed.y) * pitch + (x0 - placed.x), static_cast<size_t>(x1 - x0) * 4);
    SDL_UnlockTexture(tile);
    return true;
}

// A picture drawn larger than its raster is cut into screen-sized-pixel tiles
// of kTile x kTile, each scaled once from the raster and kept while it is in
// use; a frame then copies a few tiles unscaled instead of scaling a whole
// screen. Tiles are made as they come into view, a few at a time.
void SdlRenderer::DrawTiled(Sprite sprite, const Source& raster, float left, float top, float w, float h, Color tint) {
    const int tw = raster.raster->w, th = raster.raster->h;
    const SDL_BlendMode blend = raster.raster->opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    const int W = static_cast<int>(std::lround(w)), H = static_cast<int>(std::lround(h));
    const int X = static_cast<int>(std::lround(left)), Y = static_cast<int>(std::lround(top));
    const int col0 = std::max(0, (view_.x - X) / kTile), col1 = std::min((W - 1) / kTile, (view_.x + view_.w - 1 - X) / kTile);
    const int row0 = std::max(0, (view_.y - Y) / kTile), row1 = std::min((H - 1) / kTile, (view_.y + view_.h - 1 - Y) / kTile);
    if (view_.x + view_.w <= X || view_.y + view_.h <= Y || col1 < col0 || row1 < row0) return;
    const double sx = static_cast<double>(tw) / W, sy = static_cast<double>(th) / H;  // raster px per screen px
    ++tileFrame_;
    RasterPixels rasterPixels;
    const bool ownTiles = ReadRaster(raster, rasterPixels) && rasterPixels.smooth;
    auto find = [&](int row, int col) -> Tile* {
        for (Tile& t : tiles_)
            if (t.texture && t.sprite == sprite && t.w == W && t.h == H && t.row == row && t.col == col) return &t;
        return nullptr;
    };
    // The tiles of this picture at another size, drawn neither in this frame
    // nor the one before, are done with (a picture growing or shrinking frame
    // by frame, the ring of a perfect drop, never returns to an old size):
    // their textures are free for this size's tiles, so an animation keeps
    // the tiles of two sizes, not a set for every frame it ran.
    for (Tile& t : tiles_)
        if (t.texture && t.sprite == sprite && (t.w != W || t.h != H) && frames_ - t.drawnAt > 1) {
            t.sprite = nullptr;
            t.lastUsed = 0;
        }
    // Tiles are made a few a frame. Until every visible one is there, the
    // frame copies the visible part of the raster scaled, as it would
    // without tiles.
    int missing = 0;
    for (int row = row0; row <= row1; ++row)
        for (int col = col0; col <= col1; ++col) missing += find(row, col) == nullptr;
    int budget = kTilesPerFrame;
    for (int row = row0; row <= row1; ++row) {
        for (int col = col0; col <= col1; ++col) {
            Tile* tile = find(row, col);
            const int tileW = std::min(kTile, W - col * kTile), tileH = std::min(kTile, H - row * kTile);
            if (!tile) {
                if (budget == 0) continue;
                --budget;
                // The smallest free texture the tile fits in, else the tile
                // unused the longest.
                Tile* victim = nullptr;
                for (Tile& t : tiles_)
                    if (t.texture && !t.sprite && t.texW >= tileW && t.texH >= tileH &&
                        (!victim || t.texW * t.texH < victim->texW * victim->texH))
                        victim = &t;
                if (!victim) {
                    victim = &tiles_[0];
                    for (Tile& t : tiles_)
                        if (t.lastUsed < victim->lastUsed) victim = &t;
                }
                // Headless, a tile's pixels are written here, into a texture
                // whose pixels can be reached; else SDL draws into it. An edge
                // tile's texture is only as large as the part it holds.
                const int access = ownTiles ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_TARGET;
                int had = access;
                if (victim->texture && (SDL_QueryTexture(victim->texture, nullptr, &had, nullptr, nullptr) != 0 ||
                                        had != access || victim->texW < tileW || victim->texH < tileH)) {
                    SDL_DestroyTexture(victim->texture);
                    victim->texture = nullptr;
                }
                if (!victim->texture) {
                    victim->texW = std::min(kTile, (tileW + 31) / 32 * 32);
                    victim->texH = std::min(kTile, (tileH + 31) / 32 * 32);
                    victim->texture =
                        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, access, victim->texW, victim->texH);
                    if (!victim->texture) continue;
                }
                tile = victim;
                *tile = Tile{sprite, W, H, row, col, tile->texture, tile->texW, tile->texH, tileFrame_};
                // The raster pixels under this tile, with a pixel of margin so the
                // filter sees the neighbours; placed exactly where they belong.
                const double u0 = col * kTile * sx, u1 = (col * kTile + tileW) * sx;
                const double v0 = row * kTile * sy, v1 = (row * kTile + tileH) * sy;
                const int a0 = std::max(0, static_cast<int>(std::floor(u0)) - 1);
                const int a1 = std::min(tw, static_cast<int>(std::ceil(u1)) + 1);
                const int b0 = std::max(0, static_cast<int>(std::floor(v0)) - 1);
                const int b1 = std::min(th, static_cast<int>(std::ceil(v1)) + 1);
                const SDL_Rect src{a0, b0, std::max(1, a1 - a0), std::max(1, b1 - b0)};
                const SDL_FRect dst{static_cast<float>((a0 - u0) / sx), static_cast<float>((b0 - v0) / sy),
                                    static_cast<float>((a1 - a0) / sx), static_cast<float>((b1 - b0) / sy)};
                if (ownTiles) {
                    if (!MakeTileOwn(tile->texture, rasterPixels, src, dst)) {
                        tile->sprite = nullptr;  // still missing; its texture is free
                        continue;
                    }
                    --missing;
                    tile->lastUsed = tileFrame_;
                    tile->drawnAt = frames_;
                    continue;
                }
                SDL_Texture* whole = rasters_.SdlTexture(raster.raster);
                if (!whole) {
                    tile->sprite = nullptr;
                    continue;
                }
                SDL_SetRenderTarget(renderer_, tile->texture);
                SDL_SetTextureBlendMode(tile->texture, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
                SDL_RenderClear(renderer_);
                SDL_SetTextureColorMod(whole, 255, 255, 255);
                SDL_SetTextureAlphaMod(whole, 255);
                SDL_SetTextureBlendMode(whole, SDL_BLENDMODE_NONE);
                SDL_RenderCopyF(renderer_, whole, &src, &dst);
                SDL_SetTextureBlendMode(whole, blend);
                SDL_SetRenderTarget(renderer_, nullptr);
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
                const SDL_Rect clip{view_.x, view_.y, view_.w, view_.h};
                SDL_RenderSetClipRect(renderer_, &clip);
                --missing;
            }
            tile->lastUsed = tileFrame_;
            tile->drawnAt = frames_;
        }
    }
    if (missing > 0) {
        CopyVisible(raster, false, SDL_Rect{0, 0, tw, th}, SDL_Rect{X, Y, W, H});
        return;
    }
    for (int row = row0; row <= row1; ++row) {
        for (int col = col0; col <= col1; ++col) {
            Tile* tile = find(row, col);
            const int tileW = std::min(kTile, W - col * kTile), tileH = std::min(kTile, H - row * kTile);
            SDL_SetTextureBlendMode(tile->texture, blend);
            SDL_SetTextureColorMod(tile->texture, Byte(tint.r), Byte(tint.g), Byte(tint.b));
            SDL_SetTextureAlphaMod(tile->texture, Byte(tint.a));
            const SDL_Rect from{0, 0, tileW, tileH};
            const SDL_Rect to{X + col * kTile, Y + row * kTile, tileW, tileH};
            CopyVisible(Source{nullptr, tile->texture}, false, from, to);
        }
    }
}

void SdlRenderer::DrawParticles(const ParticleEmitter& e) {
    const float ppu = world_.ppu;
    for (const ParticleEmitter::Particle& p : e.Particles()) {
        if (!p.alive) continue;
        const float fade = 1.0f - p.age / std::max(p.life, 1e-3f);
        const float cx = ScreenX(p.position.x), cy = ScreenY(p.position.y);
        const float size = p.size * ppu * (0.6f + 0.4f * fade);
        Color c = e.color;
        c.a *= fade;
        if (e.sprite) {
            // Crumbs are drawn unrotated at the size of the raster nearest to
            // theirs: this small, neither turn nor exact size shows, and turned
            // or scaled copies cost the software renderer a picture each.
            if (SdlRasterCache::Picture* raster = WholeRaster(e.sprite, size)) {
                const int tw = raster->w, th = raster->h;
                const Source crumb{raster, nullptr, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
                const SDL_Rect dst{static_cast<int>(std::lround(cx - tw * 0.5f)), static_cast<int>(std::lround(cy - th * 0.5f)), tw, th};
                if (!CopyOwn(crumb, false, SDL_Rect{0, 0, tw, th}, dst))
                    if (SDL_Texture* tex = SdlTexture(crumb)) SDL_RenderCopy(renderer_, tex, nullptr, &dst);
            }
        } else {
            SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
            SDL_FRect r{cx - size * 0.5f, cy - size * 0.5f, size, size};
            SDL_RenderFillRectF(renderer_, &r);
        }
    }
}

// A backdrop over the world's whole rectangle, past the interface's column;
// the column's clip comes back afterwards.
void SdlRenderer::DrawBackdrop(const Image& img, float alpha) {
    const ViewRect column = view_;
    const SDL_Rect all{static_cast<int>(world_.x), static_cast<int>(world_.y), static_cast<int>(world_.w),
                       static_cast<int>(world_.h)};
    view_ = {all.x, all.y, all.w, all.h};
    SDL_RenderSetClipRect(renderer_, &all);
    if (target_) {
        // The picture's own clip still holds the column's until the next
        // queued drawing: the fill goes straight into it with the window's.
        SDL_RenderFlush(renderer_);
        SDL_Rect kept;
        SDL_GetClipRect(target_, &kept);
        SDL_SetClipRect(target_, &all);
        BlendRect(all, img.color, alpha);
        SDL_SetClipRect(target_, &kept);
    } else if (all.w > 0 && all.h > 0 && Byte(img.color.a * alpha) > 0) {
        if (SDL_Texture* t = PlainTexture(all.w, all.h, img.color, 0.0f)) {
            SDL_SetTextureAlphaMod(t, Byte(alpha));
            SDL_RenderCopy(renderer_, t, nullptr, &all);
        }
    }
    view_ = column;
    const SDL_Rect back{column.x, column.y, column.w, column.h};
    SDL_RenderSetClipRect(renderer_, &back);
}

void SdlRenderer::DrawUi(Scene& scene, const SceneObject* o, float alpha) {
    if (!o->ActiveSelf()) return;
    alpha *= o->animColor.a;
    if (alpha <= 0.0f) return;
    const bool drawsSomething = o->image() || o->label();
    if (drawsSomething) {
        ScreenRect r = scene.RectOf(o);
        // Animated offsets and scale, about the rectangle's centre.
        const float s = scene.UiScale();
        r.x += o->animOffset.x * s;
        r.y -= o->animOffset.y * s;
        if (o->animScale.x != 1.0f || o->animScale.y != 1.0f) {
            const float ncx = r.x + r.w * 0.5f, ncy = r.y + r.h * 0.5f;
            r.w *= o->animScale.x;
            r.h *= o->animScale.y;
            r.x = ncx - r.w * 0.5f;
            r.y = ncy - r.h * 0.5f;
        }
        const Image* img = o->image();
        if (img && img->fillsWindow && !img->sprite) {
            DrawBackdrop(*img, alpha);
            img = nullptr;
        }
        if (img) {
            Color c = Mul(img->color, o->animColor);
            c.a = img->color.a * alpha;
            if (img->sprite) {
                float w = r.w, h = r.h;
                FitPicture(*img, w, h);
                DrawPicture(img->sprite, r.x + r.w * 0.5f, r.y + r.h * 0.5f, w, h, -o->animRotation, false, c);
            } else if (c.a > 0) {
                // Blended rectangle fills are slow in the software renderer:
                // a ready-made texture of the exact size copies fast.
                const SDL_Rect dst{static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
                                   static_cast<int>(std::lround(r.w)), static_cast<int>(std::lround(r.h))};
                if (dst.w > 0 && dst.h > 0 && target_ && img->cornerRadius <= 0.0f) {
                    BlendRect(dst, img->color, alpha);
                } else if (dst.w > 0 && dst.h > 0) {
                    const Color base{img->color.r, img->color.g, img->color.b, img->color.a};
                    const float radius = img->cornerRadius * s;
                    const int rr = static_cast<int>(std::ceil(std::min(radius, std::min(dst.w, dst.h) * 0.5f)));
                    if (Byte(base.a) == 255 && Byte(alpha) == 255 && rr > 0 && dst.w > 2 * rr && dst.h > 2 * rr) {
                        // An opaque card: its inside is a plain fill, which needs no
                        // blending; only its four rounded corners blend.
                        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                        SDL_SetRenderDrawColor(renderer_, Byte(base.r), Byte(base.g), Byte(base.b), 255);
                        const SDL_Rect inside[3] = {{dst.x + rr, dst.y, dst.w - 2 * rr, dst.h},
                                                    {dst.x, dst.y + rr, rr, dst.h - 2 * rr},
                                                    {dst.x + dst.w - rr, dst.y + rr, rr, dst.h - 2 * rr}};
                        SDL_RenderFillRects(renderer_, inside, 3);
                        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
                        if (SDL_Texture* t = PlainTexture(2 * rr, 2 * rr, base, radius)) {
                            SDL_SetTextureAlphaMod(t, 255);
                            for (int q = 0; q < 4; ++q) {
                                const int qx = q % 2, qy = q / 2;
                                const SDL_Rect from{qx * rr, qy * rr, rr, rr};
                                const SDL_Rect to{qx ? dst.x + dst.w - rr : dst.x, qy ? dst.y + dst.h - rr : dst.y, rr, rr};
                                SDL_RenderCopy(renderer_, t, &from, &to);
                            }
                        }
                    } else if (SDL_Texture* t = PlainTexture(dst.w, dst.h, base, radius)) {
                        SDL_SetTextureAlphaMod(t, Byte(alpha));
                        SDL_RenderCopy(renderer_, t, nullptr, &dst);
                    }
                }
            }
        }
        if (const Label* label = o->label()) DrawLabel(*label, r, s, alpha);
    }
    for (const SceneObject* c : o->Children()) DrawUi(scene, c, alpha);
}

namespace {

using Word = SdlRenderer::LayoutWord;

// The top left w x h of `from` blended over `to` at (x, y), cut to `clip`
// (the clip rectangle of `to`), faded by `a`, as SDL_BlitSurface blends it:
// for two 0xAARRGGBB pictures here, with the same bytes and without the
// transparent parts' cost; for others by SDL.
void BlendOver(SDL_Surface* from, int w, int h, SDL_Surface* to, const SDL_Rect& clip, int x, int y, Uint8 a) {
    if (from->format->format != SDL_PIXELFORMAT_ARGB8888 || to->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceAlphaMod(from, a);
        SDL_Rect part{0, 0, w, h}, at{x, y, w, h};
        SDL_BlitSurface(from, &part, to, &at);
        return;
    }
    int fromX = 0, fromY = 0;
    if (x < clip.x) {
        fromX = clip.x - x;
        w -= fromX;
        x = clip.x;
    }
    if (y < clip.y) {
        fromY = clip.y - y;
        h -= fromY;
        y = clip.y;
    }
    w = std::min(w, clip.x + clip.w - x);
    h = std::min(h, clip.y + clip.h - y);
    for (int row = 0; row < h; ++row) {
        const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const Uint8*>(from->pixels) + (fromY + row) * from->pitch) + fromX;
        auto* dst = reinterpret_cast<uint32_t*>(static_cast<Uint8*>(to->pixels) + (y + row) * to->pitch) + x;
        PictureBlend::SpanTinted(src, dst, w, 255, 255, 255, a);
    }
}

// Splits rich text into words, each in the regular or the bold face.
void SplitWords(std::string_view text, bool allBold, std::vector<Word>& out) {
    bool bold = false;
    bool pendingBreak = false;
    bool sawSpace = true;
    size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, 3, "<b>") == 0) { bold = true; i += 3; continue; }
        if (text.compare(i, 4, "</b>") == 0) { bold = false; i += 4; continue; }
        const char c = text[i];
        if (c == '\n') {
            // A second break before any word is an empty line ("\n \n" between
            // a title and its text): an empty word holds its place.
            if (pendingBreak) out.push_back({{}, allBold || bold, true, false});
            pendingBreak = true;
            sawSpace = true;
            ++i;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r') { sawSpace = true; ++i; continue; }
        size_t j = i;
        while (j < text.size() && text[j] != ' ' && text[j] != '\n' && text[j] != '\t' && text[j] != '\r' &&
               text.compare(j, 3, "<b>") != 0 && text.compare(j, 4, "</b>") != 0)
            ++j;
        out.push_back({text.substr(i, j - i), allBold || bold, pendingBreak, !out.empty() && !sawSpace});
        pendingBreak = false;
        sawSpace = false;
        i = j;
    }
}

// Places the words (their widths in `widths`, a space `space` wide) in lines
// at most `pixelW` wide, breaking where a word would not fit when `wrap`;
// true when some line is still wider.
bool BreakLines(const std::vector<Word>& words, const int* widths, int space, int pixelW, bool wrap,
                std::vector<SdlRenderer::LayoutPlaced>& placed, std::vector<int>& lineWidths) {
    placed.clear();
    lineWidths.assign(1, 0);
    bool overflow = false;
    for (size_t w = 0; w < words.size(); ++w) {
        const int ww = widths[w];
        int& lw = lineWidths.back();
        const int gap = words[w].glued ? 0 : space;
        const bool needBreak =
            words[w].lineBreakBefore || (wrap && !words[w].glued && lw > 0 && lw + gap + ww > pixelW);
        if (needBreak && !(lw == 0 && !words[w].lineBreakBefore)) lineWidths.push_back(0);
        int& cur = lineWidths.back();
        const int x = cur == 0 ? 0 : cur + gap;
        placed.push_back({w, x, static_cast<int>(lineWidths.size()) - 1});
        cur = x + ww;
        if (cur > pixelW) overflow = true;
    }
    return overflow;
}

}  // namespace

int SdlRenderer::FittedFontPx(const Label& label) const {
    const auto it = texts_.find(&label);
    if (it == texts_.end() || it->second.current < 0) return 0;
    return it->second.fittedPx;
}

// FNV-1a over the text and everything of the label's look that the texture holds.
uint64_t SdlRenderer::ContentKey(const Label& label) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* data, size_t n) {
        const unsigned char* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    mix(label.Text().data(), label.Text().size());
    const Color c = label.Colour();
    const unsigned char look[] = {Byte(c.r), Byte(c.g), Byte(c.b), static_cast<unsigned char>(label.bold),
                                  static_cast<unsigned char>(label.wrap), static_cast<unsigned char>(label.align)};
    mix(look, sizeof look);
    mix(&label.fontSize, sizeof label.fontSize);
    mix(&label.outline, sizeof label.outline);
    mix(&label.outlineWidth, sizeof label.outlineWidth);
    return h;
}

// A short text's measurements, kept for any label that shows it again: the
// praise of a drop (a new label for each, popping in at a new size each
// frame) and labels going back and forth between a few texts measure each
// text once.
void SdlRenderer::KeepMeasures(const LabelTexts& texts) {
    if (texts.words < 1 || texts.words > kKeptWords || texts.sizes[0].px == 0 ||
        texts.widths.size() < static_cast<size_t>(texts.words) * kFitAttempts)
        return;
    // The same text's entry, else the one recalled longest ago: texts shown
    // once (a score) go first, the praise stays.
    KeptMeasures* slot = &measures_[0];
    for (KeptMeasures& m : measures_) {
        if (m.words > 0 && m.key == texts.measureKey && m.wantPx == texts.wantPx) {
            slot = &m;
            break;
        }
        if (m.used < slot->used) slot = &m;
    }
    slot->used = ++measuresUsed_;
    slot->key = texts.measureKey;
    slot->wantPx = texts.wantPx;
    slot->words = texts.words;
    std::copy(std::begin(texts.sizes), std::end(texts.sizes), slot->sizes);
    std::copy(texts.widths.begin(), texts.widths.begin() + texts.words * kFitAttempts, slot->widths);
}

void SdlRenderer::RecallMeasures(LabelTexts& texts, int words) {
    for (KeptMeasures& m : measures_) {
        if (m.words != words || m.key != texts.measureKey || m.wantPx != texts.wantPx) continue;
        m.used = ++measuresUsed_;
        std::copy(std::begin(m.sizes), std::end(m.sizes), texts.sizes);
        std::copy(m.widths, m.widths + words * kFitAttempts, texts.widths.begin());
        return;
    }
}

// What a text's measurements depend on: its letters and face, not its
// colour (the praise comes in several).
uint64_t SdlRenderer::MeasureKey(const Label& label) {
    uint64_t h = 1469598103934665603ull;
    for (const char c : label.Text()) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return (h ^ (label.bold ? 1u : 2u)) * 1099511628211ull;
}

bool SdlRenderer::ShrinkFace(int& px, int attempt) {
    if (px <= 8 || attempt + 1 == kFitAttempts) return false;
    px = std::max(8, static_cast<int>(px * 0.9f));
    return true;
}

void SdlRenderer::ReadyShownLater(Scene& scene) {
    if (!keepLetters_) return;
    if (readyScene_ != &scene) {
        // Another scene: nothing of the last one is looked at again.
        readyScene_ = &scene;
        readied_.clear();
        readyList_.clear();
        readyNext_ = 0;
        readyStep_ = ReadyStep::Start;
    }
    if (readyNext_ >= readyList_.size()) {
        // The next screen whose texts or size changed since it was got ready.
        readyList_.clear();
        readyNext_ = 0;
        for (const SceneObject* root : scene.ShownLater()) {
            uint64_t key = 1469598103934665603ull;
            auto mix = [&key](uint64_t v) { key = (key ^ v) * 1099511628211ull; };
            const Vec2 size = scene.ViewportSize();
            mix(static_cast<uint64_t>(size.x));
            mix(static_cast<uint64_t>(size.y));
            mix(static_cast<uint64_t>(scene.UiScale() * 4096.0f));
            auto revisions = [&mix](auto& self, const SceneObject* o) -> void {
                if (const Label* label = o->label()) mix(label->Revision());
                for (const SceneObject* c : o->Children()) self(self, c);
            };
            revisions(revisions, root);
            auto it = std::find_if(readied_.begin(), readied_.end(), [root](const auto& r) { return r.first == root; });
            if (it != readied_.end() && it->second == key) continue;
            if (it == readied_.end()) {
                readied_.reserve(scene.ShownLater().size());
                readied_.emplace_back(root, key);
            } else {
                it->second = key;
            }
            auto gather = [this](auto& self, const SceneObject* o) -> void {
                if (o->image() || o->label()) readyList_.push_back(o);
                for (const SceneObject* c : o->Children()) self(self, c);
            };
            gather(gather, root);
            break;
        }
    }
    // A few milliseconds a frame, so that no frame is late for it.
    constexpr auto kBudget = std::chrono::microseconds(2000);
    const auto start = std::chrono::steady_clock::now();
    readying_ = true;
    while (readyNext_ < readyList_.size()) {
        if (ReadyOne(scene, readyList_[readyNext_])) ++readyNext_;
        if (std::chrono::steady_clock::now() - start >= kBudget) break;
    }
    readying_ = false;
}

// As DrawUi draws it, hidden or not, at rest (no animation), a step at a
// time (true when done): a picture is asked for; a text is laid out, its
// words learnt one a step, and its picture made from them. A text laid out
// already at its size (on a screen shown now) only learns its words.
bool SdlRenderer::ReadyOne(Scene& scene, const SceneObject* o) {
    const ScreenRect r = scene.RectOf(o);
    const Label* label = o->label();
    if (readyStep_ == ReadyStep::Start) {
        const Image* img = o->image();
        if (img && img->sprite && !img->fillsWindow) {
            float w = r.w, h = r.h;
            FitPicture(*img, w, h);
            if (w >= 0.5f && h >= 0.5f) rasters_.Prefetch(img->sprite, h);
        }
        if (!label) return true;
        // A text laid out before at this size (shown now, or its picture
        // given back since) has its words learnt; others are laid out here.
        const auto laidOut = texts_.find(label);
        readyPicture_ = laidOut == texts_.end() || laidOut->second.revision != label->Revision() ||
                        laidOut->second.fittedPx <= 0 ||
                        (laidOut->second.current < 0 && (laidOut->second.pixelW != static_cast<int>(r.w) ||
                                                         laidOut->second.pixelH != static_cast<int>(r.h)));
        if (readyPicture_) {
            // Measured only, as SDL_ttf measures: the size it comes to.
            readyMeasuring_ = true;
            DrawLabel(*label, r, scene.UiScale(), 1.0f);
            readyMeasuring_ = false;
        }
        readyStep_ = ReadyStep::Words;
        readyWord_ = 0;
        return false;
    }
    // Only a text takes further steps.
    if (readyStep_ == ReadyStep::Words) {
        const auto laidOut = texts_.find(label);
        words_.clear();
        SplitWords(label->Text(), label->bold, words_);
        if (laidOut != texts_.end() && laidOut->second.fittedPx > 0) {
            // Its words at the size it fits at, and at each larger size tried
            // before it: laid out again later (its measures given up since,
            // a title too wide at its own size), it finds every word known.
            const LabelTexts& texts = laidOut->second;
            const size_t n = words_.size();
            while (readyWord_ < n * kFitAttempts) {
                const int px = texts.sizes[readyWord_ / n].px;
                const LayoutWord& w = words_[readyWord_ % n];
                ++readyWord_;
                if (px < texts.fittedPx) continue;
                piece_.assign(w.text);
                int wordW = 0, wordH = 0;
                // The picture a word is put together in grows now, not when
                // the word is first drawn.
                if (glyphs_.Prepare(piece_, px, w.bold, true, wordW, wordH)) Scratch(word_, wordW, wordH);
                return false;
            }
        }
        if (readyPicture_) {
            readyStep_ = ReadyStep::Picture;
            return false;
        }
    } else {
        DrawLabel(*label, r, scene.UiScale(), 1.0f);  // from the words just learnt
    }
    readyStep_ = ReadyStep::Start;
    return true;
}

// The other texts a changing label may come to show, laid out now at the
// size and in the rectangle it is drawn in, so their words are learnt before
// they are first shown (each such size once).
void SdlRenderer::LearnExpected(const Label& label, LabelTexts& texts, int wantPx, int pixelW, int pixelH) {
    if (label.expectedTexts.empty()) return;
    uint64_t key = 1469598103934665603ull;
    for (const uint64_t v : {static_cast<uint64_t>(wantPx), static_cast<uint64_t>(pixelW),
                             static_cast<uint64_t>(pixelH), reinterpret_cast<uint64_t>(label.expectedTexts.data())})
        key = (key ^ v) * 1099511628211ull;
    for (const uint64_t done : texts.expectedDone)
        if (done == key) return;
    texts.expectedDone[texts.expectedNext] = key;
    texts.expectedNext = (texts.expectedNext + 1) % static_cast<int>(std::size(texts.expectedDone));
    for (const std::string_view text : label.expectedTexts) {
        expectWords_.clear();
        SplitWords(text, label.bold, expectWords_);
        const size_t n = expectWords_.size();
        if (expectWidths_.size() < n) expectWidths_.resize(n);
        int px = wantPx;
        for (int attempt = 0;; ++attempt) {
            SdlGlyphs::SizeMetrics regular;
            if (!glyphs_.Metrics(px, false, regular)) return;
            for (size_t w = 0; w < n; ++w) {
                piece_.assign(expectWords_[w].text);
                int h = 0;
                if (glyphs_.Prepare(piece_, px, expectWords_[w].bold, true, expectWidths_[w], h)) continue;
                TTF_Font* face = Font(px, expectWords_[w].bold);
                if (!face || TTF_SizeUTF8(face, piece_.c_str(), &expectWidths_[w], &h) != 0) return;
            }
            const bool overflow =
                BreakLines(expectWords_, expectWidths_.data(), regular.space, pixelW, label.wrap, expectPlaced_, expectLines_);
            const int total = static_cast<int>(expectLines_.size()) * regular.lineSkip;
            if ((!overflow && total <= pixelH) || !ShrinkFace(px, attempt)) break;
        }
    }
}

void SdlRenderer::DrawLabel(const Label& label, const ScreenRect& rect, float uiScale, float alpha) {
    if (label.Text().empty() || rect.w < 1 || rect.h < 1) return;
    const int pixelW = static_cast<int>(rect.w), pixelH = static_cast<int>(rect.h);
    LabelTexts& texts = texts_[&label];
    // Headless, pictures of texts are kept in their own room (copied from
    // there as from a texture); in a window, in textures.
    const bool inRoom = target_ && target_->format->format == SDL_PIXELFORMAT_ARGB8888;
    // Font size in screen pixels: the label's size on the canvas scale.
    const int wantPx = std::max(6, static_cast<int>(label.fontSize * uiScale + 0.5f));
    if (texts.current < 0 || texts.revision != label.Revision() || texts.wantPx != wantPx ||
        texts.pixelW != pixelW || texts.pixelH != pixelH || (texts.entries[texts.current].at >= 0) != inRoom) {
        if (texts.current < 0 || texts.revision != label.Revision() || texts.wantPx != wantPx) {
            const uint64_t content = ContentKey(label);
            if (content != texts.content || wantPx != texts.wantPx || texts.current < 0) {
                for (FitSize& f : texts.sizes) f = FitSize{};
                texts.words = -1;
            }
            texts.content = content;
            texts.wantPx = wantPx;
            texts.revision = label.Revision();
            texts.measureKey = MeasureKey(label);
        }
        texts.current = -1;
        // A label that has made pictures before, or that expects other
        // texts, changes: its words are learnt at once (not before the first
        // frame is drawn, which only draws).
        const bool changing = (readying_ && !readyMeasuring_) ||
                              (drawnOnce_ && (texts.made > 0 || !label.expectedTexts.empty())),
                   letters = keepLetters_;
        // Layout buffers are kept between labels: no allocation once they have grown.
        std::vector<Word>& words = words_;
        words.clear();
        SplitWords(label.Text(), label.bold, words);
        const size_t n = words.size();
        if (texts.widths.size() < n * kFitAttempts) texts.widths.resize(n * kFitAttempts);
        if (texts.words < 0) {
            RecallMeasures(texts, static_cast<int>(n));
            texts.words = static_cast<int>(n);
        }
        // Lay out; shrink the face until the text fits the rectangle. Each
        // size is measured once for a text, however often the rectangle
        // changes.
        using Placed = LayoutPlaced;
        std::vector<Placed>& placed = placed_;
        std::vector<int>& lineWidths = lineWidths_;
        int px = wantPx, attempt = 0;
        bool measured = false;
        for (;; ++attempt) {
            FitSize& size = texts.sizes[attempt];
            int* widths = texts.widths.data() + attempt * n;
            if (size.px != px) {
                measured = true;
                SdlGlyphs::SizeMetrics regular, boldFace;
                if (!glyphs_.Metrics(px, false, regular) || !glyphs_.Metrics(px, true, boldFace)) return;
                size.space = regular.space;
                size.lineHeight = regular.lineSkip;
                size.glyphH = boldFace.height;
                for (size_t w = 0; w < n; ++w) {
                    std::string& piece = piece_;
                    piece.assign(words[w].text);
                    int wh = 0;
                    widths[w] = 0;
                    if (letters && (changing ? glyphs_.Prepare(piece, px, words[w].bold, true, widths[w], wh)
                                             : glyphs_.Measure(piece, px, words[w].bold, widths[w], wh)))
                        continue;
                    TTF_Font* face = Font(px, words[w].bold);
                    if (!face) return;
                    TTF_SizeUTF8(face, piece.c_str(), &widths[w], &wh);
                }
                size.px = px;
            }
            const bool overflow = BreakLines(words, widths, size.space, pixelW, label.wrap, placed, lineWidths);
            const int total = static_cast<int>(lineWidths.size()) * size.lineHeight;
            if ((!overflow && total <= pixelH) || !ShrinkFace(px, attempt)) break;
        }
        if (measured) KeepMeasures(texts);
        const FitSize& size = texts.sizes[attempt];
        const int lineHeight = size.lineHeight;
        texts.fittedPx = px;
        if (readyMeasuring_) return;  // laid out again when drawn
        // A rim draws on a canvas of its own colour, so its soft edges do not
        // fade towards white.
        const Color oc = label.outline;
        const int rim = label.outlineWidth > 0.0f && oc.a > 0.0f
                            ? std::max(1, static_cast<int>(label.outlineWidth * uiScale + 0.5f))
                            : 0;
        const int lines = static_cast<int>(lineWidths.size());
        const int top = (pixelH - lines * lineHeight) / 2;
        auto lineLeftOf = [&](int lw) {
            if (label.align == TextAlign::Center) return (pixelW - lw) / 2;
            if (label.align == TextAlign::Right) return pixelW - lw;
            return 0;
        };
        // The picture covers the letters (and their rim), not the whole
        // rectangle: a big label with a short text blends few pixels a frame.
        int inkX0 = pixelW, inkX1 = 0;
        for (int lw : lineWidths) {
            inkX0 = std::min(inkX0, lineLeftOf(lw));
            inkX1 = std::max(inkX1, lineLeftOf(lw) + lw);
        }
        const int pad = 2 * rim + 2;
        const int glyphH = std::max(lineHeight, size.glyphH);
        const int originX = inkX0 - pad, originY = top - pad;
        const int texW = inkX1 - inkX0 + 2 * pad, texH = (lines - 1) * lineHeight + glyphH + 2 * pad + rim;
        // What the picture holds: the text and its look at this size, where
        // each word went, and (centred lines of different widths sit half a
        // pixel apart on odd and even widths) the rectangle's width's parity.
        uint64_t picture = texts.content;
        auto mix = [&picture](uint64_t v) { picture = (picture ^ v) * 1099511628211ull; };
        mix(static_cast<uint64_t>(px));
        mix(static_cast<uint64_t>(rim));
        if (label.align == TextAlign::Center && lines > 1) mix(static_cast<uint64_t>(pixelW & 1) + 7);
        for (const Placed& p : placed) mix((static_cast<uint64_t>(p.line) << 32) ^ static_cast<uint32_t>(p.x));
        for (int i = 0; i < TEXTS_PER_LABEL; ++i)
            if (texts.entries[i].Made() && (texts.entries[i].at >= 0) == inRoom && texts.entries[i].picture == picture)
                texts.current = i;
        if (texts.current < 0) {
            // A picture not kept: it takes the slot of the oldest one.
            texts.made = std::min(texts.made + 1, 2);
            if (changing && letters) LearnExpected(label, texts, wantPx, pixelW, pixelH);
            const int slotIndex = texts.next;
            TextCache& slot = texts.entries[slotIndex];
            GiveBack(slot);
            if (!Scratch(canvas_, texW, texH)) return;
            SDL_Surface* canvas = canvas_.surface;
            const SDL_Rect whole{0, 0, texW, texH};
            SDL_SetClipRect(canvas, &whole);
            if (rim > 0) SDL_FillRect(canvas, &whole, SDL_MapRGBA(canvas->format, Byte(oc.r), Byte(oc.g), Byte(oc.b), 0));
            else SDL_FillRect(canvas, &whole, SDL_MapRGBA(canvas->format, 255, 255, 255, 0));
            SDL_SetSurfaceBlendMode(canvas, SDL_BLENDMODE_NONE);
            for (const Placed& p : placed) {
                const Word& w = words[p.word];
                std::string& piece = piece_;
                piece.assign(w.text);
                // The word from its kept letters (one picture, drawn in the
                // rim's colour and then the letters'), else SDL_ttf's pictures.
                int wordW = 0, wordH = 0;
                const bool kept =
                    letters && glyphs_.Prepare(piece, px, w.bold, changing, wordW, wordH) && Scratch(word_, wordW, wordH);
                const int gx = lineLeftOf(lineWidths[p.line]) + p.x - originX, gy = pad + p.line * lineHeight;
                // The word in an opaque colour (a picture of SDL_ttf's to free,
                // when not from kept letters).
                auto drawn = [&](const Color& c) -> SDL_Surface* {
                    const SDL_Color colour{Byte(c.r), Byte(c.g), Byte(c.b), 255};
                    if (kept) {
                        const uint32_t rgb = (uint32_t{colour.r} << 16) | (uint32_t{colour.g} << 8) | colour.b;
                        glyphs_.Draw(piece, px, w.bold, rgb, static_cast<uint32_t*>(word_.surface->pixels), word_.surface->pitch);
                        return word_.surface;
                    }
                    SDL_Surface* made = TTF_RenderUTF8_Blended(Font(px, w.bold), piece.c_str(), colour);
                    if (made) wordW = made->w, wordH = made->h;
                    return made;
                };
                if (rim > 0) {
                    if (SDL_Surface* edge = drawn(oc)) {
                        // Eight directions around the letter, then the shadow below.
                        static constexpr int kDirs[9][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0},
                                                            {-1, 1},  {0, 1},  {1, 1},  {0, 2}};
                        for (const auto& d : kDirs)
                            BlendOver(edge, wordW, wordH, canvas, whole, gx + d[0] * rim, gy + d[1] * rim, Byte(oc.a));
                        if (!kept) SDL_FreeSurface(edge);
                    }
                }
                if (SDL_Surface* glyphs = drawn(label.Colour())) {
                    BlendOver(glyphs, wordW, wordH, canvas, whole, gx, gy, 255);
                    if (!kept) SDL_FreeSurface(glyphs);
                }
            }
            if (inRoom && TakeLabelRoom(slot, texW, texH)) {
                uint32_t* to = labelRoom_->At(slot.at);
                for (int row = 0; row < texH; ++row)
                    std::memcpy(to + static_cast<long>(row) * texW, static_cast<const Uint8*>(canvas->pixels) + row * canvas->pitch,
                                static_cast<std::size_t>(texW) * 4);
            } else {
                slot.texture = LabelTexture(texW, texH);
                if (!slot.texture) return;
                SDL_UpdateTexture(slot.texture, &whole, canvas->pixels, canvas->pitch);
            }
            slot.picture = picture;
            slot.texW = texW;
            slot.texH = texH;
            texts.current = slotIndex;
            texts.next = (texts.next + 1) % TEXTS_PER_LABEL;
        }
        // The rectangle cuts the picture.
        const int x0 = std::max(originX, 0), y0 = std::max(originY, 0);
        const int x1 = std::min(originX + texW, pixelW), y1 = std::min(originY + texH, pixelH);
        texts.pixelW = pixelW;
        texts.pixelH = pixelH;
        texts.srcX = x0 - originX;
        texts.srcY = y0 - originY;
        texts.srcW = std::max(0, x1 - x0);
        texts.srcH = std::max(0, y1 - y0);
        texts.atX = x0;
        texts.atY = y0;
    }
    TextCache& cache = texts.entries[texts.current];
    cache.drawnAt = frames_;
    if (readying_ || !cache.Made() || texts.srcW <= 0 || texts.srcH <= 0) return;
    const SDL_Rect src{texts.srcX, texts.srcY, texts.srcW, texts.srcH};
    const SDL_Rect dst{static_cast<int>(std::lround(rect.x)) + texts.atX, static_cast<int>(std::lround(rect.y)) + texts.atY,
                       texts.srcW, texts.srcH};
    // The colour is in the picture; only fading needs a modulation.
    if (cache.at >= 0) {
        RasterPixels room;
        room.pixels = labelRoom_->At(cache.at);
        room.pitch = room.w = cache.texW;
        room.h = cache.texH;
        room.a = Byte(label.Colour().a * alpha);
        BlendAt(room.pixels + static_cast<long>(src.y) * room.pitch + src.x, room.pitch, src.w, src.h, dst.x, dst.y, room);
        return;
    }
    SDL_SetTextureAlphaMod(cache.texture, Byte(label.Colour().a * alpha));
    if (!CopyOwn(Source{nullptr, cache.texture}, false, src, dst)) SDL_RenderCopy(renderer_, cache.texture, &src, &dst);
}

}  // namespace tornelo
