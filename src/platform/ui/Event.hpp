#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace madobe {

// A list of callbacks, as a button's onClick. Invoke calls the listeners present when it
// starts, in the order added; a listener removed meanwhile is skipped, one added meanwhile
// waits for the next Invoke. Invoke touches nothing of the Event after the first call, so a
// listener may destroy the Event's owner (even free it at once) while it runs.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    // copies would share removal marks with the original
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // returns a handle for RemoveListener
    int AddListener(Listener listener) {
        auto entry = std::make_shared<Entry>();
        entry->handle = nextHandle_++;
        entry->call = std::move(listener);
        entries_.push_back(std::move(entry));
        return entries_.back()->handle;
    }

    void RemoveListener(int handle) {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i]->handle != handle) continue;
            entries_[i]->removed = true;
            entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }

    void RemoveAllListeners() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }

    std::size_t listenerCount() const { return entries_.size(); }

    void Invoke(Args... args) const {
        // the snapshot owns the entries, so a listener dropping its own entry keeps running
        const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
        for (const auto& e : snapshot) {
            if (!e->removed && e->call) e->call(args...);
        }
    }

private:
    struct Entry {
        int handle = 0;
        Listener call;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    int nextHandle_ = 1;
};

}  // namespace madobe
