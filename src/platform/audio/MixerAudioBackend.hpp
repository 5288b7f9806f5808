#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioBackend.hpp"

namespace madobe {

// Sound through SDL_mixer: every voice is a mixer channel; a voice id carries the channel and
// the channel's play count, so a stale id never stops the sound that took its channel.
class MixerAudioBackend : public AudioBackend {
public:
    ~MixerAudioBackend() override;
    // false (and a message) when there is no sound device; the game then stays silent
    bool Open(std::string& error);

    std::shared_ptr<AudioClip> Load(const std::string& assetPath) override;
    int Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;

private:
    int ChannelOf(int voice) const;
    bool open_ = false;
    std::vector<int> plays_;  // per channel
    int frequency_ = 44100;
    int bytesPerFrame_ = 4;
};

}  // namespace madobe
