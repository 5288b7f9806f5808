/*
 * A mutex-guarded queue that carries jobs from any thread to the one that drains it. Post appends
 * a job and then calls the wake-up hook, and Drain takes the whole batch and runs it in posting
 * order.
 */
#include "platform/thread/MainThread.hpp"

#include <mutex>
#include <utility>
#include <vector>

namespace madobe {

namespace {

struct QueueState {
    std::mutex mutex;
    std::vector<std::function<void()>> jobs;
    std::function<void()> wakeUp;
};

QueueState& State() {
    // Never deleted, so a thread still posting while statics are torn down finds a live queue.
    static QueueState* state = new QueueState;
    return *state;
}

}  // namespace

void MainThread::Post(std::function<void()> job) {
    if (!job) return;
    QueueState& state = State();
    std::function<void()> wakeUp;
    {
        std::lock_guard lock(state.mutex);
        state.jobs.push_back(std::move(job));
        // Copied under the lock but called after it is released, so the hook may use this queue
        // without deadlocking.
        wakeUp = state.wakeUp;
    }
    if (wakeUp) wakeUp();
}

void MainThread::SetWakeUp(std::function<void()> wakeUp) {
    QueueState& state = State();
    std::lock_guard lock(state.mutex);
    state.wakeUp = std::move(wakeUp);
}

void MainThread::Drain() {
    std::vector<std::function<void()>> batch;
    {
        QueueState& state = State();
        std::lock_guard lock(state.mutex);
        batch.swap(state.jobs);
    }
    // Run unlocked: a job may post again, and posters must not wait for the frame.
    for (auto& job : batch) job();
}

std::size_t MainThread::Pending() {
    QueueState& state = State();
    std::lock_guard lock(state.mutex);
    return state.jobs.size();
}

void MainThread::Clear() {
    QueueState& state = State();
    std::lock_guard lock(state.mutex);
    state.jobs.clear();
}

}  // namespace madobe
