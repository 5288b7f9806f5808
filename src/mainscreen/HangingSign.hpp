#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Ref.hpp"

namespace madobe {

// A sign that hangs below the menu board (the language button): the board hides just above
// the screen when closed, the sign below it would not, so it shows only while the board is
// far enough down for the sign to clear the plates.
class HangingSign : public Component {
public:
    Ref<GameObject> sign;
    float shownBelowY = 0;  // the board's local y at or under which the sign shows

protected:
    void Update() override;
};

}  // namespace madobe
