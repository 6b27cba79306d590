#include "framework/core/entities/GameEntity.h"

#include "engine/platform/Debug.h"
#include "framework/core/behaviours/UIRefreshLink.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/input/ICastable.h"
#include "framework/core/jobs/SelfUpdateJob.h"
#include "framework/core/spaces/Space.h"
#include "framework/core/types/KindCast.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <typeinfo>

namespace Korvane {
namespace {

// Where the registries' interfaces sit in one most-derived class, if it has them, and whether the UI's
// refresh hook takes the class. Every piece that joins or leaves a space asks all of them: one look-up
// of the class answers them together.
struct RegistryKinds {
    const std::type_info* type;
    std::ptrdiff_t updating;
    std::ptrdiff_t subscriber;
    std::ptrdiff_t castable;
    bool isUpdating;
    bool isSubscriber;
    bool isCastable;
    // The refresh answer holds for the hook installed when it was taken.
    bool refreshes;
    std::uint64_t refreshGeneration;
};

template <class T> std::ptrdiff_t OffsetOf(GameEntity* entity, T* part) {
    return part ? reinterpret_cast<char*>(part) - reinterpret_cast<char*>(entity) : 0;
}

template <class T> T* At(GameEntity* entity, std::ptrdiff_t offset) {
    return reinterpret_cast<T*>(reinterpret_cast<char*>(entity) + offset);
}

struct KnownKinds {
    // A deque, as a join or leave keeps its class's record across the jobs' and the clicks' callbacks,
    // which may bring new classes in.
    std::deque<RegistryKinds> all;
    // A few classes placed by the class record's address, in front of the walk of all: a board's pieces
    // are a handful of classes that come back at every join and leave.
    struct Recent {
        const std::type_info* type = nullptr;
        RegistryKinds* kinds = nullptr;
    };
    static constexpr std::size_t recentSlots = 32;
    std::array<Recent, recentSlots> recent{};
};

RegistryKinds& KindsOf(GameEntity* entity) {
    // The board's rules run on one thread, but tests and tools may run boards on others.
    thread_local KnownKinds known;
    const std::type_info* type = &typeid(*entity);
    KnownKinds::Recent& recent = known.recent[(reinterpret_cast<std::uintptr_t>(type) >> 4) % KnownKinds::recentSlots];
    if (recent.type == type) return *recent.kinds;
    for (RegistryKinds& kinds : known.all)
        if (kinds.type == type) {
            recent = {type, &kinds};
            return kinds;
        }
    auto* updating = KindCast<Jobs::ISelfUpdate>(entity);
    auto* subscriber = KindCast<Jobs::ISubscriber>(entity);
    auto* castable = KindCast<Controls::ICastable>(entity);
    // The refresh answer is taken at the first question: the generation it holds for is never current.
    RegistryKinds& kinds = known.all.emplace_back(RegistryKinds{
        type, OffsetOf(entity, updating), OffsetOf(entity, subscriber), OffsetOf(entity, castable), updating != nullptr,
        subscriber != nullptr, castable != nullptr, false, UIRefreshLink::Generation() + 1});
    recent = {type, &kinds};
    return kinds;
}

// Passes the entity to the UI's refresh hook unless the installed hook never takes its class.
void PassToRefresh(const std::shared_ptr<GameEntity>& self, RegistryKinds& kinds, UIRefreshLink::Request request) {
    if (const std::uint64_t generation = UIRefreshLink::Generation(); kinds.refreshGeneration != generation) {
        kinds.refreshes = UIRefreshLink::EntityClassTakesPart(*self);
        kinds.refreshGeneration = generation;
    }
    if (kinds.refreshes) UIRefreshLink::Entity(self, request);
}

} // namespace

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
        ++kills;
        throw;
    }
    killed = true;
    ++kills;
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
    if (!self) return;
    RegistryKinds& kinds = KindsOf(self.get());
    if (kinds.isUpdating)
        target->Subscribe<Jobs::SelfUpdateJob>(
            std::shared_ptr<Jobs::ISelfUpdate>(self, At<Jobs::ISelfUpdate>(self.get(), kinds.updating)));
    if (kinds.isCastable)
        target->clickables.Set(
            std::shared_ptr<Controls::ICastable>(self, At<Controls::ICastable>(self.get(), kinds.castable)));
    PassToRefresh(self, kinds, UIRefreshLink::Request::Join);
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
    RegistryKinds& kinds = KindsOf(this);
    if (kinds.isSubscriber)
        target->Unsubscribe(std::shared_ptr<Jobs::ISubscriber>(self, At<Jobs::ISubscriber>(this, kinds.subscriber)));
    if (kinds.isCastable)
        target->clickables.Remove(
            std::shared_ptr<Controls::ICastable>(self, At<Controls::ICastable>(this, kinds.castable)));
    PassToRefresh(self, kinds, UIRefreshLink::Request::Leave);
}

std::shared_ptr<Jobs::ISubscriber> GameEntity::SubscriberShare() {
    // Asked at every join of a space item: the class's kept record answers it without a search.
    std::shared_ptr<GameEntity> self = shared_from_this();
    const RegistryKinds& kinds = KindsOf(this);
    if (!kinds.isSubscriber) return nullptr;
    return std::shared_ptr<Jobs::ISubscriber>(std::move(self), At<Jobs::ISubscriber>(this, kinds.subscriber));
}

std::shared_ptr<Spaces::Space> GameEntity::SpaceOfContext() const {
    const auto owner = context();
    // A space publishes itself in its context under the space class.
    return owner ? owner->GetArgument<Spaces::Space>() : nullptr;
}

} // namespace Korvane
