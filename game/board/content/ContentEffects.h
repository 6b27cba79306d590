#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/GameObject.h"
#include "game/board/colors/ItemColorInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace KMatchThree {
class Field;
} // namespace KMatchThree

namespace KMatchThree::Core {

class IDestroyingEffectCallback;
/// The records a hit hands to its owner's destroying effect, in order.
using DestroyingEffectCallbacks = std::vector<std::shared_ptr<IDestroyingEffectCallback>>;

/// How board content reaches the effects, which live in the rendering library above the board: the
/// rendering library installs the emitter of a tinted effect, and the board asks through here.
class ContentEffects {
public:
    /// Makes the effect whose body template has the asset name at the board position, repainted
    /// with the colour, adds it to the field and gives its body's object; none when nothing was made.
    using TintedEmitter = std::function<std::shared_ptr<Engine::GameObject>(
        const std::shared_ptr<Field>& field, const std::string& assetName, Engine::Vector2 position,
        const ItemColorInfo& colorInfo)>;

    /// Makes the effect whose body template has the asset name at the board position, with no
    /// callback, adds it to the field and gives its body's object; none when nothing was made.
    using Emitter = std::function<std::shared_ptr<Engine::GameObject>(
        const std::shared_ptr<Field>& field, const std::string& assetName, Engine::Vector2 position)>;

    /// Installs the emitter of plain effects (an empty one makes every plain emit give none).
    static void SetEmitter(Emitter emitter);
    /// Emits a plain effect through the installed emitter; none without one or for an empty name.
    static std::shared_ptr<Engine::GameObject> Emit(const std::shared_ptr<Field>& field, const std::string& assetName,
                                                    Engine::Vector2 position);
    /// Makes the effect whose body template has the asset name at the board position, with the clip
    /// of that index played by the effect's animator, adds it to the field and gives its body's
    /// object; none when nothing was made.
    using AnimatedEmitter = std::function<std::shared_ptr<Engine::GameObject>(
        const std::shared_ptr<Field>& field, const std::string& assetName, Engine::Vector2 position,
        std::int32_t clipIndex)>;

    /// Installs the emitter (an empty one makes every emit give none).
    static void SetTintedEmitter(TintedEmitter emitter);
    /// Makes the effect whose body template has the asset name at the board position, repainted
    /// with the colour and given the hit's records, adds it to the field and gives its body's object;
    /// none when nothing was made.
    using RecordsEmitter = std::function<std::shared_ptr<Engine::GameObject>(
        const std::shared_ptr<Field>& field, const std::string& assetName, Engine::Vector2 position,
        const ItemColorInfo& colorInfo, const DestroyingEffectCallbacks& records)>;

    /// Installs the emitter of effects with records (an empty one makes them plain tinted effects).
    static void SetRecordsEmitter(RecordsEmitter emitter);
    /// Emits a tinted effect that also reads the records; without records, or without an emitter of
    /// them, it is EmitTinted.
    static std::shared_ptr<Engine::GameObject> EmitWithRecords(const std::shared_ptr<Field>& field,
                                                               const std::string& assetName, Engine::Vector2 position,
                                                               const ItemColorInfo& colorInfo,
                                                               const DestroyingEffectCallbacks& records);
    /// Installs the emitter of animated effects (an empty one makes every animated emit give none).
    static void SetAnimatedEmitter(AnimatedEmitter emitter);
    /// Emits an effect whose animator plays the clip of the index (a piece's layers left, say); none
    /// without an emitter or for an empty name.
    static std::shared_ptr<Engine::GameObject> EmitAnimated(const std::shared_ptr<Field>& field,
                                                            const std::string& assetName, Engine::Vector2 position,
                                                            std::int32_t clipIndex);
    /// Emits through the installed emitter; none without one or for an empty name.
    static std::shared_ptr<Engine::GameObject> EmitTinted(const std::shared_ptr<Field>& field,
                                                          const std::string& assetName, Engine::Vector2 position,
                                                          const ItemColorInfo& colorInfo);
};

} // namespace KMatchThree::Core
