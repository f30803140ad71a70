#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/Sprite.h"
#include "platform/sdl/PictureArena.h"
#include "platform/sdl/SdlGlyphs.h"
#include "platform/sdl/SdlRasterCache.h"
#include "platform/sdl/SpareNodes.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;
struct SDL_FRect;
struct SDL_FPoint;
typedef struct _TTF_Font TTF_Font;

namespace tornelo {

class Scene;
class AssetLibrary;
class SceneObject;
class Image;
class SpriteRenderer;
class SpriteBatch;
struct Camera;
class ParticleEmitter;
class Label;
struct ScreenRect;

// Draws the scene with an SDL renderer: the world through the main camera,
// then the interface on top. Pictures are rasterised the first time they are
// drawn, at the size they are drawn (SVG stays crisp), and kept. Label texts
// are drawn by SDL_ttf, or, once their words are learnt (SdlGlyphs), from
// kept letters with the same pixels; their pictures are kept in a room of
// their own headless, and in textures from a pool of spares in a window. The
// screens a game shows later are got ready before they first show.
class SdlRenderer {
public:
    // `pictureCacheDir`: where rasters are kept between runs (empty: nowhere);
    // `waitForPictures`: draws wait for pictures still being rasterised.
    SdlRenderer(SDL_Renderer* renderer, std::string fontDir, std::string pictureCacheDir = {},
                bool waitForPictures = true);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // False with a message when the fonts cannot be opened.
    bool Ready(std::string& error) const;

    void Render(Scene& scene);
    // One more frame of the game has run, drawn or not: pictures unused for
    // a few seconds of frames give their textures back at the next draw.
    void CountFrame() {
        ++frames_;
        rasters_.CountFrame();
    }
    // Font size in screen pixels `label` was last drawn at, after shrinking it
    // to fit its rectangle (0 before it was drawn): below the size it asks
    // for, its text did not fit.
    int FittedFontPx(const Label& label) const;

    // The bytes of pixels this renderer holds in textures and pictures of its own.
    struct PictureMemory {
        std::size_t rasters = 0;  // the pictures' rasters and their mirrored copies
        std::size_t tiles = 0;    // scaled tiles of pictures drawn larger than their raster
        std::size_t labels = 0;   // laid-out texts
        std::size_t spareLabels = 0;  // pictures of texts no label holds, kept for the next ones
        std::size_t letters = 0;      // the letters words are drawn from
        std::size_t plain = 0;    // plain and rounded fills
        std::size_t scratch = 0;  // the kept pictures of scaled, mirrored and turned copies
    };
    PictureMemory Memory() const;
    // Words drawn from kept letters (the default), or every one by SDL_ttf:
    // the same pixels either way.
    void KeepLetters(bool keep) { keepLetters_ = keep; }

    // The picture in memory being drawn into, when there is one (headless):
    // some drawing is then done straight into its pixels.
    void SetTarget(SDL_Surface* target) { target_ = target; }
    SDL_Surface* Target() const { return target_; }
    // Copies of pictures made here rather than by SDL, so far.
    long OwnCopies() const { return ownCopies_; }

    // Pictures of a folder are rasterised ahead of time once one of them is
    // drawn: the library says which pictures there are.
    void SetLibrary(const AssetLibrary* library) { library_ = library; }

    // A word of a label being laid out, and where it went.
    struct LayoutWord {
        std::string_view text;
        bool bold;
        bool lineBreakBefore;
        bool glued;  // follows the previous word with no space (split only by a tag)
    };
    struct LayoutPlaced {
        size_t word;
        int x;
        int line;
    };

private:
    struct DrawItem {
        int order;
        int index;
        const SpriteRenderer* sprite;
        const ParticleEmitter* emitter;
        const SpriteBatch* batch;
    };
    // One laid-out picture of a label's text: its letters (and their rim)
    // with a margin, whole, wherever the label's rectangle would cut it.
    struct TextCache {
        uint64_t picture = 0;  // the text, its look, the size and line breaks it was laid out with
        SDL_Texture* texture = nullptr;
        long at = -1;  // headless: where in labelRoom_ it is (no texture)
        int texW = 0, texH = 0;
        uint64_t drawnAt = 0;  // the frame (frames_) it was last drawn in
        bool Made() const { return texture || at >= 0; }
    };
    // A label's text measured at one of the sizes that shrinking it to fit
    // tries; the widths of its words are in LabelTexts::widths.
    static constexpr int kFitAttempts = 12;
    // A text too large for its rectangle tries a face nine tenths the size,
    // down to 8 px and kFitAttempts sizes in all: false when none is left.
    static bool ShrinkFace(int& px, int attempt);
    struct FitSize {
        int px = 0;  // 0: not measured yet
        int space = 0, lineHeight = 0, glyphH = 0;
    };
    // The last few texts a label has shown, each kept laid out: a label that
    // goes back to a text it showed before (a chooser browsed to and fro, a
    // button text that comes and goes) draws it again without a new layout.
    // A label whose rectangle animates (a praise text popping in) keeps its
    // text's measurements, so that each frame it is only fitted again by
    // arithmetic, and a picture per size it comes to, each cut to the
    // rectangle when it is drawn. Six: a praise pops through six sizes, and
    // a picture made again from kept letters costs little.
    static constexpr int TEXTS_PER_LABEL = 6;
    struct LabelTexts {
        unsigned revision = 0;  // of the label when `content` was taken
        uint64_t content = 0;   // see ContentKey
        int wantPx = 0;
        int current = -1;
        int next = 0;           // the slot the next new picture takes
        int made = 0;           // pictures made for the label (counted to 2)
        // The sizes and rectangles its expected texts were laid out for.
        uint64_t expectedDone[8] = {};
        int expectedNext = 0;
        TextCache entries[TEXTS_PER_LABEL];
        FitSize sizes[kFitAttempts];
        std::vector<int> widths;  // of every word at every size tried, size by size
        int words = -1;           // in the text measured (-1: not split yet)
        uint64_t measureKey = 0;  // see MeasureKey
        // The last draw: the rectangle's size, the size the text came to, and
        // the part of the picture inside the rectangle (`src`), placed at
        // `at` from the rectangle's corner.
        int pixelW = 0, pixelH = 0, fittedPx = 0;
        int srcX = 0, srcY = 0, srcW = 0, srcH = 0, atX = 0, atY = 0;
    };
    static uint64_t ContentKey(const Label& label);
    static uint64_t MeasureKey(const Label& label);
    // The measurements of the last few short texts measured.
    static constexpr int kKeptMeasures = 48, kKeptWords = 3;
    struct KeptMeasures {
        uint64_t used = 0;          // when last kept or recalled (measuresUsed_)
        uint64_t key = 0;           // see MeasureKey
        int wantPx = 0, words = 0;  // words 0: empty
        FitSize sizes[kFitAttempts];
        int widths[kFitAttempts * kKeptWords];
    };
    std::array<KeptMeasures, kKeptMeasures> measures_{};
    uint64_t measuresUsed_ = 0;
    void KeepMeasures(const LabelTexts& texts);
    void RecallMeasures(LabelTexts& texts, int words);

    // Shown, stretched over its parent and filled with an opaque plain colour.
    static bool CoversView(const SceneObject& o);
    void DrawWorld(Scene& scene);
    void DrawSky(const Scene& scene, const Camera& cam);
    void DrawSprite(const SpriteRenderer& r);
    void DrawBatch(const SpriteBatch& b);
    void DrawParticles(const ParticleEmitter& e);
    // World to screen pixels, through this frame's framing.
    float ScreenX(float x) const { return world_.x + world_.w * 0.5f + (x - world_.cx) * world_.ppu; }
    float ScreenY(float y) const { return world_.y + world_.h * 0.5f - (y - world_.cy) * world_.ppu; }
    void DrawPicture(Sprite sprite, float cx, float cy, float w, float h, float angle, bool flip, Color tint);
    // The raster for a draw that needs all of its columns.
    SdlRasterCache::Picture* WholeRaster(Sprite sprite, float h);
    bool ShownColumns(int rasterW, int th, float left, float top, float w, float h, int& a, int& b,
                      bool& unscaled) const;
    // A raster of 2 MB or more drawn cropped, and the columns its draws have
    // shown since the frame `since`.
    static constexpr long kNarrowMinBytes = 2L << 20;
    static constexpr int kNarrowMargin = 64;
    struct WideRaster {
        const SdlRasterCache::Picture* raster = nullptr;
        Sprite sprite = nullptr;
        int height = 0;
        int a = 0, b = 0;
        uint64_t since = 0, lastDrawn = 0;
        bool scaled = false;  // some draw copied it scaled
    };
    std::array<WideRaster, 4> wide_{};
    void DrawUi(Scene& scene, const SceneObject* o, float alpha);
    void DrawBackdrop(const Image& img, float alpha);
    void DrawLabel(const Label& label, const ScreenRect& rect, float uiScale, float alpha);
    // The scene's screens shown later (Scene::ShowsLater), from the second
    // frame on, a few milliseconds of each frame drawn quickly, each again
    // when its texts or the screen's size change: a hidden one is laid out
    // as drawn, its words learnt, its pictures asked for and its texts'
    // pictures made, but not drawn; in a shown one, the words of its texts
    // are learnt.
    void ReadyShownLater(Scene& scene);
    bool ReadyOne(Scene& scene, const SceneObject* o);
    const Scene* readyScene_ = nullptr;
    std::vector<std::pair<const SceneObject*, uint64_t>> readied_;  // a screen and what it was readied for
    std::vector<const SceneObject*> readyList_;  // the pictures and texts of the screen being got ready
    std::size_t readyNext_ = 0;
    int readyWaited_ = 0;  // slow frames in a row without getting ready
    enum class ReadyStep { Start, Words, Picture };
    ReadyStep readyStep_ = ReadyStep::Start;  // of readyList_[readyNext_]
    std::size_t readyWord_ = 0;
    bool readyPicture_ = false;    // its picture is made after its words
    bool readying_ = false;        // DrawLabel lays out, learns and makes the picture, but draws nothing
    bool readyMeasuring_ = false;  // DrawLabel lays out as SDL_ttf measures, and stops there
    TTF_Font* Font(int pixelSize, bool bold);
    SDL_Texture* PlainTexture(int w, int h, Color c, float radius);
    void BlendRect(const SDL_Rect& rect, Color c, float alpha);
    void DrawFrame(Scene& scene);
    // A raster's pixels and how it is copied, read for copying it here.
    struct RasterPixels {
        const uint32_t* pixels = nullptr;
        int pitch = 0, w = 0, h = 0;  // pitch in pixels
        uint8_t r = 255, g = 255, b = 255, a = 255;
        bool blend = true;   // else copied over what is below
        bool smooth = true;  // scaled smoothly, else nearest
    };
    // What a copy is made from: a raster, tinted for this draw, or a texture
    // of the renderer's own (a tile of the sky, a label's picture), tinted
    // through SDL.
    struct Source {
        SdlRasterCache::Picture* raster = nullptr;
        SDL_Texture* texture = nullptr;
        uint8_t r = 255, g = 255, b = 255, a = 255;  // a raster's tint
    };
    // False when the copy is left to SDL: no picture in memory, a texture
    // that is no streaming ARGB8888 one, a blend mode other than blending or
    // none.
    bool ReadRaster(const Source& from, RasterPixels& out);
    // The texture SDL copies `from` from, tinted; null when there is none.
    SDL_Texture* SdlTexture(const Source& from);
    // A picture kept for copies made here, grown as needed.
    struct ScratchPicture {
        SDL_Surface* surface = nullptr;
        uint64_t usedAt = 0;  // frames_
    };
    bool Scratch(ScratchPicture& scratch, int w, int h);
    bool DropUnusedScratch();
    bool SourceRect(const RasterPixels& raster, bool mirror, const SDL_Rect& src, const uint32_t*& pixels, int& pitch);
    void BlendAt(const uint32_t* pixels, int pitch, int w, int h, int x, int y, const RasterPixels& look);
    bool Stretch(const uint32_t* pixels, int pitch, int w, int h, SDL_Surface* to, int w2, int h2);
    // `mirror`: copied from the raster's mirror image, `src` counted in it.
    void CopyVisible(const Source& from, bool mirror, const SDL_Rect& src, const SDL_Rect& dst);
    SDL_Texture* SdlSource(const Source& from, bool mirror);
    // Copies `src` of a raster to `dst` of the picture in memory.
    bool CopyOwn(const Source& from, bool mirror, SDL_Rect src, const SDL_Rect& dst);
    // Copies `src` of a raster turned by `angle` degrees about `centre` (from
    // the corner of `dst`), `flip` mirrored, into the picture in memory.
    bool RotateOwn(const Source& from, SDL_Rect src, const SDL_FRect& dst, double angle, const SDL_FPoint& centre,
                   bool flip);
    ScratchPicture scaled_;              // a stretched copy before it is blended or turned
    SDL_Surface* rasterView_ = nullptr;  // a raster's pixels, seen as a picture
    ScratchPicture mirror_;              // a part of a raster mirrored
    ScratchPicture turned_;              // a turned copy before it is blended
    ScratchPicture covered_;             // which pixels of a turned opaque copy it covers
    long ownCopies_ = 0;
    bool MakeTileOwn(SDL_Texture* tile, const RasterPixels& raster, SDL_Rect src, const SDL_FRect& dst);
    void DrawTiled(Sprite sprite, const Source& raster, float left, float top, float w, float h, Color tint);
    static constexpr int kTile = 256;
    static constexpr int kTilesPerFrame = 8;
    struct Tile {
        Sprite sprite = nullptr;
        int w = 0, h = 0, row = 0, col = 0;  // the draw size it was made for, and its place
        SDL_Texture* texture = nullptr;
        int texW = 0, texH = 0;  // the texture's size: kTile, or less at a picture's edge
        uint64_t lastUsed = 0;
        uint64_t drawnAt = 0;  // the frame (frames_) it was last copied in
    };
    std::array<Tile, 96> tiles_{};
    uint64_t tileFrame_ = 0;
    uint64_t frames_ = 0;  // frames run (CountFrame)
    uint64_t tilesChecked_ = 0;
    // Gives back the tiles not copied for a while; true when any went.
    bool DropUnusedTiles();
    // Gives back the pictures of label texts not drawn for a few seconds of
    // frames (a screen left, a size a pop went through); true when any went.
    bool DropUnusedTexts();
    // In a window (or headless, for a picture the room has no place for),
    // label pictures are textures; those no label holds are kept a while for
    // the next texts: a praise popping in at a new size each frame makes no
    // new picture.
    struct PooledTexture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t since = 0;  // frames_ when given back
    };
    std::array<PooledTexture, 32> labelPool_{};
    SDL_Texture* LabelTexture(int w, int h);
    void GiveBackLabelTexture(SDL_Texture* texture);
    // Headless, label pictures are copied here from memory of their own:
    // room for them in one block, made at the first, the pictures drawn
    // longest ago making way when it is full.
    std::unique_ptr<PictureArena> labelRoom_;
    bool TakeLabelRoom(TextCache& slot, int w, int h);
    void GiveBack(TextCache& picture);
    // Words drawn from their kept letters, and the pictures they are put
    // together in before a label's picture is made of them: a word's (drawn
    // in its rim's colour, blended round, then in its letters'), and the
    // label's.
    static TTF_Font* FaceAt(void* self, int px, bool bold) { return static_cast<SdlRenderer*>(self)->Font(px, bold); }
    SdlGlyphs glyphs_{&SdlRenderer::FaceAt, this};
    bool keepLetters_ = true;
    ScratchPicture word_;
    ScratchPicture canvas_;

    SDL_Renderer* renderer_;
    SDL_Surface* target_ = nullptr;
    // A frame has been drawn: the first asks for its pictures before drawing
    // them, and folders are asked for from then on.
    bool drawnOnce_ = false;
    std::string fontDir_;
    // Asks ahead for the small pictures of the folder of `sprite`, drawn
    // `drawnHeight` pixels high, at their own sizes.
    void PrefetchFolderOf(Sprite sprite, float pixelsPerUnit, float drawnHeight);
    SdlRasterCache rasters_;
    const AssetLibrary* library_ = nullptr;
    std::unordered_map<Sprite, bool> seen_;
    SpareNodes<std::unordered_map<Sprite, bool>> spareSeen_{512};  // the game has a few hundred pictures
    TTF_Font* regular_ = nullptr;
    TTF_Font* bold_ = nullptr;
    int regularPx_ = 0, boldPx_ = 0;
    std::unordered_map<uint64_t, SDL_Texture*> plain_;
    std::unordered_map<const Label*, LabelTexts> texts_;
    // How many of the scene's objects have had their label's texts made
    // (see DrawFrame), and of which scene.
    const Scene* labelsScene_ = nullptr;
    size_t labelsKnown_ = 0;
    std::vector<DrawItem> items_;
    void LearnExpected(const Label& label, LabelTexts& texts, int wantPx, int pixelW, int pixelH);
    std::vector<LayoutWord> words_, expectWords_;
    std::vector<int> expectWidths_;
    std::vector<LayoutPlaced> expectPlaced_;
    std::vector<int> expectLines_;
    std::vector<LayoutPlaced> placed_;
    std::vector<int> lineWidths_;
    std::string piece_;
    bool fontsOk_ = false;
    struct ViewRect { int x = 0, y = 0, w = 0, h = 0; } view_;  // the viewport being drawn
    // The world's rectangle on the screen, the world point at its middle and
    // the pixels to a world unit, for the frame being drawn.
    struct WorldFrame { float x = 0, y = 0, w = 0, h = 0, cx = 0, cy = 0, ppu = 1; } world_;
};

}  // namespace tornelo
