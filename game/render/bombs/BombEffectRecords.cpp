#include "game/render/bombs/BombEffectRecords.h"

#include "game/gameplay/mixes/BombEffects.h"
#include "game/render/effects/Effect.h"
#include "game/render/providers/EffectTargetProvider.h"
#include "game/render/providers/FlyEffectLogicProvider.h"
#include "game/render/providers/NodeEffectInterpolator.h"
#include "game/render/providers/RepaintEffectLogicProvider.h"

namespace KMatchThree::Core {
namespace {

std::shared_ptr<Korvane::Effects::IEffectCallback>
ConvertOne(const std::shared_ptr<IDestroyingEffectCallback>& record) {
    if (const auto repaint = std::dynamic_pointer_cast<RepaintRecord>(record))
        return std::make_shared<Korvane::Effects::RepaintEffectLogicProvider::Callback>(repaint->colorInfo);
    if (const auto done = std::dynamic_pointer_cast<CompletionRecord>(record))
        return std::make_shared<Korvane::Effects::CompleteCallback>(done->onComplete);
    if (const auto node = std::dynamic_pointer_cast<NodeTargetRecord>(record)) {
        auto provider = std::make_shared<NodeEffectItemProvider>(node->target.lock());
        provider->onReachTarget = node->onReachTarget;
        return provider;
    }
    if (const auto linear = std::dynamic_pointer_cast<LinearFlightRecord>(record))
        return std::make_shared<NodeEffectLinearInterpolator>(
            Korvane::Utilities::FloatRange(linear->speedMin, linear->speedMax), linear->acceleration);
    if (const auto curve = std::dynamic_pointer_cast<CurveFlightRecord>(record))
        return std::make_shared<NodeEffectCurveInterpolator>(curve->duration, curve->offset, curve->angle);
    if (const auto homing = std::dynamic_pointer_cast<HomingFlightRecord>(record)) {
        auto flight = std::make_shared<FlyEffectLogicProvider::Callback>();
        flight->accuracy = homing->accuracy;
        flight->onComplete = homing->onComplete;
        flight->pullTarget = homing->pullTarget;
        return flight;
    }
    return nullptr;
}

} // namespace

std::shared_ptr<Korvane::Effects::EffectCallbacks>
BombEffectRecords::Convert(const DestroyingEffectCallbacks& records) {
    auto converted = std::make_shared<Korvane::Effects::EffectCallbacks>();
    for (const auto& record : records)
        if (auto effectRecord = ConvertOne(record)) converted->push_back(std::move(effectRecord));
    return converted;
}

void BombEffectRecords::Install() {
    BombEffects::SetEmitter([](const std::shared_ptr<KMatchThree::Field>& field, const std::string& name,
                               Engine::Vector2 position, const DestroyingEffectCallbacks& records) {
        return std::static_pointer_cast<LevelContent>(
            Korvane::Effects::Effect::Emit(field, name, position, Convert(records)));
    });
}

} // namespace KMatchThree::Core
