#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/object/Component.hpp"
#include "platform/object/ObjectId.hpp"
#include "platform/object/Transform.hpp"

namespace madobe {

class World;

// A node of the scene graph: a name, a tag, an active flag, its Transform (always component 0)
// and further components. Owned by the World; others hold a Ref.
class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    std::string tag = "Untagged";

    ObjectId id() const { return id_; }
    int sceneHandle() const;
    Transform& transform() const { return *transform_; }
    World& world() const { return *world_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool destroyPending() const { return destroyPending_; }
    // the renderer's note of whether it was last drawn on screen (0: not drawn yet, 1 on, 2 off)
    std::uint8_t drawnOnScreen = 0;
    // Shown suddenly and often (a dialog): while it is hidden the renderer makes its pictures
    // ahead, at the size its layout gives them, so its first frame on screen makes none.
    bool drawAhead = false;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }

    // first live component of type T on this object (a component waiting to be destroyed is gone)
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->destroyPending_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (c->destroyPending_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }

    // depth first through the children, this object included
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (std::size_t i = 0; i < transform_->childCount(); ++i) {
            Transform* child = transform_->GetChild(i);
            if (!child) continue;
            if (T* t = child->gameObject().template GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }

    Component* FindComponentBySerial(std::uint32_t serial) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // a descendant by name, depth first ("a/b" walks a path)
    GameObject* Find(std::string_view path) const;

private:
    friend class World;
    friend class Component;
    friend class Transform;
    GameObject(World& world, ObjectId id, std::string name, bool rect);
    void Attach(std::unique_ptr<Component> component);

    World* world_;  // the world outlives its objects
    ObjectId id_;
    int sceneHandle_ = 0;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    bool dontDestroyOnLoad_ = false;
    Transform* transform_ = nullptr;  // points into components_[0]
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace madobe
