#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectReference.h"

#include <array>

/// Moves its object back and forth between two marker objects at a steady speed.
class TestRotation : public Engine::Behaviour {
public:
    /// The marker the walk starts at.
    Engine::ObjectReference trStart;
    /// The marker at the other end.
    Engine::ObjectReference trEnd;
    /// The local positions of the two markers, taken when the component is enabled.
    std::array<Engine::Vector2, 2> points{};
    /// Where the object stands now, in its parent's space.
    Engine::Vector2 position;
    /// 0 while heading for the end marker, 1 while heading back to the start.
    int dir = 0;
    /// Units per second of scaled time.
    float speed = 1;
    /// The length of this frame's step still unused after the last move.
    float deltaDistance = 0;

    TestRotation() = default;
    /// Reads "trStart", "trEnd" (paths to the markers) and "speed".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    /// Both markers were found when enabled; without them the object stays where it is.
    bool walking = false;
};
