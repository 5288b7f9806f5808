#pragma once

namespace madobe {

// The job's two class-wide values: they outlive scene loads, carrying the earnings and the
// "a job is under way" mark from the job scene back to the main scene.
struct JobValues {
    static inline int coins = 0;
    static inline bool bite = false;
};

}  // namespace madobe
