#pragma once

#include "framework/core/contexts/ILiveContexted.h"
#include "framework/core/entities/Module.h"
#include "framework/core/events/Event.h"
#include "framework/core/jobs/JobInterfaces.h"
#include "framework/core/routines/RoutineMemory.h"
#include "framework/core/values/KRandom.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Spaces {
class Space;
class SpaceTime;
} // namespace Korvane::Spaces

namespace Korvane {

/// The base of every plain object that lives in a live context and, usually, in a space. Entities
/// live in shared pointers; the context, space and modules are linked weakly, so killing never
/// leaves a dangling reference behind.
class GameEntity : public ContentManager::ILiveContexted,
                   public virtual Jobs::IUpdateStamp,
                   public std::enable_shared_from_this<GameEntity> {
public:
    /// The update stamp of an entity that was not updated yet.
    static constexpr std::int32_t notUpdated = std::numeric_limits<std::int32_t>::min();
    /// The catalogue flag of the default element.
    static constexpr std::int32_t defaultElementFlag = 2;

    GameEntity() = default;
    GameEntity(const GameEntity&) = delete;
    GameEntity& operator=(const GameEntity&) = delete;
    ~GameEntity() override = default;

    /// A new GE through its parameterless constructor.
    template <class GE> static std::shared_ptr<GE> New() { return std::make_shared<GE>(); }

    /// The optional name.
    std::string name;
    /// The attached modules, in attachment order. Every piece born on a board attaches one and drops
    /// it when it dies: the list's block waits in the routine lists for the next piece.
    std::vector<std::shared_ptr<Module>, Coroutines::RoutineAllocator<std::shared_ptr<Module>>> modules;
    /// Raised by Kill.
    Event<> onKill;
    /// Raised by space items with a body when they leave their space.
    Event<> onRemoveFromSpace;

    /// The entity's own generator, made from the main generator on first read.
    const std::shared_ptr<Utilities::KRandom>& random();
    /// Replaces the generator.
    void random(std::shared_ptr<Utilities::KRandom> value) { generator = std::move(value); }
    /// The generator if one was made, without making one.
    const std::shared_ptr<Utilities::KRandom>& randomIfCreated() const { return generator; }

    /// The space the entity is in, or none.
    std::shared_ptr<Spaces::Space> space() const { return spaceReference.lock(); }
    /// Set by the space when it adds the entity, cleared when it removes it.
    void space(const std::shared_ptr<Spaces::Space>& value) { spaceReference = value; }
    /// The clock of the entity's space, or none without a space.
    std::shared_ptr<Spaces::SpaceTime> time() const;

    /// The enabled state; false on creation.
    bool enabled() const { return isEnabled; }
    /// Stores the state, then calls OnEnable or OnDisable; the same value does nothing.
    void enabled(bool value);
    /// The self-update view of the enabled state.
    bool readyForUpdate() const override { return isEnabled; }
    /// Sets the enabled state.
    virtual void readyForUpdate(bool value) { enabled(value); }
    /// Sets the enabled state (the self-update job's name for it).
    void SetReadyForUpdate(bool value) override { readyForUpdate(value); }

    /// The context the entity is registered in, or none.
    std::shared_ptr<ContentManager::LiveContext> context() const override { return contextReference.lock(); }
    /// Set by the context when it adds the entity.
    void context(const std::shared_ptr<ContentManager::LiveContext>& value) override { contextReference = value; }

    /// True once Kill has completed.
    bool isKilled() const { return killed; }
    /// Not killed.
    bool IsAlive() const { return !killed; }
    /// True while the entity is not killed (a null pointer is tested with Korvane::IsAlive).
    explicit operator bool() const { return !killed; }
    /// A count of the entities of any kind whose kill has completed: a life ends only in Kill, so a
    /// reading of many lives holds while the count stays put.
    static std::uint64_t Kills() { return kills; }

    /// The catalogue flags, as their 32-bit value (the flag set itself belongs to the catalogues).
    virtual std::int32_t storageElementFlags() const { return catalogueFlags; }
    /// Sets the catalogue flags.
    virtual void storageElementFlags(std::int32_t value) { catalogueFlags = value; }
    /// True when the flags hold the default-element flag (2).
    bool IsDefault() const { return (catalogueFlags & defaultElementFlag) != 0; }

    /// Frame id of the last self-update.
    std::int32_t updateID() const override { return lastUpdate; }
    /// Sets the frame id of the last self-update.
    virtual void updateID(std::int32_t value) { lastUpdate = value; }
    /// Sets the frame id of the last self-update (the self-update job's name for it).
    void SetUpdateID(std::int32_t value) override { updateID(value); }
    /// For an entity that updates itself: forgets its last update (notUpdated); otherwise nothing.
    void MakeUnupdated() override;
    /// For an entity that updates itself: updates it in the updater's pass unless it already was,
    /// so an entity that depends on another's state of this frame can have it updated first.
    void SureToUpdate(Jobs::Updater& updater);

    /// A debug label: name, class name in parentheses, and the generator's seed when there is one.
    virtual std::string ToString() const;
    /// Runs when a context adds the entity with initialisation; nothing in the base.
    void Initialize() override {}
    /// The single, final end of life; repeating it, also from inside a kill hook, does nothing.
    void Kill() override;
    /// True for this same entity while it is alive.
    bool EqualContent(const std::shared_ptr<ContentManager::ILiveContexted>& other) const override;
    /// Runs when the entity becomes enabled.
    virtual void OnEnable() {}
    /// Runs when the entity becomes disabled.
    virtual void OnDisable() {}
    /// Builds the entity; the base calls Complete.
    virtual void Create() { Complete(); }
    /// Finishes building; nothing in the base.
    virtual void Complete() {}
    /// Runs inside Kill, after onKill; nothing in the base.
    virtual void OnKill() {}
    /// The space's add step.
    virtual void OnAddToSpace(const std::shared_ptr<Spaces::Space>& target);
    /// The space's remove step: disables the entity.
    virtual void OnRemoveFromSpace(const std::shared_ptr<Spaces::Space>& target);

    /// Attaches a new module of class M and returns it; several of one class may be attached.
    template <class M> std::shared_ptr<M> AddModule() {
        auto module = Module::Emit<M>(weak_from_this().lock());
        modules.push_back(module);
        return module;
    }
    /// The first attached module that is an M, or none.
    template <class M> std::shared_ptr<M> GetModule() const {
        for (const auto& module : modules)
            if (auto typed = std::dynamic_pointer_cast<M>(module)) return typed;
        return nullptr;
    }
    /// Sets the output to GetModule and tells whether there is one.
    template <class M> bool SetupMobule(std::shared_ptr<M>& output) const {
        output = GetModule<M>();
        return output != nullptr;
    }

protected:
    /// A share of the entity as a job subscriber, or none when its class is not one.
    std::shared_ptr<Jobs::ISubscriber> SubscriberShare();

private:
    std::shared_ptr<Spaces::Space> SpaceOfContext() const;

    std::shared_ptr<Utilities::KRandom> generator;
    std::weak_ptr<Spaces::Space> spaceReference;
    std::weak_ptr<ContentManager::LiveContext> contextReference;
    std::int32_t catalogueFlags = 0;
    std::int32_t lastUpdate = 0;
    bool isEnabled = false;
    bool killing = false;
    bool killed = false;
    static inline std::uint64_t kills = 0;
};

/// The entity's truth test: not null and not killed.
inline bool IsAlive(const std::shared_ptr<GameEntity>& entity) { return entity && entity->IsAlive(); }

} // namespace Korvane
