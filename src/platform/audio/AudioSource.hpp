#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.hpp"
#include "platform/object/Component.hpp"

namespace madobe {

// A sound player on an object: its own clip (Play/Stop) and any number of overlapping
// one-shots. Volume applies to both, also while they play.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool playOnAwake = false;

    float volume() const { return volume_; }
    void SetVolume(float volume);

    void Play();
    void Stop();  // the own clip and every one-shot
    bool isPlaying() const;
    void PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale = 1.0f);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    float volume_ = 1;
    int voice_ = 0;
    struct Shot {
        int voice;
        float scale;
    };
    std::vector<Shot> shots_;
};

}  // namespace madobe
