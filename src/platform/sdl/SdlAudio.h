#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/IEffectsPlayer.h"
#include "platform/IMusicPlayer.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace tornelo {

struct SdlMixer;

// Music and effects on SDL_mixer. Without an audio device it keeps working
// silently: the music still counts as playing or paused, effects are counted
// as played. The device opens on a thread of its own while the game sets
// itself up (SDL_mixer loaded then, not with the program); until it is open
// the music keeps its state as without a device and starts once it is.
class SdlAudio : public IMusicPlayer, public IEffectsPlayer {
public:
    // Starts opening the audio device (the "dummy" driver when `silent`).
    SdlAudio(std::string assetRoot, bool silent);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Both wait for the device to be opened (or not).
    bool HasDevice();
    const std::string& Error();

    bool SetClip(const std::string& name) override;
    void SetLoop(bool loop) override { loop_ = loop; }
    void Play() override;
    void Pause() override;
    void Resume() override;
    bool IsPlaying() const override;
    bool IsPaused() const override;
    // Waits for the device to be open (or known not to be), and catches the
    // music up with what was asked of it meanwhile.
    void WaitOpened();

    AudioClip LoadClip(const std::string& name) override;
    // Decodes one effect not yet decoded (the frame loop calls it once a
    // frame, so no frame pays for them all).
    void PreloadOne();
    void PlayOneShot(AudioClip clip, float volumeScale) override;

private:
    bool Decode(AudioClip clip);
    // On the opening thread: loads SDL_mixer and opens the device.
    void Open();
    // Opens the device in the form of the game's sounds; false when it will not open.
    bool OpenDevice();
    // True once the device is open or known not to be, the music then
    // caught up with what was asked of it meanwhile. Never waits.
    bool Ready();
    std::unique_ptr<SdlMixer> mix_;
    std::thread opening_;
    std::atomic<bool> opened_{false};  // set by the opening thread when done
    bool ready_ = false;               // opened_ seen and the thread joined
    bool loaded_ = false;              // SDL_mixer found (by the opening thread)
    bool subsystem_ = false;           // SDL's audio set up, to be closed
    std::string openError_;            // the opening thread's, until joined
    std::string clip_;                 // the music asked for before the device was open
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
