#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace madobe {

// The local advert service's own thread: it runs each job once its delay has passed, in the
// order they fall due (jobs due together keep the order they were given in).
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
    std::thread::id threadId() const { return thread_.get_id(); }

private:
    using Clock = std::chrono::steady_clock;
    struct Job {
        Clock::time_point due;
        unsigned long long order;
        std::function<void()> run;
    };
    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::vector<Job> jobs_;
    unsigned long long nextOrder_ = 0;
    bool running_ = false;  // a job is being run
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace madobe
