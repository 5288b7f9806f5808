#pragma once

#include <vector>

#include "core/GameNumbers.hpp"
#include "core/SingletonComponent.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Prefab.hpp"
#include "platform/object/Ref.hpp"

namespace madobe {

// The pot panel: one row per pot of the pot catalogue (all 39). Choosing another pot than
// the one in use pays for it and puts it on the sill at once; pots are not kept, so going
// back to an earlier one costs its price again.
class Potted : public SingletonComponent<Potted> {
public:
    // set by the scene
    Ref<GameObject> menu;   // the pot panel, the object the main screen opens
    Prefab node;            // a row (with PottedNode and its button)
    Ref<GameObject> space;  // the list's content: parent of the rows

    // Builds the rows; a list that is still shown is built anew, so no row stands twice.
    void NodeCriate();
    void NodeCrear();
    // the close button; also called once a pot has been chosen
    void Toziru();

    const std::vector<Ref<GameObject>>& Rows() const { return NodeList; }

private:
    std::vector<Ref<GameObject>> NodeList;
    int list = kPots;
};

}  // namespace madobe
