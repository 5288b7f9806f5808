#pragma once

#include <cstddef>
#include <vector>

#include "platform/object/Component.hpp"
#include "platform/object/Vec.hpp"

namespace madobe {

// Position in the parent's space (for a RectTransform, relative to the parent's pivot), a
// rotation about z in degrees and a scale. Children are kept in sibling (draw) order.
class Transform : public Component {
public:
    Vec3 localPosition;
    float localRotation = 0;  // degrees about z, counter-clockwise
    Vec3 localScale{1, 1, 1};

    Transform* parent() const;
    // keeps the local values, as an instantiated template does
    void SetParent(Transform* parent);
    // keeps the world position instead
    void SetParentKeepWorld(Transform* parent);

    std::size_t childCount() const { return children_.size(); }
    Transform* GetChild(std::size_t i) const;
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Affine LocalMatrix() const;
    Affine WorldMatrix() const;
    Vec3 position() const;
    void SetPosition(Vec3 world);
    Vec2 InverseTransformPoint(Vec2 world) const;
    Vec2 lossyScale() const;

    virtual bool isRect() const { return false; }

private:
    friend class World;
    ObjectId parent_;
    std::vector<ObjectId> children_;
    bool childrenStale_ = false;  // names a child freed in the current destroy flush
};

}  // namespace madobe
