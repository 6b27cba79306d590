#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;

/// Position, rotation and scale of an object relative to its parent, and its ordered children.
class Transform : public Component {
public:
    /// The parent transform, or none for a root object.
    std::shared_ptr<Transform> parent() const { return parentTransform.lock(); }
    /// Moves the object under a parent (none: to the scene root) at the end of the child list.
    /// With worldPositionStays the world position, rotation and scale are kept; otherwise the local
    /// values are kept. A parent inside the object's own subtree is refused with an engine error.
    void SetParent(const std::shared_ptr<Transform>& parent, bool worldPositionStays = true);
    /// The topmost ancestor (the transform itself for a root).
    std::shared_ptr<Transform> root() const;

    /// Number of direct children.
    int childCount() const { return static_cast<int>(children.size()); }
    /// The child transform at an index; none outside the range.
    std::shared_ptr<Transform> GetChild(int index) const;
    /// The objects of the direct children, in order.
    const std::vector<std::shared_ptr<GameObject>>& Children() const { return children; }
    /// The first direct child of that name, or none; a path "a/b" walks down by names.
    std::shared_ptr<Transform> Find(std::string_view path) const;
    /// Position among the parent's children (or among the scene's roots).
    int GetSiblingIndex() const;
    /// Moves the transform to a position among its siblings (clamped into range).
    void SetSiblingIndex(int index);
    /// Moves the transform to the front of its siblings.
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    /// Moves the transform to the end of its siblings.
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    /// True when this transform is the other or lies below it.
    bool IsChildOf(const Transform& other) const;

    /// Position relative to the parent.
    virtual Vector3 localPosition() const { return localPositionValue; }
    /// Sets the position relative to the parent.
    virtual void SetLocalPosition(Vector3 value) {
        localPositionValue = value;
        MarkMoved();
    }
    /// Rotation relative to the parent.
    Quaternion localRotation() const { return localRotationValue; }
    /// Sets the rotation relative to the parent.
    void SetLocalRotation(Quaternion value) {
        localRotationValue = value;
        MarkMoved();
    }
    /// Local rotation as Euler degrees.
    Vector3 localEulerAngles() const { return localRotationValue.eulerAngles(); }
    /// Sets the local rotation from Euler degrees.
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    /// Scale relative to the parent.
    Vector3 localScale() const { return localScaleValue; }
    /// Sets the scale relative to the parent.
    void SetLocalScale(Vector3 value) {
        localScaleValue = value;
        MarkMoved();
    }

    /// World position.
    Vector3 position() const;
    /// Sets the world position.
    void SetPosition(Vector3 value);
    /// World rotation.
    Quaternion rotation() const;
    /// Sets the world rotation.
    void SetRotation(Quaternion value);
    /// World rotation as Euler degrees.
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    /// Sets the world rotation from Euler degrees.
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    /// World scale, ignoring skew from rotated parents.
    Vector3 lossyScale() const;

    /// Local to world matrix.
    Matrix4x4 localToWorldMatrix() const;
    /// World to local matrix.
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    /// A local point in world space.
    Vector3 TransformPoint(Vector3 point) const { return localToWorldMatrix().MultiplyPoint(point); }
    /// A world point in local space.
    Vector3 InverseTransformPoint(Vector3 point) const { return worldToLocalMatrix().MultiplyPoint(point); }
    /// A local direction in world space (rotation and scale, no translation).
    Vector3 TransformVector(Vector3 vector) const { return localToWorldMatrix().MultiplyVector(vector); }
    /// A world direction in local space.
    Vector3 InverseTransformVector(Vector3 vector) const { return worldToLocalMatrix().MultiplyVector(vector); }
    /// Moves by a world offset.
    void Translate(Vector3 offset) { SetPosition(position() + offset); }

    /// Where a transform's world placement stands: equal marks of one transform mean no transform of its
    /// chain moved, resized or changed parent in between, so its world matrix and corners are as they were.
    struct PlacementMark {
        /// The latest move of the chain (moves are numbered across all transforms).
        std::uint64_t latest = 0;
        /// The chain's length, which drops when an ancestor goes away without a move.
        std::uint32_t depth = 0;
        friend bool operator==(const PlacementMark&, const PlacementMark&) = default;
    };
    /// The mark of this transform's world placement now.
    PlacementMark Placement() const;

    /// Reads "position", "rotation" (Euler degrees) and "scale" vectors.
    void SetFields(const FieldValues& fields) override;

protected:
    /// Called after the parent changed (rectangle transforms recompute from the new parent).
    virtual void OnParentChanged() {}
    /// Every write of a field that places the transform (or its children) calls this.
    void MarkMoved() { moved = ++moves; }

private:
    friend class GameObject;
    friend class Scene;
    std::vector<std::shared_ptr<GameObject>>& Siblings() const;

    std::weak_ptr<Transform> parentTransform;
    std::vector<std::shared_ptr<GameObject>> children;
    Vector3 localPositionValue;
    Quaternion localRotationValue;
    Vector3 localScaleValue = Vector3::one();
    // A fresh transform counts as a move, so one that replaces another never repeats the old one's mark.
    static inline std::uint64_t moves = 0;
    std::uint64_t moved = ++moves;
};

} // namespace Engine
