#pragma once

#include <cstdint>
#include <vector>

#include "platform/object/ObjectId.hpp"
#include "platform/object/WorldSystem.hpp"

namespace madobe {

class World;
class Collider2D;
class Component;
class GameObject;

// Moves dynamic bodies and reports overlap start and end, once per pair, to the components of
// both objects. An area that is disabled or destroyed ends its overlaps.
class Physics2D : public WorldSystem {
public:
    explicit Physics2D(World& world) : world_(world) {}

    // canvas units per second squared, downwards
    float gravity = 1960;

    void OnPhase(FramePhase phase) override;
    void OnObjectDestroyed(ObjectId id) override;
    void ColliderDisabled(Collider2D& collider);
    // colliders and bodies while switched on: the only objects a frame visits
    void Register(Component& component);
    void Unregister(Component& component);

    static bool Overlap(const Collider2D& a, const Collider2D& b);

private:
    struct Key {
        ObjectId object;
        std::uint32_t serial;
        bool operator==(const Key&) const = default;
    };
    struct Pair {
        Key a;
        Key b;
    };
    void Simulate(float dt);
    void UpdateOverlaps();
    void EndPair(const Pair& pair);
    void Deliver(const Key& to, const Key& other, bool enter);
    Collider2D* Resolve(const Key& k) const;
    // the objects holding a switched-on collider or body, in the world's visiting order
    const std::vector<GameObject*>& Members();

    World& world_;
    std::vector<Pair> pairs_;
    std::vector<Key> registered_;
    std::vector<GameObject*> members_;  // reused every frame
    std::vector<Key> colliders_;        // reused every frame
};

}  // namespace madobe
