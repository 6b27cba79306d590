/*
 * Draws a group of slots as one shape around a centre slot, then enlarges its texture and fades it
 * out. Preparation runs in one go: relative coordinates, colour, mesh, material. The animation
 * then advances once per frame on the space's clock while a guard holds a matching pool ticket.
 * The ticket is given back before the shape is cleared.
 */
#include "game/render/providers/SlotHighlighterLogicProvider.h"

#include "engine/render/Material.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/spaces/SpaceTime.h"
#include "framework/core/values/EasingFunctions.h"
#include "framework/core/values/KMath.h"
#include "framework/ui/colors/RepaintExtensions.h"
#include "game/board/colors/ItemColorPalette.h"
#include "game/board/matching/MatchingPool.h"
#include "game/board/slots/Slot.h"
#include "game/render/background/SlotRenderer.h"
#include "game/render/providers/EffectBodyParts.h"
#include "game/render/providers/EffectTags.h"

namespace Korvane::Effects {

namespace {

/// Gives the ticket back when the routine's frame goes, however the routine ended.
class TicketGuard {
public:
    // Without a pool, or with one that is not open, the guard stays empty and Release does
    // nothing.
    explicit TicketGuard(const std::shared_ptr<ContentManager::LiveContext>& context) {
        const auto pool = context ? KMatchThree::Core::MatchingPool::Get(context) : nullptr;
        if (pool && pool->IsOpen()) ticket = pool->Use();
    }
    ~TicketGuard() { Release(); }
    // Two copies of a guard would each dispose of the same ticket.
    TicketGuard(const TicketGuard&) = delete;
    TicketGuard& operator=(const TicketGuard&) = delete;
    // Can run twice: the reset leaves nothing for the destructor to dispose of after an explicit
    // call.
    void Release() {
        if (ticket) ticket->Dispose();
        ticket.reset();
    }

private:
    std::shared_ptr<KMatchThree::Core::MatchingPool::Ticket> ticket;
};

} // namespace

bool SlotHighlighterLogicProvider::IsSuitable(const EffectBody& body) const {
    return EffectBodyParts::Own<SlotHighlighterEffectTag>(body) != nullptr;
}

Enumerator SlotHighlighterLogicProvider::Logic(std::shared_ptr<ContentManager::LiveContext> context,
                                               std::shared_ptr<const EffectCallbacks> callbacks,
                                               std::shared_ptr<Effect> effect) const {
    const auto body = EffectBodyParts::BodyOf(effect);
    const auto renderer = body ? EffectBodyParts::Below<KMatchThree::Core::SlotRenderer>(*body) : nullptr;
    const auto record = EffectCallbacksExtensions::First<Callback>(callbacks);
    if (!renderer || !record || !record->center) co_return;

    std::vector<Utilities::int2> coordinates;
    // Empty entries are skipped, and the rest become offsets from the centre: a slot at (4, 5)
    // with the centre at (3, 5) gives (1, 0).
    for (const auto& slot : record->slots)
        if (slot) coordinates.push_back(slot->coordinate - record->center->coordinate);
    const KMatchThree::Core::ItemColorInfo color = record->colorInfo.type == KMatchThree::Core::ItemColor::Known
                                                       ? record->colorInfo
                                                       : record->center->GetCurrentColor();
    const auto palette = context ? context->Get<KMatchThree::Core::ItemColorPalette>() : nullptr;
    Colors::RepaintExtensions::Repaint(body->gameObject(), palette ? palette->Get(color.ID) : Engine::Color::white());

    renderer->RebuildImmediate(coordinates);
    const auto material = renderer->InstanceMaterial();
    const int textureID = Engine::Material::MainTextureID();
    const int tintID = Engine::Material::TintColorID();
    material->SetColor(tintID, Engine::Color::white());
    const auto clock = context ? context->GetArgument<Spaces::SpaceTime>() : nullptr;
    // A local of the routine: the ticket goes back when the fade ends, and when the routine is
    // stopped or fails, since dropping the routine drops the ticket.
    TicketGuard ticket(context);

    float t = 0;
    while (t < 1) {
        // The divisor runs from 0.01 towards 2, so the scale falls from 100 at the start to about
        // 1 halfway and nears 0.5 at the end. Starting at 0.01 instead of 0 keeps the division
        // finite.
        const float scale = 1 / KMath::Lerp(0.01f, 2.0f, t);
        material->SetTextureScale(textureID, {scale, scale});
        Engine::Color tint = Engine::Color::white();
        // Only alpha changes, as the repaint above already gave the group's colour. Out-cubic of 1
        // - t equals 1 - t cubed, so alpha is still 0.875 halfway and drops quickly after that.
        tint.a = Utilities::EasingFunctions::OutCubic(1 - t);
        material->SetColor(tintID, tint);
        co_yield nullptr;
        // A frame of 0.1 seconds adds 0.25, so about four such frames complete the fade.
        t += (clock ? clock->Delta : 0.0f) / duration;
    }
    ticket.Release();
    renderer->Clear();
}

} // namespace Korvane::Effects
