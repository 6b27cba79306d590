#pragma once

#include "game/render/effects/IEffectLogicProvider.h"

#include <cstdint>

namespace KMatchThree::Core {

/// Plays one clip, chosen by index from the body's animator settings.
class AnimatorEffectLogicProvider final : public Korvane::Effects::IEffectLogicProvider {
public:
    /// The index of the clip to play.
    class Callback final : public Korvane::Effects::IEffectCallback {
    public:
        Callback() = default;
        /// A record of the index.
        explicit Callback(std::int32_t clipIndex) : clipIndex(clipIndex) {}
        /// Index into the settings' clip names.
        std::int32_t clipIndex = 0;
    };

    /// Animator settings on the body's object.
    bool IsSuitable(const Korvane::Effects::EffectBody& body) const override;
    /// Plays the clip of the record's index (0 without a record) and waits for it; an index outside
    /// the names, or no content animator, ends at once.
    Korvane::Enumerator Logic(std::shared_ptr<Korvane::ContentManager::LiveContext> context,
                              std::shared_ptr<const Korvane::Effects::EffectCallbacks> callbacks,
                              std::shared_ptr<Korvane::Effects::Effect> effect) const override;
};

} // namespace KMatchThree::Core
