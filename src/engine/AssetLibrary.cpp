#include "engine/AssetLibrary.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifndef TORNELO_ASSET_DIR
#define TORNELO_ASSET_DIR "assets"
#endif

namespace tornelo {

namespace {

bool EndsWith(const std::string& s, const char* suffix) {
    const size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// Value of attribute `attr` inside the first <svg ...> tag, or empty.
std::string SvgAttribute(const std::string& text, const char* attr) {
    const size_t tag = text.find("<svg");
    if (tag == std::string::npos) return {};
    const size_t end = text.find('>', tag);
    const std::string head = text.substr(tag, end == std::string::npos ? std::string::npos : end - tag);
    const std::string key = std::string(" ") + attr + "=";
    size_t at = head.find(key);
    if (at == std::string::npos) {
        const std::string alt = std::string("\n") + attr + "=";
        at = head.find(alt);
        if (at == std::string::npos) return {};
    }
    at += key.size();
    if (at >= head.size()) return {};
    const char quote = head[at];
    if (quote != '"' && quote != '\'') return {};
    const size_t close = head.find(quote, at + 1);
    if (close == std::string::npos) return {};
    return head.substr(at + 1, close - at - 1);
}

}  // namespace

bool ReadPictureSize(const std::string& path, int& width, int& height, std::string& error) {
    // Hundreds of pictures are looked at when the game starts: the head of
    // each file is read in one go, with no stream made for it.
    const bool png = EndsWith(path, ".png"), svg = EndsWith(path, ".svg");
    if (!png && !svg) {
        error = "unsupported picture type (want .svg or .png): " + path;
        return false;
    }
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) {
        error = "cannot open picture " + path;
        return false;
    }
    // The size stands in the opening tag (or the PNG's header): the head of
    // the file is enough.
    char head[4096];
    const size_t got = std::fread(head, 1, png ? 24 : sizeof head, in);
    std::fclose(in);
    if (png) {
        const auto* b = reinterpret_cast<const unsigned char*>(head);
        if (got < 24 || std::memcmp(b + 1, "PNG", 3) != 0) {
            error = "not a PNG picture: " + path;
            return false;
        }
        width = (b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19];
        height = (b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23];
        return width > 0 && height > 0;
    }
    const std::string text(head, got);
    float w = 0, h = 0;
    const std::string viewBox = SvgAttribute(text, "viewBox");
    if (!viewBox.empty()) {
        // "x y width height", by spaces or commas.
        float v[4] = {};
        const char* at = viewBox.c_str();
        int n = 0;
        for (; n < 4; ++n) {
            while (*at == ' ' || *at == ',' || *at == '\t' || *at == '\n' || *at == '\r') ++at;
            char* to = nullptr;
            v[n] = std::strtof(at, &to);
            if (to == at) break;
            at = to;
        }
        if (n == 4) {
            w = v[2];
            h = v[3];
        }
    } else {
        w = std::strtof(SvgAttribute(text, "width").c_str(), nullptr);
        h = std::strtof(SvgAttribute(text, "height").c_str(), nullptr);
    }
    if (!(w > 0 && h > 0)) {
        error = "SVG picture without a usable viewBox: " + path;
        return false;
    }
    width = static_cast<int>(w + 0.5f);
    height = static_cast<int>(h + 0.5f);
    return true;
}


AssetLibrary::AssetLibrary(std::string assetRoot) : root_(std::move(assetRoot)) {}

std::string AssetLibrary::DefaultRoot() {
    if (const char* env = std::getenv("TORNELO_ASSETS"); env && *env) return env;
    return TORNELO_ASSET_DIR;
}

Sprite AssetLibrary::Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

Sprite AssetLibrary::LoadSprite(const std::string& name, SpriteDrawMode mode, float sliceLeft,
                                float sliceRight) {
    if (Sprite s = Find(name)) return s;
    if (name.find("..") != std::string::npos || (!name.empty() && name[0] == '/')) {
        error_ = "picture name leaves the asset folder: " + name;
        return nullptr;
    }
    SpriteAsset asset;
    asset.name = name;
    asset.path = root_ + "/" + name;
    asset.mode = mode;
    asset.sliceLeft = sliceLeft;
    asset.sliceRight = sliceRight;
    if (!ReadPictureSize(asset.path, asset.width, asset.height, error_)) return nullptr;
    sprites_.push_back(std::move(asset));
    const SpriteAsset* handle = &sprites_.back();
    byName_.emplace(name, handle);
    return handle;
}

}  // namespace tornelo
