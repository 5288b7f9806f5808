#include "platform/audio/AudioSource.hpp"

#include <algorithm>

#include "platform/audio/AudioBackend.hpp"

namespace madobe {

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    // a player that leaves the scene falls silent
    Stop();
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
    // restarts the own clip; one-shots keep ringing
    if (voice_) Audio::Backend().Stop(voice_);
    voice_ = Audio::Backend().Play(*clip, volume_, loop);
}

// silences the player: its own clip and the one-shots it is still playing
void AudioSource::Stop() {
    AudioBackend& backend = Audio::Backend();
    if (voice_) backend.Stop(voice_);
    voice_ = 0;
    for (const Shot& s : shots_) backend.Stop(s.voice);
    shots_.clear();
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
