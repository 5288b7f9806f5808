/*
 * Loads effects on one worker thread and hands each out as a shared Sound that may not be ready
 * yet. Decode queues the Sound, Run takes it off and fills it in, and Get waits for that moment.
 * The decoder's mutex guards the queue and the stop flag, while each Sound has its own for its
 * result.
 */
#include "platform/audio/SoundDecoder.hpp"

#include <SDL2/SDL.h>

#include "platform/log/Log.hpp"

namespace madobe {

SoundDecoder::Sound::~Sound() {
    if (chunk_) Mix_FreeChunk(chunk_);
}

void SoundDecoder::Sound::Decode(std::atomic<std::size_t>* pending) {
    // Loaded before the lock is taken, so done() can answer while this is still running.
    Mix_Chunk* chunk = Mix_LoadWAV(file_.c_str());
    std::string error = chunk ? std::string() : std::string(Mix_GetError());
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (pending) --*pending;
        chunk_ = chunk;
        error_ = std::move(error);
        done_ = true;
    }
    decoded_.notify_all();
}

bool SoundDecoder::Sound::done() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return done_;
}

Mix_Chunk* SoundDecoder::Sound::Get() {
    std::unique_lock<std::mutex> lock(mutex_);
    decoded_.wait(lock, [&] { return done_; });
    if (!chunk_ && !told_) {
        told_ = true;  // the log is the main thread's, so a failure is told here
        Log::Error("cannot load sound " + file_ + ": " + error_);
    }
    return chunk_;
}

SoundDecoder::~SoundDecoder() {
    {
        // Set under the lock so the worker cannot miss it between its check and its sleep.
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    work_.notify_all();
    if (worker_.joinable()) worker_.join();
}

std::shared_ptr<SoundDecoder::Sound> SoundDecoder::Decode(const std::string& file, bool now) {
    auto sound = std::make_shared<Sound>(file);
#ifdef __EMSCRIPTEN__
    now = true;  // a browser build has no threads
#endif
    if (now) {
        sound->Decode(nullptr);
        return sound;
    }
    // Counted before it is queued, or the worker could count it off first and wrap the number
    // below zero.
    ++pending_;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(sound);
        if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
    }
    work_.notify_one();
    return sound;
}

void SoundDecoder::Run() {
    for (;;) {
        std::shared_ptr<Sound> sound;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // Stopping does not end the loop while sounds are still queued.
            work_.wait(lock, [&] { return stop_ || !queue_.empty(); });
            if (queue_.empty()) break;  // stopping, with nothing left
            sound = std::move(queue_.front());
            queue_.pop_front();
        }
        sound->Decode(&pending_);
        sound.reset();  // a sound nobody holds any more goes here
    }
    SDL_TLSCleanup();  // SDL keeps its error text per thread
}

}  // namespace madobe
