#pragma once

#include "engine/math/Vector.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class GameObject;
} // namespace Engine

namespace Korvane {
class GameEntity;
} // namespace Korvane

namespace Korvane::ContentManager {
class LiveContext;
} // namespace Korvane::ContentManager

namespace Korvane::Spaces {
class Space;
} // namespace Korvane::Spaces

namespace Korvane::UI {
class ActiveAnimation;
} // namespace Korvane::UI

namespace KMatchThree::Core {

/// The flight of a collected piece to its goal counter: an effect by asset name that flies from the
/// piece to the counter's icon. The effects library installs the emitter; without one no piece flies.
class CollectingFlight {
public:
    /// What the flight calls back.
    struct Actions {
        /// Where the flight ends, in world units.
        Engine::Vector2 destinationPoint;
        /// Called with the effect's body before it flies.
        std::function<void(const std::shared_ptr<Engine::GameObject>&)> setupBody;
        /// Called once, near the end of the flight.
        std::function<void()> onEvent;
        /// Called when the flight has ended.
        std::function<void()> onComplete;
    };
    /// Emits the effect of the asset in the space at the world position, sized by the scale; gives the
    /// effect, or none when nothing was made.
    using Emitter = std::function<std::shared_ptr<Korvane::GameEntity>(
        const std::shared_ptr<Korvane::Spaces::Space>&, const std::string&, Engine::Vector2, float, Actions)>;

    /// Installs the emitter (an empty one: no flights).
    static void SetEmitter(Emitter emitter);
    /// Emits a flight through the installed emitter; none without one.
    static std::shared_ptr<Korvane::GameEntity> Emit(const std::shared_ptr<Korvane::Spaces::Space>& space,
                                                     const std::string& assetName, Engine::Vector2 position,
                                                     float scale, Actions actions);
};

/// The hold on the level's turn that a flight keeps while its piece flies, so the turn waits for the
/// piece to arrive and be counted; the interface stays free meanwhile. It goes when the flight completes,
/// and also when the flight is killed or its effect is gone before that, so a level left mid-flight never
/// keeps its turn waiting.
class FlightLock : public std::enable_shared_from_this<FlightLock> {
public:
    /// A lock on the turn of the level that the context belongs to.
    explicit FlightLock(std::weak_ptr<Korvane::ContentManager::LiveContext> level) : context(std::move(level)) {}
    /// Takes the lock (nothing once the level's context is gone); once it follows a flight it is
    /// watched on the global routine core until released or the flight is gone.
    void Take();
    /// Follows the flight, whether the lock is taken before or after.
    void Follow(std::weak_ptr<Korvane::GameEntity> effect);
    /// Releases the lock; nothing when not held.
    void Release();
    /// Whether the lock is held.
    bool IsHeld() const { return static_cast<bool>(token); }

private:
    void StartWatch();

    std::weak_ptr<Korvane::ContentManager::LiveContext> context;
    std::shared_ptr<Korvane::UI::ActiveAnimation> token;
    std::weak_ptr<Korvane::GameEntity> flight;
    bool following = false;
    bool watching = false;
};

} // namespace KMatchThree::Core
