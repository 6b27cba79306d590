#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Engine {

class Collider2D;
class Rigidbody2D;
struct PhysicsWorld2D;

/// A 2D contact as the receivers see it.
struct Collision2D {
    /// The other object's collider.
    std::shared_ptr<Collider2D> collider;
    /// This object's collider.
    std::shared_ptr<Collider2D> otherCollider;
};

/// Implemented by components that want the contacts of their object's colliders.
class IContactReceiver2D {
public:
    virtual ~IContactReceiver2D() = default;
    /// Two solid colliders began to touch.
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    /// They still touch after a step.
    virtual void OnCollisionStay2D(const Collision2D&) {}
    /// They stopped touching.
    virtual void OnCollisionExit2D(const Collision2D&) {}
    /// A trigger and a collider began to overlap.
    virtual void OnTriggerEnter2D(const std::shared_ptr<Collider2D>&) {}
    /// They still overlap after a step.
    virtual void OnTriggerStay2D(const std::shared_ptr<Collider2D>&) {}
    /// They stopped overlapping.
    virtual void OnTriggerExit2D(const std::shared_ptr<Collider2D>&) {}
};

/// A 2D shape for contacts. It moves with the rigid body on its object, or stands still without one.
class Collider2D : public Behaviour {
public:
    Collider2D() : Behaviour(false) {}
    ~Collider2D() override;

    /// Offset of the shape from the object's position.
    Vector2 offset() const { return shift; }
    void SetOffset(Vector2 value);
    /// A trigger reports overlaps and does not push.
    bool isTrigger() const { return trigger; }
    void SetIsTrigger(bool value);
    /// The enabled rigid body on the same object, or none.
    std::shared_ptr<Rigidbody2D> attachedRigidbody() const;
    /// True when the world point lies inside the shape.
    bool OverlapPoint(Vector2 point) const;

    /// Reads "offset" and "isTrigger".
    void SetFields(const FieldValues& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Rebuilds the shape in the world after a change.
    void Rebuild();
    /// Adds this collider's shape to a body and returns the fixture (Box2D types, hidden here).
    virtual void* AddShape(void* body, float scaleX, float scaleY) const = 0;

private:
    friend class Rigidbody2D;
    friend class Physics2D;
    friend struct PhysicsWorld2D;
    void Detach();
    Vector2 shift;
    bool trigger = false;
    void* fixture = nullptr;
    void* ownBody = nullptr;
};

/// A rectangle collider.
class BoxCollider2D : public Collider2D {
public:
    /// The rectangle's size before the object's scale.
    Vector2 size() const { return extent; }
    void SetSize(Vector2 value);
    /// Reads "size" and the collider's keys.
    void SetFields(const FieldValues& fields) override;

protected:
    void* AddShape(void* body, float scaleX, float scaleY) const override;

private:
    Vector2 extent{1, 1};
};

/// A circle collider.
class CircleCollider2D : public Collider2D {
public:
    /// The circle's radius before the object's scale.
    float radius() const { return circleRadius; }
    void SetRadius(float value);
    /// Reads "radius" and the collider's keys.
    void SetFields(const FieldValues& fields) override;

protected:
    void* AddShape(void* body, float scaleX, float scaleY) const override;

private:
    float circleRadius = 0.5f;
};

} // namespace Engine
