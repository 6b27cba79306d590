/*
 * Runs the particle burst attached to a body through the IShardParticles interface, so the routine
 * does not depend on which kind of burst it is. Records go in first, then the clock, then Play;
 * after that the routine only polls until the burst is done and clears it.
 */
#include "game/render/providers/ShardParticelsEffectLogicProvider.h"

#include "framework/core/contexts/LiveContext.h"
#include "framework/core/spaces/Space.h"
#include "framework/core/spaces/SpaceTime.h"
#include "game/render/bursts/IShardParticles.h"
#include "game/render/providers/EffectBodyParts.h"

namespace Korvane::Effects {

namespace {

// Returns the first match in component order on the body's own object; children are not searched.
std::shared_ptr<IShardParticles> BurstOf(const EffectBody& body) {
    const auto object = body.gameObject();
    if (!Engine::IsAlive(object)) return nullptr;
    for (const auto& component : object->GetAllComponents())
        if (auto burst = std::dynamic_pointer_cast<IShardParticles>(component)) return burst;
    return nullptr;
}

} // namespace

bool ShardParticelsEffectLogicProvider::IsSuitable(const EffectBody& body) const { return BurstOf(body) != nullptr; }

Enumerator ShardParticelsEffectLogicProvider::Logic(std::shared_ptr<ContentManager::LiveContext> context,
                                                    std::shared_ptr<const EffectCallbacks> callbacks,
                                                    std::shared_ptr<Effect> effect) const {
    const auto body = EffectBodyParts::BodyOf(effect);
    const auto burst = body ? BurstOf(*body) : nullptr;
    if (!burst) co_return;
    for (const auto& record : EffectCallbacksExtensions::All<Callback>(callbacks)) burst->Callback(*record);
    // The context's space takes precedence, and the effect's own space is the fallback.
    const auto space = context ? context->GetArgument<Spaces::Space>(true) : nullptr;
    const auto place = space ? space : effect->space();
    if (!place || !place->coroutine) co_return;
    // The clock is handed over before Play so that the burst starts with it.
    burst->SetSpaceTime(place->time);
    burst->Play(*place->coroutine);
    while (burst->IsPlaying()) co_yield nullptr;
    burst->Clear();
}

} // namespace Korvane::Effects
