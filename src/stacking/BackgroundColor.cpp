#include "stacking/BackgroundColor.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

#include "engine/AssetLibrary.h"
#include "engine/JsonWriter.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "platform/IRandom.h"

namespace tornelo {

BackgroundColor* BackgroundColor::Instance = nullptr;

namespace {

const char* const kBackgrounds[] = {"sky/background_day.svg", "sky/background_evening.svg",
                                    "sky/background_dawn.svg", "sky/background_dusk.svg"};

bool ParseColour(const std::string& s, Color& c) {
    if (s.size() != 7 || s[0] != '#') return false;
    unsigned v = 0;
    for (size_t i = 1; i < 7; ++i) {
        const char ch = s[i];
        const int d = ch >= '0' && ch <= '9' ? ch - '0' : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                                                        : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10 : -1;
        if (d < 0) return false;
        v = v * 16 + static_cast<unsigned>(d);
    }
    c = {((v >> 16) & 0xff) / 255.0f, ((v >> 8) & 0xff) / 255.0f, (v & 0xff) / 255.0f, 1.0f};
    return true;
}

}  // namespace

bool BackgroundColor::ParseSky(const std::string& text, const std::string& file, AssetLibrary& assets, SkyLook& out,
                               std::string& error) {
    out = SkyLook{};
    int number = 0;
    auto fail = [&](const std::string& what) {
        error = file + ":" + std::to_string(number) + ": " + what;
        return false;
    };
    // A sky has hundreds of lines (every star is one): read a word at a time
    // from the text itself, with no stream made for each line.
    std::vector<std::string_view> words;
    words.reserve(8);
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; };
    auto toFloat = [](std::string_view word, float& v) {
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
        return ec == std::errc() && end == word.data() + word.size() && std::isfinite(v);
    };
    for (size_t at = 0; at <= text.size();) {
        size_t eol = text.find('\n', at);
        if (eol == std::string::npos) eol = text.size();
        const std::string_view line(text.data() + at, eol - at);
        at = eol + 1;
        if (eol == text.size() && line.empty()) break;
        ++number;
        words.clear();
        for (size_t i = 0; i < line.size();) {
            while (i < line.size() && isSpace(line[i])) ++i;
            size_t j = i;
            while (j < line.size() && !isSpace(line[j])) ++j;
            if (j > i) words.push_back(line.substr(i, j - i));
            i = j;
        }
        if (words.empty() || words[0][0] == '#') continue;
        const std::string_view kind = words[0];
        if (kind == "stop") {
            SkyGradient::Stop stop{};
            if (words.size() != 3 || !toFloat(words[1], stop.y) || !ParseColour(std::string(words[2]), stop.colour))
                return fail("expected: stop HEIGHT #rrggbb");
            if (!out.stops.empty() && stop.y < out.stops.back().y) return fail("stops must rise");
            out.stops.push_back(stop);
        } else if (kind == "scenery") {
            float y = 0, w = 0, h = 0;
            if (words.size() != 5 || !toFloat(words[2], y) || !toFloat(words[3], w) || !toFloat(words[4], h) || w <= 0 ||
                h <= 0)
                return fail("expected: scenery FILE HEIGHT WIDTH HEIGHT");
            out.scenery = assets.LoadSprite(std::string(words[1]), SpriteDrawMode::Crop);
            if (!out.scenery) return fail(assets.Error());
            out.sceneryPosition = {0, y};
            out.scenerySize = {w, h};
        } else if (kind == "detail") {
            SpriteBatch::Instance d;
            float alpha = 1;
            if (words.size() != 8 || !toFloat(words[2], d.position.x) || !toFloat(words[3], d.position.y) ||
                !toFloat(words[4], d.size.x) || !toFloat(words[5], d.size.y) || !ParseColour(std::string(words[6]), d.tint) ||
                !toFloat(words[7], alpha) || d.size.x <= 0 || d.size.y <= 0 || alpha < 0 || alpha > 1)
                return fail("expected: detail FILE X Y WIDTH HEIGHT #rrggbb ALPHA");
            d.tint.a = alpha;
            d.sprite = assets.LoadSprite(std::string(words[1]));
            if (!d.sprite) return fail(assets.Error());
            out.details.push_back(d);
        } else {
            return fail("unknown line '" + std::string(kind) + "'");
        }
    }
    if (out.stops.empty()) {
        number = 0;
        return fail("no stop: the sky has no colour");
    }
    return true;
}

BackgroundColor::BackgroundColor(Scene& scene, IRandom& random) : scene_(scene), random_(random) {}

bool BackgroundColor::Build(AssetLibrary& assets, std::string& error) {
    backgroundSprites.clear();
    looks_.clear();
    size_t mostStops = 0, mostDetails = 0;
    for (const char* name : kBackgrounds) {
        Sprite s = assets.LoadSprite(name);
        if (!s) {
            error = "missing or unreadable background picture assets/" + std::string(name) + ": " + assets.Error();
            return false;
        }
        backgroundSprites.push_back(s);
        std::string skyName(name);
        skyName.replace(skyName.size() - 4, 4, ".sky");
        std::ifstream file(assets.Root() + "/" + skyName);
        if (!file) {
            error = "missing sky description assets/" + skyName;
            return false;
        }
        std::stringstream text;
        text << file.rdbuf();
        SkyLook look;
        if (!ParseSky(text.str(), "assets/" + skyName, assets, look, error)) return false;
        mostStops = std::max(mostStops, look.stops.size());
        mostDetails = std::max(mostDetails, look.details.size());
        looks_.push_back(std::move(look));
    }
    object_ = scene_.CreateObject("BackgroundColor");
    object_->localPosition = {0, 80, 0};
    SpriteRenderer& r = scene_.AddSpriteRenderer(object_);
    r.drawSize = kDrawSize;
    r.sortingOrder = kSortingOrder;
    // The picture itself is never drawn whole: its parts below are.
    r.enabled = false;
    details_ = scene_.CreateObject("BackgroundDetails", object_);
    SpriteBatch& batch = scene_.AddSpriteBatch(details_);
    batch.sortingOrder = kSortingOrder;
    batch.nearestRaster = true;  // stars, wisps, suns and moons: no scaled copies
    batch.instances.reserve(mostDetails);
    scenery_ = scene_.CreateObject("BackgroundScenery", object_);
    scene_.AddSpriteRenderer(scenery_).sortingOrder = kSortingOrder + 1;
    scene_.Sky().anchor = object_;
    scene_.Sky().stops.reserve(mostStops);
    backgroundImage = &r;
    ShowBackground(0);  // the menu's sky until the first game picks one
    return true;
}

void BackgroundColor::Start() { backgroundImage = object_ ? object_->spriteRenderer() : nullptr; }

void BackgroundColor::ShowBackground(int index) {
    if (index < 0 || index >= static_cast<int>(backgroundSprites.size()) || !object_) return;
    object_->spriteRenderer()->sprite = backgroundSprites[index];
    const SkyLook& look = looks_[index];
    // Room for the largest sky was reserved: nothing is allocated here.
    scene_.Sky().stops.assign(look.stops.begin(), look.stops.end());
    details_->spriteBatch()->instances.assign(look.details.begin(), look.details.end());
    SpriteRenderer* hills = scenery_->spriteRenderer();
    hills->sprite = look.scenery;
    hills->drawSize = {kSceneryReach, look.scenerySize.y};
    scenery_->localPosition = {look.sceneryPosition.x, look.sceneryPosition.y, 0};
}

void BackgroundColor::InitBackgroundColor(IBuildingSprites* /*instanceBuild*/) {
    if (backgroundImage && !backgroundSprites.empty())
        ShowBackground(random_.Range(0, static_cast<int>(backgroundSprites.size())));
    if (object_) object_->localPosition = {0, 80, object_->localPosition.z};
}

void BackgroundColor::FollowCameraAfterLimit() {
    const float camera = scene_.MainCamera().position.y;
    if (camera >= 160.0f && object_) object_->localPosition = {0, camera - 80.0f, object_->localPosition.z};
}

void BackgroundColor::Dump(JsonWriter& json) const {
    json.BeginObject();
    json.Member("position", object_ ? object_->WorldPosition().xy() : Vec2{});
    json.Key("sprite");
    if (backgroundImage && backgroundImage->sprite) json.Value(backgroundImage->sprite->name);
    else json.Null();
    json.EndObject();
}

}  // namespace tornelo
