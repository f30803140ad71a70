// What the renderer puts on screen: sprite draw modes, mirroring, text with
// every Slovak letter.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "engine/AssetLibrary.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "platform/null/StdRandom.h"
#include "platform/sdl/Box2dPhysics.h"
#include "platform/sdl/PanelBlend.h"
#include "platform/sdl/PictureBlend.h"
#include "platform/sdl/SdlEngine.h"
#include "platform/sdl/SdlRasterCache.h"
#include "platform/sdl/SdlRenderer.h"
#include "HeadlessConfig.h"

namespace tornelo {
namespace {

constexpr int kW = 400, kH = 720;

// A 500x100 picture: a red left border, a green middle, a blue right border.
const char* kStripes =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 500 100\">"
    "<rect x=\"0\" y=\"0\" width=\"50\" height=\"100\" fill=\"#ff0000\"/>"
    "<rect x=\"50\" y=\"0\" width=\"400\" height=\"100\" fill=\"#00ff00\"/>"
    "<rect x=\"450\" y=\"0\" width=\"50\" height=\"100\" fill=\"#0000ff\"/></svg>";

// A picture with soft, translucent edges: an opaque band fading to clear, a
// half-transparent disc, and a hard border, so that every kind of pixel meets
// the blend.
const char* kSoft =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 300 120\">"
    "<defs><linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"#ff8000\"/>"
    "<stop offset=\"1\" stop-color=\"#2040ff\" stop-opacity=\"0.1\"/></linearGradient></defs>"
    "<rect x=\"0\" y=\"10\" width=\"300\" height=\"100\" rx=\"30\" fill=\"url(#g)\"/>"
    "<circle cx=\"90\" cy=\"60\" r=\"45\" fill=\"#30ff60\" fill-opacity=\"0.5\"/>"
    "<rect x=\"0\" y=\"0\" width=\"40\" height=\"120\" fill=\"#ffffff\"/></svg>";

class Renderer : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tornelo-render-XXXXXX";
        dir = mkdtemp(pattern);
        std::ofstream(dir + "/stripes.svg") << kStripes;
        const EngineConfig config = HeadlessConfig(kW, kH);
        std::string error;
        ASSERT_TRUE(engine.Init(config, error)) << error;
        scene.MainCamera().orthographicSize = 2;  // 4 units high: 180 px a unit
        scene.MainCamera().background = {0, 0, 0, 1};
        part = scene.CreateObject("part");
        renderer = &scene.AddSpriteRenderer(part);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Colour (0xRRGGBB) of the centre row at world x.
    uint32_t At(float worldX) {
        engine.Render(scene);
        std::vector<uint32_t> pixels(kW * kH);
        EXPECT_TRUE(engine.ReadPixels(pixels.data(), kW * 4));
        const int x = static_cast<int>(kW / 2 + worldX * (kH / 4.0f));
        EXPECT_TRUE(x >= 0 && x < kW) << "x = " << worldX << " is off the screen";
        return x >= 0 && x < kW ? pixels[(kH / 2) * kW + x] & 0xffffff : 0;
    }

    std::string dir;
    StdRandom random{1};
    Box2dPhysics physics;
    Scene scene{random, physics};
    SdlEngine engine;
    SceneObject* part = nullptr;
    SpriteRenderer* renderer = nullptr;
};

TEST_F(Renderer, SlicedPictureKeepsItsBordersWhenNarrowedAndMirrors) {
    AssetLibrary assets(dir);
    renderer->sprite = assets.LoadSprite("stripes.svg", SpriteDrawMode::Slice, 0.1f, 0.1f);
    ASSERT_NE(renderer->sprite, nullptr) << assets.Error();
    renderer->drawSize = {2, 1};  // a storey cut down to 2 units
    EXPECT_EQ(At(-0.95f), 0xff0000u);  // the border keeps its 0.5 units
    EXPECT_EQ(At(-0.4f), 0x00ff00u);
    EXPECT_EQ(At(0.4f), 0x00ff00u);
    EXPECT_EQ(At(0.95f), 0x0000ffu);
    EXPECT_EQ(At(1.1f), 0x000000u);  // nothing beyond the draw size
    renderer->flipX = true;
    EXPECT_EQ(At(-0.95f), 0x0000ffu);
    EXPECT_EQ(At(0.95f), 0xff0000u);
}

TEST_F(Renderer, CroppedPictureShowsItsMiddleAndStretchedFillsTheSize) {
    AssetLibrary assets(dir);
    Sprite crop = assets.LoadSprite("stripes.svg", SpriteDrawMode::Crop);
    ASSERT_NE(crop, nullptr);
    renderer->sprite = crop;
    renderer->drawSize = {2, 1};
    EXPECT_EQ(At(-0.95f), 0x00ff00u);  // the borders were cut away
    EXPECT_EQ(At(0.95f), 0x00ff00u);
    renderer->drawSize = {0, 0};  // its own size: 5 x 1 units, wider than the view
    EXPECT_EQ(At(-1.0f), 0x00ff00u);
    part->localPosition = {2.5f, 0, 0};
    EXPECT_EQ(At(0.1f), 0xff0000u);  // the left border now lies at x = 0..0.5
    renderer->enabled = false;
    EXPECT_EQ(At(0.1f), 0x000000u);
}

// A picture drawn far taller than it can be rasterised (the sky) shows the
// right part wherever the camera looks, in the first frames (a scaled copy)
// and once its tiles are made.
TEST_F(Renderer, TallPictureShowsTheRightPartAtEveryHeight) {
    std::ofstream(dir + "/tall.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 1000\">"
                                        "<rect x=\"0\" y=\"0\" width=\"100\" height=\"500\" fill=\"#ff0000\"/>"
                                        "<rect x=\"0\" y=\"500\" width=\"100\" height=\"500\" fill=\"#0000ff\"/></svg>";
    AssetLibrary assets(dir);
    renderer->sprite = assets.LoadSprite("tall.svg", SpriteDrawMode::Stretch);
    ASSERT_NE(renderer->sprite, nullptr);
    renderer->drawSize = {1, 100};  // 18,000 pixels high at this camera
    for (int frame = 0; frame < 12; ++frame) {
        SCOPED_TRACE(frame);
        scene.MainCamera().position = {0, 25, -10};
        EXPECT_EQ(At(0.0f), 0xff0000u);
        scene.MainCamera().position = {0, -25, -10};
        EXPECT_EQ(At(0.0f), 0x0000ffu);
        scene.MainCamera().position = {0, 0.5f, -10};
        EXPECT_EQ(At(0.0f), 0xff0000u);  // just above the middle
        EXPECT_EQ(At(0.8f), 0x000000u);  // beside the picture
    }
}

// A translucent panel over the scene blends as alpha blending should.
TEST_F(Renderer, TranslucentPanelBlendsOverTheScene) {
    SceneObject* panel = scene.CreateUi("panel");
    scene.AddImage(panel).color = {1.0f, 0.0f, 0.0f, 0.25f};
    scene.MainCamera().background = {0.0f, 0.0f, 1.0f, 1.0f};
    const uint32_t c = At(0.0f);
    EXPECT_NEAR(static_cast<int>((c >> 16) & 0xff), 64, 1);   // a quarter of the red
    EXPECT_EQ((c >> 8) & 0xff, 0u);
    EXPECT_NEAR(static_cast<int>(c & 0xff), 191, 1);           // three quarters of the blue
    panel->SetActive(false);
    EXPECT_EQ(At(0.0f), 0x0000ffu);
}

// The translucent panel's blend, four pixels at a time, gives exactly
// (below * (255 - a) + colour * a) / 255 in every channel: every alpha against
// every value below and every colour value, each channel in its own place.
// The run is 259 pixels long, so the last three take the one-pixel path.
TEST(PanelBlendPixels, EveryAlphaEveryValueMatchesTheFormula) {
    std::vector<uint32_t> row(259);
    long wrong = 0;
    for (int a = 0; a < 256; ++a)
        for (int colour = 0; colour < 256; ++colour) {
            // The colour in one channel at a time, another value in the others.
            const uint8_t other = static_cast<uint8_t>(255 - colour);
            for (int channel = 0; channel < 3; ++channel) {
                const int shift = 16 - 8 * channel;
                uint8_t rgb[3] = {other, other, other};
                rgb[channel] = static_cast<uint8_t>(colour);
                const PanelBlend blend(rgb[0], rgb[1], rgb[2], static_cast<uint8_t>(a));
                for (size_t i = 0; i < row.size(); ++i) {
                    const uint32_t below = i % 256, rest = (i * 97 + 13) % 256;
                    row[i] = 0xff000000u | (rest * 0x010101u & ~(0xffu << shift)) | (below << shift);
                }
                std::vector<uint32_t> in = row;
                blend.Span(row.data(), static_cast<int>(row.size()));
                for (size_t i = 0; i < row.size(); ++i) {
                    uint32_t want = 0xff000000u;
                    for (int c = 0; c < 3; ++c) {
                        const int sh = 16 - 8 * c;
                        const uint32_t d = (in[i] >> sh) & 0xff;
                        want |= ((d * (255u - a) + rgb[c] * static_cast<uint32_t>(a)) / 255u) << sh;
                    }
                    if (row[i] != want && ++wrong < 5)
                        ADD_FAILURE() << "alpha " << a << " colour " << colour << " below 0x" << std::hex << in[i]
                                      << ": 0x" << row[i] << " instead of 0x" << want;
                }
            }
        }
    EXPECT_EQ(wrong, 0);
}

// A picture and a screen of 259 x 256 pixels for the blend tables: row y is
// the picture's alpha, column x its colour value; the screen's value `below`
// sits in a channel that turns with the column, the others take further
// values, so every channel meets every pair. The rows are 259 pixels long,
// so runs of four and the tail of one pixel are both met.
class BlendTable {
public:
    static constexpr int kWide = 259;
    BlendTable() {
        SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    }
    ~BlendTable() {
        SDL_FreeSurface(src);
        SDL_FreeSurface(sdl);
    }
    bool Ok() const { return src && sdl; }
    SDL_Surface* Picture() const { return src; }
    // SDL blits the picture over a screen of `below`; `blend(picture row,
    // screen row)` does the same here, row by row. The pixels that differ
    // (the first few named).
    template <typename Blend>
    long Wrong(int below, Blend blend) {
        Fill(below);
        if (SDL_BlitSurface(src, nullptr, sdl, nullptr) != 0) {
            ADD_FAILURE() << "SDL's blit failed: " << SDL_GetError();
            return 1;
        }
        long wrong = 0;
        for (int y = 0; y < 256; ++y) {
            blend(At(src, 0, y), &ours[y * kWide]);
            for (int x = 0; x < kWide; ++x)
                if (ours[y * kWide + x] != *At(sdl, x, y) && ++wrong < 5)
                    ADD_FAILURE() << std::hex << "picture 0x" << *At(src, x, y) << " over 0x" << below << ": 0x"
                                  << ours[y * kWide + x] << " instead of SDL's 0x" << *At(sdl, x, y);
        }
        return wrong;
    }

private:
    static uint32_t* At(SDL_Surface* s, int x, int y) {
        return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch) + x;
    }
    void Fill(int below) {
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < kWide; ++x) {
                const uint32_t v = x % 256, other = (x * 37 + y * 11 + 5) % 256;
                *At(src, x, y) = (static_cast<uint32_t>(y) << 24) | (v << 16) | (((v + 85) % 256) << 8) | ((v + 170) % 256);
                const int shift = 8 * ((x + y) % 4);
                const uint32_t d = (other * 0x01010101u & ~(0xffu << shift)) | (static_cast<uint32_t>(below) << shift);
                *At(sdl, x, y) = d;
                ours[static_cast<size_t>(y) * kWide + x] = d;
            }
    }
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, kWide, 256, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormat(0, kWide, 256, 32, SDL_PIXELFORMAT_ARGB8888);
    std::vector<uint32_t> ours = std::vector<uint32_t>(kWide * 256);
};

// A picture copied by its own alpha gives the bytes SDL's software renderer
// gives: every alpha of the picture against every value of the picture and of
// the screen below, in each channel's place (the screen's alpha too).
TEST(PictureBlendPixels, EveryAlphaEveryValueMatchesSdlsOwnBlit) {
    BlendTable table;
    ASSERT_TRUE(table.Ok());
    long wrong = 0;
    for (int below = 0; below < 256; ++below)
        wrong += table.Wrong(below, [](const uint32_t* picture, uint32_t* screen) {
            PictureBlend::Span(picture, screen, BlendTable::kWide);
        });
    EXPECT_EQ(wrong, 0);
}

// A tinted or faded picture over the screen blends as SDL blends a picture
// with a colour and alpha modulation: every picture alpha and value against
// screen values, for tints and fades from none to nearly all.
TEST(PictureBlendPixels, TintedAndFadedMatchSdlsOwnBlit) {
    BlendTable table;
    ASSERT_TRUE(table.Ok());
    const uint8_t mods[][4] = {{255, 255, 255, 128}, {255, 255, 255, 1}, {255, 255, 255, 254}, {200, 100, 50, 255},
                               {200, 100, 50, 77},   {0, 0, 0, 254},     {255, 254, 255, 255}, {1, 128, 255, 200}};
    for (const auto& m : mods) {
        SCOPED_TRACE(testing::Message() << "tint " << int(m[0]) << "," << int(m[1]) << "," << int(m[2]) << " alpha "
                                        << int(m[3]));
        SDL_SetSurfaceColorMod(table.Picture(), m[0], m[1], m[2]);
        SDL_SetSurfaceAlphaMod(table.Picture(), m[3]);
        long wrong = 0;
        for (int below = 0; below < 256; below += 3)
            wrong += table.Wrong(below, [&m](const uint32_t* picture, uint32_t* screen) {
                PictureBlend::SpanTinted(picture, screen, BlendTable::kWide, m[0], m[1], m[2], m[3]);
            });
        EXPECT_EQ(wrong, 0);
    }
}

// Two breaks with a space between ("\n \n") leave an empty line between a
// title and its text, as the quiz's end messages and the quit screen expect.
TEST_F(Renderer, ABlankLineInATextKeepsItsPlace) {
    SceneObject* box = scene.CreateUi("text");
    box->rect.size = {1080, 1920};
    Label& label = scene.AddLabel(box);
    label.fontSize = 120;
    label.SetColour({1, 1, 1, 1});
    auto inkRows = [&](const char* text) {
        label.SetText(text);
        engine.Render(scene);
        std::vector<uint32_t> pixels(kW * kH);
        EXPECT_TRUE(engine.ReadPixels(pixels.data(), kW * 4));
        int first = -1, last = -1;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if ((pixels[y * kW + x] & 0xff) > 128) {
                    if (first < 0) first = y;
                    last = y;
                    break;
                }
        return last - first;
    };
    const int two = inkRows("A\nB");
    const int three = inkRows("A\nB\nC");
    const int blank = inkRows("A\n \nB");
    EXPECT_GT(two, 0);
    EXPECT_NEAR(blank, three, 3) << "the blank line between A and B is missing";
}

// The sky's gradient is drawn straight, row by row: the colour at each height
// of the screen is the gradient's there.
TEST_F(Renderer, SkyGradientColoursEveryRowByItsHeight) {
    SceneObject* anchor = scene.CreateObject("sky");
    anchor->localPosition = {0, 10, 0};
    scene.Sky().anchor = anchor;
    scene.Sky().stops = {{-12, {1, 0, 0, 1}}, {-8, {0, 0, 1, 1}}};  // red at y = -2, blue at y = 2
    scene.MainCamera().position = {0, 0, -10};
    engine.Render(scene);
    std::vector<uint32_t> pixels(kW * kH);
    ASSERT_TRUE(engine.ReadPixels(pixels.data(), kW * 4));
    auto row = [&](int y) { return pixels[y * kW + kW / 2] & 0xffffff; };
    EXPECT_EQ(row(kH - 1), 0xff0000u);  // the bottom edge, at y = -2
    EXPECT_EQ(row(0) & 0xff0000u, 0u);  // the top edge is nearly blue
    const uint32_t middle = row(kH / 2);
    EXPECT_NEAR(static_cast<int>(middle >> 16), 128, 6);
    EXPECT_NEAR(static_cast<int>(middle & 0xff), 127, 6);
    for (int y = 1; y < kH; ++y) EXPECT_GE(row(y) >> 16, row(y - 1) >> 16) << y;  // no band out of order
    anchor->localPosition = {0, 15, 0};  // the sky moves with its anchor
    engine.Render(scene);
    ASSERT_TRUE(engine.ReadPixels(pixels.data(), kW * 4));
    EXPECT_EQ(row(0), 0xff0000u);
}

// On a window wider than 9:16 the world fills the whole window (no black
// bars), while the interface keeps to the centred column; the interface is
// drawn over every world picture, whatever its sorting order.
TEST(RendererShapes, WideWindowDrawsTheWorldAcrossAndTheInterfaceOverIt) {
    SdlEngine engine;
    const EngineConfig config = HeadlessConfig(1280, 720);
    std::string error;
    ASSERT_TRUE(engine.Init(config, error)) << error;
    char pattern[] = "/tmp/tornelo-render-XXXXXX";
    const std::string dir = mkdtemp(pattern);
    std::ofstream(dir + "/green.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\">"
                                         "<rect width=\"100\" height=\"100\" fill=\"#00ff00\"/></svg>";
    AssetLibrary assets(dir);
    StdRandom random(1);
    Box2dPhysics physics;
    Scene scene(random, physics);
    scene.MainCamera().orthographicSize = 2;  // 180 px a unit at 720 high
    scene.MainCamera().background = {0, 0, 1, 1};
    SceneObject* far = scene.CreateObject("far");
    far->localPosition = {-3, 0, 0};  // beyond the 9:16 column's half width of 1.125
    SpriteRenderer& r = scene.AddSpriteRenderer(far);
    r.sprite = assets.LoadSprite("green.svg");
    r.drawSize = {1, 1};
    r.sortingOrder = 100000;
    SceneObject* panel = scene.CreateUi("panel");
    scene.AddImage(panel).color = {1, 0, 0, 1};
    std::vector<uint32_t> pixels(1280 * 720);
    auto at = [&](int x, int y) { return pixels[y * 1280 + x] & 0xffffff; };
    engine.Render(scene);
    ASSERT_TRUE(engine.ReadPixels(pixels.data(), 1280 * 4));
    EXPECT_EQ(at(5, 360), 0x0000ffu);                  // the sky at the window's edge
    EXPECT_EQ(at(640 - 3 * 180, 360), 0x00ff00u);      // the picture three units left
    EXPECT_EQ(at(640, 360), 0xff0000u);                // the panel in the column
    far->localPosition = {0, 0, 0};                    // under the panel now
    engine.Render(scene);
    ASSERT_TRUE(engine.ReadPixels(pixels.data(), 1280 * 4));
    EXPECT_EQ(at(640, 360), 0xff0000u);
    std::filesystem::remove_all(dir);
}

// In a wide window the interface keeps to its column: pictures of the
// interface cut by the column's edges, and world pictures cut by the window's,
// hold SDL's bytes when drawn here (scaled, turned, faded) as when SDL draws them.
TEST(RendererShapes, AWideWindowsOwnCopiesDrawTheBytesSdlDraws) {
    constexpr int kWide = 1280, kHigh = 720;
    SdlEngine engine;
    const EngineConfig config = HeadlessConfig(kWide, kHigh);
    std::string error;
    ASSERT_TRUE(engine.Init(config, error)) << error;
    char pattern[] = "/tmp/tornelo-render-XXXXXX";
    const std::string dir = mkdtemp(pattern);
    std::ofstream(dir + "/soft.svg") << kSoft;
    AssetLibrary assets(dir);
    StdRandom random(1);
    Box2dPhysics physics;
    Scene scene(random, physics);
    scene.MainCamera().orthographicSize = 2;
    scene.MainCamera().background = {0.2f, 0.3f, 0.4f, 1};
    SceneObject* far = scene.CreateObject("far");
    SpriteRenderer& r = scene.AddSpriteRenderer(far);
    r.sprite = assets.LoadSprite("soft.svg", SpriteDrawMode::Slice, 0.2f, 0.2f);
    SceneObject* panel = scene.CreateUi("panel");
    Image& image = scene.AddImage(panel);
    image.sprite = assets.LoadSprite("soft.svg");
    ASSERT_TRUE(r.sprite && image.sprite);
    SDL_Surface* const target = engine.Renderer().Target();
    std::vector<uint32_t> ours(kWide * kHigh), sdls(kWide * kHigh);
    auto frame = [&](bool own, std::vector<uint32_t>& pixels) {
        engine.Renderer().SetTarget(own ? target : nullptr);
        engine.Render(scene);
        engine.Render(scene);
        engine.Renderer().SetTarget(target);
        return engine.ReadPixels(pixels.data(), kWide * 4);
    };
    struct Case {
        Vec2 panelAt, panelSize;
        float panelTurn, fade;
        Vec3 worldAt;
        float worldTurn;
    };
    const Case cases[] = {{{0, 0}, {600, 240}, 0, 1, {0, 0, 0}, 0},
                          {{-420, 300}, {600, 240}, 0, 0.7f, {-3.4f, 1.9f, 0}, 0},    // across the column's left edge
                          {{450, -500}, {777, 311}, 0, 1, {3.2f, -1.8f, 0}, 23},       // across the right edge, scaled
                          {{-480, 0}, {500, 200}, 31, 0.5f, {-3.5f, 0, 0}, -12},       // turned across the edge
                          {{0, 860}, {900, 360}, -8, 1, {0.5f, 2.05f, 0}, 0}};         // across the top
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "panel at " << c.panelAt.x << "," << c.panelAt.y << " turned "
                                        << c.panelTurn << ", world picture at " << c.worldAt.x << "," << c.worldAt.y);
        panel->rect.position = c.panelAt;
        panel->rect.size = c.panelSize;
        panel->animRotation = c.panelTurn;
        image.color = {1, 1, 1, c.fade};
        far->localPosition = c.worldAt;
        far->localRotation = c.worldTurn;
        r.drawSize = {2.6f, 0.9f};
        const long before = engine.Renderer().OwnCopies();
        ASSERT_TRUE(frame(true, ours));
        EXPECT_GE(engine.Renderer().OwnCopies() - before, 2);
        ASSERT_TRUE(frame(false, sdls));
        long differ = 0;
        for (size_t i = 0; i < ours.size(); ++i)
            if (ours[i] != sdls[i] && ++differ <= 3)
                ADD_FAILURE() << "pixel (" << i % kWide << ", " << i / kWide << "): 0x" << std::hex << ours[i]
                              << " instead of SDL's 0x" << sdls[i];
        EXPECT_EQ(differ, 0);
    }
    std::filesystem::remove_all(dir);
}

// A screen's backdrop covers the whole wide window, beside the interface's
// column too: a dimming one darkens the world on both sides, an opaque one
// hides it; the screen's other pictures keep to the column.
TEST(RendererShapes, ABackdropCoversTheWholeWideWindow) {
    SdlEngine engine;
    const EngineConfig config = HeadlessConfig(1280, 720);
    std::string error;
    ASSERT_TRUE(engine.Init(config, error)) << error;
    StdRandom random(1);
    Box2dPhysics physics;
    Scene scene(random, physics);
    scene.MainCamera().background = {0, 0, 1, 1};
    SceneObject* screen = scene.CreateUi("screen");
    Image& backdrop = scene.AddImage(screen);
    backdrop.fillsWindow = true;
    backdrop.color = {0, 0, 0, 0.5f};
    SceneObject* card = scene.CreateUi("card", screen);
    card->rect.size = {200, 200};
    scene.AddImage(card).color = {1, 0, 0, 1};
    std::vector<uint32_t> pixels(1280 * 720);
    auto at = [&](int x, int y) { return pixels[y * 1280 + x] & 0xffffff; };
    engine.Render(scene);
    ASSERT_TRUE(engine.ReadPixels(pixels.data(), 1280 * 4));
    for (int x : {2, 200, 1100, 1277}) EXPECT_NEAR(static_cast<int>(at(x, 360)), 0x80, 2) << "dimmed blue at " << x;
    EXPECT_EQ(at(640, 360), 0xff0000u);  // the card in the column's middle
    backdrop.color = {0, 1, 0, 1};
    engine.Render(scene);
    ASSERT_TRUE(engine.ReadPixels(pixels.data(), 1280 * 4));
    for (int x : {2, 200, 1100, 1277}) EXPECT_EQ(at(x, 10), 0x00ff00u) << "opaque backdrop at " << x;
    EXPECT_EQ(at(640, 360), 0xff0000u);
}

TEST(Fonts, EverySlovakLetterIsInBothFaces) {
    ASSERT_EQ(TTF_Init(), 0);
    const char32_t letters[] = U"áäčďéíĺľňóôŕšťúýžÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ";
    for (const char* face : {"/DejaVuSans.ttf", "/DejaVuSans-Bold.ttf"}) {
        TTF_Font* font = TTF_OpenFont((std::string(TORNELO_FONT_DIR) + face).c_str(), 24);
        ASSERT_NE(font, nullptr) << face;
        for (const char32_t* c = letters; *c; ++c)
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, static_cast<Uint32>(*c))) << face << " U+" << std::hex
                                                                             << static_cast<unsigned>(*c);
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

}  // namespace
}  // namespace tornelo

namespace tornelo {
namespace {

// The pixels of a texture, row after row.
std::vector<uint32_t> TexturePixels(SDL_Texture* t) {
    int w = 0, h = 0, pitch = 0;
    void* p = nullptr;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    std::vector<uint32_t> out(static_cast<size_t>(w) * h);
    if (SDL_LockTexture(t, nullptr, &p, &pitch) == 0) {
        for (int y = 0; y < h; ++y) std::memcpy(&out[static_cast<size_t>(y) * w], static_cast<char*>(p) + y * pitch, w * 4u);
        SDL_UnlockTexture(t);
    }
    return out;
}

// The pixels of a picture the raster cache made (in memory, for the
// software renderer), row after row.
std::vector<uint32_t> PicturePixels(const SdlRasterCache::Picture* picture) {
    const SDL_Surface* s = picture ? picture->pixels : nullptr;
    if (!s) return {};
    std::vector<uint32_t> out(static_cast<size_t>(s->w) * s->h);
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&out[static_cast<size_t>(y) * s->w], static_cast<const char*>(s->pixels) + y * s->pitch, s->w * 4u);
    return out;
}

// Rasters are kept on disk for the next start; a damaged raster file is
// never used, and a picture drawn slightly smaller reuses its raster.
TEST_F(Renderer, RastersAreKeptOnDiskAndADamagedOneIsMadeAgain) {
    AssetLibrary assets(dir);
    Sprite stripes = assets.LoadSprite("stripes.svg", SpriteDrawMode::Stretch);
    ASSERT_NE(stripes, nullptr);
    const std::string cache = dir + "/cache";
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    {
        SdlRasterCache rasters(r, cache, true);
        ASSERT_NE(rasters.Raster(stripes, 100), nullptr);
        EXPECT_EQ(rasters.DiskHits(), 0);
        EXPECT_EQ(rasters.Raster(stripes, 95), rasters.Raster(stripes, 100));  // within a fifth: the same raster
        EXPECT_EQ(rasters.PicturesMade(), 1);
    }
    int files = 0;
    std::string file;
    for (const auto& e : std::filesystem::directory_iterator(cache)) ++files, file = e.path().string();
    ASSERT_EQ(files, 1);
    {
        SdlRasterCache rasters(r, cache, true);
        ASSERT_NE(rasters.Raster(stripes, 100), nullptr);
        EXPECT_EQ(rasters.DiskHits(), 1);
    }
    // Cut short, grown, and a byte of the packed pixels changed: each is made
    // again and kept whole.
    const std::uintmax_t whole = std::filesystem::file_size(file);
    const std::function<void()> damages[] = {
        [&] { std::filesystem::resize_file(file, whole / 2); },
        [&] { std::filesystem::resize_file(file, whole + 7); },
        [&] {
            std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(static_cast<std::streamoff>(whole) - 3);
            f.put('\x5a');
        },
    };
    for (const auto& damage : damages) {
        damage();
        {
            SdlRasterCache rasters(r, cache, true);
            ASSERT_NE(rasters.Raster(stripes, 100), nullptr);
            EXPECT_EQ(rasters.DiskHits(), 0);
        }
        EXPECT_EQ(std::filesystem::file_size(file), whole);  // made again and kept
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
}

// A picture of a million pixels or more is rasterised in strips by several
// workers: it matches the picture rasterised whole but for rounding at a few
// edges (its first strip byte for byte), is the same whether or not a strip
// may leave out the shapes above and below it, comes back from the disk
// unchanged, and a picture whose outer element asks for more than its size
// is made whole.
TEST_F(Renderer, ALargePictureMadeInStripsMatchesItMadeWhole) {
    // Gradients, curves, translucent overlaps and thin strokes across every
    // row: 1600x1000.
    std::string body =
        "<defs><linearGradient id=\"sky\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1000\">"
        "<stop offset=\"0\" stop-color=\"#203060\"/><stop offset=\"1\" stop-color=\"#f0c080\"/></linearGradient></defs>"
        "<rect x=\"0\" y=\"0\" width=\"1600\" height=\"1000\" fill=\"url(#sky)\"/>"
        "<rect id=\"a>b\" x=\"100\" y=\"610\" width=\"900\" height=\"30\" fill=\"#204020\"/>";  // a '>' in a value
    StdRandom shapes(7);
    for (int i = 0; i < 300; ++i) {
        const int x = shapes.Range(0, 1600), y = shapes.Range(0, 1000), r = shapes.Range(3, 90);
        char shape[256];
        if (i % 3 == 0)
            std::snprintf(shape, sizeof shape, "<circle cx=\"%d.%d\" cy=\"%d.3\" r=\"%d.7\" fill=\"#%06x\" opacity=\"0.6\"/>", x,
                          i % 10, y, r, shapes.Range(0, 0xffffff));
        else if (i % 3 == 1)
            std::snprintf(shape, sizeof shape, "<rect x=\"%d.4\" y=\"%d.9\" width=\"%d\" height=\"%d.5\" rx=\"3.2\" fill=\"#%06x\"/>", x, y,
                          2 * r, r, shapes.Range(0, 0xffffff));
        else
            std::snprintf(shape, sizeof shape,
                          "<path d=\"M%d,%d C%d,%d %d,%d %d,%d\" stroke=\"#%06x\" stroke-width=\"1.3\" fill=\"none\"/>", x, y,
                          x + r, y - 2 * r, x + 2 * r, y + 3 * r, x + 3 * r, y, shapes.Range(0, 0xffffff));
        body += shape;
    }
    const std::string plain = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1600\" height=\"1000\" viewBox=\"0 0 1600 1000\">";
    const std::string asking = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1600\" height=\"1000\" viewBox=\"0 0 1600 1000\" "
                               "preserveAspectRatio=\"xMidYMid meet\">";
    std::ofstream(dir + "/large.svg") << plain << body << "</svg>";
    std::ofstream(dir + "/asking.svg") << asking << body << "</svg>";
    std::ofstream(dir + "/grouped.svg") << plain << "<g>" << body << "</g></svg>";  // one piece: nothing left out
    AssetLibrary assets(dir);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    auto whole = [&](const std::string& name) {
        SDL_RWops* rw = SDL_RWFromFile((dir + "/" + name).c_str(), "rb");
        SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, 1600, 1000);
        SDL_RWclose(rw);
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        std::vector<uint32_t> out(1600 * 1000);
        for (int y = 0; y < 1000; ++y)
            std::memcpy(&out[static_cast<size_t>(y) * 1600], static_cast<char*>(argb->pixels) + y * argb->pitch, 1600 * 4);
        SDL_FreeSurface(argb);
        return out;
    };
    {
        SdlRasterCache rasters(r, dir + "/cache", true);
        SdlRasterCache::Picture* t = rasters.Raster(assets.LoadSprite("large.svg"), 1000);
        ASSERT_NE(t, nullptr);
        const std::vector<uint32_t> strips = PicturePixels(t), expected = whole("large.svg");
        ASSERT_EQ(strips.size(), expected.size());
        long differing = 0, firstStrip = 0;
        int most = 0;
        for (size_t i = 0; i < strips.size(); ++i) {
            if (strips[i] == expected[i]) continue;
            ++differing;
            if (i < 1600 * 125) ++firstStrip;
            for (int shift = 0; shift < 32; shift += 8)
                most = std::max(most, std::abs(static_cast<int>((strips[i] >> shift) & 0xff) -
                                               static_cast<int>((expected[i] >> shift) & 0xff)));
        }
        EXPECT_EQ(firstStrip, 0);
        EXPECT_LT(differing, 1600 * 1000 / 200) << "of 1,600,000 pixels";
        EXPECT_LE(most, 64);
        EXPECT_GT(differing, 0) << "made whole, not in strips";
        SdlRasterCache::Picture* grouped = rasters.Raster(assets.LoadSprite("grouped.svg"), 1000);
        ASSERT_NE(grouped, nullptr);
        EXPECT_EQ(PicturePixels(grouped), strips);

        SdlRasterCache again(r, dir + "/cache", true);
        SdlRasterCache::Picture* back = again.Raster(assets.LoadSprite("large.svg"), 1000);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(again.DiskHits(), 1);
        EXPECT_EQ(PicturePixels(back), strips);

        SdlRasterCache::Picture* asked = rasters.Raster(assets.LoadSprite("asking.svg"), 1000);
        ASSERT_NE(asked, nullptr);
        EXPECT_EQ(PicturePixels(asked), whole("asking.svg"));
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
}

TEST_F(Renderer, AnOversizedCacheFolderLosesTheRastersUsedLongestAgo) {
    const std::string cache = dir + "/cache";
    std::filesystem::create_directories(cache);
    const auto now = std::filesystem::file_time_type::clock::now();
    for (int i = 0; i < 4; ++i) {
        const std::string file = cache + "/" + std::to_string(i) + ".raw";
        std::ofstream(file) << std::string(1 << 20, 'x');
        std::filesystem::last_write_time(file, now - std::chrono::hours(4 - i));  // 0 is the oldest
    }
    std::ofstream(cache + "/notes.txt") << "not a raster";
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    { SdlRasterCache rasters(r, cache, true, (5u << 20) / 2); }
    EXPECT_FALSE(std::filesystem::exists(cache + "/0.raw"));
    EXPECT_FALSE(std::filesystem::exists(cache + "/2.raw"));
    EXPECT_TRUE(std::filesystem::exists(cache + "/3.raw"));
    EXPECT_TRUE(std::filesystem::exists(cache + "/notes.txt"));
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
}

TEST_F(Renderer, AWindowSkipsAPictureUntilItIsReady) {
    AssetLibrary assets(dir);
    Sprite stripes = assets.LoadSprite("stripes.svg", SpriteDrawMode::Stretch);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    {
        SdlRasterCache rasters(r, "", false);
        rasters.Prefetch(stripes, 200);
        rasters.WaitIdle();
        rasters.Collect();
        EXPECT_NE(rasters.Raster(stripes, 200), nullptr);
        EXPECT_TRUE(rasters.Idle());
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
}

// A large raster not drawn for three seconds of frames is given back, and a
// window drawing it again gets it at once, from the disk, pixel for pixel.
TEST_F(Renderer, AnUndrawnRasterIsDroppedAndComesBackWhole) {
    AssetLibrary assets(dir);
    Sprite stripes = assets.LoadSprite("stripes.svg", SpriteDrawMode::Stretch);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    {
        SdlRasterCache rasters(r, dir + "/cache", false);
        rasters.Prefetch(stripes, 400);  // 2000x400: 3.2 MB
        rasters.WaitIdle();
        rasters.Collect();
        SdlRasterCache::Picture* first = rasters.Raster(stripes, 400);
        ASSERT_NE(first, nullptr);
        const std::vector<uint32_t> before = PicturePixels(first);
        EXPECT_EQ(rasters.PictureBytes(), 2000u * 400 * 4);
        for (int frame = 0; frame < 120; ++frame) {
            rasters.CountFrame();
            rasters.Collect();
        }
        EXPECT_EQ(rasters.Dropped(), 0);  // two seconds: still kept
        for (int frame = 0; frame < 120; ++frame) rasters.CountFrame();  // frames run, none drawn
        rasters.Collect();
        EXPECT_EQ(rasters.Dropped(), 1);
        EXPECT_EQ(rasters.PictureBytes(), 0u);
        SdlRasterCache::Picture* again = rasters.Raster(stripes, 400);  // a window, yet no frame without it
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(rasters.DiskHits(), 1);
        EXPECT_EQ(PicturePixels(again), before);
        // A copy left to SDL gets a texture of the same pixels.
        EXPECT_EQ(TexturePixels(rasters.SdlTexture(again)), before);
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
}

// A picture drawn larger than any of its rasters (the ring of a perfect
// drop, past the sizes a picture is rasterised at) grows frame by frame: it
// keeps the tiles of its last sizes only, and tiles made again from given-up
// ones show exactly what a renderer that never drew the picture before shows.
TEST_F(Renderer, AGrowingPictureKeepsFewTilesAndDrawsThemFresh) {
    std::ofstream(dir + "/ring.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\">"
                                        "<circle cx=\"50\" cy=\"50\" r=\"45\" fill=\"none\" stroke=\"#ffcc33\" stroke-width=\"8\"/>"
                                        "<rect x=\"10\" y=\"44\" width=\"30\" height=\"12\" fill=\"#3366ff\"/></svg>";
    // Four sizes a fifth or more apart take the four rasters a picture may
    // have; every size after is drawn from the largest, scaled through tiles.
    const float rasterScales[] = {0.5f, 0.7f, 0.95f, 1.3f};
    auto drawAt = [](SdlEngine& e, Scene& s, SceneObject* o, float scale) {
        o->animScale = {scale, scale};
        e.Render(s);
        e.Renderer().CountFrame();
    };
    AssetLibrary assets(dir);
    renderer->sprite = assets.LoadSprite("ring.svg", SpriteDrawMode::Stretch);
    ASSERT_NE(renderer->sprite, nullptr) << assets.Error();
    renderer->drawSize = {1, 1};  // 180 pixels at scale 1
    for (const float s : rasterScales) drawAt(engine, scene, part, s);
    size_t mostTiles = 0;
    float scale = 1.65f;
    for (; scale <= 2.0f; scale += 0.025f) {
        drawAt(engine, scene, part, scale);
        mostTiles = std::max(mostTiles, engine.Renderer().Memory().tiles);
    }
    // Up to 360 pixels: four tiles of 256 x 256 for a size, two sizes at most.
    EXPECT_GT(mostTiles, 0u);
    EXPECT_LE(mostTiles, 8u * 256 * 256 * 4);
    std::vector<uint32_t> grown(kW * kH);
    ASSERT_TRUE(engine.ReadPixels(grown.data(), kW * 4));

    const EngineConfig config = HeadlessConfig(kW, kH);
    std::string error;
    SdlEngine fresh;
    ASSERT_TRUE(fresh.Init(config, error)) << error;
    for (const float s : rasterScales) drawAt(fresh, scene, part, s);
    drawAt(fresh, scene, part, scale - 0.025f);
    std::vector<uint32_t> expected(kW * kH);
    ASSERT_TRUE(fresh.ReadPixels(expected.data(), kW * 4));
    size_t differing = 0, ink = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
        differing += grown[i] != expected[i];
        ink += expected[i] != expected[0];
    }
    EXPECT_GT(ink, 1000u);
    EXPECT_EQ(differing, 0u);
    // Unseen, the tiles are done with after half a second, their last few
    // textures kept for the next such picture (the ring of the next perfect
    // drop) five seconds, then given back too.
    part->SetActive(false);
    for (int frame = 0; frame < 90; ++frame) drawAt(engine, scene, part, scale);
    EXPECT_GT(engine.Renderer().Memory().tiles, 0u);
    EXPECT_LE(engine.Renderer().Memory().tiles, mostTiles);
    for (int frame = 0; frame < 300; ++frame) drawAt(engine, scene, part, scale);
    EXPECT_EQ(engine.Renderer().Memory().tiles, 0u);
}

// A picture far wider than the view (the town's surroundings, the hills)
// keeps only the columns its first second of draws showed, from their first
// row with ink; the frames look the same. A camera moving to columns given
// up, or a copy scaled so that the filter reaches the empty rows, gets the
// raster back whole, and the frame is what a renderer that never cut the
// picture draws.
TEST_F(Renderer, AWidePictureKeepsThePartShownAndGetsTheRestBackWhenNeeded) {
    // Twenty steps of colour, each lower than the one before: the top rows
    // above the middle steps hold nothing.
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1000 200\">";
    for (int i = 0; i < 20; ++i)
        svg += "<rect x=\"" + std::to_string(i * 50) + "\" y=\"" + std::to_string(10 + i * 5) + "\" width=\"50\" height=\"" +
               std::to_string(190 - i * 5) + "\" fill=\"#" + "0123456789abcdef"[i % 16] + "0" + "fedcba9876543210"[i % 16] +
               "08" + "0369cf"[i % 6] + "\"/>";
    std::ofstream(dir + "/wide.svg") << svg << "</svg>";
    EngineConfig config = HeadlessConfig(kW, kH);
    auto shot = [](SdlEngine& e, Scene& s) {
        e.Render(s);
        e.Renderer().CountFrame();
        std::vector<uint32_t> pixels(kW * kH);
        EXPECT_TRUE(e.ReadPixels(pixels.data(), kW * 4));
        return pixels;
    };
    auto differing = [](const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
        size_t n = 0;
        for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
        return n;
    };
    AssetLibrary assets(dir);
    renderer->sprite = assets.LoadSprite("wide.svg", SpriteDrawMode::Crop);
    ASSERT_NE(renderer->sprite, nullptr) << assets.Error();
    renderer->drawSize = {30, 2.25f};  // repeated every 11.25 units: a period of 2000 x 400 pixels
    struct Case {
        const char* what;
        Vec3 camera;
        float scale;
        bool window;  // drawn as into a window: the raster is a texture SDL copies
    };
    const Case cases[] = {{"the camera moves to columns given up", {3.5f, 0, -10}, 1.0f, false},
                          {"a copy scaled a little", {0, 0, -10}, 0.9f, false},
                          {"the camera moves, drawn as into a window", {3.5f, 0, -10}, 1.0f, true}};
    std::string error;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene.MainCamera().position = {0, 0, -10};
        part->animScale = {1, 1};
        config.pictureCacheDir = dir + "/cache";
        SdlEngine cutting;
        ASSERT_TRUE(cutting.Init(config, error)) << error;
        if (c.window) cutting.Renderer().SetTarget(nullptr);
        const std::vector<uint32_t> first = shot(cutting, scene);
        const size_t whole = cutting.Renderer().Memory().rasters;
        EXPECT_EQ(whole, 2000u * 400 * 4);
        std::vector<uint32_t> later;
        for (int frame = 0; frame < 70; ++frame) later = shot(cutting, scene);
        // The view shows 400 of 2000 columns, and the top tenth of
        // those rows holds nothing.
        EXPECT_LT(cutting.Renderer().Memory().rasters, whole / 4);
        EXPECT_EQ(differing(later, first), 0u);
        scene.MainCamera().position = c.camera;
        part->animScale = {c.scale, c.scale};
        const std::vector<uint32_t> changed = shot(cutting, scene);
        EXPECT_EQ(cutting.Renderer().Memory().rasters, whole);

        config.pictureCacheDir.clear();
        SdlEngine fresh;
        ASSERT_TRUE(fresh.Init(config, error)) << error;
        if (c.window) fresh.Renderer().SetTarget(nullptr);
        scene.MainCamera().position = {0, 0, -10};
        part->animScale = {1, 1};
        shot(fresh, scene);
        scene.MainCamera().position = c.camera;
        part->animScale = {c.scale, c.scale};
        const std::vector<uint32_t> expected = shot(fresh, scene);
        EXPECT_EQ(differing(changed, expected), 0u);
        size_t ink = 0;
        for (uint32_t p : expected) ink += p != expected[0];
        EXPECT_GT(ink, 10000u);
    }
}

// A label's text and a mirrored copy of a raster not drawn for three seconds
// of frames are given back (the text's picture kept spare for ten more);
// drawn again, they show the same pixels.
TEST_F(Renderer, AHiddenTextAndMirroredPictureAreGivenBackAndComeBackTheSame) {
    AssetLibrary assets(dir);
    renderer->sprite = assets.LoadSprite("stripes.svg", SpriteDrawMode::Stretch);
    ASSERT_NE(renderer->sprite, nullptr);
    renderer->drawSize = {2, 0.4f};
    renderer->flipX = true;
    SceneObject* box = scene.CreateUi("text");
    box->rect.size = {300, 80};
    Label& label = scene.AddLabel(box);
    label.fontSize = 40;
    label.bold = true;
    label.outline = {0, 0, 0, 1};
    label.outlineWidth = 3;
    label.SetText("<b>PERFECT!</b>");
    // Drawn as into a window, where the mirrored picture is a copy of its own
    // (headless, it is copied mirrored straight from its raster).
    engine.Renderer().SetTarget(nullptr);
    auto frame = [&] {
        engine.Render(scene);
        engine.Renderer().CountFrame();
        std::vector<uint32_t> pixels(kW * kH);
        EXPECT_TRUE(engine.ReadPixels(pixels.data(), kW * 4));
        return pixels;
    };
    const std::vector<uint32_t> shown = frame();
    const SdlRenderer::PictureMemory before = engine.Renderer().Memory();
    ASSERT_GT(before.labels, 0u);
    part->SetActive(false);
    box->SetActive(false);
    for (int i = 0; i < 120; ++i) frame();
    EXPECT_EQ(engine.Renderer().Memory().labels, before.labels);  // two seconds: kept
    EXPECT_EQ(engine.Renderer().Memory().rasters, before.rasters);
    for (int i = 0; i < 120; ++i) frame();
    const SdlRenderer::PictureMemory after = engine.Renderer().Memory();
    EXPECT_EQ(after.labels, 0u);
    EXPECT_EQ(after.spareLabels, before.labels);   // kept for the next text a while
    EXPECT_EQ(after.rasters * 2, before.rasters);  // the raster stays, its mirrored copy went
    for (int i = 0; i < 660; ++i) frame();
    EXPECT_EQ(engine.Renderer().Memory().spareLabels, 0u);
    part->SetActive(true);
    box->SetActive(true);
    const std::vector<uint32_t> again = frame();
    size_t differing = 0;
    for (size_t i = 0; i < shown.size(); ++i) differing += again[i] != shown[i];
    EXPECT_EQ(differing, 0u);
    EXPECT_EQ(engine.Renderer().Memory().labels, before.labels);
}

}  // namespace
}  // namespace tornelo

namespace tornelo {
namespace {

// One frame of `scene`, drawn and read back.
std::vector<uint32_t> FramePixels(SdlEngine& engine, Scene& scene) {
    engine.Render(scene);
    std::vector<uint32_t> pixels(kW * kH);
    EXPECT_TRUE(engine.ReadPixels(pixels.data(), kW * 4));
    return pixels;
}

// A label popping in (its rectangle scaled frame by frame) looks in every
// frame exactly as a renderer that never drew it before draws it at that
// size: the pictures and measurements kept between sizes change nothing,
// whether the rectangle cuts the text's rim or wraps its words.
TEST(RendererLabels, AnAnimatedRectangleDrawsWhatAFreshRendererDraws) {
    struct Case {
        const char* text;
        Vec2 size;
        float fontSize;
    };
    const Case cases[] = {{"<b>BEAUTIFUL!</b>", {740, 120}, 84}, {"Very good work today", {520, 150}, 64}};
    const float scales[] = {0.3f, 0.47f, 0.62f, 0.85f, 1.0f, 1.25f, 1.13f, 0.95f, 0.96f, 1.0f, 0.3f};
    auto build = [](Scene& scene, const Case& c) {
        SceneObject* box = scene.CreateUi("text");
        box->rect.size = c.size;
        Label& label = scene.AddLabel(box);
        label.fontSize = c.fontSize;
        label.bold = true;
        label.SetColour({0.2f, 0.5f, 0.75f, 1});
        label.outline = {0.1f, 0.1f, 0.1f, 1};
        label.outlineWidth = c.fontSize * 0.06f;
        label.SetText(c.text);
        return box;
    };
    const EngineConfig config = HeadlessConfig(kW, kH);
    std::string error;
    for (const Case& c : cases) {
        StdRandom random{1};
        Box2dPhysics physics;
        Scene scene{random, physics};
        SdlEngine engine;
        ASSERT_TRUE(engine.Init(config, error)) << error;
        SceneObject* box = build(scene, c);
        for (const float s : scales) {
            box->animScale = {s, s};
            const std::vector<uint32_t> animated = FramePixels(engine, scene);
            StdRandom freshRandom{1};
            Box2dPhysics freshPhysics;
            Scene freshScene{freshRandom, freshPhysics};
            SdlEngine fresh;
            ASSERT_TRUE(fresh.Init(config, error)) << error;
            build(freshScene, c)->animScale = {s, s};
            const std::vector<uint32_t> expected = FramePixels(fresh, freshScene);
            size_t differing = 0, ink = 0;
            for (size_t i = 0; i < expected.size(); ++i) {
                differing += animated[i] != expected[i];
                ink += expected[i] != expected[0];
            }
            EXPECT_GT(ink, 200u) << c.text << " at scale " << s << " left no letters";
            EXPECT_EQ(differing, 0u) << c.text << " at scale " << s;
        }
    }
}

// The praise of each drop is a new label, in one of a few colours, popping
// in: a text measured before (for another label, in another colour, or the
// same words without the bold face) lays out and draws exactly as a renderer
// that never saw it draws it.
TEST(RendererLabels, ATextShownAgainByAnotherLabelDrawsAsFresh) {
    struct Shown {
        const char* text;
        bool bold;
        Color colour;
    };
    const Shown shown[] = {{"<b>NICE!</b>", true, {1, 1, 1, 1}},
                           {"<b>WONDERFUL!</b>", true, {0.8f, 0.3f, 0.2f, 1}},
                           {"<b>NICE!</b>", true, {0.2f, 0.5f, 0.75f, 1}},
                           {"NICE! NICE!", false, {0.2f, 0.5f, 0.75f, 1}},
                           {"<b>WONDERFUL!</b>", true, {1, 1, 1, 1}}};
    const float scales[] = {0.45f, 0.8f, 1.2f, 1.0f};
    auto build = [](Scene& scene, const Shown& c) {
        SceneObject* box = scene.CreateUi("praise");
        box->rect.size = {700, 110};
        Label& label = scene.AddLabel(box);
        label.fontSize = 84;
        label.bold = c.bold;
        label.SetColour(c.colour);
        label.outline = {0.16f, 0.1f, 0.07f, 0.85f};
        label.outlineWidth = 5;
        label.SetText(c.text);
        return box;
    };
    const EngineConfig config = HeadlessConfig(kW, kH);
    std::string error;
    StdRandom random{1};
    Box2dPhysics physics;
    Scene scene{random, physics};
    SdlEngine engine;
    ASSERT_TRUE(engine.Init(config, error)) << error;
    SceneObject* previous = nullptr;
    for (const Shown& c : shown) {
        if (previous) previous->SetActive(false);
        SceneObject* box = build(scene, c);
        previous = box;
        for (const float s : scales) {
            box->animScale = {s, s};
            const std::vector<uint32_t> drawn = FramePixels(engine, scene);
            StdRandom freshRandom{1};
            Box2dPhysics freshPhysics;
            Scene freshScene{freshRandom, freshPhysics};
            SdlEngine fresh;
            ASSERT_TRUE(fresh.Init(config, error)) << error;
            build(freshScene, c)->animScale = {s, s};
            const std::vector<uint32_t> expected = FramePixels(fresh, freshScene);
            size_t differing = 0;
            for (size_t i = 0; i < expected.size(); ++i) differing += drawn[i] != expected[i];
            EXPECT_EQ(differing, 0u) << c.text << " at scale " << s;
        }
    }
}

// Headless, texts are drawn from pictures in a room of their own: when it is
// full, the pictures drawn longest ago make way (and are made again when next
// shown), and what cannot fit beside the pictures of the same frame goes to
// a texture. Every frame shows what the window's textures show.
TEST_F(Renderer, TextPicturesMakeWayInTheirRoomAndDrawAsTextures) {
    part->SetActive(false);
    std::vector<SceneObject*> boxes;
    for (int i = 0; i < 8; ++i) {
        SceneObject* box = scene.CreateUi("text" + std::to_string(i));
        box->rect.size = {1000, 1800};
        Label& label = scene.AddLabel(box);
        label.fontSize = 400;
        label.bold = true;
        label.wrap = true;
        label.outline = {0, 0, 0, 1};
        label.outlineWidth = 3;
        label.SetText("<b>W" + std::to_string(i) + " MW</b>");  // about 114,000 pixels each
        boxes.push_back(box);
    }
    auto frame = [&](int shown, bool room) {
        for (int i = 0; i < 8; ++i) boxes[i]->SetActive(shown < 0 || i == shown);
        SDL_Surface* const target = engine.Renderer().Target();
        if (!room) engine.Renderer().SetTarget(nullptr);
        engine.Render(scene);
        engine.Renderer().SetTarget(target);
        engine.Renderer().CountFrame();
        std::vector<uint32_t> pixels(kW * kH);
        EXPECT_TRUE(engine.ReadPixels(pixels.data(), kW * 4));
        return pixels;
    };
    std::vector<std::vector<uint32_t>> windows;
    for (int i = 0; i < 8; ++i) windows.push_back(frame(i, false));
    // Twice round: the room holds six of the eight, so each comes back made again.
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(testing::Message() << "round " << round << ", text " << i);
            EXPECT_TRUE(frame(i, true) == windows[i]);
        }
    EXPECT_LE(engine.Renderer().Memory().labels, (3u << 20) + 8 * (1u << 20));
    const std::vector<uint32_t> all = frame(-1, false);
    EXPECT_TRUE(frame(-1, true) == all);  // all eight at once
}

// Headless, pictures are copied into the frame's pixels by the renderer
// itself where SDL would make a temporary picture (scaled, turned, tinted,
// faded, mirrored, cut by the screen's edge). Every such frame must hold the
// very bytes SDL draws: each case is drawn both ways over a translucent
// scaled backdrop and compared pixel for pixel.
TEST_F(Renderer, OwnCopiesDrawTheBytesSdlDraws) {
    std::ofstream(dir + "/soft.svg") << kSoft;
    AssetLibrary assets(dir);
    Sprite stretch = assets.LoadSprite("soft.svg", SpriteDrawMode::Stretch);
    Sprite slice = assets.LoadSprite("soft.svg", SpriteDrawMode::Slice, 0.2f, 0.2f);
    Sprite crop = assets.LoadSprite("soft.svg", SpriteDrawMode::Crop);
    Sprite opaque = assets.LoadSprite("stripes.svg", SpriteDrawMode::Slice, 0.1f, 0.1f);  // copied, not blended
    ASSERT_TRUE(stretch && slice && crop && opaque) << assets.Error();
    SceneObject* under = scene.CreateObject("under");
    SpriteRenderer& backdrop = scene.AddSpriteRenderer(under);
    backdrop.sprite = stretch;
    backdrop.drawSize = {2.1f, 3.7f};  // scaled from its raster both ways
    backdrop.color = {1, 1, 1, 0.8f};
    backdrop.sortingOrder = -1;
    SDL_Surface* const target = engine.Renderer().Target();
    ASSERT_NE(target, nullptr);
    struct Look {
        Sprite* sprite;
        Vec2 size;
    };
    const Look looks[] = {{&stretch, {0, 0}},       // its own size: unscaled
                          {&stretch, {1.7f, 0.9f}},  // scaled across and down
                          {&slice, {3.1f, 0.6f}},    // borders kept, middle repeated
                          {&crop, {1.2f, 0.6f}},
                          {&opaque, {0, 0}},
                          {&opaque, {1.9f, 0.45f}}};
    const Vec3 places[] = {{0.1f, 0.2f, 0}, {-1.4f, 0.5f, 0}, {0.9f, -1.85f, 0}, {0.3f, 1.9f, 0}};
    const float angles[] = {0.0f, -33.5f, 121.0f};
    const Color tints[] = {{1, 1, 1, 1}, {1, 0.6f, 0.3f, 1}, {0.9f, 1, 0.5f, 0.45f}, {1, 1, 1, 0.02f}};
    std::vector<uint32_t> ours(kW * kH), sdls(kW * kH);
    auto frame = [&](bool own, std::vector<uint32_t>& pixels) {
        engine.Renderer().SetTarget(own ? target : nullptr);
        engine.Render(scene);  // a first frame waits for new rasters
        engine.Render(scene);
        engine.Renderer().SetTarget(target);
        return engine.ReadPixels(pixels.data(), kW * 4);
    };
    int cases = 0;
    for (const Look& look : looks)
        for (const Vec3& place : places)
            for (float angle : angles)
                for (const Color& tint : tints)
                    for (bool flip : {false, true}) {
                        renderer->sprite = *look.sprite;
                        renderer->drawSize = look.size;
                        renderer->color = tint;
                        renderer->flipX = flip;
                        part->localPosition = place;
                        part->localRotation = angle;
                        SCOPED_TRACE(testing::Message() << "case " << cases << ": " << (*look.sprite)->name << " size "
                                                        << look.size.x << "x" << look.size.y << " at " << place.x << ","
                                                        << place.y << " turned " << angle << " tint " << tint.r << ","
                                                        << tint.g << "," << tint.b << "," << tint.a
                                                        << (flip ? " mirrored" : ""));
                        const long before = engine.Renderer().OwnCopies();
                        ASSERT_TRUE(frame(true, ours));
                        // The backdrop and at least one piece of the picture, each frame.
                        EXPECT_GE(engine.Renderer().OwnCopies() - before, 4);
                        ASSERT_TRUE(frame(false, sdls));
                        long differ = 0;
                        for (size_t i = 0; i < ours.size(); ++i)
                            if (ours[i] != sdls[i] && ++differ <= 3)
                                ADD_FAILURE() << std::hex << "pixel (" << std::dec << i % kW << ", " << i / kW
                                              << "): 0x" << std::hex << ours[i] << " instead of SDL's 0x" << sdls[i];
                        EXPECT_EQ(differ, 0);
                        ++cases;
                        if (HasFailure()) return;
                    }
}

// A large kept picture of a scaled and turned copy goes back three seconds
// after its last use; a small one (the rubble's) stays for the next. Drawn
// again, either shows the same pixels.
TEST_F(Renderer, KeptPicturesOfCopiesAreGivenBackWhenUnused) {
    std::ofstream(dir + "/soft.svg") << kSoft;
    AssetLibrary assets(dir);
    renderer->sprite = assets.LoadSprite("soft.svg", SpriteDrawMode::Stretch);
    ASSERT_NE(renderer->sprite, nullptr);
    part->localRotation = 17;  // turned
    auto frame = [&] {
        engine.Render(scene);
        engine.Renderer().CountFrame();
        std::vector<uint32_t> pixels(kW * kH);
        EXPECT_TRUE(engine.ReadPixels(pixels.data(), kW * 4));
        return pixels;
    };
    struct Case {
        Vec2 size;  // scaled from its raster
        bool kept;
    };
    for (const Case& c : {Case{{1.9f, 0.7f}, true}, Case{{3.5f, 1.6f}, false}}) {
        SCOPED_TRACE(testing::Message() << c.size.x << " x " << c.size.y << " units");
        renderer->drawSize = c.size;
        part->SetActive(true);
        frame();
        const std::vector<uint32_t> shown = frame();
        const std::size_t held = engine.Renderer().Memory().scratch;
        EXPECT_GT(held, 0u);
        part->SetActive(false);
        for (int i = 0; i < 120; ++i) frame();
        EXPECT_EQ(engine.Renderer().Memory().scratch, held);  // two seconds: kept
        for (int i = 0; i < 120; ++i) frame();
        if (c.kept) EXPECT_EQ(engine.Renderer().Memory().scratch, held);
        else EXPECT_EQ(engine.Renderer().Memory().scratch, 0u);
        part->SetActive(true);
        EXPECT_EQ(frame(), shown);
    }
}

// The tiles of a picture drawn far larger than its raster (the sky) are made
// and copied here too, headless: the frames hold SDL's bytes wherever the
// camera looks, tinted or faded, with the tiles made by each way in turn.
TEST_F(Renderer, OwnTilesDrawTheBytesSdlDraws) {
    std::ofstream(dir + "/tall.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 1000\">"
           "<defs><linearGradient id=\"g\" x2=\"0.3\" y2=\"1\"><stop offset=\"0\" stop-color=\"#ff2000\"/>"
           "<stop offset=\"0.5\" stop-color=\"#10ff80\" stop-opacity=\"0.6\"/><stop offset=\"1\" stop-color=\"#2040ff\"/>"
           "</linearGradient></defs><rect width=\"100\" height=\"1000\" fill=\"url(#g)\"/>"
           "<rect x=\"30\" width=\"3\" height=\"1000\" fill=\"#000000\"/>"
           "<rect x=\"61\" width=\"9\" height=\"1000\" fill=\"#ffffff\" fill-opacity=\"0.4\"/>"
           "<circle cx=\"50\" cy=\"300\" r=\"40\" fill=\"#ffffff\" fill-opacity=\"0.5\"/></svg>";
    AssetLibrary assets(dir);
    renderer->sprite = assets.LoadSprite("tall.svg", SpriteDrawMode::Stretch);
    ASSERT_NE(renderer->sprite, nullptr);
    renderer->drawSize = {2.9f, 37};  // 6,660 pixels high, wider than the view
    SDL_Surface* const target = engine.Renderer().Target();
    std::vector<uint32_t> ours(kW * kH), sdls(kW * kH);
    auto frames = [&](bool own, std::vector<uint32_t>& pixels) {
        // The tiles of the other way are given back first: unseen for 200 frames.
        part->SetActive(false);
        for (int i = 0; i < 200; ++i) engine.Renderer().CountFrame();
        engine.Render(scene);
        part->SetActive(true);
        engine.Renderer().SetTarget(own ? target : nullptr);
        for (int i = 0; i < 6; ++i) engine.Render(scene);  // a few tiles are made each frame
        engine.Renderer().SetTarget(target);
        return engine.ReadPixels(pixels.data(), kW * 4);
    };
    const float heights[] = {0.0f, 11.3f, -7.77f, 17.2f};
    const Color tints[] = {{1, 1, 1, 1}, {0.7f, 0.9f, 1, 0.6f}};
    for (float y : heights)
        for (const Color& tint : tints) {
            SCOPED_TRACE(testing::Message() << "camera at " << y << ", alpha " << tint.a);
            scene.MainCamera().position = {0.13f, y, -10};
            renderer->color = tint;
            const long before = engine.Renderer().OwnCopies();
            ASSERT_TRUE(frames(true, ours));
            EXPECT_GT(engine.Renderer().OwnCopies() - before, 6);
            ASSERT_TRUE(frames(false, sdls));
            long differ = 0;
            for (size_t i = 0; i < ours.size(); ++i)
                if (ours[i] != sdls[i] && ++differ <= 3)
                    ADD_FAILURE() << "pixel (" << i % kW << ", " << i / kW << "): 0x" << std::hex << ours[i]
                                  << " instead of SDL's 0x" << sdls[i];
            EXPECT_EQ(differ, 0);
        }
}

}  // namespace
}  // namespace tornelo

namespace tornelo {
namespace {

// One scene drawn by two headless engines: one drawing words from kept
// letters (the default), one leaving every word to SDL_ttf.
class RendererLetters : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(kept.Init(HeadlessConfig(kW, kH), error)) << error;
        ASSERT_TRUE(theirs.Init(HeadlessConfig(kW, kH), error)) << error;
        theirs.Renderer().KeepLetters(false);
    }
    // Draws a frame with both; true when they show the same pixels.
    bool SameFrame() {
        std::vector<uint32_t> a(kW * kH), b(kW * kH);
        for (SdlEngine* e : {&kept, &theirs}) {
            e->Render(scene);
            e->Renderer().CountFrame();
        }
        return kept.ReadPixels(a.data(), kW * 4) && theirs.ReadPixels(b.data(), kW * 4) && a == b;
    }
    Label& AddText(const char* name, float w, float h, float y) {
        SceneObject* box = scene.CreateUi(name);
        box->rect.size = {w, h};
        box->rect.position = {0, y};
        return scene.AddLabel(box);
    }
    StdRandom random{1};
    Box2dPhysics physics;
    Scene scene{random, physics};
    SdlEngine kept, theirs;
};

// A text that keeps changing (a score counting up, a praise popping in at a
// new size each frame, in several colours, fading, with its rim) is drawn
// from kept letters with SDL_ttf's very pixels, frame after frame.
TEST_F(RendererLetters, ChangingTextsAreDrawnAsSdlTtfDrawsThem) {
    scene.MainCamera().background = {0.2f, 0.3f, 0.5f, 1};
    Label& score = AddText("score", 360, 140, 250);
    score.fontSize = 90;
    score.bold = true;
    score.outline = {0, 0, 0, 0.8f};
    score.outlineWidth = 5;
    Label& praise = AddText("praise", 380, 120, 0);
    praise.bold = true;
    praise.outline = {0.3f, 0.1f, 0, 1};
    praise.outlineWidth = 4;
    Label& line = AddText("line", 380, 160, -250);
    line.fontSize = 30;
    line.wrap = true;
    const char* praises[] = {"<b>PERFECT!</b>", "<b>NICE!</b>", "<b>DOKONALÉ!</b>", "<b>VÝBORNE!</b>", "<b>+12</b>"};
    const Color colours[] = {{1, 0.8f, 0.1f, 1}, {0.4f, 1, 0.5f, 1}, {1, 1, 1, 1}};
    const char* lines[] = {"REACH THE DISTANCE 25m", "Postav vežu z 30 poschodí", "REACH THE DISTANCE 25m"};
    int differing = 0;
    for (int frame = 0; frame < 180; ++frame) {
        score.SetText("<b>" + std::to_string(frame / 3 * 7) + "</b>");
        const int pop = frame % 12;
        praise.SetText(praises[frame / 12 % 5]);
        Color c = colours[frame / 12 % 3];
        c.a = pop < 10 ? 1.0f : 0.5f;
        praise.SetColour(c);
        praise.fontSize = 30 + 6 * std::min(pop, 8);
        line.SetText(lines[frame / 60]);
        differing += !SameFrame();
    }
    EXPECT_EQ(differing, 0);
    // Most words were drawn from kept letters.
    EXPECT_GT(kept.Renderer().Memory().letters, 0u);
    EXPECT_EQ(theirs.Renderer().Memory().letters, 0u);
}

// A praise whose words are known ahead learns them all while its first word
// pops in: the others then pop in from kept letters at once, with the same
// pixels as SDL_ttf's.
TEST_F(RendererLetters, ExpectedTextsAreLearntAsTheFirstPopsIn) {
    static constexpr std::string_view kWords[] = {"PERFECT!", "VERY GOOD!", "ÚŽASNÉ!", "WONDERFUL!"};
    Label& praise = AddText("praise", 380, 120, 0);
    praise.bold = true;
    praise.outline = {0, 0, 0, 1};
    praise.outlineWidth = 4;
    praise.expectedTexts = kWords;
    SameFrame();  // the first frame, before any praise
    std::size_t learnt = 0;
    int differing = 0;
    for (int frame = 0; frame < 48; ++frame) {
        praise.SetText(std::string("<b>") + std::string(kWords[frame / 12]) + "</b>");
        praise.fontSize = 30 + 8 * (frame % 12);  // the last sizes shrink the longer words to fit
        differing += !SameFrame();
        if (frame == 11) learnt = kept.Renderer().Memory().letters;
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(learnt, 0u);
    EXPECT_EQ(kept.Renderer().Memory().letters, learnt);  // nothing more to learn for the other words
}

// A screen a game shows later is got ready while it is hidden: its first
// showing learns nothing, with SDL_ttf's pixels; a text changed meanwhile is
// got ready again.
TEST_F(RendererLetters, ScreensShownLaterAreReadyBeforeTheyShow) {
    SceneObject* screen = scene.CreateUi("later");
    screen->rect.size = {400, 600};
    scene.ShowsLater(screen);
    auto text = [&](const char* name, float y, float px, bool rim) -> Label& {
        SceneObject* box = scene.CreateUi(name, screen);
        box->rect.size = {380, 130};
        box->rect.position = {0, y};
        Label& label = scene.AddLabel(box);
        label.fontSize = px;
        label.bold = true;
        label.wrap = true;
        if (rim) {
            label.outline = {0, 0, 0, 1};
            label.outlineWidth = 4;
        }
        return label;
    };
    Label& title = text("title", 200, 70, true);
    Label& offer = text("offer", 0, 40, false);
    title.SetText("<b>CONTINUE</b>");
    offer.SetText("<b>POKRAČOVAŤ OD POSLEDNEJ ČASTI</b>");
    screen->SetActive(false);
    SameFrame();  // the first frame only draws
    EXPECT_EQ(kept.Renderer().Memory().letters, 0u);
    for (int i = 0; i < 40; ++i) SameFrame();  // the hidden screen is got ready, a little each frame
    const std::size_t ready = kept.Renderer().Memory().letters;
    EXPECT_GT(ready, 0u);
    screen->SetActive(true);
    EXPECT_TRUE(SameFrame());
    EXPECT_EQ(kept.Renderer().Memory().letters, ready);

    screen->SetActive(false);
    title.SetText("<b>ĎALŠIA ŠANCA</b>");
    for (int i = 0; i < 40; ++i) SameFrame();
    const std::size_t again = kept.Renderer().Memory().letters;
    EXPECT_GT(again, ready);
    screen->SetActive(true);
    EXPECT_TRUE(SameFrame());
    EXPECT_EQ(kept.Renderer().Memory().letters, again);

    // A title too wide at its own size shrinks to fit. Laid out again after
    // its picture and its measures went (dozens of other texts since, three
    // seconds hidden), it still learns nothing when shown.
    screen->SetActive(false);
    text("wide", -200, 120, true).SetText("<b>POKRAČOVAŤ</b>");
    for (int i = 0; i < 40; ++i) SameFrame();
    screen->SetActive(true);
    EXPECT_TRUE(SameFrame());
    screen->SetActive(false);
    SceneObject* others = scene.CreateUi("others");
    for (int i = 0; i < 60; ++i) {
        SceneObject* box = scene.CreateUi("other", others);
        box->rect.size = {200, 40};
        scene.AddLabel(box).SetText(std::to_string(1000 + i));
        EXPECT_TRUE(SameFrame());
        box->SetActive(false);
    }
    for (int i = 0; i < 200; ++i) SameFrame();
    const std::size_t shrunk = kept.Renderer().Memory().letters;
    screen->SetActive(true);
    EXPECT_TRUE(SameFrame());
    EXPECT_EQ(kept.Renderer().Memory().letters, shrunk);
}

}  // namespace
}  // namespace tornelo
