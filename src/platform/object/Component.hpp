#pragma once

#include <cstdint>

#include "platform/object/ObjectId.hpp"

namespace madobe {

class GameObject;
class Transform;
class World;
class Collider2D;

// What the engine's per-frame walks (drawing, overlap) look for in a component, answered by a
// virtual call instead of a dynamic_cast per component per frame.
enum class ComponentRole : std::uint8_t { Other, Image, Text, RectMask, Collider, Body };

// Base of everything attached to a GameObject. The world calls the hooks in a fixed order:
// Awake once when the object is first active, OnEnable/OnDisable as activity changes, Start
// before the first Update, Update every frame, the overlap and visibility calls as they
// happen, OnApplicationQuit when the game stops, OnDestroy once before the component is freed.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    // the world its object lives in
    World& world() const;
    ObjectId objectId() const;
    std::uint32_t serial() const { return serial_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // enabled, on an object active in the hierarchy, and not waiting to be destroyed
    bool isActiveAndEnabled() const;
    bool destroyPending() const { return destroyPending_; }
    virtual ComponentRole role() const { return ComponentRole::Other; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnBecameInvisible() {}
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnTriggerExit2D(Collider2D& other) {}
    virtual void OnDestroy() {}
    // The game is about to stop (window closed, told to stop, last frame run): the last chance
    // to save. Called once on every started component, before anything is torn down.
    virtual void OnApplicationQuit() {}

private:
    friend class World;
    friend class GameObject;

    GameObject* owner_ = nullptr;  // the owner outlives its components
    std::uint32_t serial_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;
    bool destroyPending_ = false;
};

}  // namespace madobe
