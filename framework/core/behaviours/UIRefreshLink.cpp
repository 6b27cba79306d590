#include "framework/core/behaviours/UIRefreshLink.h"

namespace Korvane {
namespace {

struct Hooks {
    UIRefreshLink::EntityHook entities;
    UIRefreshLink::SpaceHook spaces;
    UIRefreshLink::ComponentHook components;
};

Hooks& Installed() {
    static Hooks hooks;
    return hooks;
}

} // namespace

void UIRefreshLink::Install(EntityHook entities, SpaceHook spaces) {
    Installed().entities = std::move(entities);
    Installed().spaces = std::move(spaces);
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
