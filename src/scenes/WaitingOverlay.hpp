#pragma once

#include "platform/object/Vec.hpp"

namespace madobe {

class Transform;
class Waiting;

// The waiting overlay as the scenes author it: the Waiting controller, the overlay root with
// its veil, the little window board and the words "よみこみ中…", and the waiting cactus's template.
class WaitingOverlay {
public:
    // hidden until shown, over everything built before it
    static Waiting& Build(Transform* parent);
    // only the cacti, shown as built, popping up from `at` (the loading scene's own)
    static Waiting& Sprinkle(Transform* parent, Vec2 at);
    static constexpr const char* kWords = "wait.words";  // the text key
};

}  // namespace madobe
