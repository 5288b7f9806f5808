#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.hpp"

namespace madobe {

// What plays sound: SDL_mixer in the game, a silent recorder in tests and headless runs.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // loads a clip; null if the file cannot be read
    virtual std::shared_ptr<AudioClip> Load(const std::string& assetPath) = 0;
    // starts a voice and returns its id (0 when nothing could play)
    virtual int Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    // called once per frame so voices that ended can be recycled
    virtual void Update() {}
    // clips loaded and still being decoded (a scene that must be complete waits for none)
    virtual std::size_t decoding() const { return 0; }
};

// Which back end the game uses; the silent one until the front end installs another.
class Audio {
public:
    static AudioBackend& Backend();
    static void Install(std::shared_ptr<AudioBackend> backend);
    static std::shared_ptr<AudioClip> Load(const std::string& assetPath);
};

}  // namespace madobe
