#pragma once
#include <string>

namespace tornelo {

// Plays the one background music clip.
class IMusicPlayer {
public:
    virtual ~IMusicPlayer() = default;
    // Loads the clip (a path below assets/); false when it cannot be read.
    virtual bool SetClip(const std::string& name) = 0;
    virtual void SetLoop(bool loop) = 0;
    virtual void Play() = 0;    // from the beginning
    virtual void Pause() = 0;   // keeps the position
    virtual void Resume() = 0;  // from where it was paused
    // Playing means started and not paused.
    virtual bool IsPlaying() const = 0;
    virtual bool IsPaused() const = 0;
};

}  // namespace tornelo
