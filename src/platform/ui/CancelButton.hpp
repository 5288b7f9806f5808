#pragma once

#include "platform/object/Component.hpp"

namespace madobe {

class World;

// Marks a button that the keyboard's Esc presses: the close of a panel or a dialog. Of all the
// marked buttons that are shown (active, interactable and on screen), Esc presses the one
// drawn on top, so it closes the dialog before the panel behind it, and a board slid out of
// view is left alone.
class CancelButton : public Component {
public:
    // Presses the top-most shown cancel button; false when there is none.
    static bool PressTopMost(World& world);
};

}  // namespace madobe
