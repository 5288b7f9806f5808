#pragma once

namespace madobe {

class GameManager;

// Connects what core and cacti tell the screens above (the sill's events) to the main screen's
// sounds, labels and notices, and tells core where the plants are. Each connection finds its controller when it fires, so a
// scene load leaves nothing stale behind.
class SignalWiring {
public:
    static void Wire(GameManager& manager);
};

}  // namespace madobe
