/*
 * Ties the visibility of a space to the enabled state of a behaviour. Enabling asks for the space
 * of the selected type and keeps the one passed to the callback; disabling hides by type, and
 * OnKill destroys the kept one. Pause and Unpause do not use the kept space but search all spaces
 * for the first match.
 */
#include "framework/ui/spaces/SpaceLink.h"

#include "engine/scene/FieldValues.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/spaces/Space.h"
#include "framework/ui/pages/Page.h"

namespace Korvane::Spaces {
namespace {

// Takes the type and not the link, so the wait does not depend on the link still existing.
Enumerator HideAfterAnimations(const TypeInfo* type) {
    Enumerator wait = UI::Page::WaitAnimation();
    co_yield wait;
    Space::Hide(type);
}

} // namespace

void SpaceLink::Pause() {
    if (const auto found = FirstOfClass()) found->Pause();
}

void SpaceLink::Unpause() {
    if (const auto found = FirstOfClass()) found->Unpause();
}

void SpaceLink::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    if (const auto* name = fields.Find("spaceType")) spaceType = TypeSelector(*name);
    waitUI = fields.Bool("waitUI", waitUI);
}

void SpaceLink::OnEnable() {
    Behaviour::OnEnable();
    const TypeInfo* type = spaceType.GetSelectedType();
    if (!type) return;
    // A weak reference keeps the callback from prolonging the link's life; a space delivered after
    // the link is gone is not stored.
    const std::weak_ptr<SpaceLink> self = std::static_pointer_cast<SpaceLink>(shared_from_this());
    Space::Show(type, [self](const std::shared_ptr<Space>& space) {
        if (const auto link = self.lock()) link->created = space;
    });
}

void SpaceLink::OnDisable() {
    Behaviour::OnDisable();
    const TypeInfo* type = spaceType.GetSelectedType();
    if (!type) return;
    if (waitUI)
        Coroutines::GlobalCoroutine::Run(HideAfterAnimations(type));
    else
        Space::Hide(type);
}

void SpaceLink::OnKill() {
    if (created) {
        // The member is emptied before Destroy, so code run by the destruction finds no space on
        // this link.
        const auto space = std::move(created);
        created.reset();
        if (!space->IsDestroyed()) space->Destroy();
    }
    Behaviour::OnKill();
}

std::shared_ptr<Space> SpaceLink::FirstOfClass() {
    const TypeInfo* type = spaceType.GetSelectedType();
    // An unset type or one that is not a Space ends here, before a SpaceClass is made from it.
    if (!type || !TypeRegistry::Instance().IsAssignable(*type, std::type_index(typeid(Space)))) return nullptr;
    const SpaceClass selected = SpaceClass::From(type);
    for (const auto& space : Space::all())
        if (space && selected.isInstance(*space)) return space;
    return nullptr;
}

} // namespace Korvane::Spaces
