#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Korvane {
class ContentAnimator;
}

/// A goal's pop-up animation that plays while its object is shown and puts the object away when
/// the clip says it is over.
class GoalAnimationEvent : public Engine::Behaviour {
public:
    /// The animator; the own object's when unset. Its first clip is the one played.
    std::shared_ptr<Korvane::ContentAnimator> animator;

    /// The clip's closing event: the animator stops and the object hides.
    void OnFinishAni();

    GoalAnimationEvent() : Engine::Behaviour(false) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Korvane::ContentAnimator> FindAnimator();
    void StopAnimator();
};
