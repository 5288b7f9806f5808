/*
 * Shares indices out through one atomic counter, so a thread that finishes early simply takes the
 * next one. The calling thread works too and then joins the helpers.
 */
#include "platform/thread/ParallelFor.hpp"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace madobe {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work,
                 const std::function<void()>& helperDone) {
    if (count == 0) return;
#ifdef __EMSCRIPTEN__
    const unsigned cores = 1;  // a browser build has no threads
#else
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
#endif
    // The caller takes one share itself: 3 items on 8 cores start 2 helpers, and a single item
    // starts none.
    const std::size_t helpers = std::min<std::size_t>(count - 1, cores - 1);
    std::atomic<std::size_t> next{0};
    const auto drain = [&] {
        for (std::size_t i = next++; i < count; i = next++) work(i);
    };
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    for (std::size_t t = 0; t < helpers; ++t) {
        threads.emplace_back([&] {
            drain();
            if (helperDone) helperDone();
        });
    }
    drain();
    // The helpers hold references to this function's locals, so they must end before it returns.
    for (std::thread& t : threads) t.join();
}

}  // namespace madobe
