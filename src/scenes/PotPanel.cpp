#include "scenes/PotPanel.hpp"

#include "core/GameManager.hpp"
#include "mainscreen/GamePlay.hpp"
#include "mainscreen/MenuBoard.hpp"
#include "mainscreen/RefusalCue.hpp"
#include "platform/object/AutoName.hpp"
#include "platform/object/Prefab.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/Button.hpp"
#include "scenes/ListRow.hpp"
#include "scenes/SceneKit.hpp"
#include "shop/Potted.hpp"
#include "shop/PottedNode.hpp"

namespace madobe {

void PotPanel::Build(GameObject& panel, GameObject& canvas) {
    GameObject& holder = SceneKit::Node("Potted", &canvas.transform(), {0, 0}, {10, 10});
    Potted& potted = holder.AddComponent<Potted>();
    const Ref<Potted> pottedRef(potted);
    World& world = World::Current();
    potted.gm = world.FindFirst<GameManager>();
    potted.play = world.FindFirst<GamePlay>();
    potted.refusal = world.FindFirst<RefusalCue>();
    potted.list.menu = panel;
    potted.list.space = panel.Find("board/inset/view/list");
    potted.list.node = Prefab{"node", [pottedRef](GameObject& root) {
                                  ListRow::Parts parts = ListRow::Build(root, "stamp.in_use");
                                  // the pots are wide: as wide as the well's rounded frame lets
                                  // them be without running over it
                                  SceneKit::Rect(parts.img->gameObject()).sizeDelta = {140, 126};
                                  ListRow::Wire<PottedNode>(root, parts).potted = pottedRef;
                                  root.AddComponent<AutoName>().name = AutoName::ByPlace("row");
                              }};

    SceneKit::Rebind(*panel.Find("board/close"), [pottedRef] {
        if (Potted* p = pottedRef.Get()) p->Toziru();
    });
    if (MenuBoard* menu = world.FindFirst<MenuBoard>()) {
        menu->pottedOpened.AddListener([pottedRef] {
            if (Potted* p = pottedRef.Get()) p->NodeCriate();
        });
    }
}

}  // namespace madobe
