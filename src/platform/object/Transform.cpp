/*
 * Maintains the parent and child links of the scene tree and computes world-space values from
 * local ones. Links are object ids resolved through the world on each use, so a freed object reads
 * as null. Roots have no parent; their order lives in the world's list for their scene, which the
 * sibling methods use in place of a children list. World matrices are multiplied up the parent
 * chain on every call, with nothing cached.
 */
#include "platform/object/Transform.hpp"

#include <algorithm>

#include "platform/object/GameObject.hpp"
#include "platform/object/World.hpp"

namespace madobe {

Transform* Transform::parent() const {
    GameObject* p = world().Resolve(parent_);
    return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent) {
    World& world = this->world();
    GameObject& self = gameObject();
    // Two nulls match as well, so unparenting a root does nothing.
    if (newParent == parent()) return;
    // a parent inside our own subtree would make a loop
    for (Transform* t = newParent; t; t = t->parent()) {
        if (t == this) return;
    }
    // Must be read while the old parent is still linked, since activity depends on the ancestors.
    const bool wasActive = self.activeInHierarchy();
    if (Transform* old = parent()) {
        auto& siblings = old->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), self.id()), siblings.end());
    } else {
        world.Unroot(self);
    }
    if (newParent) {
        newParent->children_.push_back(self.id());
        parent_ = newParent->objectId();
        world.SetScene(self, newParent->gameObject().sceneHandle_);
    } else {
        parent_ = {};
        world.Reroot(self, self.sceneHandle_);
    }
    world.ActivityChanged(self, wasActive);
}

void Transform::SetParentKeepWorld(Transform* newParent) {
    // Taken first, because SetParent changes the chain it is computed from.
    const Affine worldM = WorldMatrix();
    SetParent(newParent);
    const Affine parentInv = newParent ? newParent->WorldMatrix().Inverse() : Affine{};
    const Vec2 p = parentInv.Apply({worldM.tx, worldM.ty});
    localPosition.x = p.x;
    localPosition.y = p.y;
}

Transform* Transform::GetChild(std::size_t i) const {
    if (i >= children_.size()) return nullptr;
    GameObject* c = world().Resolve(children_[i]);
    return c ? &c->transform() : nullptr;
}

std::size_t Transform::GetSiblingIndex() const {
    const auto& siblings = [&]() -> const std::vector<ObjectId>& {
        if (Transform* p = parent()) return p->children_;
        return world().RootsOf(gameObject().sceneHandle_);
    }();
    const auto it = std::find(siblings.begin(), siblings.end(), objectId());
    return static_cast<std::size_t>(it - siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
    std::vector<ObjectId>& siblings =
        parent() ? parent()->children_ : world().RootsOf(gameObject().sceneHandle_);
    const auto it = std::find(siblings.begin(), siblings.end(), objectId());
    if (it == siblings.end()) return;
    siblings.erase(it);
    // Clamped after the erase: of four siblings three remain, so the largest size_t passed by
    // SetAsLastSibling becomes 3 and lands at the end.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), objectId());
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<std::size_t>(-1)); }

Affine Transform::LocalMatrix() const {
    return Affine::Compose(localPosition.xy(), localRotation, {localScale.x, localScale.y});
}

Affine Transform::WorldMatrix() const {
    Affine m = LocalMatrix();
    // Each ancestor goes on the left, so a point meets the innermost local matrix first: root *
    // parent * local.
    for (Transform* p = parent(); p; p = p->parent()) m = p->LocalMatrix() * m;
    return m;
}

Vec3 Transform::position() const {
    const Affine m = WorldMatrix();
    // Ancestors add nothing to z, which matches SetPosition storing world.z unchanged.
    return {m.tx, m.ty, localPosition.z};
}

void Transform::SetPosition(Vec3 world) {
    Transform* p = parent();
    const Vec2 local = p ? p->WorldMatrix().Inverse().Apply(world.xy()) : world.xy();
    localPosition = {local.x, local.y, world.z};
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }

Vec2 Transform::lossyScale() const {
    Vec2 s{localScale.x, localScale.y};
    // A plain product of scales with rotation left out: 2 under a parent of 0.5 gives 1.
    for (Transform* p = parent(); p; p = p->parent()) {
        s.x *= p->localScale.x;
        s.y *= p->localScale.y;
    }
    return s;
}

}  // namespace madobe
