/*
 * Reaches the world, transform and id through the owner, and passes enabled changes on to the
 * world.
 */
#include "platform/object/Component.hpp"

#include "platform/object/GameObject.hpp"
#include "platform/object/World.hpp"

namespace madobe {

Transform& Component::transform() const { return owner_->transform(); }

World& Component::world() const { return *owner_->world_; }

ObjectId Component::objectId() const { return owner_->id(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The new flag stays stored in these cases, but the world is not told: a component not yet
    // awoken, for instance, only remembers it.
    if (destroyPending_ || !awoken_ || !owner_->activeInHierarchy()) return;
    World& world = *owner_->world_;
    if (enabled) {
        world.Enable(*this);
    } else {
        world.Disable(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyPending_ && !owner_->destroyPending() && owner_->activeInHierarchy();
}

}  // namespace madobe
