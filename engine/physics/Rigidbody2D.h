#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

/// How a body moves: pushed by forces, moved by code only, or never.
enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

/// A 2D rigid body: the physics world moves its object's transform.
class Rigidbody2D : public Behaviour {
public:
    Rigidbody2D() : Behaviour(false) {}
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return type; }
    void SetBodyType(RigidbodyType2D value);
    /// Position of the body in the world.
    Vector2 position() const;
    void SetPosition(Vector2 value);
    /// Rotation in degrees counter-clockwise.
    float rotation() const;
    void SetRotation(float degrees);
    /// Velocity in units per second.
    Vector2 velocity() const;
    void SetVelocity(Vector2 value);
    /// Angular velocity in degrees per second.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// Multiplier of the world's gravity for this body.
    float gravityScale() const { return gravityFactor; }
    void SetGravityScale(float value);
    /// Whether the body takes part in the simulation.
    bool simulated() const { return simulating; }
    void SetSimulated(bool value);
    /// Applies a force at the centre of mass.
    void AddForce(Vector2 force);
    /// Applies an impulse at the centre of mass.
    void AddImpulse(Vector2 impulse);

    /// Reads "bodyType" (0, 1, 2), "gravityScale" and "simulated".
    void SetFields(const FieldValues& fields) override;

    /// The Box2D body, hidden from the header; none while disabled.
    void* body() const { return handle; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct PhysicsWorld2D;
    void RebuildColliders();
    RigidbodyType2D type = RigidbodyType2D::Dynamic;
    float gravityFactor = 1;
    bool simulating = true;
    Vector2 pendingVelocity;
    float pendingAngular = 0;
    void* handle = nullptr;
};

} // namespace Engine
