#pragma once
#include <string>
#include <vector>

#include "platform/IEffectsPlayer.h"
#include "platform/IMusicPlayer.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace tornelo {

// Music and effects on SDL_mixer. Without an audio device it keeps working
// silently: the music still counts as playing or paused, effects are counted
// as played.
class SdlAudio : public IMusicPlayer, public IEffectsPlayer {
public:
    // Opens the audio device (the "dummy" driver when `silent`).
    SdlAudio(std::string assetRoot, bool silent);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool HasDevice() const { return open_; }
    const std::string& Error() const { return error_; }

    bool SetClip(const std::string& name) override;
    void SetLoop(bool loop) override { loop_ = loop; }
    void Play() override;
    void Pause() override;
    void Resume() override;
    bool IsPlaying() const override;
    bool IsPaused() const override;

    AudioClip LoadClip(const std::string& name) override;
    // Decodes one effect not yet decoded (the frame loop calls it once a
    // frame, so no frame pays for them all).
    void PreloadOne();
    void PlayOneShot(AudioClip clip, float volumeScale) override;

private:
    bool Decode(AudioClip clip);
    std::string root_;
    size_t preloaded_ = 0;
    std::string error_;
    bool open_ = false;
    bool loop_ = true;
    Mix_Music* music_ = nullptr;
    // Without a device: what the music would be doing.
    bool started_ = false;
    bool paused_ = false;
    std::vector<Mix_Chunk*> chunks_;
    std::vector<std::string> clipNames_;
};

}  // namespace tornelo
