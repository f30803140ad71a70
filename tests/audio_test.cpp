// The SDL audio players on the silent device, as in headless runs and CI.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include "engine/AssetLibrary.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlMixer.h"

namespace tornelo {
namespace {

TEST(SdlAudio, EffectsOverlapInsteadOfCuttingEachOtherOff) {
    SdlAudio audio(AssetLibrary::DefaultRoot(), true);
    ASSERT_TRUE(audio.HasDevice()) << audio.Error();
    const AudioClip place = audio.LoadClip("sounds/sfx_10.wav");
    const AudioClip combo = audio.LoadClip("sounds/sfx_01.wav");
    ASSERT_GE(place, 0) << audio.Error();
    ASSERT_GE(combo, 0) << audio.Error();
    EXPECT_EQ(audio.LoadClip("sounds/sfx_10.wav"), place);  // loaded once
    audio.PlayOneShot(place, 1.0f);
    audio.PlayOneShot(combo, 1.0f);
    EXPECT_EQ(Mix_Playing(-1), 2);
    std::vector<AudioClip> played;
    audio.DrainPlayed([&](AudioClip c) { played.push_back(c); });
    EXPECT_EQ(played, (std::vector<AudioClip>{place, combo}));
    EXPECT_EQ(audio.LoadClip("sounds/no_such.wav"), -1);
    EXPECT_NE(audio.Error().find("no_such.wav"), std::string::npos);
}

TEST(SdlAudio, MusicPausedIsNotPlaying) {
    SdlAudio audio(AssetLibrary::DefaultRoot(), true);
    ASSERT_TRUE(audio.SetClip("music/theme.wav")) << audio.Error();
    EXPECT_FALSE(audio.IsPlaying());
    audio.Play();
    EXPECT_TRUE(audio.IsPlaying());
    audio.Pause();
    EXPECT_FALSE(audio.IsPlaying());
    EXPECT_TRUE(audio.IsPaused());
    audio.Resume();
    EXPECT_TRUE(audio.IsPlaying());
}

// The device opens beside the game's set-up: music asked for meanwhile is
// loaded and in the state asked for once it is open.
TEST(SdlAudio, MusicAskedForWhileTheDeviceOpensPlaysOnceItIs) {
    SdlAudio audio(AssetLibrary::DefaultRoot(), true);
    ASSERT_TRUE(audio.SetClip("music/theme.wav"));
    audio.Play();
    audio.Pause();
    ASSERT_TRUE(audio.HasDevice()) << audio.Error();
    EXPECT_TRUE(audio.IsPaused());
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    audio.Resume();
    EXPECT_TRUE(audio.IsPlaying());
    EXPECT_EQ(Mix_PausedMusic(), 0);
}

// Without SDL_mixer the game plays on silently; what could not be loaded is named.
TEST(SdlMixer, AMissingLibraryIsNamedAndTheRealOneHasEveryFunction) {
    SdlMixer mix;
    std::string error;
    EXPECT_FALSE(mix.Load(error, "libno-such-mixer.so.0"));
    EXPECT_NE(error.find("cannot load libno-such-mixer.so.0"), std::string::npos) << error;
    error.clear();
    ASSERT_TRUE(mix.Load(error)) << error;
    EXPECT_TRUE(mix.OpenAudio && mix.LoadMUS && mix.LoadWAV_RW && mix.PlayChannelTimed && mix.Volume);
}

}  // namespace
}  // namespace tornelo
