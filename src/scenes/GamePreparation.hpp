#pragma once

namespace madobe {

class ScenePreparation;

// What readies the sill before it is built, on worker threads: every picture it may show is
// decoded, so that building it only finds them.
class GamePreparation {
public:
    static void Prepare(ScenePreparation& preparation);
};

}  // namespace madobe
