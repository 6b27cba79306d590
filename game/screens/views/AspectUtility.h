#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "framework/core/events/Event.h"

#include <memory>

namespace Engine {
class Camera;
}

/// Keeps a camera's picture at a fixed aspect: bars above and below on screens narrower than it
/// (letterbox), and optionally at the sides on wider ones (pillarbox).
class AspectUtility : public Engine::Behaviour {
public:
    /// The camera; the own object's when unset.
    std::shared_ptr<Engine::Camera> cam;
    /// The aspect (width over height) the picture keeps.
    float fixedAspectRatio = 0.45f;
    /// Bars above and below on narrower screens.
    bool IsUseLetterBox = true;
    /// Bars at the sides on wider screens.
    bool IsUsePillarBox = false;

    /// The viewport for a screen aspect.
    static Engine::Rect Viewport(float aspect, float fixedAspectRatio, bool letterBox, bool pillarBox);
    /// Applies the viewport for the current screen.
    void Apply();

    AspectUtility() : Engine::Behaviour(false) {}
    /// Reads "fixedAspectRatio", "IsUseLetterBox" and "IsUsePillarBox".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Korvane::Event<>::Token resizeToken = 0;
    bool listening = false;
};
