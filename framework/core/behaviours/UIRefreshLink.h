#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace Korvane {
class GameEntity;
} // namespace Korvane

namespace Korvane::ContentManager {
class ILiveContexted;
} // namespace Korvane::ContentManager

namespace Korvane::Spaces {
class Space;
} // namespace Korvane::Spaces

namespace Korvane {

/// How the core's behaviours, entities and spaces reach the UI refresh notifier, which lives in the
/// UI library above the core. The UI library installs the hooks when it registers; until then
/// nothing joins. A hook does nothing for an object that does not take part in refreshing.
class UIRefreshLink {
public:
    /// What a hook is asked to do with an object.
    enum class Request { Join, Leave, Refresh };
    using EntityHook = std::function<void(const std::shared_ptr<GameEntity>&, Request)>;
    using SpaceHook = std::function<void(const std::shared_ptr<Spaces::Space>&, Request)>;
    using ComponentHook = std::function<void(const std::shared_ptr<ContentManager::ILiveContexted>&, Request)>;
    /// Tells whether the entity hook does anything for an entity; its answer must depend on the entity's
    /// class alone, so that a class may be asked once and its answer kept.
    using EntityClassFilter = std::function<bool(const GameEntity&)>;

    /// Installs the hooks of entities and spaces (none removes them), and the filter of the entity hook
    /// (none passes every entity to the hook).
    static void Install(EntityHook entities, SpaceHook spaces, EntityClassFilter entityClasses = {});
    /// Changes at every Install: a class's kept answer of EntityClassTakesPart holds while this is the same.
    static std::uint64_t Generation();
    /// True when the installed entity hook may do something for entities of this entity's class.
    static bool EntityClassTakesPart(const GameEntity& entity);
    /// Installs the hook of engine-attached behaviours and popups (none removes it).
    static void InstallComponents(ComponentHook components);
    /// Passes an entity's request to the notifier.
    static void Entity(const std::shared_ptr<GameEntity>& entity, Request request);
    /// Passes a space's request to the notifier.
    static void Space(const std::shared_ptr<Spaces::Space>& space, Request request);
    /// Passes a behaviour's request to the notifier.
    static void Component(const std::shared_ptr<ContentManager::ILiveContexted>& component, Request request);
};

} // namespace Korvane
