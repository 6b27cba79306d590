#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectReference.h"
#include "framework/core/events/Event.h"

#include <memory>

namespace Engine::UI {
class HorizontalLayoutGroup;
}

/// Sizes the level's goal bar to the screen: on screens taller than 12:9 a bar of four goals shrinks
/// and tightens so it keeps clear of the edges, a bar of two spreads out.
class GoalContainerSize : public Engine::Behaviour {
public:
    /// The bar's scale on x and y and its layout spacing.
    struct Sizing {
        float scale = 1;
        float spacing = 20;
    };

    /// The layout group of the goal counters; found on the own object when unset.
    std::shared_ptr<Engine::UI::HorizontalLayoutGroup> layout;

    /// The sizing for a screen and a number of goals shown.
    static Sizing Measure(int screenWidth, int screenHeight, int goals);
    /// Sizes the bar for the current screen and its active children.
    void Resize();

    GoalContainerSize() : Engine::Behaviour(false) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Korvane::Event<>::Token resizeToken = 0;
    bool listening = false;
};
