/*
 * Sets up the pot board's list: ListController makes the controller and binds its opening and
 * closing, and the controller is then given the template its rows are built from.
 */
#include "scenes/PotPanel.hpp"

#include "mainscreen/GamePlay.hpp"
#include "mainscreen/MenuBoard.hpp"
#include "platform/object/AutoName.hpp"
#include "platform/object/Prefab.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/Button.hpp"
#include "scenes/ListController.hpp"
#include "scenes/ListRow.hpp"
#include "scenes/SceneKit.hpp"
#include "shop/Potted.hpp"
#include "shop/PottedNode.hpp"

namespace madobe {

void PotPanel::Build(GameObject& panel, GameObject& canvas) {
    Potted& potted = ListController::Build<Potted>("Potted", panel, canvas, &MenuBoard::pottedOpened);
    // The template comes second because its rows hold the controller, and it captures a Ref, as
    // the lambda is kept after Build has returned and its local reference is gone.
    potted.list.node = Prefab{"node", [pottedRef = Ref<Potted>(potted)](GameObject& root) {
                                  ListRow::Parts parts = ListRow::Build(root, "stamp.in_use");
                                  // the pots are wide: as wide as the well's rounded frame lets
                                  // them be without running over it
                                  SceneKit::Rect(parts.img->gameObject()).sizeDelta = {140, 126};
                                  ListRow::Wire<PottedNode>(root, parts).potted = pottedRef;
                                  root.AddComponent<AutoName>().name = AutoName::ByPlace("row");
                              }};
}

}  // namespace madobe
