/*
 * Builds a scene node around its transform and takes in further components. Activity and name
 * lookups walk the transform tree on each call, with nothing cached. A new component or a flipped
 * active flag is recorded here first and then reported to the world.
 */
#include "platform/object/GameObject.hpp"

#include "platform/object/RectTransform.hpp"
#include "platform/object/World.hpp"

namespace madobe {

GameObject::GameObject(World& world, ObjectId id, std::string objectName, bool rect)
    : name(std::move(objectName)), world_(&world), id_(id) {
    std::unique_ptr<Transform> t;
    if (rect) {
        t = std::make_unique<RectTransform>();
    } else {
        t = std::make_unique<Transform>();
    }
    transform_ = t.get();
    transform_->owner_ = this;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

int GameObject::sceneHandle() const { return sceneHandle_; }

bool GameObject::activeInHierarchy() const {
    if (!activeSelf_) return false;
    const GameObject* o = this;
    while (Transform* p = o->transform_->parent()) {
        o = &p->gameObject();
        if (!o->activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Read before the flag flips, so the world is given the earlier state; under an inactive
    // parent it is false both before and after.
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    world_->ActivityChanged(*this, was);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // The owner must be set before ComponentAdded, since transform(), world() and objectId() all
    // go through it.
    component->owner_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    world_->ComponentAdded(*this, ref);
}

Component* GameObject::FindComponentBySerial(std::uint32_t serial) const {
    for (const auto& c : components_) {
        // A pending component ends the search with null, which is what makes a Ref to it read
        // empty.
        if (c->serial_ == serial) return c->destroyPending_ ? nullptr : c.get();
    }
    return nullptr;
}

GameObject* GameObject::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (std::size_t i = 0; i < transform_->childCount(); ++i) {
        Transform* t = transform_->GetChild(i);
        if (!t) continue;  // freed moments ago, in the destroy flush under way
        GameObject& child = t->gameObject();
        if (child.name != head || child.destroyPending_) continue;
        if (slash == std::string_view::npos) return &child;
        // When the rest of the path fails here the loop goes on, so for "a/b" a second child named
        // "a" still gets its turn.
        if (GameObject* deeper = child.Find(path.substr(slash + 1))) return deeper;
    }
    // not a direct child: search deeper, depth first
    if (slash == std::string_view::npos) {
        for (std::size_t i = 0; i < transform_->childCount(); ++i) {
            Transform* t = transform_->GetChild(i);
            if (GameObject* deeper = t ? t->gameObject().Find(path) : nullptr) return deeper;
        }
    }
    return nullptr;
}

}  // namespace madobe
