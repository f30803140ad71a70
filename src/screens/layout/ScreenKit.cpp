#include "screens/layout/ScreenKit.h"

#include <fstream>
#include <sstream>

#include "engine/Animator.h"
#include "engine/AssetLibrary.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "screens/CanvasScaleController.h"
#include "screens/UIController.h"

namespace tornelo {

namespace {

// The warm palette of the landmarks: terracotta, slate blue, gold, stone.
constexpr Color kTerracotta{0.80f, 0.36f, 0.22f, 1.0f};
constexpr Color kSlate{0.26f, 0.38f, 0.54f, 1.0f};
constexpr Color kGold{0.96f, 0.74f, 0.26f, 1.0f};
constexpr Color kStone{0.93f, 0.88f, 0.78f, 1.0f};
constexpr Color kCream{0.99f, 0.96f, 0.89f, 1.0f};
constexpr Color kInk{0.23f, 0.16f, 0.12f, 1.0f};
constexpr Color kDim{0.06f, 0.07f, 0.12f, 0.55f};
constexpr Color kPlate{0.10f, 0.12f, 0.19f, 0.82f};
constexpr Color kRim{0.16f, 0.10f, 0.07f, 0.85f};

// The pressed look: the button darkens and brightens back in a fifth of a second.
AnimClip PressClip() {
    AnimClip clip;
    clip.name = "Press";
    const std::vector<AnimKey> keys{{0.0f, 0.70f}, {0.08f, 0.70f}, {0.2f, 1.0f}};
    clip.tracks = {{AnimProperty::Red, keys}, {AnimProperty::Green, keys}, {AnimProperty::Blue, keys}};
    return clip;
}

}  // namespace

ScreenKit::ScreenKit(Scene& scene, AssetLibrary& assets, UIController& ui, CanvasScaleController& canvas)
    : scene_(scene), assets_(assets), ui_(ui), canvas_(canvas) {}

bool ScreenKit::LoadManifest(std::string& error) {
    const std::string path = assets_.Root() + "/ui/manifest.txt";
    std::ifstream in(path);
    if (!in) return true;  // no pictures yet: the plain shapes stand in
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string name;
        if (!(words >> name)) continue;
        std::string border;
        if (words >> border) {
            char* end = nullptr;
            const float b = std::strtof(border.c_str(), &end);
            if (!end || *end != '\0' || !(b >= 0.0f) || b > 10000.0f) {
                error = path + ":" + std::to_string(number) + ": '" + border + "' is not a slice border in pixels";
                return false;
            }
            sliceBorders_[name] = b;
        }
    }
    return true;
}

Sprite ScreenKit::UiSprite(std::string_view name) {
    if (name.empty()) return nullptr;
    const std::string file = "ui/" + std::string(name) + ".svg";
    if (Sprite s = assets_.Find(file)) return s;
    auto it = sliceBorders_.find(std::string(name));
    if (it == sliceBorders_.end()) return assets_.LoadSprite(file);
    // The border is known in the picture's own pixels: as a fraction of its width.
    int w = 0, h = 0;
    std::string why;
    if (!ReadPictureSize(assets_.Root() + "/" + file, w, h, why) || w <= 0) return nullptr;
    const float f = std::min(0.5f, it->second / static_cast<float>(w));
    return assets_.LoadSprite(file, SpriteDrawMode::Slice, f, f);
}

SceneObject* ScreenKit::Screen(std::string_view name, bool dim) {
    SceneObject* root = scene_.CreateUi(std::string(name));
    if (dim) Backdrop(root, kDim);
    root->SetActive(false);
    return root;
}

Image& ScreenKit::Backdrop(SceneObject* screen, Color colour) {
    Image& img = scene_.AddImage(screen);
    img.color = colour;
    img.fillsWindow = true;
    return img;
}

SceneObject* ScreenKit::Safe(SceneObject* screen) {
    SceneObject* safe = scene_.CreateUi(screen->Name() + "Safe", screen);
    canvas_.safeAreas.push_back(safe);
    return safe;
}

SceneObject* ScreenKit::Node(SceneObject* parent, std::string_view name, const Anchor& at) {
    SceneObject* o = scene_.CreateUi(std::string(name), parent);
    o->rect.anchor = at.point;
    o->rect.pivot = at.point;
    o->rect.position = at.offset;
    o->rect.size = at.size;
    return o;
}

SceneObject* ScreenKit::Card(SceneObject* parent, std::string_view name, const Anchor& at, bool dark) {
    SceneObject* o = Node(parent, name, at);
    Image& img = scene_.AddImage(o);
    img.color = dark ? kPlate : kCream;
    img.cornerRadius = 48.0f;
    return o;
}

Label* ScreenKit::Text(SceneObject* parent, std::string_view name, const Anchor& at, float fontSize, TextStyle style,
                       std::string_view text) {
    SceneObject* o = Node(parent, name, at);
    Label& label = scene_.AddLabel(o);
    label.fontSize = fontSize;
    label.SetText(text);
    switch (style) {
        case TextStyle::Title:
            label.bold = true;
            label.SetColour(kCream);
            label.outline = kRim;
            label.outlineWidth = fontSize * 0.06f;
            break;
        case TextStyle::Heading:
            label.bold = true;
            label.SetColour(kInk);
            break;
        case TextStyle::Body: label.SetColour(kInk); break;
        case TextStyle::OnButton:
            label.bold = true;
            label.SetColour({1, 1, 1, 1});
            label.outline = {0.12f, 0.08f, 0.06f, 0.45f};
            label.outlineWidth = fontSize * 0.035f;
            break;
        case TextStyle::Number:
            label.bold = true;
            label.SetColour({1, 1, 1, 1});
            label.outline = kRim;
            label.outlineWidth = fontSize * 0.06f;
            break;
        case TextStyle::Gold:
            label.bold = true;
            label.SetColour(kGold);
            label.outline = kRim;
            label.outlineWidth = fontSize * 0.06f;
            break;
    }
    return &label;
}

Image* ScreenKit::Picture(SceneObject* parent, std::string_view name, const Anchor& at, std::string_view picture,
                          Color fallback) {
    SceneObject* o = Node(parent, name, at);
    Image& img = scene_.AddImage(o);
    img.sprite = UiSprite(picture);
    img.preserveAspect = true;
    img.color = img.sprite ? Color{1, 1, 1, 1} : fallback;
    return &img;
}

SceneObject* ScreenKit::AddButton(SceneObject* parent, std::string_view handler, int arg, const Anchor& at,
                                  ButtonStyle style, std::function<void()> onClick) {
    std::string name(handler);
    if (arg >= 0) name += std::to_string(arg);
    SceneObject* o = Node(parent, name + "Button", at);
    Image& img = scene_.AddImage(o);
    const char* picture = nullptr;
    Color plain{};
    float radius = 0.0f;
    const float h = at.size.y > 0 ? at.size.y : MIN_TOUCH;
    switch (style) {
        case ButtonStyle::Primary: picture = "button_primary", plain = kTerracotta, radius = h * 0.3f; break;
        case ButtonStyle::Secondary: picture = "button_secondary", plain = kSlate, radius = h * 0.3f; break;
        case ButtonStyle::Round: picture = "button_round", plain = kGold, radius = h * 0.5f; break;
        case ButtonStyle::Tile: picture = nullptr, plain = kStone, radius = 36.0f; break;
        case ButtonStyle::Plain: plain = {1, 1, 1, 0}; break;
    }
    img.sprite = picture ? UiSprite(picture) : nullptr;
    img.color = img.sprite ? Color{1, 1, 1, 1} : plain;
    img.cornerRadius = radius;
    Button& b = scene_.AddButton(o);
    b.handler = std::string(handler);
    b.arg = arg;
    Animator* press = nullptr;
    if (style != ButtonStyle::Plain) {
        press = &scene_.AddAnimator(o);
        press->AddClip(PressClip());
    }
    b.onClick = [press, fn = std::move(onClick)] {
        if (press) press->Play("Press");
        if (fn) fn();
    };
    return o;
}

Label* ScreenKit::Caption(SceneObject* button, std::string_view name, float fontSize, TextStyle style) {
    const Vec2 size = button->rect.size;
    const float margin = std::min(size.x, size.y) * 0.16f;
    return Text(button, name, {edge::Centre, {0, 4}, {std::max(1.0f, size.x - 2 * margin), std::max(1.0f, size.y - margin)}},
                fontSize, style);
}

Image* ScreenKit::Icon(SceneObject* button, std::string_view picture, float size, Vec2 offset) {
    return Picture(button, std::string(picture) + "Icon", {edge::Centre, offset, {size, size}}, picture);
}

SceneObject* ScreenKit::BackControl(SceneObject* safe, std::string_view icon) {
    UIController* ui = &ui_;
    SceneObject* back = AddButton(safe, "OnClickBack", -1, {edge::TopLeft, {30, -30}, {MIN_TOUCH + 10, MIN_TOUCH + 10}},
                                  ButtonStyle::Round, [ui] { ui->OnClickBack(); });
    Icon(back, icon, 90);
    return back;
}

Label* ScreenKit::CoinPill(SceneObject* parent, std::string_view name, const Anchor& at) {
    SceneObject* pill = Node(parent, name, at);
    Image& img = scene_.AddImage(pill);
    img.sprite = UiSprite("pill");
    img.color = img.sprite ? Color{1, 1, 1, 1} : kPlate;
    img.cornerRadius = at.size.y * 0.5f;
    const float h = at.size.y;
    Image* coin = Picture(pill, std::string(name) + "Coin", {edge::Left, {h * 0.12f, 0}, {h * 0.8f, h * 0.8f}}, "icon_coin",
                          kGold);
    coin->Owner().rect.pivot = edge::Left;
    coin->cornerRadius = h * 0.4f;
    Label* count = Text(pill, std::string(name) + "Text", {edge::Right, {-h * 0.3f, 0}, {at.size.x - h * 1.2f, h * 0.8f}},
                        h * 0.5f, TextStyle::Gold, "0");
    count->align = TextAlign::Left;
    ui_.coinsTexts.push_back(count);
    return count;
}

}  // namespace tornelo
