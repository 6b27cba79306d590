/*
 * Counts down the moves of a level run and carries the number to the screen. The count lives in
 * movesLeft; the counters and the booster light only mirror it, so code that changes it must also
 * update them. EmitBody fills the list of counters, the update methods push the number to them,
 * and leaving the space kills them and empties the list.
 */
#include "game/levelscripts/limitations/LevelMovements.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "framework/core/assets/AssetManager.h"
#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/behaviours/ObjectTag.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/extensions/ExtensionsEngine.h"
#include "framework/core/spaces/Space.h"
#include "game/board/records/ContentVariables.h"
#include "game/levelscripts/limitations/IBoosterBarLight.h"
#include "game/levelscripts/limitations/LevelLimitationBody.h"
#include "game/levelscripts/run/PlayLogLink.h"
#include "game/levelscripts/space/PuzzleSpace.h"

#include <algorithm>

namespace KMatchThree::Core {

std::vector<std::type_index> LevelMovements::GetVariblesTypes() const {
    auto types = LevelLimitation::GetVariblesTypes();
    types.emplace_back(typeid(CountVariable));
    return types;
}

void LevelMovements::SetupVariable(const Korvane::Serialization::ISerializable& variable) {
    const auto* count = dynamic_cast<const CountVariable*>(&variable);
    // The cast gives null for a variable of another type, which ends the call before the count is
    // read.
    if (!count || count->count < 2) return;
    movesLeft = count->count;
    UpdateCounters();
}

// With 7 moves left and a max of 5 the answer is 5, with 3 left it is 3; no move is taken here.
std::int32_t LevelMovements::GetUnits(std::int32_t max) const { return std::min(movesLeft, max); }

void LevelMovements::OnMove() {
    movesLeft = std::max(movesLeft - 1, 0);
    UpdateIngameBoosterLight();
    UpdateCounters();
}

void LevelMovements::AddMoveLeft(std::int32_t count) {
    // A continue of 5 at 0 moves gives 5, which also switches the light off, as 5 is not below 4.
    // A negative count takes moves away, down to 0.
    movesLeft = std::max(movesLeft + count, 0);
    UpdateIngameBoosterLight();
}

void LevelMovements::UpdateIngameBoosterLight() const {
    // Outside a space the limitation's own context is used to find the level number.
    const auto spaceContext = space() ? space()->context() : context();
    if (PuzzleSpace::LevelNumberOf(spaceContext) <= 20) return;
    // The value is sent whether true or false, so the same call that lights the hint at 3 moves
    // puts it out again after a continue.
    const bool on = movesLeft < 4 && !PuzzleSpace::IsReachTherGoal;
    for (const auto& bar : Korvane::Behaviour::GetAllByID<Korvane::Behaviour>(IBoosterBarLight::behaviourID)) {
        if (const auto light = std::dynamic_pointer_cast<IBoosterBarLight>(bar)) light->LightOn(on);
    }
}

void LevelMovements::UpdateCounter(LevelLimitationBody& body) const { body.SetMoveLeft(movesLeft); }

void LevelMovements::UpdateCounters() const {
    for (const auto& body : bodies)
        if (body) UpdateCounter(*body);
}

std::type_index LevelMovements::BodyType() const { return std::type_index(typeid(LevelLimitationBody)); }

std::shared_ptr<Korvane::Spaces::SpaceObject> LevelMovements::EmitBody() {
    // Each counter gets this pointer as its item. A shared_ptr must already own the limitation, or
    // shared_from_this throws.
    const auto self = std::static_pointer_cast<Korvane::Spaces::SpacePhysicalItemBase>(shared_from_this());
    for (const auto& placeObject : Korvane::Utilities::ObjectTag::GetAll(limitationTag)) {
        const auto place = placeObject->transform();
        auto counter = Korvane::ContentManager::AssetManager::Emit<LevelLimitationBody>(bodyName(), context());
        if (!counter) continue;
        const auto transform = counter->transform();
        transform->SetParent(place, false);
        if (const auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(transform))
            Korvane::Extensions::ExtensionsEngine::Maximize(*rect);
        counter->item = self;
        // Clears what a pooled counter may still show from earlier use; its number comes with the
        // next UpdateCounters.
        counter->Rollout();
        bodies.push_back(std::move(counter));
    }
    // Null is the normal result here, not a failure: the counters are reached through bodies.
    return nullptr;
}

void LevelMovements::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    LevelLimitation::OnAddToSpace(target);
    // Counters fresh from EmitBody are blank, so the number has to be written after the base call.
    UpdateCounters();
    PlayLogLink::SetLevelMoves(movesLeft);
}

void LevelMovements::OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    LevelLimitation::OnRemoveFromSpace(target);
    for (const auto& body : bodies)
        if (body) body->Kill();
    // Without this, a later update would still write to killed counters.
    bodies.clear();
}

} // namespace KMatchThree::Core
