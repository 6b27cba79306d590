#pragma once

#include "engine/math/Vector.h"
#include "game/render/effects/IEffectLogicProvider.h"

#include <functional>
#include <memory>

namespace KMatchThree::Core {

/// A curved flight to a fixed point: down through a pass point below the start, then up to the destination.
class TransitionEffectLogicProvider final : public Korvane::Effects::IEffectLogicProvider {
public:
    /// What the flight needs of its caller.
    class Callback final : public Korvane::Effects::IEffectCallback {
    public:
        /// Called with the body before the flight starts; may be empty.
        std::function<void(const std::shared_ptr<Korvane::Effects::EffectBody>&)> setupBody;
        /// Called after the "Hit" clip; may be empty.
        std::function<void()> onComplete;
        /// Called once, when 80% of the path is done (at the latest on arrival); may be empty.
        std::function<void()> onEvent;
        /// Where the flight ends.
        Engine::Vector2 destinationPoint;
    };

    /// The part of the path after which onEvent is called.
    static constexpr float eventPoint = 0.8f;

    /// Transition settings on the body's object.
    bool IsSuitable(const Korvane::Effects::EffectBody& body) const override;
    /// The flight with the first record (default values without one). A speed of 0 or less never
    /// moves, so such a flight arrives at once.
    Korvane::Enumerator Logic(std::shared_ptr<Korvane::ContentManager::LiveContext> context,
                              std::shared_ptr<const Korvane::Effects::EffectCallbacks> callbacks,
                              std::shared_ptr<Korvane::Effects::Effect> effect) const override;
};

} // namespace KMatchThree::Core
