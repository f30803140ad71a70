/*
 * Owns SDL's window or, headless, a picture in memory, and carries each frame through it. Init
 * creates the SDL renderer and the scene renderer on top of it, and must succeed before Render,
 * which uses the latter unchecked. PumpEvents turns SDL events into taps, back presses, pauses and
 * quitting; Render sets the scene's viewports and draws; Present shows the result in a window.
 * Screenshots are encoded to PNG in memory and then handed over for writing. Sizes and tap
 * positions are in renderer pixels, which may differ from window coordinates.
 */
#include "platform/sdl/SdlEngine.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstring>

#include "engine/Button.h"
#include "engine/FileReplace.h"
#include "engine/Scene.h"
#include "platform/sdl/SdlRenderer.h"

namespace tornelo {

namespace {

// An SDL stream that collects what is written into a string.
struct MemoryOut {
    std::string bytes;
    // Where the next write goes. A seek may put it beyond the end; the next write then fills the
    // gap with zeros through resize.
    size_t at = 0;
};

Sint64 MemorySize(SDL_RWops* rw) { return static_cast<Sint64>(static_cast<MemoryOut*>(rw->hidden.unknown.data1)->bytes.size()); }

// With 10 bytes held, an offset of -4 from the end gives position 6. SDL_SetError returns -1,
// which is how a stream reports a failed seek.
Sint64 MemorySeek(SDL_RWops* rw, Sint64 offset, int whence) {
    MemoryOut& m = *static_cast<MemoryOut*>(rw->hidden.unknown.data1);
    const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? static_cast<Sint64>(m.at)
                                                                           : static_cast<Sint64>(m.bytes.size());
    if (base + offset < 0) return SDL_SetError("seek before the start");
    m.at = static_cast<size_t>(base + offset);
    return static_cast<Sint64>(m.at);
}

// The stream is for writing only, so a read delivers no objects.
size_t MemoryRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

// Overwrites from the current position and grows the string only past its end: 10 bytes, position
// 8 and 4 bytes written give 12. The result counts objects, not bytes, as SDL expects.
size_t MemoryWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    MemoryOut& m = *static_cast<MemoryOut*>(rw->hidden.unknown.data1);
    const size_t n = size * count;
    if (m.bytes.size() < m.at + n) m.bytes.resize(m.at + n);
    std::memcpy(m.bytes.data() + m.at, data, n);
    m.at += n;
    return count;
}

// Frees the stream alone; the MemoryOut behind it lives on EncodePng's stack.
int MemoryClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

// On failure `out` keeps its old contents, since the bytes are moved into it only at the end.
bool EncodePng(SDL_Surface* surface, std::string& out) {
    MemoryOut memory;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return false;
    rw->size = MemorySize;
    rw->seek = MemorySeek;
    rw->read = MemoryRead;
    rw->write = MemoryWrite;
    rw->close = MemoryClose;
    rw->hidden.unknown.data1 = &memory;
    // The 1 makes SDL_image close the stream when done, so rw must not be used or freed after
    // this.
    if (IMG_SavePNG_RW(surface, rw, 1) != 0) return false;
    out = std::move(memory.bytes);
    return true;
}

}  // namespace

SdlEngine::SdlEngine() = default;

// Users go before what they use: the scene renderer before the SDL renderer, and that before the
// surface or window it draws into. The handles may be null here after an Init that failed part
// way.
SdlEngine::~SdlEngine() {
    renderer2d_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    IMG_Quit();
    if (TTF_WasInit()) TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// On failure returns false with `error` set and leaves whatever was already created to the
// destructor. Events are started even when headless, because quit requests arrive through them.
bool SdlEngine::Init(const EngineConfig& config, std::string& error) {
    headless_ = config.headless;
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start SDL: ") + SDL_GetError();
        return false;
    }
    if (TTF_Init() != 0) {
        error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        return false;
    }
    IMG_Init(IMG_INIT_PNG);
    // Pictures drawn larger or smaller than they were rasterised are filtered.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (headless_) {
        // No window: a software renderer draws into a picture in memory.
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, config.width, config.height, 32, SDL_PIXELFORMAT_ARGB8888);
        // A failure in either branch leaves renderer_ null and is reported by the common check
        // below.
        if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("cannot open the display: ") + SDL_GetError() + " (try --headless)";
            return false;
        }
        window_ = SDL_CreateWindow("Tornelo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                                   config.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (window_) {
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            // Without acceleration a software renderer is tried, and vsync is not asked for;
            // Vsync() reports what was really obtained.
            if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    if (!renderer_) {
        error = std::string("cannot create the renderer: ") + SDL_GetError();
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Headless runs wait for every picture, so each frame they draw is complete;
    // a window shows a picture as soon as it is ready instead of stalling.
    renderer2d_ = std::make_unique<SdlRenderer>(renderer_, config.fontDir, config.pictureCacheDir, headless_);
    if (surface_ && surface_->format->format == SDL_PIXELFORMAT_ARGB8888) renderer2d_->SetTarget(surface_);
    return renderer2d_->Ready(error);
}

// In pixels, not window units; 0 by 0 while there is no renderer.
Vec2 SdlEngine::OutputSize() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Limits the interface to a centred column no wider than 9:16. An output of 1920 x 1080 gives a
// column 607.5 wide starting at x = 656.25; a narrower output is used whole. The height test
// guards the division.
void SdlEngine::Viewport(Vec2 output, Vec2& origin, Vec2& size) {
    const float maxAspect = 9.0f / 16.0f;
    if (output.y > 0 && output.x / output.y > maxAspect) {
        size = {output.y * maxAspect, output.y};
        origin = {(output.x - size.x) * 0.5f, 0};
    } else {
        size = output;
        origin = {0, 0};
    }
}

// Takes renderer pixels; a point that hits no button does nothing.
void SdlEngine::Tap(Scene& scene, float x, float y) {
    if (Button* b = scene.HitTest(x, y)) b->onClick();
}

// Returns false once a quit was seen, though the rest of the queue is still handled in that call.
bool SdlEngine::PumpEvents(Scene& scene, IAppEvents& events) {
    // Sets the back key afresh on every call, so a press lasts until the next pump. A queued one
    // is used up here.
    input_.SetBackDown(pendingBack_);
    pendingBack_ = false;
    if (headless_) {
        // No window, so no events but one: SIGTERM or SIGINT (SDL turns each
        // into a quit request), which ends the game as a quit does.
        if (!SDL_QuitRequested()) return true;
        // SDL_QuitRequested only looks at the queue; unless removed, the same request would be
        // seen again on the next call.
        SDL_FlushEvent(SDL_QUIT);
        events.OnApplicationQuit();
        return false;
    }
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                events.OnApplicationQuit();
                open = false;
                break;
            case SDL_WINDOWEVENT: {
                // Kept from before the flags change, so that only an event that flips the combined
                // state is reported.
                const bool wasSuspended = Suspended();
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST: unfocused_ = true; break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: unfocused_ = false; break;
                    case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
                    case SDL_WINDOWEVENT_HIDDEN: hidden_ = true; break;
                    case SDL_WINDOWEVENT_SHOWN: hidden_ = false; break;
                    default: break;
                }
                // Losing focus and then being minimised is still one pause; the
                // resume comes once the window is back in every way.
                if (Suspended() != wasSuspended) events.OnApplicationPause(Suspended());
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
                // SDL also makes mouse events out of touches. Those are skipped, as SDL_FINGERDOWN
                // already taps for them and a button would be pressed twice.
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                    // Window coordinates to renderer pixels (high-DPI screens differ).
                    int ww = 1, wh = 1;
                    SDL_GetWindowSize(window_, &ww, &wh);
                    const Vec2 out = OutputSize();
                    // In a window 400 units wide with 800 pixels of output, a click at x = 100
                    // lands at 200.
                    Tap(scene, e.button.x * out.x / ww, e.button.y * out.y / wh);
                }
                break;
            case SDL_FINGERDOWN: {
                const Vec2 out = OutputSize();
                // Finger positions run from 0 to 1 across the window, so they scale by the output
                // size directly.
                Tap(scene, e.tfinger.x * out.x, e.tfinger.y * out.y);
                break;
            }
            case SDL_KEYDOWN:
                // A held key repeats; only its first press counts.
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                    input_.SetBackDown(true);
                } else if (e.key.keysym.sym == SDLK_SPACE || e.key.keysym.sym == SDLK_RETURN ||
                           e.key.keysym.sym == SDLK_KP_ENTER) {
                    // On a desktop the space bar stands for a tap on the playing field.
                    if (Button* b = scene.FindPressable("OnClickGameButton")) b->onClick();
                }
                break;
            default:
                break;
        }
    }
    return open;
}

// Drops the scene renderer only; the window and SDL stay until the destructor. Render must not be
// called afterwards.
void SdlEngine::Shutdown() { renderer2d_.reset(); }

void SdlEngine::WaitForEvent(int milliseconds) {
    // With a null event SDL leaves what arrived in the queue, for the next PumpEvents to handle.
    if (!headless_) SDL_WaitEventTimeout(nullptr, milliseconds);
}

// Seconds per refresh: 144 Hz gives about 0.0069. Headless, or when the display's rate is unknown,
// 60 Hz is assumed, which also keeps the division from zero.
double SdlEngine::FramePeriod() const {
    SDL_DisplayMode mode{};
    const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    // A failed display lookup gives a negative index; the first display is asked instead.
    const int hz = !headless_ && SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 &&
                           mode.refresh_rate > 0
                       ? mode.refresh_rate
                       : 60;
    return 1.0 / hz;
}

// Reads the flags of the renderer in use, since the one created may be the software fallback.
bool SdlEngine::Vsync() const {
    SDL_RendererInfo info{};
    return !headless_ && renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 &&
           (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

// The viewports are set before drawing, and on every frame, so a resized window takes effect at
// once.
void SdlEngine::Render(Scene& scene) {
    Vec2 origin, size;
    const Vec2 output = OutputSize();
    Viewport(output, origin, size);
    scene.SetViewport(origin, size);
    // The world fills the whole window whatever its shape; only the
    // interface keeps to its column.
    scene.SetWorldViewport({0, 0}, output);
    renderer2d_->Render(scene);
}

void SdlEngine::Present() {
    // The finished frame already lies in surface_, with no window to show it in.
    if (headless_) return;
    SDL_RenderPresent(renderer_);
}

// `pixels` needs room for `pitch` bytes times the output height. In a window, read after Render
// and before Present: SDL does not keep the back buffer's contents once presented.
bool SdlEngine::ReadPixels(void* pixels, int pitch) {
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
}

bool SdlEngine::Screenshot(const std::string& path, std::string& error) {
    if (surface_ && surface_->format->format == SDL_PIXELFORMAT_ARGB8888) {
        // Headless: the frame is already a picture in memory, encoded as it
        // stands rather than through a second full-screen copy of it.
        SDL_RenderFlush(renderer_);
        std::string png;
        if (!EncodePng(surface_, png)) {
            error = "cannot make screenshot " + path + ": " + SDL_GetError();
            return false;
        }
        if (!ReplaceFile(path, png, error)) {
            error = "cannot write screenshot " + error;
            return false;
        }
        return true;
    }
    const Vec2 out = OutputSize();
    const int w = static_cast<int>(out.x), h = static_cast<int>(out.y);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) {
        error = SDL_GetError();
        return false;
    }
    // The PNG is made in memory, then written whole or not at all: a full disk
    // never leaves half a picture behind.
    std::string png;
    // Encoding runs only if the pixels were read, so either failure ends in the one message below.
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
              EncodePng(shot, png);
    if (!ok) error = "cannot make screenshot " + path + ": " + SDL_GetError();
    SDL_FreeSurface(shot);
    // Writing is tried only with a complete PNG, and the surface is already freed by then, so no
    // return path leaks it.
    if (ok && !ReplaceFile(path, png, error)) {
        error = "cannot write screenshot " + error;
        ok = false;
    }
    return ok;
}

}  // namespace tornelo
