#pragma once
#include <string>

namespace tornelo {

// A loaded sound effect; -1 is no clip.
using AudioClip = int;

// Plays short clips once each, several at a time, on top of each other.
class IEffectsPlayer {
public:
    virtual ~IEffectsPlayer() = default;
    // Loads a clip (a path below assets/); -1 when it cannot be read.
    virtual AudioClip LoadClip(const std::string& name) = 0;
    virtual void PlayOneShot(AudioClip clip, float volumeScale) = 0;

    // The clips started since the last call, oldest first, for the QA dump.
    // Calls `visit` for each and forgets them.
    template <typename F>
    void DrainPlayed(F&& visit) {
        for (int i = 0; i < playedCount_; ++i) visit(played_[i]);
        playedCount_ = 0;
    }

protected:
    void RecordPlayed(AudioClip clip) {
        if (playedCount_ < kHistory) played_[playedCount_++] = clip;
    }

private:
    static constexpr int kHistory = 256;
    AudioClip played_[kHistory] = {};
    int playedCount_ = 0;
};

}  // namespace tornelo
