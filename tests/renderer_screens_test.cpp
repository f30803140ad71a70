// The renderer with screens on top: an opaque screen hides what lies under
// it, and a label shows its current text however often it changes back and
// forth between texts already laid out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "platform/null/StdRandom.h"
#include "platform/sdl/Box2dPhysics.h"
#include "platform/sdl/SdlEngine.h"
#include "HeadlessConfig.h"

namespace tornelo {
namespace {

constexpr int kW = 270, kH = 480;

class ScreensRenderer : public ::testing::Test {
protected:
    void SetUp() override {
        const EngineConfig config = HeadlessConfig(kW, kH);
        std::string error;
        ASSERT_TRUE(engine.Init(config, error)) << error;
        scene.MainCamera().background = {0, 0, 1, 1};  // blue sky
    }
    std::vector<uint32_t> Frame() {
        engine.Render(scene);
        std::vector<uint32_t> pixels(kW * kH);
        EXPECT_TRUE(engine.ReadPixels(pixels.data(), kW * 4));
        for (uint32_t& p : pixels) p &= 0xffffff;
        return pixels;
    }
    // A screen root stretched over the canvas with a plain fill.
    SceneObject* Screen(const char* name, Color fill) {
        SceneObject* o = scene.CreateUi(name);
        scene.AddImage(o).color = fill;
        return o;
    }
    StdRandom random{1};
    Box2dPhysics physics;
    Scene scene{random, physics};
    SdlEngine engine;
};

TEST_F(ScreensRenderer, AnOpaqueScreenHidesTheWorldAndEarlierScreensButNotLaterOnes) {
    SceneObject* below = Screen("below", {1, 0, 0, 1});
    SceneObject* over = Screen("over", {0, 1, 0, 1});
    SceneObject* badge = scene.CreateUi("badge");
    badge->rect.size = {200, 200};
    scene.AddImage(badge).color = {1, 1, 1, 0.5f};
    std::vector<uint32_t> p = Frame();
    EXPECT_EQ(p[10 * kW + 10], 0x00ff00u);  // the later opaque screen
    const uint32_t mid = p[(kH / 2) * kW + kW / 2];  // half white on green
    EXPECT_NEAR(static_cast<int>(mid & 0xff), 128, 2) << std::hex << mid;
    over->SetActive(false);
    EXPECT_EQ(Frame()[10 * kW + 10], 0xff0000u);
    // A translucent or inset screen does not hide what is under it.
    below->image()->color = {1, 0, 0, 0.5f};
    EXPECT_NE(Frame()[10 * kW + 10] & 0xff, 0u) << "the blue sky shows through";
    below->image()->color = {1, 0, 0, 1};
    below->rect.position = {0, 300};
    EXPECT_EQ(Frame()[(kH - 10) * kW + 10], 0x0000ffu) << "the sky shows where the screen was moved away";
}

TEST_F(ScreensRenderer, ALabelShowsItsCurrentTextThroughRepeatedChanges) {
    Screen("back", {0, 0, 0, 1});
    SceneObject* o = scene.CreateUi("text");
    o->rect.size = {1000, 400};
    Label& label = scene.AddLabel(o);
    label.fontSize = 300;
    auto inked = [&] {
        int n = 0;
        for (uint32_t px : Frame()) n += px != 0;
        return n;
    };
    label.SetText("I");
    const int thin = inked();
    label.SetText("WWW");
    const int wide = inked();
    ASSERT_GT(wide, thin * 3);
    for (int i = 0; i < 20; ++i) {
        label.SetText(i % 2 ? "I" : "WWW");
        EXPECT_EQ(inked(), i % 2 ? thin : wide) << i;
    }
    label.SetText("");
    EXPECT_EQ(inked(), 0);
    // A new colour is a new look of the same text.
    label.SetText("WWW");
    label.SetColour({1, 0, 0, 1});
    int red = 0;
    for (uint32_t px : Frame()) red += ((px >> 16) & 0xff) > ((px >> 8) & 0xff) + 64;
    EXPECT_GT(red, wide / 2);
    label.SetColour({1, 1, 1, 1});
    red = 0;
    for (uint32_t px : Frame()) red += ((px >> 16) & 0xff) > ((px >> 8) & 0xff) + 64;
    EXPECT_EQ(red, 0);
}

}  // namespace
}  // namespace tornelo
