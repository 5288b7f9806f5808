#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace madobe {

// The work that readies a scene before it is built: reading its data, decoding its pictures.
// Background tasks run on worker threads (they must not touch objects); main-thread tasks run
// one a frame. The load's progress is the finished share of the tasks' weights, so a loading
// screen follows the real work.
class ScenePreparation {
public:
    ScenePreparation() = default;
    // waits for the tasks that are running; those not started are dropped
    ~ScenePreparation();
    ScenePreparation(const ScenePreparation&) = delete;
    ScenePreparation& operator=(const ScenePreparation&) = delete;

    void InBackground(float weight, std::function<void()> work);
    void OnMainThread(float weight, std::function<void()> work);

    // main thread, once a frame: starts the workers, runs the next main-thread task
    void Advance();
    // does everything now (a load that cannot wait)
    void Finish();

    float progress() const;
    bool done() const;

    // threads for the background tasks; 0 where there are none, and the main thread works
    // through them a slice of each frame
    static int Workers();
    static constexpr int kSliceMs = 12;

private:
    struct Task {
        float weight;
        std::function<void()> work;
    };
    void Work();
    void Done(float weight);

    std::vector<Task> background_;
    std::vector<Task> main_;
    std::size_t nextMain_ = 0;
    std::atomic<std::size_t> nextBackground_{0};
    std::atomic<bool> stop_{false};
    std::vector<std::thread> workers_;
    mutable std::mutex mutex_;
    float total_ = 0;
    float finished_ = 0;
    std::size_t tasksLeft_ = 0;
};

}  // namespace madobe
