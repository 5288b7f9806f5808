#pragma once

#include <cstddef>
#include <functional>

namespace madobe {

// Hands work from other threads to the main thread, which runs it at the next frame, in order.
class MainThread {
public:
    static void Post(std::function<void()> job);  // any thread
    // Main thread, once per frame: runs the jobs posted before the drain began.
    // Jobs posted while draining wait for the next frame.
    static void Drain();
    static std::size_t Pending();
    static void Clear();
    // Called (on the posting thread) after each Post, so a main loop asleep between frames
    // wakes for the job; null for none.
    static void SetWakeUp(std::function<void()> wakeUp);
};

}  // namespace madobe
