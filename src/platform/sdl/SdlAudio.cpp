#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <cstdio>

#include "platform/sdl/SdlMixer.h"

namespace tornelo {

SdlAudio::SdlAudio(std::string assetRoot, bool silent)
    : mix_(std::make_unique<SdlMixer>()), root_(std::move(assetRoot)) {
    // SDL's own set-up stays on this thread (it is not made to run beside
    // the video's); only loading SDL_mixer and opening the device go aside.
    if (silent) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        // No sound card: try the silent driver before giving up on a device.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error_ = std::string("cannot start SDL's audio: ") + SDL_GetError();
            opened_ = true;
            return;
        }
    }
    subsystem_ = true;
    opening_ = std::thread([this] {
        Open();
        opened_.store(true, std::memory_order_release);
    });
}

void SdlAudio::Open() {
    if (!mix_->Load(openError_)) return;
    loaded_ = true;
    // Every effect and the music are 16-bit mono recordings: a device of the
    // same form keeps the decoded effects at their own size (a stereo device
    // would double each one in memory) and plays them unchanged.
    open_ = OpenDevice();  // if not, the silent driver is tried after
}

bool SdlAudio::OpenDevice() {
    if (mix_->OpenAudio(44100, AUDIO_S16SYS, 1, 1024) != 0) return false;
    mix_->AllocateChannels(24);
    return true;
}

bool SdlAudio::Ready() {
    if (ready_) return true;
    if (!opened_.load(std::memory_order_acquire)) return false;
    WaitOpened();
    return true;
}

void SdlAudio::WaitOpened() {
    if (ready_) return;
    if (opening_.joinable()) opening_.join();
    ready_ = true;
    if (!openError_.empty()) error_ = openError_;  // SDL_mixer missing or broken
    if (!open_ && loaded_) {
        // The device would not open: the silent driver instead.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        open_ = subsystem_ && OpenDevice();
        if (!open_) error_ = std::string("cannot open an audio device: ") + SDL_GetError();
    }
    if (!open_) {
        // Without a device the game plays on silently, and says why once.
        std::fprintf(stderr, "tornelo: no sound: %s\n", error_.c_str());
        return;
    }
    // What the music was asked to do meanwhile, now with a device.
    if (!clip_.empty()) {
        std::string name;
        name.swap(clip_);
        SetClip(name);
    }
    if (started_ && music_) {
        mix_->PlayMusic(music_, loop_ ? -1 : 1);
        if (paused_) mix_->PauseMusic();
    }
}

bool SdlAudio::HasDevice() {
    WaitOpened();
    return open_;
}

const std::string& SdlAudio::Error() {
    WaitOpened();
    return error_;
}

SdlAudio::~SdlAudio() {
    WaitOpened();
    if (open_) {
        mix_->HaltChannel(-1);
        mix_->HaltMusic();
    }
    if (music_) mix_->FreeMusic(music_);
    for (Mix_Chunk* c : chunks_)
        if (c) mix_->FreeChunk(c);
    if (open_) mix_->CloseAudio();
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::SetClip(const std::string& name) {
    if (!Ready()) {
        clip_ = name;  // loaded once the device is open
        return true;
    }
    clip_.clear();
    if (!open_) return true;  // nothing to load into; state is still kept
    if (music_) mix_->FreeMusic(music_);
    music_ = mix_->LoadMUS((root_ + "/" + name).c_str());
    if (!music_) {
        error_ = "cannot load music " + name + ": " + SDL_GetError();
        return false;
    }
    return true;
}

void SdlAudio::Play() {
    started_ = true;
    paused_ = false;
    if (Ready() && open_ && music_) mix_->PlayMusic(music_, loop_ ? -1 : 1);
}

void SdlAudio::Pause() {
    if (!started_) return;
    paused_ = true;
    if (Ready() && open_) mix_->PauseMusic();
}

void SdlAudio::Resume() {
    if (!started_) return;
    paused_ = false;
    if (Ready() && open_) mix_->ResumeMusic();
}

// Mix_PlayingMusic() stays 1 while paused, so pausing is asked separately.
bool SdlAudio::IsPlaying() const {
    if (ready_ && open_ && music_) return mix_->PlayingMusic() != 0 && mix_->PausedMusic() == 0;
    return started_ && !paused_;
}

bool SdlAudio::IsPaused() const {
    if (ready_ && open_ && music_) return mix_->PlayingMusic() != 0 && mix_->PausedMusic() != 0;
    return started_ && paused_;
}

AudioClip SdlAudio::LoadClip(const std::string& name) {
    for (size_t i = 0; i < clipNames_.size(); ++i)
        if (clipNames_[i] == name) return static_cast<AudioClip>(i);
    // Only checked here; decoding waits for PreloadOne() or the first play,
    // so the game starts without decoding every effect first.
    SDL_RWops* probe = SDL_RWFromFile((root_ + "/" + name).c_str(), "rb");
    if (!probe) {
        error_ = "cannot open sound " + name;
        return -1;
    }
    SDL_RWclose(probe);
    chunks_.push_back(nullptr);
    clipNames_.push_back(name);
    return static_cast<AudioClip>(chunks_.size() - 1);
}

bool SdlAudio::Decode(AudioClip clip) {
    if (!ready_ || !open_ || chunks_[clip]) return true;
    chunks_[clip] = mix_->LoadWAV_RW(SDL_RWFromFile((root_ + "/" + clipNames_[clip]).c_str(), "rb"), 1);
    if (!chunks_[clip]) {
        error_ = "cannot load sound " + clipNames_[clip] + ": " + SDL_GetError();
        clipNames_[clip] += " (unreadable)";
        return false;
    }
    return true;
}

void SdlAudio::PreloadOne() {
    if (!Ready() || !open_) return;
    for (; preloaded_ < chunks_.size(); ++preloaded_) {
        if (!chunks_[preloaded_] && clipNames_[preloaded_].find(" (unreadable)") == std::string::npos) {
            Decode(static_cast<AudioClip>(preloaded_++));
            return;
        }
    }
}

void SdlAudio::PlayOneShot(AudioClip clip, float volumeScale) {
    if (clip < 0 || clip >= static_cast<AudioClip>(chunks_.size())) return;
    RecordPlayed(clip);
    if (!Ready() || !open_ || !Decode(clip)) return;  // before the device is open: not heard
    Mix_Chunk* chunk = chunks_[clip];
    const int channel = mix_->PlayChannelTimed(-1, chunk, 0, -1);
    if (channel >= 0) mix_->Volume(channel, static_cast<int>(MIX_MAX_VOLUME * (volumeScale < 0 ? 0 : volumeScale > 1 ? 1 : volumeScale)));
}

}  // namespace tornelo
