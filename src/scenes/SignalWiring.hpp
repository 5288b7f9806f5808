#pragma once

namespace madobe {

class GameManager;

// Connects what core and cacti signal upwards (sounds, money, labels, notices, the plants) to
// the main screen's controllers. Each connection finds its controller when it fires, so a
// scene load leaves nothing stale behind.
class SignalWiring {
public:
    static void Wire(GameManager& manager);
};

}  // namespace madobe
