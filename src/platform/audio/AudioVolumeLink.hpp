#pragma once

#include "platform/audio/AudioSource.hpp"
#include "platform/object/Component.hpp"
#include "platform/object/Ref.hpp"

namespace madobe {

// Keeps one player's volume equal to another's, so a scene can let a single sound switch
// govern several players.
class AudioVolumeLink : public Component {
public:
    Ref<AudioSource> source;
    Ref<AudioSource> follower;

protected:
    void Update() override {
        AudioSource* s = source.Get();
        AudioSource* f = follower.Get();
        if (s && f && f->volume() != s->volume()) f->SetVolume(s->volume());
    }
};

}  // namespace madobe
