#pragma once

#include <cstddef>
#include <functional>

namespace madobe {

// Runs work(i) for every i below count on the spare cores and the calling thread, and returns
// when all are done. The work must touch nothing the main thread owns (no objects, no SDL
// renderer); it is for pure work such as rasterising pictures.
// `helperDone` runs on each helper thread as it ends (a library's per-thread clean-up).
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work,
                 const std::function<void()>& helperDone = {});

}  // namespace madobe
