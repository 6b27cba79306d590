#pragma once

#include "game/board/colors/ItemColorInfo.h"
#include "game/render/effects/IEffectLogicProvider.h"

#include <memory>
#include <vector>

namespace KMatchThree::Core {
class Slot;
} // namespace KMatchThree::Core

namespace Korvane::Effects {

/// Outlines a group of slots in its colour and fades the outline out while the matching waits.
class SlotHighlighterLogicProvider final : public IEffectLogicProvider {
public:
    /// The group to outline.
    class Callback final : public IEffectCallback {
    public:
        /// The slots of the group.
        std::vector<std::shared_ptr<KMatchThree::Core::Slot>> slots;
        /// The slot the effect stands on; required.
        std::shared_ptr<KMatchThree::Core::Slot> center;
        /// The colour; a colour that is not known takes the centre slot's.
        KMatchThree::Core::ItemColorInfo colorInfo;
    };

    /// How long the outline fades, in seconds of space time.
    static constexpr float duration = 0.4f;

    /// A highlighter marker on the body's object.
    bool IsSuitable(const EffectBody& body) const override;
    /// Draws the group with the body's slot renderer and fades it over the duration, holding a ticket
    /// of the matching pool that goes back however the routine ends.
    Enumerator Logic(std::shared_ptr<ContentManager::LiveContext> context,
                     std::shared_ptr<const EffectCallbacks> callbacks, std::shared_ptr<Effect> effect) const override;
};

} // namespace Korvane::Effects
