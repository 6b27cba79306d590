#pragma once

#include "engine/loop/PlayerLoop.h"
#include "engine/scene/Component.h"

/// Spins its object about the vertical axis by a fixed angle every physics step, so the turn keeps
/// the same pace whatever the frame rate.
class Rotate : public Engine::Behaviour {
public:
    /// Degrees added every physics step.
    float speed = 1;
    /// The angle about the vertical axis reached so far, in degrees.
    float yRotataion = 0;

    /// One physics step: the angle grows by the speed and the object turns to it.
    void Step();

    Rotate() : Engine::Behaviour(false) {}
    /// Reads "speed" and "yRotataion".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopStepping();

    Engine::PlayerLoop::Token stepToken = 0;
    bool stepping = false;
};
