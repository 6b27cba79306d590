#pragma once

#include "framework/core/routines/Enumerator.h"
#include "game/render/effects/IEffectCallback.h"

#include <memory>

namespace Korvane::ContentManager {
class LiveContext;
} // namespace Korvane::ContentManager

namespace Korvane::Effects {

class Effect;
class EffectBody;

/// An effect behaviour: a stateless singleton that an effect body takes when the body's components
/// call for it, and that runs one routine per effect. Every per-effect state lives in that routine.
class IEffectLogicProvider {
public:
    virtual ~IEffectLogicProvider() = default;
    /// Whether the behaviour applies to the body, decided from the components of its object tree.
    virtual bool IsSuitable(const EffectBody& body) const = 0;
    /// The behaviour's work for one effect, in the effect's context with the spawning records.
    virtual Enumerator Logic(std::shared_ptr<ContentManager::LiveContext> context,
                             std::shared_ptr<const EffectCallbacks> callbacks,
                             std::shared_ptr<Effect> effect) const = 0;
};

} // namespace Korvane::Effects
