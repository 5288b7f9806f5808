#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace madobe {

// The local advert service's own thread: it runs each job once its delay has passed, in the
// order they fall due (jobs due together keep the order they were given in). A browser build
// has no threads: there each job waits on a browser timer and runs on the main thread between
// frames, which posting to MainThread does not mind.
class AdWorker {
public:
    AdWorker();
    // stops the thread; jobs that have not run are dropped
    ~AdWorker();
    AdWorker(const AdWorker&) = delete;
    AdWorker& operator=(const AdWorker&) = delete;

    void After(double seconds, std::function<void()> job);
    // blocks until no job is waiting or running (tests, and a clean stop)
    void WaitIdle();
#ifdef __EMSCRIPTEN__
    std::thread::id threadId() const { return std::this_thread::get_id(); }
#else
    std::thread::id threadId() const { return thread_.get_id(); }
#endif

private:
    using Clock = std::chrono::steady_clock;
    struct Job {
        Clock::time_point due;
        unsigned long long order;
        std::function<void()> run;
    };
    void Loop();
#ifdef __EMSCRIPTEN__
    static void Fire(void* self);
    void RunDue();
    std::vector<long> timers_;
#endif

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::vector<Job> jobs_;
    unsigned long long nextOrder_ = 0;
    bool running_ = false;  // a job is being run
    bool stop_ = false;
#ifndef __EMSCRIPTEN__
    std::thread thread_;
#endif
};

}  // namespace madobe
