#include "platform/audio/MixerAudioBackend.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/log/Log.hpp"
#include "platform/object/Assets.hpp"

namespace madobe {

namespace {
constexpr int kChannels = 32;
constexpr int kChannelBits = 6;  // 64 > kChannels

int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

MixerAudioBackend::~MixerAudioBackend() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no sound: ") + SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = std::string("no sound: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    plays_.assign(kChannels, 0);
    Uint16 format = 0;
    int channels = 2;
    Mix_QuerySpec(&frequency_, &format, &channels);
    bytesPerFrame_ = std::max(1, (SDL_AUDIO_BITSIZE(format) / 8) * channels);
    open_ = true;
    return true;
}

std::shared_ptr<AudioClip> MixerAudioBackend::Load(const std::string& assetPath) {
    auto clip = std::make_shared<AudioClip>();
    clip->path = assetPath;
    if (!open_) return clip;
    Mix_Chunk* chunk = Mix_LoadWAV(Assets::Path(assetPath).string().c_str());
    if (!chunk) {
        Log::Error("cannot load sound " + Assets::Path(assetPath).string() + ": " + Mix_GetError());
        return clip;
    }
    clip->length = static_cast<float>(chunk->alen) / static_cast<float>(bytesPerFrame_ * frequency_);
    clip->data = std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
    return clip;
}

int MixerAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    if (!open_ || !clip.data) return 0;
    auto* chunk = static_cast<Mix_Chunk*>(clip.data.get());
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0;
    Mix_Volume(channel, MixVolume(volume));
    ++plays_[channel];
    return ((plays_[channel] & 0xffffff) << kChannelBits) | channel;
}

int MixerAudioBackend::ChannelOf(int voice) const {
    if (!open_ || voice <= 0) return -1;
    const int channel = voice & ((1 << kChannelBits) - 1);
    if (channel >= kChannels) return -1;
    return ((plays_[channel] & 0xffffff) == (voice >> kChannelBits)) ? channel : -1;
}

void MixerAudioBackend::Stop(int voice) {
    if (const int ch = ChannelOf(voice); ch >= 0) Mix_HaltChannel(ch);
}

void MixerAudioBackend::SetVolume(int voice, float volume) {
    if (const int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

bool MixerAudioBackend::IsPlaying(int voice) const {
    const int ch = ChannelOf(voice);
    return ch >= 0 && Mix_Playing(ch) != 0;
}

}  // namespace madobe
