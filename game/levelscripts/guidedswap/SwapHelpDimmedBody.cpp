/*
 * Keeps one dimming body per context and passes its coordinates to the views on an object made
 * from a template. Callers get the body through FindOrEmit, replace its whole set with Rebuild and
 * end it with Kill, which destroys the view object as well. The tutorial backdrop is a separate
 * tagged object and is switched independently of the body.
 */
#include "game/levelscripts/guidedswap/SwapHelpDimmedBody.h"

#include "engine/scene/GameObject.h"
#include "framework/core/assets/AssetManager.h"
#include "framework/core/behaviours/ObjectTag.h"
#include "framework/core/contexts/LiveContext.h"
#include "game/board/field/Field.h"

namespace KMatchThree::Core {

void SwapHelpDimmedBody::Rebuild(std::vector<Korvane::Utilities::int2> dimmed) {
    coordinates = std::move(dimmed);
    // The coordinates are stored even when there is no view to draw them.
    if (!view) return;
    for (const auto& component : view->GetComponents<IDimmedSlotsView>()) component->Rebuild(coordinates);
}

std::shared_ptr<SwapHelpDimmedBody>
SwapHelpDimmedBody::Find(const std::shared_ptr<Korvane::ContentManager::LiveContext>& context) {
    if (!context) return nullptr;
    // A killed body is passed over, so the next FindOrEmit makes a fresh one.
    return context->Get<SwapHelpDimmedBody>(
        [](const std::shared_ptr<SwapHelpDimmedBody>& body) { return body->IsAlive() && body->name == templateName; });
}

std::shared_ptr<SwapHelpDimmedBody>
SwapHelpDimmedBody::FindOrEmit(const std::shared_ptr<Korvane::ContentManager::LiveContext>& context,
                               const std::shared_ptr<Field>& field) {
    if (auto found = Find(context)) return found;
    if (!context) return nullptr;
    auto body = std::make_shared<SwapHelpDimmedBody>();
    // Added even if the template is missing, so later calls find this body instead of adding
    // another.
    context->Add(body);
    if (Korvane::ContentManager::AssetManager::IsContains(templateName))
        body->view = Korvane::ContentManager::AssetManager::Create(templateName);
    if (body->view && field && field->root) {
        const auto placed = body->view->transform();
        placed->SetParent(field->root, false);
        placed->SetLocalPosition({});
        placed->SetLocalRotation(Engine::Quaternion::identity());
        placed->SetLocalScale({1, 1, 1});
    }
    return body;
}

bool SwapHelpDimmedBody::ShowTutorialBackground(bool show) {
    const auto backdrop = Korvane::Utilities::ObjectTag::Get("TutorialBG");
    if (!backdrop) return false;
    backdrop->SetActive(show);
    return true;
}

void SwapHelpDimmedBody::OnKill() {
    coordinates.clear();
    if (view) Engine::GameObject::Destroy(view);
    view.reset();
}

} // namespace KMatchThree::Core
