#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace madobe {

// An advertising SDK's event: subscribed on the main thread, raised on whatever thread the SDK
// answers from. Raise calls the handlers present when it starts, outside the lock, so a handler
// may subscribe more without blocking the raising thread for long.
template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    AdEvent() = default;
    AdEvent(const AdEvent&) = delete;
    AdEvent& operator=(const AdEvent&) = delete;

    void Subscribe(Handler handler) {
        if (!handler) return;
        std::lock_guard lock(mutex_);
        handlers_.push_back(std::make_shared<const Handler>(std::move(handler)));
    }

    void Raise(Args... args) const {
        std::vector<std::shared_ptr<const Handler>> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = handlers_;
        }
        for (const auto& h : snapshot) (*h)(args...);
    }

    std::size_t handlerCount() const {
        std::lock_guard lock(mutex_);
        return handlers_.size();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<const Handler>> handlers_;
};

}  // namespace madobe
