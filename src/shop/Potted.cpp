#include "shop/Potted.hpp"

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
