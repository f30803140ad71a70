#pragma once
#include <memory>
#include <string>

#include "engine/FramePacer.h"
#include "engine/IBackend.h"
#include "platform/sdl/Box2dPhysics.h"
#include "platform/sdl/SdlEngine.h"

namespace tornelo {

class SdlApplication;
class SdlAudio;
class SystemUrlOpener;

// The desktop backend: an SDL window (offscreen when headless), SDL_mixer
// audio, the SQLite store, the system's address opener and Box2D physics.
class SdlBackend : public IBackend {
public:
    SdlBackend();
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    std::unique_ptr<IKeyValueStore> OpenStore(const std::string& path, std::string& warning) override;
    bool Init(const BackendConfig& config, AssetLibrary& assets, std::string& error) override;

    IMusicPlayer& Music() override;
    IEffectsPlayer& Effects() override;
    IApplication& App() override;
    IUrlOpener& Urls() override;
    IInput& Input() override { return engine_.Input(); }
    IPhysics& Physics() override { return physics_; }

    bool PumpEvents(Scene& scene, IAppEvents& events) override;
    void Tap(Scene& scene, float x, float y) override { engine_.Tap(scene, x, y); }
    void QueueBackKey() override { engine_.QueueBackKey(); }
    void AfterFrame() override;

    void Render(Scene& scene) override { engine_.Render(scene); }
    void Present() override { engine_.Present(); }
    bool Screenshot(const std::string& path, std::string& error) override { return engine_.Screenshot(path, error); }
    void Viewport(Vec2& origin, Vec2& size) const override;
    bool Headless() const override { return engine_.Headless(); }
    void Shutdown() override { engine_.Shutdown(); }
    void PaceFrame() override;
    bool Suspended() const override { return engine_.Suspended(); }
    void WaitForEvent() override;

    void DrainOpenedUrls(const std::function<void(const std::string&)>& visit) override;

    // Why a window cannot be shown here (no display, or SDL told to draw
    // offscreen); empty when it can.
    static std::string NoDisplayReason();

    SdlEngine& Engine() { return engine_; }

private:
    SdlEngine engine_;
    FramePacer pacer_;
    Box2dPhysics physics_;
    std::unique_ptr<SdlAudio> audio_;
    int pumps_ = 0;  // frames begun, counted up to two
    std::unique_ptr<SdlApplication> app_;
    std::unique_ptr<SystemUrlOpener> urls_;
};

}  // namespace tornelo
