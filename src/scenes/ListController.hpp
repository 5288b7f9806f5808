#pragma once

#include "core/GameManager.hpp"
#include "mainscreen/GamePlay.hpp"
#include "mainscreen/MenuBoard.hpp"
#include "mainscreen/RefusalCue.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Ref.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/Event.hpp"
#include "scenes/SceneKit.hpp"

namespace madobe {

// How the shop's and the pot panel's controllers are wired alike: on a holder of their own
// under the canvas, handed the game, the screen and the refusal cue, their list on the
// panel's board, filled when the menu board says the panel opened and closed by the board's close
// button. The row template, which needs the controller, is the caller's.
class ListController {
public:
    template <class Panel>
    static Panel& Build(const char* name, GameObject& panel, GameObject& canvas,
                        Event<> MenuBoard::*opens) {
        GameObject& holder = SceneKit::Node(name, &canvas.transform(), {0, 0}, {10, 10});
        Panel& controller = holder.AddComponent<Panel>();
        const Ref<Panel> ref(controller);
        World& world = World::Current();
        controller.gm = world.FindFirst<GameManager>();
        controller.play = world.FindFirst<GamePlay>();
        controller.refusal = world.FindFirst<RefusalCue>();
        controller.list.menu = panel;
        controller.list.space = panel.Find("board/inset/view/list");
        SceneKit::Rebind(*panel.Find("board/close"), [ref] {
            if (Panel* p = ref.Get()) p->Toziru();
        });
        if (MenuBoard* menu = world.FindFirst<MenuBoard>()) {
            (menu->*opens).AddListener([ref] {
                if (Panel* p = ref.Get()) p->NodeCriate();
            });
        }
        return controller;
    }
};

}  // namespace madobe
