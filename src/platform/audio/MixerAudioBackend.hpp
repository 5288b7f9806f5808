#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.hpp"
#include "platform/audio/SoundDecoder.hpp"

namespace madobe {

// Sound through SDL_mixer: every voice is a mixer channel; a voice id carries the channel and
// the channel's play count, so a stale id never stops the sound that took its channel. Music
// (a sounds/bgm_ file) streams from its file through the mixer's one music voice instead of
// being decoded whole at load; a newer music takes that voice over. Effects are decoded on a
// worker thread; the first one on this thread, so the mixer's decoder for the format is set
// up before a worker and a music load can meet in it.
class MixerAudioBackend : public AudioBackend {
public:
    // Every voice is played this much softer: the mixer adds the voices up and clips the sum,
    // and three effects at their peaks at once (a sowing's confirmation, its coins and a gain)
    // must still fit.
    static constexpr float kSumGain = 0.7f;

    ~MixerAudioBackend() override;
    // false (and a message) when there is no sound device; the game then stays silent
    bool Open(std::string& error);

    std::shared_ptr<AudioClip> Load(const std::string& assetPath) override;
    int Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    void Update() override;
    std::size_t decoding() const override;
    // while the player is away every voice holds where it is; a loop started meanwhile waits
    // paused, a one-off sound is left out (it would only play late)
    void SetPaused(bool paused);
    bool paused() const { return paused_; }

private:
    int ChannelOf(int voice) const;
    bool IsCurrentMusic(int voice) const;
    std::unique_ptr<SoundDecoder> decoder_;
    // effects whose length is told once they are decoded
    std::vector<std::weak_ptr<AudioClip>> unmeasured_;
    bool decodedOne_ = false;
    bool open_ = false;
    bool paused_ = false;
    std::vector<int> plays_;  // per channel
    int musicPlays_ = 0;
    int frequency_ = 44100;
    int bytesPerFrame_ = 4;
};

}  // namespace madobe
