/*
 * Adapts the goals' flight request to the effect system. The installed lambda packs the request's
 * actions into one transition record, emits the effect with it and adds the effect to the space.
 * The caller gets that effect, or null when the space is gone or no effect could be emitted.
 */
#include "game/render/flight/CollectingFlightEmitter.h"

#include "engine/scene/GameObject.h"
#include "framework/core/spaces/Space.h"
#include "game/levelscripts/goals/CollectingFlight.h"
#include "game/render/effects/Effect.h"
#include "game/render/effects/EffectBody.h"
#include "game/render/providers/TransitionEffectLogicProvider.h"

namespace KMatchThree::Core {

void CollectingFlightEmitter::Install() {
    CollectingFlight::SetEmitter([](const std::shared_ptr<Korvane::Spaces::Space>& space, const std::string& assetName,
                                    Engine::Vector2 position, float scale,
                                    CollectingFlight::Actions actions) -> std::shared_ptr<Korvane::GameEntity> {
        if (!space || space->IsDestroyed()) return nullptr;
        auto transition = std::make_shared<TransitionEffectLogicProvider::Callback>();
        transition->destinationPoint = actions.destinationPoint;
        // The wrapper exists just when there is an action to call; it passes on the body's game
        // object and skips a missing body or object.
        if (actions.setupBody)
            transition->setupBody =
                [setup = std::move(actions.setupBody)](const std::shared_ptr<Korvane::Effects::EffectBody>& body) {
                    if (const auto object = body ? body->gameObject() : nullptr) setup(object);
                };
        // The lambda holds the actions by value, so moving them out doesn't disturb the caller.
        transition->onEvent = std::move(actions.onEvent);
        transition->onComplete = std::move(actions.onComplete);
        auto records = std::make_shared<Korvane::Effects::EffectCallbacks>();
        records->push_back(std::move(transition));
        auto effect = Korvane::Effects::Effect::Emit(assetName, position, std::move(records));
        if (!effect) return nullptr;
        // The copy starts as big as the piece; the transition's own scale curve takes over from there.
        effect->size(scale);
        space->AddItem(effect);
        return effect;
    });
}

} // namespace KMatchThree::Core
