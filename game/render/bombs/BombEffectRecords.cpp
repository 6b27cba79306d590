/*
 * Bridges bomb logic and effect rendering: gameplay code describes an effect as a list of plain
 * records, and this code translates them into the callbacks that effects understand. Install
 * registers two emitters, one for content effects and one for bomb mixes. When gameplay calls one,
 * Convert passes each record through ConvertOne, and the resulting list goes to Effect::Emit with
 * the field, name and position.
 */
#include "game/render/bombs/BombEffectRecords.h"

#include "game/board/content/ContentEffects.h"
#include "game/board/hits/LinedBombHit.h"
#include "game/gameplay/mixes/BombEffects.h"
#include "game/render/effects/Effect.h"
#include "game/render/providers/EffectTargetProvider.h"
#include "game/render/providers/FlyEffectLogicProvider.h"
#include "game/render/providers/LinedExplosionLogicProvider.h"
#include "game/render/providers/NodeEffectInterpolator.h"
#include "game/render/providers/RepaintEffectLogicProvider.h"

namespace KMatchThree::Core {
namespace {

// The hit has laid out its lines before its effect is made: the effect draws them as they stand.
std::shared_ptr<Korvane::Effects::IEffectCallback> ConvertLines(const LinedBombHit::LinesCallback& record) {
    using Korvane::Effects::LinedExplosionLogicProvider;
    auto converted = std::make_shared<LinedExplosionLogicProvider::Callback>();
    // The list is created even when the record has none, so the callback holds an empty list and
    // not a null one.
    converted->lines = std::make_shared<std::vector<LinedExplosionLogicProvider::LineInfo>>();
    if (record.lines)
        for (const auto& line : *record.lines) {
            LinedExplosionLogicProvider::LineInfo drawn;
            drawn.side = line.side;
            drawn.offset = line.offset;
            drawn.size = line.size;
            drawn.hitSpeed = line.hitSpeed;
            converted->lines->push_back(drawn);
        }
    return converted;
}

// Tries the known record types in turn, and the first cast that succeeds decides. A null record
// fails every cast and so ends in null, just like an unknown kind. A new kind of record needs its
// own branch here, or Convert drops it without notice.
std::shared_ptr<Korvane::Effects::IEffectCallback>
ConvertOne(const std::shared_ptr<IDestroyingEffectCallback>& record) {
    if (const auto lines = std::dynamic_pointer_cast<LinedBombHit::LinesCallback>(record)) return ConvertLines(*lines);
    if (const auto repaint = std::dynamic_pointer_cast<RepaintRecord>(record))
        return std::make_shared<Korvane::Effects::RepaintEffectLogicProvider::Callback>(repaint->colorInfo);
    if (const auto done = std::dynamic_pointer_cast<CompletionRecord>(record))
        return std::make_shared<Korvane::Effects::CompleteCallback>(done->onComplete);
    if (const auto node = std::dynamic_pointer_cast<NodeTargetRecord>(record)) {
        // The target is locked at conversion time; if it is already gone, the provider is built
        // with a null target but still gets its callback.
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
    // Skipped records leave no gap: of three records with an unknown second one, two callbacks
    // come out, so positions in the two lists need not match.
    for (const auto& record : records)
        if (auto effectRecord = ConvertOne(record)) converted->push_back(std::move(effectRecord));
    return converted;
}

// The lambdas capture nothing, so they depend on no object's lifetime and can stay installed.
void BombEffectRecords::Install() {
    ContentEffects::SetRecordsEmitter(
        [](const std::shared_ptr<KMatchThree::Field>& field, const std::string& name, Engine::Vector2 position,
           const ItemColorInfo& colorInfo,
           const DestroyingEffectCallbacks& records) -> std::shared_ptr<Engine::GameObject> {
            auto converted = Convert(records);
            // The item's colour travels as one more repaint callback, placed after the converted
            // records. Convert never returns null, so the list can be extended without a check.
            converted->push_back(std::make_shared<Korvane::Effects::RepaintEffectLogicProvider::Callback>(colorInfo));
            const auto effect = Korvane::Effects::Effect::Emit(field, name, position, std::move(converted));
            // The caller wants the scene object, not the effect, and gets null if the effect, its
            // body or the body's life is missing.
            return effect && effect->body && effect->body->IsAlive() ? effect->body->gameObject() : nullptr;
        });
    BombEffects::SetEmitter([](const std::shared_ptr<KMatchThree::Field>& field, const std::string& name,
                               Engine::Vector2 position, const DestroyingEffectCallbacks& records) {
        // The cast is unchecked and relies on the emitted effect being a LevelContent; a null
        // effect stays null.
        return std::static_pointer_cast<LevelContent>(
            Korvane::Effects::Effect::Emit(field, name, position, Convert(records)));
    });
}

} // namespace KMatchThree::Core
