#include "scenes/PotPanel.hpp"

#include "mainscreen/GamePlay.hpp"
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
    potted.menu = panel;
    potted.space = panel.Find("board/inset/view/list");
    potted.node = Prefab{"node", [](GameObject& root) {
                             ListRow::Parts parts = ListRow::Build(root, "stamp.in_use");
                             // the pots are wide: as wide as the well's rounded frame lets them
                             // be without running over it
                             SceneKit::Rect(parts.img->gameObject()).sizeDelta = {140, 126};
                             ListRow::Wire<PottedNode>(root, parts);
                             root.AddComponent<AutoName>().name = AutoName::ByPlace("row");
                         }};

    SceneKit::Rebind(*panel.Find("board/close"), [] {
        if (Potted* p = Potted::Instance()) p->Toziru();
    });
    if (GamePlay* play = World::Current().FindFirst<GamePlay>()) {
        play->pottedList = [] {
            if (Potted* p = Potted::Instance()) p->NodeCriate();
        };
    }
}

}  // namespace madobe
