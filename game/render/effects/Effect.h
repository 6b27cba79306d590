#pragma once

#include "engine/math/Vector.h"
#include "framework/core/routines/Enumerator.h"
#include "game/board/content/LevelContent.h"
#include "game/render/effects/IEffectCallback.h"

#include <memory>
#include <string>
#include <typeindex>

namespace Korvane::Spaces {
class Space;
} // namespace Korvane::Spaces

namespace Korvane::Effects {

class EffectBody;

/// A short-lived board item spawned by the name of an effect asset: when it enters a space it runs
/// every behaviour its body calls for side by side, and kills itself once all have finished.
class Effect : public KMatchThree::Core::LevelContent {
public:
    /// The records of the spawning form without records: an empty list.
    static const std::shared_ptr<const EffectCallbacks>& emptyCallbacks();

    /// A new effect whose body is the named asset, placed at the position, holding the records; not yet
    /// in any space. None for an empty name or one under which no effect body is registered.
    static std::shared_ptr<Effect> Emit(const std::string& name, Engine::Vector2 position,
                                        std::shared_ptr<const EffectCallbacks> callbacks);
    /// As above, then added to the field, which starts it.
    static std::shared_ptr<Effect> Emit(const std::shared_ptr<KMatchThree::Field>& field, const std::string& name,
                                        Engine::Vector2 position, std::shared_ptr<const EffectCallbacks> callbacks);
    /// As above, then added to the space, outside any field.
    static std::shared_ptr<Effect> Emit(const std::shared_ptr<Spaces::Space>& space, const std::string& name,
                                        Engine::Vector2 position, std::shared_ptr<const EffectCallbacks> callbacks);
    /// An effect only shows: it draws from the field's display stream.
    bool IsDisplayOnly() const override { return true; }
    /// The field form with no records.
    static std::shared_ptr<Effect> Emit(const std::shared_ptr<KMatchThree::Field>& field, const std::string& name,
                                        Engine::Vector2 position);
    /// Makes the board's named effects play: installs the emitters of the board's content seam.
    static void InstallBoardEmitters();

    /// The records given at spawning; none counts as empty.
    std::shared_ptr<const EffectCallbacks> callbacks;
    /// The body when it is an effect body, else none.
    std::shared_ptr<EffectBody> effectBody() const;

    /// The body is an effect body.
    std::type_index BodyType() const override;
    /// Effect.
    std::type_index GetContentBaseType() const override { return std::type_index(typeid(Effect)); }
    /// The board-item start, then the behaviours side by side on the space's routine core, then the kill;
    /// an effect without an effect body is killed at once.
    void OnAddToSpace(const std::shared_ptr<Spaces::Space>& target) override;

private:
    Enumerator Playing(std::vector<Enumerator> logics);
};

} // namespace Korvane::Effects
