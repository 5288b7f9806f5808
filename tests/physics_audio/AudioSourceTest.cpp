#include <gtest/gtest.h>

#include "platform/audio/AudioSource.hpp"
#include "platform/audio/SilentAudioBackend.hpp"
#include "platform/object/World.hpp"

namespace madobe {
namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override { Audio::Install(backend); }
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
    EXPECT_FLOAT_EQ(backend->VolumeOf(2), 0.2f);
    source.SetVolume(3);
    EXPECT_FLOAT_EQ(source.volume(), 1.0f) << "volume is clamped to 0..1";
    obj.SetActive(false);
    EXPECT_FALSE(backend->IsPlaying(1));
    EXPECT_FALSE(backend->IsPlaying(2));
    source.PlayOneShot(Audio::Load("sounds/se06.ogg"));
    EXPECT_EQ(backend->plays().size(), 2u) << "an inactive player does not play";
}

}  // namespace
}  // namespace madobe
