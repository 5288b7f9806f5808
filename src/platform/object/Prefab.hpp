#pragma once

#include <functional>
#include <string>

namespace madobe {

class GameObject;

// An object template: a builder that fills a fresh root object with its components and
// children. World::Instantiate runs it and then wakes the tree, so every instance comes out the
// same, with the local values the builder gave it.
struct Prefab {
    std::string name;
    std::function<void(GameObject& root)> build;
    bool rect = true;  // UI objects carry a RectTransform

    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace madobe
