/*
 * Supplies the board with renderers that are shared between pieces: outlines for see-through
 * layers and named layout shapes. Install plugs both into the board's code, which afterwards asks
 * for them by name. Both kinds are emitted in the field's context and placed under the field's
 * root. Layout shapes are also remembered in that context, so later requests for the same name add
 * to the same shape.
 */
#include "game/render/shared/SharedBoardRenderers.h"

#include "engine/scene/GameObject.h"
#include "framework/core/assets/AssetManager.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/spaces/SpaceObject.h"
#include "game/board/field/Field.h"
#include "game/board/modifiers/ThroughableBocker.h"
#include "game/board/slotcontent/PieceView.h"
#include "game/render/background/SlotRenderer.h"
#include "game/render/legacy/SlotRendererLegacy.h"

#include <utility>

namespace KMatchThree::Core {
namespace {

using Korvane::ContentManager::AssetManager;
using Korvane::Utilities::int2;

// The see-through layers share the older board-shape renderer's outline.
class SeeThroughRenderer final : public IThroughableRenderer {
public:
    explicit SeeThroughRenderer(std::shared_ptr<SlotRendererLegacy> made) : renderer(std::move(made)) {}
    void Rebuild(const std::vector<int2>& coordinates) override {
        // The adapter can outlive the board object it draws with, so a rebuild after that does
        // nothing.
        if (Engine::IsAlive(renderer)) renderer->Rebuild(coordinates);
    }

private:
    std::shared_ptr<SlotRendererLegacy> renderer;
};

// The layout shapes of one board by name, kept in the board's context.
struct LayoutRenderers {
    // Stored in the context under its own type, which gives each board context a separate list.
    std::vector<std::pair<std::string, std::shared_ptr<SlotRenderer>>> renderers;
};

void PlaceOnBoard(const Engine::GameObject& object, const Field& field) {
    const auto place = object.transform();
    // Parenting comes first, so that the position, rotation and scale below are relative to the
    // field's root.
    if (field.root) place->SetParent(field.root, false);
    place->SetLocalPosition({0, 0, 0});
    place->SetLocalRotation(Engine::Quaternion::identity());
    place->SetLocalScale({1, 1, 1});
}

// Keeps no list: each successful call emits a new object, and sharing it is up to the caller.
std::shared_ptr<IThroughableRenderer> MakeSeeThrough(const std::shared_ptr<Field>& field, const std::string& name) {
    if (!field || !field->root) return nullptr;
    const auto made = AssetManager::Emit<SlotRendererLegacy>(name, field->fieldContext);
    if (!made) return nullptr;
    PlaceOnBoard(*made->gameObject(), *field);
    return std::make_shared<SeeThroughRenderer>(made);
}

std::shared_ptr<SlotRenderer> FindOrMakeLayout(const Field& field, const std::string& name) {
    if (!field.fieldContext || !field.root || name.empty()) return nullptr;
    auto registry = field.fieldContext->GetArgument<LayoutRenderers>();
    if (!registry) {
        registry = std::make_shared<LayoutRenderers>();
        field.fieldContext->SetArgument<LayoutRenderers>(registry);
    }
    // An entry whose renderer is gone is passed over, and a new renderer is then made and appended
    // under the same name.
    for (const auto& [key, renderer] : registry->renderers)
        if (key == name && Engine::IsAlive(renderer)) return renderer;
    const auto made = AssetManager::Emit<Korvane::Spaces::SpaceObject>(name, field.fieldContext);
    if (!made) return nullptr;
    const auto renderer = made->gameObject()->GetComponentInChildren<SlotRenderer>(true);
    if (!renderer) {
        // An object without a slot renderer is of no use here, so it is removed before it is
        // placed. Nothing is remembered, and the next request tries again.
        Engine::GameObject::Destroy(made->gameObject());
        return nullptr;
    }
    PlaceOnBoard(*made->gameObject(), field);
    registry->renderers.emplace_back(name, renderer);
    return renderer;
}

} // namespace

void SharedBoardRenderers::Install() {
    ThroughableBocker::SetRendererMaker(MakeSeeThrough);
    // Starts from the hooks already installed and changes only layout, which keeps the others in
    // force. PieceView must therefore have received its main set before this runs.
    auto hooks = PieceView::InstalledHooks();
    hooks.layout = AddLayoutPoints;
    PieceView::Install(std::move(hooks));
}

// Points accumulate: two calls with one name on the same board reach one renderer while it lives.
// False means that no renderer could be found or made, and the points were not taken.
bool SharedBoardRenderers::AddLayoutPoints(const std::shared_ptr<Field>& field, const std::string& name,
                                           const std::vector<int2>& points) {
    const auto renderer = field ? FindOrMakeLayout(*field, name) : nullptr;
    if (!renderer) return false;
    renderer->AddPoints(points);
    return true;
}

} // namespace KMatchThree::Core
