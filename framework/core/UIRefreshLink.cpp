/*
 * Passes refresh requests for entities and spaces on to two installed callbacks; a null object or
 * an empty callback drops the request silently.
 */
#include "framework/core/UIRefreshLink.h"

namespace Korvane {
namespace {

struct Hooks {
    UIRefreshLink::EntityHook entities;
    UIRefreshLink::SpaceHook spaces;
};

Hooks& Installed() {
    static Hooks hooks;
    return hooks;
}

} // namespace

void UIRefreshLink::Install(EntityHook entities, SpaceHook spaces) {
    // Replaces both hooks together, so an empty argument disconnects that kind.
    Installed() = Hooks{std::move(entities), std::move(spaces)};
}

void UIRefreshLink::Entity(const std::shared_ptr<GameEntity>& entity, Request request) {
    if (entity && Installed().entities) Installed().entities(entity, request);
}

void UIRefreshLink::Space(const std::shared_ptr<Spaces::Space>& space, Request request) {
    if (space && Installed().spaces) Installed().spaces(space, request);
}

} // namespace Korvane
