#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.hpp"

namespace madobe {

// Plays nothing and remembers what it was asked to play. A voice counts as playing for its
// clip's length of frame time (or forever when looping) so callers see the same states.
class SilentAudioBackend : public AudioBackend {
public:
    struct PlayRecord {
        std::string path;
        float volume;
        bool loop;
    };

    std::shared_ptr<AudioClip> Load(const std::string& assetPath) override;
    int Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;

    // advances the pretend playback
    void Advance(float seconds);

    const std::vector<PlayRecord>& plays() const { return plays_; }
    void ClearPlays() { plays_.clear(); }
    float VolumeOf(int voice) const;

private:
    struct Voice {
        float remaining;
        float volume;
        bool loop;
    };
    std::vector<PlayRecord> plays_;
    std::map<int, Voice> voices_;
    int nextVoice_ = 1;
};

}  // namespace madobe
