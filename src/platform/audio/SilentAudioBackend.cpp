/*
 * Stands in for a sound device by keeping a table of voices: Play adds one, Stop removes it, and
 * Advance counts the others down by the time it is given.
 */
#include "platform/audio/SilentAudioBackend.hpp"

namespace madobe {

std::shared_ptr<AudioClip> SilentAudioBackend::Load(const std::string& assetPath) {
    auto clip = std::make_shared<AudioClip>();
    clip->path = assetPath;
    // No file is read, so each clip lasts one second.
    clip->length = 1.0f;
    return clip;
}

int SilentAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    plays_.push_back({clip.path, volume, loop});
    // Ids start at 1, leaving 0 unused.
    const int id = nextVoice_++;
    voices_[id] = {clip.length, volume, loop};
    return id;
}

void SilentAudioBackend::Stop(int voice) { voices_.erase(voice); }

void SilentAudioBackend::SetVolume(int voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

bool SilentAudioBackend::IsPlaying(int voice) const { return voices_.count(voice) != 0; }

float SilentAudioBackend::VolumeOf(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0f : it->second.volume;
}

void SilentAudioBackend::Advance(float seconds) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        // Loops are not counted down; a one-second voice goes on the second step of 0.6.
        if (!it->second.loop) it->second.remaining -= seconds;
        if (!it->second.loop && it->second.remaining <= 0) {
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace madobe
