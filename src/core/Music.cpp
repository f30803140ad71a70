#include "core/Music.h"

#include "core/GamePreferences.h"
#include "platform/IMusicPlayer.h"

namespace tornelo {

Music* Music::Instance = nullptr;

void Music::PlayMusic() {
    if (GamePreferences::Instance->Music() == 1 && !musicSource.IsPlaying())
        musicSource.Play();
}

void Music::PauseMusicClip() {
    if (GamePreferences::Instance->Music() == 1) musicSource.Pause();
}

void Music::UnPauseMusicClip() {
    if (GamePreferences::Instance->Music() == 1) musicSource.Resume();
}

void Music::PlaySound(int index) {
    if (GamePreferences::Instance->Sound() != 1) return;
    if (index < 0 || index >= static_cast<int>(sounds.size())) return;
    soundSource.PlayOneShot(sounds[index], 1.0f);
}

}  // namespace tornelo
