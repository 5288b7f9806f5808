#include "core/ListPanel.hpp"

#include "core/SceneRefs.hpp"
#include "platform/object/World.hpp"

namespace madobe {

GameObject& ListPanel::Add() {
    GameObject* parent = space.Get();
    GameObject& row = World::Current().Instantiate(node, parent ? &parent->transform() : nullptr);
    rows_.emplace_back(row);
    return row;
}

void ListPanel::Clear() {
    for (const Ref<GameObject>& row : rows_) {
        if (GameObject* obj = row.Get()) World::Current().Destroy(*obj);
    }
    rows_.clear();
}

void ListPanel::Close() {
    SetActive(menu, false);
    Clear();
}

}  // namespace madobe
