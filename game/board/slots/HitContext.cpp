/*
 * Fills in a shared hit record and then announces it through the level's events, so handlers
 * already see its group, reason and noEffect before the caller receives it.
 */
#include "game/board/slots/HitContext.h"

#include "framework/core/contexts/LiveContext.h"
#include "game/board/events/LevelEvents.h"

namespace KMatchThree::Core {

std::shared_ptr<HitContext> HitContext::Create(const std::shared_ptr<Korvane::ContentManager::LiveContext>& context,
                                               std::vector<std::shared_ptr<Slot>> group, HitReason reason,
                                               bool noEffect) {
    auto hit = std::make_shared<HitContext>();
    hit->group = std::move(group);
    hit->reason = reason;
    hit->noEffect = noEffect;
    // Without a context or its LevelEvents the hit is still returned, just unannounced; driver is
    // not yet set when handlers run.
    if (const auto events = context ? context->GetArgument<LevelEvents>() : nullptr) events->onHit.Invoke(hit);
    return hit;
}

std::shared_ptr<HitContext> HitContext::Create(const std::shared_ptr<Korvane::ContentManager::LiveContext>& context,
                                               const std::shared_ptr<Slot>& slot, HitReason reason, bool noEffect) {
    // A null slot still makes a group of one entry.
    return Create(context, std::vector<std::shared_ptr<Slot>>{slot}, reason, noEffect);
}

} // namespace KMatchThree::Core
