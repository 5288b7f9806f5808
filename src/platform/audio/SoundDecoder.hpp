#pragma once

#include <SDL2/SDL_mixer.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace madobe {

// Decodes sound effects on a worker thread, in the order they were asked for, so that building
// a scene does not wait for them (a scene's dozen effects cost tens of milliseconds). A sound is
// fetched when it is first played, and waited for then only if it is still being decoded. A
// build without threads (the browser) decodes each one when it is asked for.
class SoundDecoder {
public:
    // one effect: being decoded, or its samples
    class Sound {
    public:
        explicit Sound(std::string file) : file_(std::move(file)) {}
        ~Sound();
        Sound(const Sound&) = delete;
        Sound& operator=(const Sound&) = delete;
        // the samples, once decoded (null when the file could not be read, said once)
        Mix_Chunk* Get();
        bool done() const;

    private:
        friend class SoundDecoder;
        // counts itself off `pending` before it says it is done
        void Decode(std::atomic<std::size_t>* pending);

        const std::string file_;
        mutable std::mutex mutex_;
        std::condition_variable decoded_;
        bool done_ = false;
        bool told_ = false;
        Mix_Chunk* chunk_ = nullptr;
        std::string error_;
    };

    SoundDecoder() = default;
    ~SoundDecoder();  // lets the worker finish what it was asked
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    // decoded on the worker, or at once on this thread when `now`
    std::shared_ptr<Sound> Decode(const std::string& file, bool now = false);
    // effects asked for and not decoded yet
    std::size_t pending() const { return pending_; }

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable work_;
    std::deque<std::shared_ptr<Sound>> queue_;
    bool stop_ = false;
    std::atomic<std::size_t> pending_{0};
    std::thread worker_;
};

}  // namespace madobe
