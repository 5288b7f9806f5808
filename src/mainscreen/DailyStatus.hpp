#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/Ref.hpp"
#include "platform/ui/Text.hpp"

namespace madobe {

class GameManager;

// The side panel that tells whether today's job and advert reward are still open, and where
// to find them: both are rows of the shop.
class DailyStatus : public Component {
public:
    Ref<GameManager> game;  // whose flags are shown
    Ref<Text> job;
    Ref<Text> advert;


protected:
    void Update() override;
};

}  // namespace madobe
