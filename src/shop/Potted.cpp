#include "shop/Potted.hpp"

#include <string>

#include "core/GameNumbers.hpp"
#include "core/SceneRefs.hpp"
#include "mainscreen/GamePlay.hpp"
#include "platform/object/World.hpp"
#include "shop/PottedNode.hpp"

namespace madobe {

void Potted::NodeCriate() {
    NodeCrear();
    GameObject* parent = space.Get();
    for (int i = 0; i < list; ++i) {
        GameObject& row = World::Current().Instantiate(node, parent ? &parent->transform() : nullptr);
        row.name = "row" + std::to_string(i);  // by its place in the list, for scripts
        NodeList.emplace_back(row);
        if (PottedNode* n = row.GetComponent<PottedNode>()) n->Change(i);
    }
}

void Potted::NodeCrear() {
    for (const Ref<GameObject>& row : NodeList) {
        if (GameObject* obj = row.Get()) World::Current().Destroy(*obj);
    }
    NodeList.clear();
}

void Potted::Toziru() {
    SetActive(menu, false);
    if (GamePlay* play = GamePlay::Instance()) play->SE(SoundEffect::kTap);
    NodeCrear();
}

}  // namespace madobe
