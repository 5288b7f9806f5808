#include "platform/object/ScenePreparation.hpp"

#include <algorithm>
#include <chrono>

namespace madobe {

ScenePreparation::~ScenePreparation() {
    stop_ = true;
    for (std::thread& t : workers_) t.join();
}

void ScenePreparation::InBackground(float weight, std::function<void()> work) {
    if (!work || !workers_.empty()) return;  // the workers have the list already
    std::lock_guard lock(mutex_);
    background_.push_back({std::max(0.0f, weight), std::move(work)});
    total_ += background_.back().weight;
    ++tasksLeft_;
}

void ScenePreparation::OnMainThread(float weight, std::function<void()> work) {
    if (!work) return;
    std::lock_guard lock(mutex_);
    main_.push_back({std::max(0.0f, weight), std::move(work)});
    total_ += main_.back().weight;
    ++tasksLeft_;
}

int ScenePreparation::Workers() {
#ifdef __EMSCRIPTEN__
    return 0;  // a browser build has no threads
#else
    // every core: the main thread mostly waits for the next frame meanwhile
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
#endif
}

void ScenePreparation::Advance() {
    if (Workers() == 0) {
        // no threads: the background list is worked through here, a slice of each frame, so
        // the frame still comes and the progress moves with every task done
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kSliceMs);
        while (nextBackground_ < background_.size() && std::chrono::steady_clock::now() < until) {
            Task& task = background_[nextBackground_++];
            task.work();
            Done(task.weight);
        }
        if (nextBackground_ < background_.size()) return;
    }
    if (workers_.empty() && !background_.empty()) {
        const int n = std::min<int>(Workers(), static_cast<int>(background_.size()));
        for (int i = 0; i < n; ++i) workers_.emplace_back([this] { Work(); });
    }
    if (nextMain_ < main_.size()) {
        Task& task = main_[nextMain_++];
        task.work();
        Done(task.weight);
    }
}

void ScenePreparation::Finish() {
    // the calling thread joins the workers on the background list, then does the rest
    Advance();
    Work();
    for (std::thread& t : workers_) t.join();
    workers_.clear();
    while (nextMain_ < main_.size()) {
        Task& task = main_[nextMain_++];
        task.work();
        Done(task.weight);
    }
}

void ScenePreparation::Work() {
    while (!stop_) {
        const std::size_t i = nextBackground_++;
        if (i >= background_.size()) return;
        background_[i].work();
        Done(background_[i].weight);
    }
}

void ScenePreparation::Done(float weight) {
    std::lock_guard lock(mutex_);
    finished_ += weight;
    --tasksLeft_;
}

float ScenePreparation::progress() const {
    std::lock_guard lock(mutex_);
    if (tasksLeft_ == 0) return 1;
    return total_ > 0 ? std::min(1.0f, finished_ / total_) : 0;
}

bool ScenePreparation::done() const {
    std::lock_guard lock(mutex_);
    return tasksLeft_ == 0;
}

}  // namespace madobe
