#pragma once

#include "platform/object/GameObject.hpp"

namespace madobe {

class AdController;

// Fills the shop board: the Shop controller, its row template, the two fixed daily rows at
// the head of the list, the close button, the answers of the fixed rows' questions and the
// cat's walk on the sill.
class ShopPanel {
public:
    // panel: the shop board made by the Game scene; canvas: the scene's root; ads: the sill's
    // advert controller, which the fixed rows' answers start
    static void Build(GameObject& panel, GameObject& canvas, AdController& ads);
};

}  // namespace madobe
