#include "platform/audio/AudioSource.hpp"

#include <algorithm>

#include "platform/audio/AudioBackend.hpp"

namespace madobe {

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    // a player that leaves the scene falls silent, one-shots included
    Stop();
    for (const Shot& s : shots_) Audio::Backend().Stop(s.voice);
    shots_.clear();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    AudioBackend& backend = Audio::Backend();
    if (voice_ && backend.IsPlaying(voice_)) backend.SetVolume(voice_, volume_);
    for (const Shot& s : shots_) {
        if (backend.IsPlaying(s.voice)) backend.SetVolume(s.voice, volume_ * s.scale);
    }
}

void AudioSource::Play() {
    if (!clip || !isActiveAndEnabled()) return;
    Stop();
    voice_ = Audio::Backend().Play(*clip, volume_, loop);
}

void AudioSource::Stop() {
    if (voice_) Audio::Backend().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const { return voice_ && Audio::Backend().IsPlaying(voice_); }

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale) {
    if (!shot || !isActiveAndEnabled()) return;
    AudioBackend& backend = Audio::Backend();
    // forget the shots that have finished so the list stays short
    shots_.erase(std::remove_if(shots_.begin(), shots_.end(),
                                [&](const Shot& s) { return !backend.IsPlaying(s.voice); }),
                 shots_.end());
    const int voice = backend.Play(*shot, volume_ * volumeScale, false);
    if (voice) shots_.push_back({voice, volumeScale});
}

}  // namespace madobe
