#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cstdlib>
#include <string>

#include "platform/audio/MixerAudioBackend.hpp"

namespace madobe {
namespace {

// The real mixer on SDL's dummy sound device: what holds while the player is in another window.
TEST(MixerPauseTest, AwayEveryVoiceHoldsALoopStartsHeldAndAOneOffIsLeftOut) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    MixerAudioBackend mixer;
    std::string error;
    ASSERT_TRUE(mixer.Open(error)) << error;
    const auto music = mixer.Load("sounds/bgm_sill.ogg");
    const auto tap = mixer.Load("sounds/se00.ogg");
    ASSERT_TRUE(music && music->data && tap && tap->data);
    const int sill = mixer.Play(*music, 1, true);
    ASSERT_NE(sill, 0);
    const int hum = mixer.Play(*tap, 1, true);  // a looping effect on a channel of its own
    ASSERT_NE(hum, 0);
    const int channel = hum & 63;  // the low six bits are the channel
    EXPECT_EQ(Mix_Paused(channel), 0);
    EXPECT_EQ(Mix_PausedMusic(), 0);

    mixer.SetPaused(true);
    EXPECT_EQ(Mix_Paused(channel), 1);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    EXPECT_TRUE(mixer.IsPlaying(sill)) << "held music keeps its place";
    EXPECT_TRUE(mixer.IsPlaying(hum)) << "a held voice keeps its place";
    const int loop = mixer.Play(*tap, 1, true);
    ASSERT_NE(loop, 0);
    EXPECT_EQ(Mix_Paused(loop & 63), 1);
    EXPECT_EQ(mixer.Play(*tap, 1, false), 0) << "a sound nobody hears now would only play late";

    mixer.SetPaused(false);
    EXPECT_EQ(Mix_Paused(channel), 0);
    EXPECT_EQ(Mix_Paused(loop & 63), 0);
    EXPECT_EQ(Mix_PausedMusic(), 0);
    EXPECT_NE(mixer.Play(*tap, 1, false), 0);
}

// Music is read from its file as it plays, not decoded whole at load; the job's music takes
// the one music voice over from the sill's, and the sill's old voice no longer reaches it.
TEST(MixerPauseTest, MusicStreamsAndANewerMusicIsNotStoppedByTheOlderVoice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    MixerAudioBackend mixer;
    std::string error;
    ASSERT_TRUE(mixer.Open(error)) << error;
    const auto sill = mixer.Load("sounds/bgm_sill.ogg");
    const auto job = mixer.Load("sounds/bgm_job.ogg");
    ASSERT_TRUE(sill && sill->data && job && job->data);
    EXPECT_TRUE(sill->streamed);
    EXPECT_FALSE(mixer.Load("sounds/se00.ogg")->streamed);
    EXPECT_GT(sill->length, 1.0f) << "its length is known without decoding it";
    const int first = mixer.Play(*sill, 1, true);
    const int second = mixer.Play(*job, 0.5f, true);
    ASSERT_NE(first, 0);
    ASSERT_NE(second, 0);
    EXPECT_FALSE(mixer.IsPlaying(first));
    EXPECT_TRUE(mixer.IsPlaying(second));
    mixer.Stop(first);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    mixer.SetVolume(second, 0.25f);
    EXPECT_EQ(Mix_VolumeMusic(-1), 22) << "as soft as the channels, under the same master volume";
    mixer.Stop(second);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

}  // namespace
}  // namespace madobe
