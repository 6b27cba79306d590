#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace Korvane::UI {

/// Fits its rectangle into the screen's safe area, again at every screen change while enabled.
/// Its parent is expected to span the whole screen.
class UISafeArea : public Engine::Behaviour {
public:
    UISafeArea() : Engine::Behaviour(false) {}

    /// Anchors the rectangle to the safe part of the screen, with no offsets.
    void ApplySafeArea();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t resizeToken = 0;
    bool subscribed = false;
};

} // namespace Korvane::UI
