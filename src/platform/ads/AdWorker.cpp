#include "platform/ads/AdWorker.hpp"

#include <algorithm>

namespace madobe {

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

}  // namespace madobe
