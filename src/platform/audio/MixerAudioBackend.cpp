/*
 * Plays music and effects through SDL_mixer. Open sets up the device, the decoder and the figures
 * Load, Update and Play depend on; until it succeeds, Load gives clips without data and Play
 * returns 0. Load passes effects to the decoder, and Update fills in their lengths as they finish.
 * Play packs a channel and its play count into the voice id, which Stop, SetVolume and IsPlaying
 * take apart again and ignore once the count has moved on.
 */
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
// The six low bits hold 0 to 63: effects use 0 to 31 and music takes 63, so neither can be
// mistaken for the other.
constexpr int kMusicVoice = (1 << kChannelBits) - 1;  // the channel part of a music voice

bool IsMusicFile(const std::string& assetPath) {
    // Only the file name counts: in sounds/bgm_a.ogg the last slash is at 6, so the comparison
    // starts at 7.
    const std::size_t slash = assetPath.find_last_of('/');
    return assetPath.compare(slash == std::string::npos ? 0 : slash + 1, 4, "bgm_") == 0;
}

// Clamped to 0..1, then rounded to the mixer's 0..128 steps: 0.7 gives 89.6 and so 90.
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

MixerAudioBackend::~MixerAudioBackend() {
    if (!open_) return;
    decoder_.reset();  // its worker uses the mixer
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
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
        // Undone here because the destructor does nothing while open_ is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    Mix_MasterVolume(MixVolume(kSumGain));
    plays_.assign(kChannels, 0);
    Uint16 format = 0;
    int channels = 2;
    Mix_QuerySpec(&frequency_, &format, &channels);
    // 16-bit stereo gives 16 / 8 * 2 = 4. At least 1, since Update divides by it.
    bytesPerFrame_ = std::max(1, (SDL_AUDIO_BITSIZE(format) / 8) * channels);
    decoder_ = std::make_unique<SoundDecoder>();
    open_ = true;
    return true;
}

std::shared_ptr<AudioClip> MixerAudioBackend::Load(const std::string& assetPath) {
    auto clip = std::make_shared<AudioClip>();
    clip->path = assetPath;
    if (!open_) return clip;
    if (IsMusicFile(assetPath)) {
        Mix_Music* music = Mix_LoadMUS(Assets::Path(assetPath).string().c_str());
        if (!music) {
            Log::Error("cannot load sound " + Assets::Path(assetPath).string() + ": " + Mix_GetError());
            return clip;
        }
        // SDL_mixer answers -1 when it cannot tell the duration; that becomes 0.
        clip->length = static_cast<float>(std::max(0.0, Mix_MusicDuration(music)));
        clip->streamed = true;
        clip->data = std::shared_ptr<void>(music, [](void* m) { Mix_FreeMusic(static_cast<Mix_Music*>(m)); });
        return clip;
    }
    std::shared_ptr<SoundDecoder::Sound> sound = decoder_->Decode(Assets::Path(assetPath).string(), !decodedOne_);
    decodedOne_ = true;
    clip->data = sound;
    unmeasured_.push_back(clip);
    // An effect that is already decoded, as the first one is, gets its length before the clip is
    // returned.
    Update();
    return clip;
}

void MixerAudioBackend::Update() {
    std::erase_if(unmeasured_, [&](const std::weak_ptr<AudioClip>& weak) {
        const std::shared_ptr<AudioClip> clip = weak.lock();
        if (!clip) return true;
        auto* sound = static_cast<SoundDecoder::Sound*>(clip->data.get());
        // Asked before Get(), which would otherwise wait here for the worker.
        if (!sound->done()) return false;
        if (const Mix_Chunk* chunk = sound->Get()) {
            // The samples were converted to the device's format on loading, so its figures apply:
            // 88200 bytes / (4 * 44100) is half a second.
            clip->length = static_cast<float>(chunk->alen) / static_cast<float>(bytesPerFrame_ * frequency_);
        }
        return true;
    });
}

std::size_t MixerAudioBackend::decoding() const { return decoder_ ? decoder_->pending() : 0; }

int MixerAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    if (!open_ || !clip.data || (paused_ && !loop)) return 0;
    if (clip.streamed) {
        Mix_VolumeMusic(MixVolume(volume * kSumGain));  // the master volume reaches only the channels
        // A single play is 1 here but 0 in Mix_PlayChannel, which counts the repeats after the
        // first.
        if (Mix_PlayMusic(static_cast<Mix_Music*>(clip.data.get()), loop ? -1 : 1) != 0) return 0;
        if (paused_) Mix_PauseMusic();
        ++musicPlays_;
        return ((musicPlays_ & 0xffffff) << kChannelBits) | kMusicVoice;
    }
    Mix_Chunk* chunk = static_cast<SoundDecoder::Sound*>(clip.data.get())->Get();  // waits if still decoding
    if (!chunk) return 0;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // The mixer gives -1 when all its channels are busy; the sound is then dropped.
    if (channel < 0 || channel >= kChannels) return 0;
    if (paused_) Mix_Pause(channel);
    // A channel keeps its volume from one sound to the next, so it is set on every play.
    Mix_Volume(channel, MixVolume(volume));
    ++plays_[channel];
    // 24 bits of count above 6 of channel stay within a positive int: the fifth play on channel 3
    // is 5 * 64 + 3 = 323.
    return ((plays_[channel] & 0xffffff) << kChannelBits) | channel;
}

void MixerAudioBackend::SetPaused(bool paused) {
    if (!open_ || paused == paused_) return;
    paused_ = paused;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

bool MixerAudioBackend::IsCurrentMusic(int voice) const {
    return open_ && voice > 0 && (voice & kMusicVoice) == kMusicVoice &&
           (voice >> kChannelBits) == (musicPlays_ & 0xffffff);
}

int MixerAudioBackend::ChannelOf(int voice) const {
    if (!open_ || voice <= 0) return -1;
    const int channel = voice & ((1 << kChannelBits) - 1);
    if (channel >= kChannels) return -1;
    // 323 splits into channel 3 and count 5; once channel 3 has played a sixth sound the counts
    // differ and the id is stale.
    return ((plays_[channel] & 0xffffff) == (voice >> kChannelBits)) ? channel : -1;
}

void MixerAudioBackend::Stop(int voice) {
    if (IsCurrentMusic(voice)) Mix_HaltMusic();
    if (const int ch = ChannelOf(voice); ch >= 0) Mix_HaltChannel(ch);
}

void MixerAudioBackend::SetVolume(int voice, float volume) {
    if (IsCurrentMusic(voice)) Mix_VolumeMusic(MixVolume(volume * kSumGain));  // the master volume reaches only the channels
    if (const int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

// A paused voice still counts as playing, because the mixer's queries do not look at the pause.
bool MixerAudioBackend::IsPlaying(int voice) const {
    if (IsCurrentMusic(voice)) return Mix_PlayingMusic() != 0;
    const int ch = ChannelOf(voice);
    return ch >= 0 && Mix_Playing(ch) != 0;
}

}  // namespace madobe
