#pragma once

namespace madobe {

// The state of a background scene load. While activation is held the progress stops at 0.9.
struct AsyncOperation {
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
    bool failed = false;  // no scene of that name is registered
};

}  // namespace madobe
