#pragma once

#include "framework/core/routines/Enumerator.h"

#include <cstdint>
#include <memory>

namespace KMatchThree::Core {

class SlotContent;

/// The clips the layered modifiers share.
struct ModifierClips {
    /// Plays "LayerDown" while layers remain; a lost last layer plays nothing here.
    static void LayerDown(SlotContent& piece, std::int32_t layers);
    /// A routine: plays "Destroying" and waits for it; ends at once without an animator.
    static Korvane::Enumerator Destroying(std::shared_ptr<SlotContent> piece);
    /// A routine: takes the piece off its slots at once, so the slot is free while the clip plays,
    /// then plays "Destroying" and waits for it.
    static Korvane::Enumerator DetachAndDestroy(std::shared_ptr<SlotContent> piece);
};

} // namespace KMatchThree::Core
