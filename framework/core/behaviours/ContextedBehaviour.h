#pragma once

#include "framework/core/behaviours/BaseBehaviour.h"
#include "framework/core/contexts/ILiveContexted.h"

#include <memory>

namespace Engine {
class GameObject;
} // namespace Engine

namespace Korvane {
class Reserve;
} // namespace Korvane

namespace Korvane::ContentManager {

/// A component of an instantiated template, emitted by name from the asset registry into a live
/// context; killed, it goes back to the reserve pool when it is poolable and is destroyed otherwise.
class ContextedBehaviour : public BaseBehaviour, public ILiveContexted {
public:
    using BaseBehaviour::BaseBehaviour;

    /// The context the component is registered in, or none.
    std::shared_ptr<LiveContext> context() const override { return owner.lock(); }
    /// Set by the context.
    void context(const std::shared_ptr<LiveContext>& value) override { owner = value; }
    /// Marks the component initialised and joins the UI refresh when it refreshes. A pooled component
    /// stays a listener while parked, so taking it back from the pool does not join it a second time.
    void Initialize() override;
    /// Leaves the context, runs OnKill, then parks a poolable component or leaves the UI refresh and
    /// destroys its object. Until the component is taken back from the pool a second Kill does nothing.
    void Kill() override;
    /// True for this component, for one made from the same template, or when one is the other's template.
    bool EqualContent(const std::shared_ptr<ILiveContexted>& other) const override;

    /// The template object this instance was made from; none for a template or a scene object.
    std::shared_ptr<Engine::GameObject> original() const { return originalObject.lock(); }
    /// Set by the asset registry.
    void original(const std::shared_ptr<Engine::GameObject>& value) { originalObject = value; }
    /// Whether Initialize has run.
    bool initialized() const { return isInitialized; }
    /// True from Kill until the pool hands the component out again.
    bool killed() const { return isKilled; }

    /// Launch step: initialises every not yet initialised component of the scene, inactive ones included.
    static void InitializeOnLoad();

protected:
    /// Runs inside Kill, after leaving the context; nothing in the base.
    virtual void OnKill() {}
    /// A component destroyed by the engine leaves its context and the UI refresh, so nothing finds it dead.
    void OnDestroy() override;

private:
    friend class Korvane::Reserve;

    std::weak_ptr<LiveContext> owner;
    std::weak_ptr<Engine::GameObject> originalObject;
    void LeaveRefresh();

    bool isInitialized = false;
    bool isKilled = false;
    bool refreshJoined = false;
};

} // namespace Korvane::ContentManager
