#pragma once

#include "engine/math/Vector.h"
#include "framework/core/assets/IReserved.h"
#include "framework/core/behaviours/ContextedBehaviour.h"
#include "framework/core/routines/Enumerator.h"
#include "game/gameplay/moves/MatchThreeMove.h"

#include <memory>

namespace Korvane {
class AnimationSampler;
class ContentAnimator;
} // namespace Korvane

namespace KMatchThree {
class Field;
} // namespace KMatchThree

namespace KMatchThree::Core {

class Slot;

/// The tutorial's helper hand: slides back and forth between the two slots of a guided swap, or taps
/// one slot for the booster tutorial, until the player's move (or a skip) ends it.
class HelperHand : public Korvane::ContentManager::ContextedBehaviour, public Korvane::IReserved {
public:
    using ContextedBehaviour::ContextedBehaviour;
    /// Ends the tap animation.
    bool IsEndHelp = false;

    /// Starts the swap animation for the move on the field's routine core.
    void Animate(MatchThreeMove move, const std::shared_ptr<Field>& field);
    /// Starts the tap animation on the slot on the field's routine core.
    void Animate(const std::shared_ptr<Slot>& slot, const std::shared_ptr<Field>& field);
    /// Ends the tap animation.
    void EndHelp() { IsEndHelp = true; }
    /// Taken from the pool: nothing to reset.
    void Rollout() override {}

    /// The hand's place between a and b at animation time t: a + (b - a) * clamp01(InOutCubic(PingPong(t, 1))).
    static Engine::Vector2 SwapPosition(Engine::Vector2 a, Engine::Vector2 b, float t);
    /// The animation time's step per second of space time: 3, or 3 per clip length with a sampler, halved.
    float TimeSpeed() const;

private:
    Korvane::Enumerator SwapRoutine(MatchThreeMove move, std::shared_ptr<Field> field);
    Korvane::Enumerator TapRoutine(std::shared_ptr<Slot> slot, std::shared_ptr<Field> field);
    Korvane::Enumerator Leave();
    std::shared_ptr<Korvane::AnimationSampler> Sampler() const;
    std::shared_ptr<Korvane::ContentAnimator> Animator() const;
    void Place(Engine::Vector2 local);
};

} // namespace KMatchThree::Core
