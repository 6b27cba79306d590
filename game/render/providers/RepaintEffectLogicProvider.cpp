#include "game/render/providers/RepaintEffectLogicProvider.h"

#include "framework/core/contexts/LiveContext.h"
#include "framework/ui/colors/Repaint.h"
#include "framework/ui/colors/RepaintExtensions.h"
#include "game/board/colors/ItemColorPalette.h"
#include "game/render/providers/EffectBodyParts.h"
#include "game/render/triggers/SetSpriteRepaint.h"

namespace Korvane::Effects {

bool RepaintEffectLogicProvider::IsSuitable(const EffectBody& body) const {
    return EffectBodyParts::Below<Colors::Repaint>(body) != nullptr;
}

Enumerator RepaintEffectLogicProvider::Logic(std::shared_ptr<ContentManager::LiveContext> context,
                                             std::shared_ptr<const EffectCallbacks> callbacks,
                                             std::shared_ptr<Effect> effect) const {
    const auto record = EffectCallbacksExtensions::First<Callback>(callbacks);
    const auto body = EffectBodyParts::BodyOf(effect);
    if (!record || !body) co_return;
    const auto palette = context ? context->Get<KMatchThree::Core::ItemColorPalette>() : nullptr;
    if (palette) {
        KMatchThree::Core::ItemColorPaletteExtensions::Repaint(body->gameObject(), *palette, record->colorInfo);
        // Lines, shapes and particles take the colour through their own repaint components.
        Colors::RepaintExtensions::Repaint(body->gameObject(), palette->Get(record->colorInfo.ID));
    }
    // Pictures chosen by colour (a shard of the chip's own gem) follow the colour ID, palette or not.
    KMatchThree::Core::SetSpriteRepaint::Repaint(body->gameObject(), record->colorInfo.ID);
    co_return;
}

} // namespace Korvane::Effects
