#include "platform/ads/AdWorker.hpp"

#include <algorithm>

#ifdef __EMSCRIPTEN__
#include <emscripten/eventloop.h>
#endif

namespace madobe {

#ifdef __EMSCRIPTEN__

AdWorker::AdWorker() = default;

AdWorker::~AdWorker() {
    stop_ = true;
    for (long timer : timers_) emscripten_clear_timeout(timer);
    jobs_.clear();
}

void AdWorker::After(double seconds, std::function<void()> job) {
    if (!job || stop_) return;
    const double delay = std::max(0.0, seconds);
    jobs_.push_back({Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(delay)),
                     nextOrder_++, std::move(job)});
    timers_.push_back(emscripten_set_timeout(&AdWorker::Fire, delay * 1000.0, this));
}

void AdWorker::Fire(void* self) {
    auto* worker = static_cast<AdWorker*>(self);
    if (!worker->timers_.empty()) worker->timers_.erase(worker->timers_.begin());
    worker->RunDue();
}

void AdWorker::RunDue() {
    // one timer a job: this one runs the first job due, which keeps the order jobs fall due in
    const auto next = std::min_element(jobs_.begin(), jobs_.end(), [](const Job& a, const Job& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    if (next == jobs_.end()) return;
    std::function<void()> run = std::move(next->run);
    jobs_.erase(next);
    running_ = true;
    run();
    running_ = false;
}

void AdWorker::WaitIdle() {
    // nothing runs beside the main thread: the waiting jobs run now, in their order
    while (!jobs_.empty() && !stop_) RunDue();
}

void AdWorker::Loop() {}

#else

AdWorker::AdWorker() : thread_([this] { Loop(); }) {}

AdWorker::~AdWorker() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void AdWorker::After(double seconds, std::function<void()> job) {
    if (!job) return;
    const auto delay = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::max(0.0, seconds)));
    {
        std::lock_guard lock(mutex_);
        if (stop_) return;
        jobs_.push_back({Clock::now() + delay, nextOrder_++, std::move(job)});
    }
    wake_.notify_all();
}

void AdWorker::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return stop_ || (jobs_.empty() && !running_); });
}

void AdWorker::Loop() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        if (jobs_.empty()) {
            idle_.notify_all();
            wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
            continue;
        }
        const auto next = std::min_element(jobs_.begin(), jobs_.end(), [](const Job& a, const Job& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (next->due > Clock::now()) {
            // a copy: the wait lets go of the lock, and a job posted meanwhile may move the list
            const Clock::time_point due = next->due;
            wake_.wait_until(lock, due);
            continue;
        }
        std::function<void()> run = std::move(next->run);
        jobs_.erase(next);
        running_ = true;
        lock.unlock();
        run();
        run = nullptr;  // what the job held goes here, off the lock
        lock.lock();
        running_ = false;
    }
    idle_.notify_all();
}

#endif

}  // namespace madobe
