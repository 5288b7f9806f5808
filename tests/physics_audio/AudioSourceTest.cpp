/*
 * Checks sound playback in two ways. The AudioSource tests install a silent backend that records
 * each play, so voices, volumes and stops can be examined without a device. The gain test instead
 * decodes the real sound files with SDL_mixer and adds them up in memory, looking for samples that
 * hit the 16-bit limits.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/audio/AudioSource.hpp"
#include "platform/audio/MixerAudioBackend.hpp"
#include "platform/audio/SilentAudioBackend.hpp"
#include "platform/object/Assets.hpp"
#include "platform/object/World.hpp"

namespace madobe {
namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override { Audio::Install(backend); }
    // Runs before the members are destroyed, so the world shuts down with this backend already
    // uninstalled.
    void TearDown() override { Audio::Install(nullptr); }
    std::shared_ptr<SilentAudioBackend> backend = std::make_shared<SilentAudioBackend>();
    World world;
};

TEST_F(AudioSourceTest, OneShotsOverlapAndTheOwnClipRestarts) {
    auto& source = world.CreateObject("se").AddComponent<AudioSource>();
    auto pop = Audio::Load("sounds/se01.ogg");
    source.PlayOneShot(pop);
    source.PlayOneShot(pop, 0.5f);
    source.clip = Audio::Load("sounds/bgm_sill.ogg");
    source.loop = true;
    source.Play();
    source.Play();
    // Voices are numbered from 1 in play order while plays() is indexed from 0: the one-shots are
    // voices 1 and 2, the own clip is 3 and, restarted, 4. So plays()[3] describes voice 4, and
    // the later one-shot is voice 5.
    ASSERT_EQ(backend->plays().size(), 4u);
    EXPECT_TRUE(backend->IsPlaying(1)) << "restarting the own clip leaves the one-shots ringing";
    EXPECT_FALSE(backend->IsPlaying(3)) << "the first play of the own clip was restarted";
    EXPECT_FLOAT_EQ(backend->plays()[1].volume, 0.5f);
    EXPECT_TRUE(backend->plays()[3].loop);
    EXPECT_TRUE(source.isPlaying());
    backend->Advance(5);
    EXPECT_TRUE(source.isPlaying()) << "a looping clip keeps playing";
    source.PlayOneShot(pop);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FALSE(backend->IsPlaying(5)) << "Stop also cuts the one-shots still ringing";
}

TEST_F(AudioSourceTest, VolumeReachesPlayingVoicesAndDisablingSilences) {
    GameObject& obj = world.CreateObject("bgm");
    auto& source = obj.AddComponent<AudioSource>();
    source.clip = Audio::Load("sounds/bgm_sill.ogg");
    source.loop = true;
    source.Play();
    source.PlayOneShot(Audio::Load("sounds/se06.ogg"), 0.5f);
    source.SetVolume(0.4f);
    EXPECT_FLOAT_EQ(backend->VolumeOf(1), 0.4f);
    // A one-shot keeps its own scale under the source's volume: 0.5 * 0.4 = 0.2.
    EXPECT_FLOAT_EQ(backend->VolumeOf(2), 0.2f);
    source.SetVolume(3);
    EXPECT_FLOAT_EQ(source.volume(), 1.0f) << "volume is clamped to 0..1";
    obj.SetActive(false);
    EXPECT_FALSE(backend->IsPlaying(1));
    EXPECT_FALSE(backend->IsPlaying(2));
    source.PlayOneShot(Audio::Load("sounds/se06.ogg"));
    // Still the music and the first one-shot; the refused play is not even recorded.
    EXPECT_EQ(backend->plays().size(), 2u) << "an inactive player does not play";
}

}  // namespace
}  // namespace madobe


namespace madobe {
namespace {

// The effects that start together mixed the way the mixer does it (each voice added at its
// volume, the sum clipped), at the gain the game plays every voice with: not one sample clips.
TEST(MixerGainTest, EffectsThatStartTogetherNeverClip) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    // Loaded chunks are converted to the opened format, so asking for signed 16-bit here is what
    // lets the code below mix and read them as such.
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    const struct {
        const char* why;
        std::vector<const char*> sounds;
    } cases[] = {
        {"a sowing: its confirmation and the coins", {"sounds/se01.ogg", "sounds/se06.ogg"}},
        {"a bonus: confirmation, coins and the gain", {"sounds/se01.ogg", "sounds/se06.ogg", "sounds/se08.ogg"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<Mix_Chunk*> chunks;
        Uint32 longest = 0;
        for (const char* sound : c.sounds) {
            Mix_Chunk* chunk = Mix_LoadWAV(Assets::Path(sound).string().c_str());
            ASSERT_NE(chunk, nullptr) << sound << ": " << Mix_GetError();
            chunks.push_back(chunk);
            longest = std::max(longest, chunk->alen);
        }
        // As long as the longest sound and filled with zeros, which is silence in signed samples;
        // shorter sounds simply end earlier.
        std::vector<Uint8> sum(longest, 0);
        // Turns the gain into the mixer's integer scale, where MIX_MAX_VOLUME is 128: a gain of
        // 0.5 would give 64.
        const int volume = static_cast<int>(std::lround(MixerAudioBackend::kSumGain * MIX_MAX_VOLUME));
        for (Mix_Chunk* chunk : chunks) SDL_MixAudioFormat(sum.data(), chunk->abuf, AUDIO_S16SYS, chunk->alen, volume);
        int clipped = 0;
        for (std::size_t i = 0; i + 1 < sum.size(); i += 2) {
            Sint16 v = 0;
            std::memcpy(&v, &sum[i], 2);
            // The mixing call saturates instead of wrapping, so 20000 + 20000 is stored as 32767.
            // A sample at either limit is therefore counted as clipped, even if the sum landed
            // there exactly.
            if (v == 32767 || v == -32768) ++clipped;
        }
        EXPECT_EQ(clipped, 0);
        // Chunks are freed while the mixer is still open, and before the next case loads its own.
        for (Mix_Chunk* chunk : chunks) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
}  // namespace madobe
