#include "platform/sdl/SdlBackend.h"

#include <SDL.h>
#include <malloc.h>

#include "engine/AssetLibrary.h"
#include "platform/sdl/SdlApplication.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlRasterCache.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SqliteStore.h"
#include "platform/sdl/SystemUrlOpener.h"

namespace tornelo {

SdlBackend::SdlBackend() = default;

// The audio, application and opener go before the window and SDL itself.
SdlBackend::~SdlBackend() {
    urls_.reset();
    app_.reset();
    audio_.reset();
}

std::unique_ptr<IKeyValueStore> SdlBackend::OpenStore(const std::string& path, std::string& warning) {
    // The store says itself, on stderr, what went wrong at opening and later
    // (a full disk, writing working again): nothing is left for the caller.
    warning.clear();
    return SqliteStore::Open(path);
}

bool SdlBackend::Init(const BackendConfig& config, AssetLibrary& assets, std::string& error) {
    // Rasters, their compressed disk copies and decoded sounds are blocks of
    // hundreds of kilobytes to megabytes made on the picture workers' threads.
    // A fixed mmap threshold hands every block of 128 KB or more straight back
    // to the system when freed (glibc would otherwise raise the threshold after
    // the first such free and keep them in the heap), few arenas keep the
    // workers' freed space shared, and a low trim threshold gives back the top
    // of a heap once 1 MB of it is free.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024);
    mallopt(M_ARENA_MAX, 2);
    if (config.headless) {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    EngineConfig engineConfig;
    engineConfig.headless = config.headless;
    engineConfig.width = config.width;
    engineConfig.height = config.height;
    engineConfig.fontDir = config.fontDir;
    engineConfig.pictureCacheDir = SdlRasterCache::DefaultDiskDir();
    if (!engine_.Init(engineConfig, error)) return false;
    // With vsync presenting already waits; the pacer only steps in when it
    // does not (a driver that ignores it, a hidden window), a little early so
    // as never to miss a refresh.
    pacer_.SetPeriod(engine_.FramePeriod() - (engine_.Vsync() ? 0.001 : 0.0));
    engine_.Renderer().SetLibrary(&assets);

    audio_ = std::make_unique<SdlAudio>(assets.Root(), config.headless);
    app_ = std::make_unique<SdlApplication>(config.systemLanguage, config.date);
    urls_ = std::make_unique<SystemUrlOpener>(!config.headless);
    return true;
}

IMusicPlayer& SdlBackend::Music() { return *audio_; }
IEffectsPlayer& SdlBackend::Effects() { return *audio_; }
IApplication& SdlBackend::App() { return *app_; }
IUrlOpener& SdlBackend::Urls() { return *urls_; }

bool SdlBackend::PumpEvents(Scene& scene, IAppEvents& events) {
    // The audio device opens beside the game's set-up and its first frame:
    // taken in before the second frame (open by then), so that no frame of
    // play sees it arrive.
    if (pumps_ < 2 && ++pumps_ == 2) audio_->WaitOpened();
    return engine_.PumpEvents(scene, events);
}

void SdlBackend::AfterFrame() {
    audio_->PreloadOne();
    engine_.Renderer().CountFrame();
}

void SdlBackend::Viewport(Vec2& origin, Vec2& size) const { SdlEngine::Viewport(engine_.OutputSize(), origin, size); }

std::string SdlBackend::NoDisplayReason() {
    auto set = [](const char* name) {
        const char* v = SDL_getenv(name);
        return v && *v ? std::string(v) : std::string();
    };
    const std::string driver = set("SDL_VIDEODRIVER");
    // These draw nowhere: the game would run on unseen.
    if (SDL_strcasecmp(driver.c_str(), "dummy") == 0 || SDL_strcasecmp(driver.c_str(), "offscreen") == 0)
        return "SDL_VIDEODRIVER is " + driver + ", which shows no window";
    // Any other driver named outright (a console one, say) is left to try.
    if (driver.empty() && set("DISPLAY").empty() && set("WAYLAND_DISPLAY").empty())
        return "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return {};
}

void SdlBackend::PaceFrame() { pacer_.EndFrame(); }

void SdlBackend::WaitForEvent() {
    engine_.WaitForEvent(100);
    // The first frame after a pause runs at once.
    pacer_.Restart();
}

void SdlBackend::DrainOpenedUrls(const std::function<void(const std::string&)>& visit) {
    urls_->DrainOpened(visit);
}

}  // namespace tornelo
