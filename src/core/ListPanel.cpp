#include "core/ListPanel.hpp"

#include "core/SceneRefs.hpp"
#include "platform/object/World.hpp"

namespace madobe {

// The rows live in the world of the list they stand in.
GameObject& ListPanel::Add() {
    GameObject* parent = space.Get();
    World& world = parent ? parent->world() : World::Current();
    GameObject& row = world.Instantiate(node, parent ? &parent->transform() : nullptr);
    rows_.emplace_back(row);
    return row;
}

void ListPanel::Clear() {
    for (const Ref<GameObject>& row : rows_) {
        if (GameObject* obj = row.Get()) obj->world().Destroy(*obj);
    }
    rows_.clear();
}

void ListPanel::Close() {
    SetActive(menu, false);
    Clear();
}

}  // namespace madobe
