#pragma once

#include "engine/scene/Component.h"
#include "framework/core/events/Event.h"

#include <cstdint>

namespace KMatchThree {

/// An element that sits above the banner: it takes its banner position while a banner occupies the bottom of the
/// screen and moves by its offset while none does.
class UINoAds : public Engine::Behaviour {
public:
    UINoAds() : Engine::Behaviour(false) {}

    /// The vertical position while a banner is shown.
    float position_y = 0;
    /// Added while no banner is shown.
    float offset_y = 0;
    /// Moves the bottom edge instead of the position.
    bool IsStetch = false;

    /// No banner takes the bottom of the screen; false at start.
    static bool IsNoAds();
    /// Stores the flag and raises onUIRemoveAds.
    static void SetNoAds(bool value);
    /// Raised whenever the flag is set.
    static Korvane::Event<>& onUIRemoveAds();
    /// Back to the start (a fresh process, for tests).
    static void Reset();

    /// Puts the element where the banner's presence wants it; the horizontal value stays.
    void ApplyPosition();
    /// Reads "position_y", "offset_y" and "IsStetch".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t token = 0;
    bool subscribed = false;
};

} // namespace KMatchThree
