#pragma once

#include <cstdint>
#include <type_traits>

#include "platform/object/GameObject.hpp"
#include "platform/object/ObjectId.hpp"
#include "platform/object/World.hpp"

namespace madobe {

// A handle to an object or component that resolves on every use and reads empty once its
// object (or the component itself) is gone. Zero is null. It resolves through the world its
// target lived in, so a handle kept past that world reads empty.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Assign(target); }
    Ref(T& target) { Assign(&target); }

    T* Get() const {
        World* world = id_ ? World::Find(world_) : nullptr;
        GameObject* obj = world ? world->Resolve(id_) : nullptr;
        if (!obj) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>) {
            return obj;
        } else {
            Component* c = obj->FindComponentBySerial(serial_);
            return c ? static_cast<T*>(c) : nullptr;
        }
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Ref(); }
    ObjectId objectId() const { return id_; }
    bool operator==(const Ref& o) const { return id_ == o.id_ && serial_ == o.serial_ && world_ == o.world_; }

private:
    void Assign(T* target) {
        if (!target) return;
        if constexpr (std::is_same_v<T, GameObject>) {
            world_ = target->world().uid();
            id_ = target->id();
        } else {
            world_ = target->gameObject().world().uid();
            id_ = target->objectId();
            serial_ = target->serial();
        }
    }
    ObjectId id_;
    std::uint32_t serial_ = 0;
    std::uint32_t world_ = 0;  // a handle from an earlier world never resolves in a later one
};

}  // namespace madobe
