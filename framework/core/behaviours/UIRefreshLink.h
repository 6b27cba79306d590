#pragma once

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

    /// Installs the hooks of entities and spaces (none removes them).
    static void Install(EntityHook entities, SpaceHook spaces);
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
