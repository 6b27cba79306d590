#include "framework/core/entities/GameEntity.h"

#include "engine/platform/Debug.h"
#include "framework/core/behaviours/UIRefreshLink.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/input/ICastable.h"
#include "framework/core/jobs/SelfUpdateJob.h"
#include "framework/core/spaces/Space.h"
#include "framework/core/types/KindCast.h"

#include <memory>

namespace Korvane {

const std::shared_ptr<Utilities::KRandom>& GameEntity::random() {
    if (!generator) generator = Utilities::KRandom::main()->NewRandom();
    return generator;
}

void GameEntity::enabled(bool value) {
    if (value == isEnabled) return;
    isEnabled = value;
    if (value)
        OnEnable();
    else
        OnDisable();
}

std::string GameEntity::ToString() const {
    std::string label = name.empty() ? std::string() : name + " ";
    label += "(" + Spaces::SpaceClass::ClassNameOf(typeid(*this)) + ")";
    if (generator) label += " r" + std::to_string(generator->seed());
    return label;
}

void GameEntity::Kill() {
    // The kill hooks may kill this entity again; only the first call does the work.
    if (killed || killing) return;
    killing = true;
    // The context's list may hold the last reference: keep the entity alive to the end of Kill.
    const std::shared_ptr<GameEntity> self = weak_from_this().lock();
    try {
        {
            // The space is read once: every dying piece passes here, and only one that never joined a space asks
            // its context for one. The share ends with the leaving, before the kill handlers run.
            std::shared_ptr<Spaces::Space> target = space();
            if (!target) {
                spaceReference = SpaceOfContext();
                target = space();
            }
            if (target) OnRemoveFromSpace(target);
        }
        if (const auto owner = context(); owner && self) owner->Remove(self);
        // Each kill handler is foreign code: one that fails must not keep the others from running.
        onKill.InvokeIsolated([](const std::exception_ptr& error) { Engine::Debug::LogException(error); });
        OnKill();
    } catch (...) {
        killed = true;
        throw;
    }
    killed = true;
}

bool GameEntity::EqualContent(const std::shared_ptr<ContentManager::ILiveContexted>& other) const {
    const auto entity = std::dynamic_pointer_cast<GameEntity>(other);
    return entity && entity->IsAlive() && entity.get() == this;
}

void GameEntity::MakeUnupdated() {
    if (KindCast<const Jobs::ISelfUpdate>(this)) updateID(notUpdated);
}

void GameEntity::SureToUpdate(Jobs::Updater& updater) {
    auto* updating = KindCast<Jobs::ISelfUpdate>(this);
    if (!updating || updateID() == updater.frameID) return;
    updating->UpdateFrame(updater);
    updateID(updater.frameID);
}

std::shared_ptr<Spaces::SpaceTime> GameEntity::time() const {
    const auto owner = space();
    return owner ? owner->time : nullptr;
}

void GameEntity::OnAddToSpace(const std::shared_ptr<Spaces::Space>& target) {
    if (!target) return;
    const std::shared_ptr<GameEntity> self = weak_from_this().lock();
    if (const auto updating = KindPointerCast<Jobs::ISelfUpdate>(self))
        target->Subscribe<Jobs::SelfUpdateJob>(updating);
    if (const auto castable = KindPointerCast<Controls::ICastable>(self)) target->clickables.Set(castable);
    UIRefreshLink::Entity(self, UIRefreshLink::Request::Join);
}

void GameEntity::OnRemoveFromSpace(const std::shared_ptr<Spaces::Space>& target) {
    if (isEnabled) {
        isEnabled = false;
        OnDisable();
    }
    if (!target) return;
    // Every dying piece passes here: the class is asked in place, and a share of the entity is taken
    // only for the registries it is on.
    const std::shared_ptr<GameEntity> self = weak_from_this().lock();
    if (!self) return;
    if (auto* subscriber = KindCast<Jobs::ISubscriber>(this))
        target->Unsubscribe(std::shared_ptr<Jobs::ISubscriber>(self, subscriber));
    if (auto* castable = KindCast<Controls::ICastable>(this))
        target->clickables.Remove(std::shared_ptr<Controls::ICastable>(self, castable));
    UIRefreshLink::Entity(self, UIRefreshLink::Request::Leave);
}

std::shared_ptr<Spaces::Space> GameEntity::SpaceOfContext() const {
    const auto owner = context();
    // A space publishes itself in its context under the space class.
    return owner ? owner->GetArgument<Spaces::Space>() : nullptr;
}

} // namespace Korvane
