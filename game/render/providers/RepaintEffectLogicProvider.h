#pragma once

#include "game/board/colors/ItemColorInfo.h"
#include "game/render/effects/IEffectLogicProvider.h"

namespace Korvane::Effects {

/// Tints the body with the board palette's colour of a piece.
class RepaintEffectLogicProvider final : public IEffectLogicProvider {
public:
    /// The colour to tint with.
    class Callback final : public IEffectCallback {
    public:
        Callback() = default;
        /// A record of the colour.
        explicit Callback(KMatchThree::Core::ItemColorInfo colorInfo) : colorInfo(colorInfo) {}
        /// The piece's colour.
        KMatchThree::Core::ItemColorInfo colorInfo;
    };

    /// A repaint component anywhere in the body's tree.
    bool IsSuitable(const EffectBody& body) const override;
    /// Repaints with the first record's colour through the context's palette, at once; without a
    /// record nothing is done.
    Enumerator Logic(std::shared_ptr<ContentManager::LiveContext> context,
                     std::shared_ptr<const EffectCallbacks> callbacks, std::shared_ptr<Effect> effect) const override;
};

} // namespace Korvane::Effects
