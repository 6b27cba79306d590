#pragma once

#include "engine/math/Vector.h"
#include "game/render/effects/IEffectLogicProvider.h"

namespace KMatchThree::Core {
class EffectTargetProvider;
class NodeEffectInterpolator;
} // namespace KMatchThree::Core

namespace Korvane::Effects {

/// Flies the effect itself to a target given by a target provider record.
class NodeEffect final : public IEffectLogicProvider {
public:
    /// A node-effect marker on the body's object.
    bool IsSuitable(const EffectBody& body) const override;
    /// The flight, then the completion, "Destroying" and the wait for the trails to fade.
    Enumerator Logic(std::shared_ptr<ContentManager::LiveContext> context,
                     std::shared_ptr<const EffectCallbacks> callbacks, std::shared_ptr<Effect> effect) const override;

    /// The record's interpolator, else a new straight one of 5 units a second.
    static std::shared_ptr<KMatchThree::Core::NodeEffectInterpolator>
    InterpolatorOf(const std::shared_ptr<const EffectCallbacks>& callbacks);
    /// One frame of a flight from the position towards the provider's target: false when the
    /// provider has no target. Reaching the target calls its reach action and sets reached.
    static bool Step(KMatchThree::Core::EffectTargetProvider& provider,
                     KMatchThree::Core::NodeEffectInterpolator& interpolator, Engine::Vector2& position, bool& reached);
};

} // namespace Korvane::Effects
