/*
 * Holds one shared set of hooks and passes refresh requests through them to whatever the UI
 * library installed. A request with a null object, or with no hook for its kind, is dropped
 * silently.
 */
#include "framework/core/behaviours/UIRefreshLink.h"

namespace Korvane {
namespace {

struct Hooks {
    UIRefreshLink::EntityHook entities;
    UIRefreshLink::SpaceHook spaces;
    UIRefreshLink::ComponentHook components;
    UIRefreshLink::EntityClassFilter entityClasses;
    std::uint64_t generation = 0;
};

// The set is built on first use, so a call made during static initialisation elsewhere still finds
// it ready.
Hooks& Installed() {
    static Hooks hooks;
    return hooks;
}

} // namespace

void UIRefreshLink::Install(EntityHook entities, SpaceHook spaces, EntityClassFilter entityClasses) {
    Installed().entities = std::move(entities);
    Installed().spaces = std::move(spaces);
    Installed().entityClasses = std::move(entityClasses);
    // Counted after the hooks are replaced; answers kept under the old number must be asked again.
    // InstallComponents leaves the number alone, since component hooks play no part in those
    // answers.
    ++Installed().generation;
}

std::uint64_t UIRefreshLink::Generation() { return Installed().generation; }

bool UIRefreshLink::EntityClassTakesPart(const GameEntity& entity) {
    const Hooks& hooks = Installed();
    if (!hooks.entities) return false;
    return !hooks.entityClasses || hooks.entityClasses(entity);
}

void UIRefreshLink::InstallComponents(ComponentHook components) { Installed().components = std::move(components); }

void UIRefreshLink::Entity(const std::shared_ptr<GameEntity>& entity, Request request) {
    if (entity && Installed().entities) Installed().entities(entity, request);
}

void UIRefreshLink::Space(const std::shared_ptr<Spaces::Space>& space, Request request) {
    if (space && Installed().spaces) Installed().spaces(space, request);
}

void UIRefreshLink::Component(const std::shared_ptr<ContentManager::ILiveContexted>& component, Request request) {
    if (component && Installed().components) Installed().components(component, request);
}

} // namespace Korvane
