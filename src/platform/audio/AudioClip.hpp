#pragma once

#include <memory>
#include <string>

namespace madobe {

// A loaded sound. The back end keeps its own sample data keyed by the clip; the game only
// passes clips around.
struct AudioClip {
    std::string path;
    float length = 0;            // seconds
    std::shared_ptr<void> data;  // the back end's samples
    bool streamed = false;       // music, read from its file as it plays instead of decoded whole
};

}  // namespace madobe
