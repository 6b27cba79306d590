#pragma once

#include "game/render/effects/IEffectLogicProvider.h"

namespace Korvane::Effects {

/// Stretches a line from the effect to a target given by a target provider record.
class FeedLineEffect final : public IEffectLogicProvider {
public:
    /// Keeps the line after it has reached the target while hold is set.
    class Callback final : public IEffectCallback {
    public:
        /// Cleared by the caller to let the line go.
        bool hold = false;
    };

    /// A feed-line marker on the body's object.
    bool IsSuitable(const EffectBody& body) const override;
    /// Grows the line's moving end to the target, completes, holds, then plays "Destroying" and waits for it.
    Enumerator Logic(std::shared_ptr<ContentManager::LiveContext> context,
                     std::shared_ptr<const EffectCallbacks> callbacks, std::shared_ptr<Effect> effect) const override;
};

} // namespace Korvane::Effects
