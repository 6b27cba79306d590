#pragma once

#include "engine/math/Vector.h"
#include "game/render/effects/IEffectLogicProvider.h"

#include <functional>
#include <memory>

namespace KMatchThree::Core {

/// A homing flight: the effect circles in, steers onto a target that may move, settles on it and hits.
class FlyEffectLogicProvider final : public Korvane::Effects::IEffectLogicProvider {
public:
    /// What the flight needs of its caller.
    class Callback final : public Korvane::Effects::IEffectCallback {
    public:
        /// Called with the body before the flight starts; may be empty.
        std::function<void(const std::shared_ptr<Korvane::Effects::EffectBody>&)> setupBody;
        /// The distance at which the flight stops homing and settles.
        float accuracy = 0.1f;
        /// Called on arrival; may be empty.
        std::function<void()> onComplete;
        /// The target now; asked at the start and every 0.2 s while homing. Empty: the start itself.
        std::function<Engine::Vector2()> pullTarget;
    };

    /// The seconds between two asks for the target.
    static constexpr float targetInterval = 0.2f;

    /// Fly settings on the body's object.
    bool IsSuitable(const Korvane::Effects::EffectBody& body) const override;
    /// The flight; without a record nothing is done. An acceleration of 0 or less could never turn or
    /// settle, so such a flight arrives at once.
    Korvane::Enumerator Logic(std::shared_ptr<Korvane::ContentManager::LiveContext> context,
                              std::shared_ptr<const Korvane::Effects::EffectCallbacks> callbacks,
                              std::shared_ptr<Korvane::Effects::Effect> effect) const override;
};

} // namespace KMatchThree::Core
