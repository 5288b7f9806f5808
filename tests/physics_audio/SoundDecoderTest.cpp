#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/MixerAudioBackend.hpp"

namespace madobe {
namespace {

// The real mixer on SDL's dummy sound device: effects are decoded off the loading thread, every
// one of them plays once asked (waiting for its decode), a missing file plays nothing, and once
// each has been played none is left decoding.
TEST(SoundDecoderTest, EffectsDecodedOnTheWorkerPlayAndAMissingOnePlaysNothing) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    MixerAudioBackend mixer;
    std::string error;
    ASSERT_TRUE(mixer.Open(error)) << error;
    std::vector<std::shared_ptr<AudioClip>> effects;
    for (const char* file : {"sounds/se00.ogg", "sounds/se01.ogg", "sounds/se02.ogg", "sounds/job_pop.ogg",
                             "sounds/job_coin.ogg"}) {
        effects.push_back(mixer.Load(file));
        ASSERT_TRUE(effects.back() && effects.back()->data) << file;
        EXPECT_FALSE(effects.back()->streamed) << file;
    }
    const auto missing = mixer.Load("sounds/none.ogg");
    for (const auto& clip : effects) {
        const int voice = mixer.Play(*clip, 1, false);
        EXPECT_NE(voice, 0) << clip->path;
        mixer.Stop(voice);
    }
    EXPECT_EQ(mixer.Play(*missing, 1, false), 0);
    EXPECT_EQ(mixer.decoding(), 0u);
    mixer.Update();
    for (const auto& clip : effects) EXPECT_GT(clip->length, 0.0f) << clip->path << " is measured once decoded";
}

}  // namespace
}  // namespace madobe
