#pragma once

namespace madobe {

// The job's two class-wide values, the only state that crosses a scene load besides the save:
// the earnings the main screen pays out on its return, and whether a job is under way. They
// outlive every scene, so they live here where mainscreen and ads can read them; the job's
// Arubaito derives from this struct, so Arubaito::coins and Arubaito::bite name the same two.
struct JobValues {
    static inline int coins = 0;
    static inline bool bite = false;
};

}  // namespace madobe
