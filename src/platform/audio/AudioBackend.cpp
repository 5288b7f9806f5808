/*
 * Keeps one process-wide sound back end that is never null: a silent one fills the slot at first
 * use and again when null is installed, so callers need no check.
 */
#include "platform/audio/AudioBackend.hpp"

#include "platform/audio/SilentAudioBackend.hpp"

namespace madobe {

namespace {
std::shared_ptr<AudioBackend>& Installed() {
    static std::shared_ptr<AudioBackend> backend = std::make_shared<SilentAudioBackend>();
    return backend;
}
}  // namespace

AudioBackend& Audio::Backend() { return *Installed(); }

void Audio::Install(std::shared_ptr<AudioBackend> backend) {
    Installed() = backend ? std::move(backend) : std::make_shared<SilentAudioBackend>();
}

std::shared_ptr<AudioClip> Audio::Load(const std::string& assetPath) { return Backend().Load(assetPath); }

}  // namespace madobe
