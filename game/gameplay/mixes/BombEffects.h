#pragma once

#include "engine/math/Vector.h"
#include "game/board/colors/ItemColorInfo.h"
#include "game/board/hits/BombHitBase.h"

#include <functional>
#include <memory>
#include <string>

namespace Korvane::Spaces {
class SpacePhysicalItem;
} // namespace Korvane::Spaces

namespace KMatchThree {
class Field;
} // namespace KMatchThree

namespace KMatchThree::Core {

class LevelContent;

/// Tints the effect with the palette's colour of a piece.
class RepaintRecord final : public IDestroyingEffectCallback {
public:
    /// A record of the colour.
    explicit RepaintRecord(ItemColorInfo colorInfo) : colorInfo(colorInfo) {}
    /// The colour.
    ItemColorInfo colorInfo;
};

/// Called once the effect has done its work.
class CompletionRecord final : public IDestroyingEffectCallback {
public:
    /// A record of the action.
    explicit CompletionRecord(std::function<void()> action) : onComplete(std::move(action)) {}
    /// The action; may be empty.
    std::function<void()> onComplete;
};

/// The board item a node effect flies to, and what happens when it arrives.
class NodeTargetRecord final : public IDestroyingEffectCallback {
public:
    /// The item followed; a flight whose item is gone ends where it is.
    std::weak_ptr<Korvane::Spaces::SpacePhysicalItem> target;
    /// Called on arrival; may be empty.
    std::function<void()> onReachTarget;
};

/// A straight node flight at a speed growing by the acceleration within the range.
class LinearFlightRecord final : public IDestroyingEffectCallback {
public:
    /// The slowest speed, in world units a second.
    float speedMin = 5;
    /// The fastest speed.
    float speedMax = 5;
    /// The speed gained each second.
    float acceleration = 0;
};

/// A node flight of a fixed duration that bows sideways.
class CurveFlightRecord final : public IDestroyingEffectCallback {
public:
    /// Seconds of the flight.
    float duration = 0.25f;
    /// The length of the sideways bow.
    float offset = 0;
    /// The bow's angle in degrees.
    float angle = 0;
};

/// A homing flight towards a point that the flight asks for as it goes.
class HomingFlightRecord final : public IDestroyingEffectCallback {
public:
    /// The distance at which the flight settles.
    float accuracy = 0.7f;
    /// Called on arrival; may be empty.
    std::function<void()> onComplete;
    /// The target point now.
    std::function<Engine::Vector2()> pullTarget;
};

/// How bombs and mixes reach the effects, which live in the rendering library above the gameplay:
/// the rendering library installs the emitter, which turns the records into its own.
class BombEffects {
public:
    /// Makes the effect of the asset name at the board position with the records, adds it to the
    /// field and gives it; none when nothing was made.
    using Emitter = std::function<std::shared_ptr<LevelContent>(const std::shared_ptr<KMatchThree::Field>& field,
                                                                const std::string& assetName, Engine::Vector2 position,
                                                                const DestroyingEffectCallbacks& records)>;

    /// Installs the emitter (an empty one makes every emit give none).
    static void SetEmitter(Emitter emitter);
    /// Emits through the installed emitter; none without one, for an empty name or without a field.
    static std::shared_ptr<LevelContent> Emit(const std::shared_ptr<KMatchThree::Field>& field,
                                              const std::string& assetName, Engine::Vector2 position,
                                              const DestroyingEffectCallbacks& records);
};

} // namespace KMatchThree::Core
