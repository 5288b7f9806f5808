#pragma once

#include <memory>

#include "platform/object/Component.hpp"
#include "platform/object/Ref.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Sprite.hpp"

namespace madobe {

class GameManager;

// The sound switch's picture: a speaker with waves while the sound is on, crossed out while off.
class SoundIcon : public Component {
public:
    Ref<GameManager> game;  // whose sound switch is shown
    Ref<Image> image;
    std::shared_ptr<Sprite> on;
    std::shared_ptr<Sprite> off;

protected:
    void Update() override;
};

}  // namespace madobe
