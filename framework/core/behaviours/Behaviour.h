#pragma once

#include "framework/core/behaviours/BaseBehaviour.h"
#include "framework/core/behaviours/IBehaviour.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/jobs/JobInterfaces.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korvane {

/// A scene component that registers itself in the "Behaviours" context when it wakes, found from
/// anywhere by class and by the ID of its context tag. A subclass that declares ISelfUpdate is
/// updated by the global self-update job while registered and active.
class Behaviour : public BaseBehaviour, public IBehaviour, public virtual Jobs::IUpdateStamp {
public:
    /// Its launch order.
    static constexpr std::int32_t INITIALIZATION_ORDER = -100;

    using BaseBehaviour::BaseBehaviour;

    /// The tag record.
    const ContextTag& contextTag() const override { return tagRecord; }
    /// Replaces the tag record (the editor's values).
    void contextTag(ContextTag value) { tagRecord = std::move(value); }
    /// Reads "contextTag.ID" and "contextTag.registerOnLaunch".
    void SetFields(const Engine::FieldValues& fields) override;
    /// Runs once when the behaviour joins the registry; nothing in the base.
    void OnRegister() override {}
    /// The context the behaviour is registered in, or none.
    std::shared_ptr<ContentManager::LiveContext> context() const override { return owner.lock(); }
    /// Set by the context.
    void context(const std::shared_ptr<ContentManager::LiveContext>& value) override { owner = value; }
    /// Runs OnInitialize the first time only: a behaviour woken in the first scene and registered
    /// again by the launch is initialised once.
    void Initialize() final;
    /// Ends the behaviour: OnKill when not killed yet, then the component (not its object) is destroyed.
    void Kill() override;
    /// Identity.
    bool EqualContent(const std::shared_ptr<ContentManager::ILiveContexted>& other) const override;
    /// Active and enabled.
    virtual bool visible() const { return isActiveAndEnabled(); }
    /// True once killed; never false again.
    bool killed() const { return isKilled; }

    /// The self-update job's pass in which the behaviour was last updated.
    std::int32_t updateID() const override { return lastUpdate; }
    void SetUpdateID(std::int32_t value) override { lastUpdate = value; }
    /// Active and enabled.
    bool readyForUpdate() const override { return isActiveAndEnabled(); }
    /// Switches the component on or off.
    void SetReadyForUpdate(bool value) override { SetEnabled(value); }
    /// Forgets the last update (-1).
    void MakeUnupdated() override { lastUpdate = -1; }
    /// For a behaviour that updates itself: updates it in the updater's pass unless it already was.
    void SureToUpdate(Jobs::Updater& updater);

    /// Adds the behaviour to the registry (initialising it when asked), calls OnRegister, subscribes
    /// it to the global self-update job when it updates itself and joins the UI refresh when it
    /// refreshes; an already registered behaviour is left alone.
    static void Register(const std::shared_ptr<IBehaviour>& behaviour, bool initialize = true);
    /// Leaves the UI refresh and every global job, then removes the behaviour from the registry.
    static void Unregister(const std::shared_ptr<IBehaviour>& behaviour);
    /// The registry's context.
    static const std::shared_ptr<ContentManager::LiveContext>& Context();

    /// The first registered B, or none.
    template <class B> static std::shared_ptr<B> Get() { return Context()->Get<B>(); }
    /// Every registered B in registration order.
    template <class B> static std::vector<std::shared_ptr<B>> GetAll() { return Context()->GetAll<B>(); }
    /// The first registered B that the predicate accepts.
    template <class B> static std::shared_ptr<B> Find(const ContentManager::LiveContext::Condition<B>& predicate) {
        return Context()->Get<B>(predicate);
    }
    /// Every registered B that the predicate accepts.
    template <class B>
    static std::vector<std::shared_ptr<B>> FindAll(const ContentManager::LiveContext::Condition<B>& predicate) {
        return Context()->GetAll<B>(predicate);
    }
    /// The first registered B whose tag ID equals the id exactly.
    template <class B> static std::shared_ptr<B> GetByID(const std::string& id) {
        return Find<B>([&id](const std::shared_ptr<B>& behaviour) { return behaviour->contextTag().ID == id; });
    }
    /// Every registered B whose tag ID equals the id exactly.
    template <class B> static std::vector<std::shared_ptr<B>> GetAllByID(const std::string& id) {
        return FindAll<B>([&id](const std::shared_ptr<B>& behaviour) { return behaviour->contextTag().ID == id; });
    }

    /// Launch step: registers, then initialises, every behaviour of the scene marked registerOnLaunch,
    /// and makes the launch's unload rebuild the registry empty.
    static void InitializeOnLoad();
    /// Replaces the registry with a new empty one, killing what it held.
    static void ResetContext();

protected:
    /// The behaviour's own initialisation; runs once per life.
    virtual void OnInitialize() {}
    /// Unregisters once; subclasses call the base.
    virtual void OnKill();
    /// Registers the behaviour.
    void Awake() override;
    /// A destroyed component that was not killed is killed first.
    void OnDestroy() override;

private:
    std::weak_ptr<ContentManager::LiveContext> owner;
    ContextTag tagRecord;
    std::int32_t lastUpdate = 0;
    bool isKilled = false;
    bool initialized = false;
};

} // namespace Korvane
